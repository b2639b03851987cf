// One tick of the board: the tick order, customer arrival, power-ups, the
// speed machine, the score display and the goal banner.
#include "game/board/Board.h"

#include "framework/app/PlixAppBase.h"
#include "framework/foundation/MTRand.h"
#include "game/rules/EvalChance.h"
#include "game/board/BoardServices.h"
#include "game/board/ConveyorBelt.h"
#include "game/board/RezeriTron.h"
#include "game/board/TreatStation.h"
#include "game/board/TutorialMgr2.h"
#include "game/effects/FloatingTextMgr.h"
#include "game/effects/Particle.h"
#include "game/effects/ParticleMgr.h"
#include "game/effects/SoundMgr.h"
#include "game/items/AvailableItems.h"
#include "game/items/GameHelpers.h"
#include "game/players/FlipwickProfile.h"
#include "game/resources/Resources.h"
#include "game/rules/ItemChooser.h"
#include "game/rules/LevelParser.h"
#include "game/rules/LevelSettings.h"

namespace Plix {

namespace {

// The special a power-up kind needs among the player's choices.
const int kPowerupSpecial[POWERUP_COUNT] = {7, 5, 6, 4, 8, 9};

// True for the four power-up kinds that relax mode merges into one money payout in
// ActivatePowerup. CreatePowerups also exempts these four, together with the cookie, from the
// special check in relax mode.
bool IsRelaxMoneyKind(int kind)
{
    return kind == POWERUP_ALLHAPPY || kind == POWERUP_MONEY || kind == POWERUP_CLOSESLOT ||
           kind == POWERUP_HAPPYGAS;
}

} // namespace

// The board counts as paused when the app has lost focus or shows any dialog, as well as when its
// own flag is set. With no app object, only mPaused counts.
bool Board::IsPaused() const
{
    if (gPlixAppBase != nullptr && (!gPlixAppBase->mHasFocus || gPlixAppBase->GetDialogCount() > 0))
        return true;
    return mPaused;
}

// Runs every frame, paused or not; only DoUpdate is gated. With focus, no pause and no dialog, the
// whole board ticks. When the particle dialog is the one dialog open, only particles keep
// animating. In every other case the particle manager is frozen.
void Board::Update()
{
    Widget::Update();
    // After a string reload the buttons are rebuilt and the board is redrawn before anything else
    // in the frame.
    if (GetBoardServices().StringsReloaded()) {
        InitButtons();
        // Only a running tutorial has texts to show again (refreshing no
        // state would start one on a finished level).
        if (mTutorialMgr->IsActive())
            mTutorialMgr->StringsReloaded();
        MarkDirty();
    }
    // The cursor is chosen before DoUpdate, so it reads the highlight flag left by the previous
    // tick. It also runs while paused, which drops it back to cursor 0.
    CalcCursor();
    const bool focus = gPlixAppBase == nullptr || gPlixAppBase->mHasFocus;
    const int dialogs = gPlixAppBase != nullptr ? gPlixAppBase->GetDialogCount() : 0;
    if (focus && !mPaused && dialogs == 0) {
        mParticleMgr->SetPaused(false);
        DoUpdate();
        MarkDirty();
    } else if (focus && !mPaused && gPlixAppBase != nullptr &&
               gPlixAppBase->GetDialog(BOARD_DIALOG_PARTICLES) != nullptr && dialogs == 1) {
        // Only particles advance here; customers, stations and timers stay frozen behind the
        // particle dialog.
        mParticleMgr->SetPaused(false);
        mParticleMgr->Update();
        // Unlike the full tick, which always marks dirty, this path redraws only when a particle
        // actually changed.
        if (mParticleMgr->mDirty)
            MarkDirty();
    } else {
        mParticleMgr->SetPaused(true);
    }
}

// The numbered steps run in this fixed order each tick, and later steps rely on earlier ones.
// gLevelTime is refreshed from mLevelTicks only at step 12. The click highlight is cleared first
// and recomputed last, after stations and slots have moved.
void Board::DoUpdate()
{
    if (!mActive)
        return;
    const int mode = GetMode();
    // 1.
    mHiliteForClick = false;
    // 2.
    if (gDoNewMachineBlink) {
        // gLevelTime still holds the previous tick's count here. The sound plays when t + 20 is a
        // multiple of 40, that is at t = 20, 60, 100 and 140, four times before the blink stops at
        // 150.
        if (gLevelTime < 150) {
            if (gLevelTime > 0 && (gLevelTime + 20) % 40 == 0)
                PlaySound(SOUND_NEW_MACHINE);
        } else {
            gDoNewMachineBlink = false;
        }
    }
    // 3.
    if (mArrivalCountdown > 0) {
        // The countdown reaches zero once. CheckAddNewCustomer then re-arms it to mWaitMin, or to
        // 1 while a drag blocks the entry. If no slot is free it leaves the countdown at zero, and
        // no further arrival is tried from here.
        --mArrivalCountdown;
        if (mArrivalCountdown == 0)
            CheckAddNewCustomer();
    }
    // 4.
    if (mGoalBannerTicks > 0) {
        // UpdateScoreDisplay sets the banner to 1 when the goal is crossed. It counts up each tick
        // and is cleared on reaching 100, so it lasts about 99 ticks.
        ++mGoalBannerTicks;
        if (mGoalBannerTicks >= 100)
            mGoalBannerTicks = 0;
    }
    // 5.
    if (mRightClickTicks > 0)
        UpdateRightClickDrop();
    // 6.
    ++mLevelTicks;
    // Only on the first tick of an adventure level at stage 2 or above. The flourish plays when
    // the parser's level number for the current stage equals this level.
    if (mLevelTicks == 1 && mode == GAMEMODE_ADVENTURE && mLevelSettings->mStage >= 2 && mLevelParser != nullptr &&
        mLevelParser->GetLevelNumForStage(mLevelSettings->mStage) == mLevelNum)
        GetBoardServices().StartMusicFlourish();
    // 7.
    ++mTickCount;
    mTutorialMgr->Update();
    // The shown score rolls before power-ups and stations update. Points added later in this tick
    // start rolling in on the next tick.
    UpdateScoreDisplay();
    // 8.
    if (mAllHappyTicks > 0)
        --mAllHappyTicks;
    // 9.
    if (mSpeedTicks > 0) {
        // At 300 ticks left the stations blink for 301 ticks, so the blink runs until just past
        // the tick where the speed-up switches off at zero.
        --mSpeedTicks;
        if (mSpeedTicks == 0)
            SetSpeedMachine(false, nullptr);
        else if (mSpeedTicks == 300)
            SetSpeedMachineBlink(301);
    }
    // 10.
    if (mEndlessMode && mLevelParser != nullptr) {
        // Endless mode keeps about ten customers queued by asking the parser for more. The loop
        // ends when the parser reports failure or adds nobody, so a parser with nothing left
        // cannot make it spin.
        while (mCustomersToCome.size() <= 9) {
            const size_t before = mCustomersToCome.size();
            if (!mLevelParser->AddMoreCustomersToLevel() || mCustomersToCome.size() == before)
                break;
            if (mCustomersToCome.size() >= 10)
                break;
        }
    }
    // 11.
    if (mLevelTicks == 20 && mode == GAMEMODE_ADVENTURE && mProfile != nullptr &&
        mProfile->GetTipMeterFullLevel() == mLevelNum)
        mProfile->SetTipMeterFullLevel(-1);
    // 12.
    gLevelTime = mLevelTicks;
    // Power-ups are rolled before the stations update, so the belt's own update in step 14 already
    // sees an item that just received one.
    CreatePowerups();
    // 13.
    mFloatingTextMgr->Update();
    mParticleMgr->Update();
    mSoundMgr->Update();
    // 14. Stations may leave the list while it is walked (customers leave
    // from their slots, not here), so walk by index.
    for (size_t i = 0; i < mStations.size(); ++i) {
        SmartPtr<Station> keep = mStations[i];
        keep->Update();
    }
    if (mDragItem.get())
        mDragItem->Update();
    // 15.
    mCustomersWaiting = 0;
    for (size_t i = 0; i < mCustomerSlots.size(); ++i)
        mCustomerSlots[i].Update();
    // 16.
    CheckEndLevelConditions();
    // 17.
    if (mActive)
        CalcHilite();
}

// Seats one customer in the slot that is not closed, is empty and has stood empty longest; on a
// tie the earlier slot wins. The next arrival then waits mWaitMin ticks. In levels where customers
// slide right, a dragged item at y 370 or lower puts the arrival off by one tick instead.
void Board::CheckAddNewCustomer()
{
    if (mDragItem.get() && mDragItem->mPos.y >= 370 && mLevelSettings->mSlideCustomersRight) {
        mArrivalCountdown = 1;
        return;
    }
    CustomerSlot* best = nullptr;
    for (CustomerSlot& slot : mCustomerSlots) {
        if (slot.mClosedTime >= 1 || !slot.IsEmpty())
            continue;
        if (best == nullptr || slot.mEmptyTicks > best->mEmptyTicks)
            best = &slot;
    }
    if (best == nullptr)
        return;
    best->AddCustomer(nullptr);
    mArrivalCountdown = CustomerSlot::mWaitMin;
}

// Challenge mode allows arrivals while its timer runs. Relax caps a round at 20 customers served
// plus present; for example, 18 served and 2 present stops arrivals. Other modes allow arrivals
// unless IsTutorial2Active is true.
bool Board::AllowAddCustomer() const
{
    switch (GetMode()) {
    case GAMEMODE_CHALLENGE: return mChallengeTimer > 0;
    case GAMEMODE_RELAX: return mRoundServed + mCustomersPresent < 20;
    default: return !IsTutorial2Active();
    }
}

// Nothing is offered before mFirstPowerupTick, during tutorial 2, or once the queue is empty and
// fewer than three customers remain. Each kind not yet expired and with a frequency of at least 1
// is then tested on its own.
void Board::CreatePowerups()
{
    if (mLevelTicks < mFirstPowerupTick || IsTutorial2Active())
        return;
    if (mCustomersToCome.empty() && mCustomersPresent < 3)
        return;
    const bool relax = GetMode() == GAMEMODE_RELAX;
    for (int kind = 0; kind < POWERUP_COUNT; ++kind) {
        if (mPowerupExpired[kind])
            continue;
        const int freq = mLevelSettings->mPowerupFreq[kind];
        if (freq < 1)
            continue;
        // The random roll comes before the spacing test. gRand2 is therefore drawn every tick for
        // each kind that passed the earlier checks, whether or not spacing would allow a grant.
        if (gRand2.Next() % static_cast<unsigned>(freq) != 0)
            continue;
        if (mLevelTicks - mPowerupLastTick[kind] < freq)
            continue;
        const bool exempt = relax && (IsRelaxMoneyKind(kind) || kind == POWERUP_COOKIE);
        if (!exempt && !gItemChooser.HasSpecial(kPowerupSpecial[kind]))
            continue;
        if (kind == POWERUP_COOKIE && (!mTreatStation.get() || mTreatStation->IsFull()))
            continue;
        // Level settings give the duration in hundreds of ticks; for example, 5 becomes 500 ticks.
        const int duration = mLevelSettings->mPowerupDuration[kind] * 100;
        if (mConveyorBelt.get() && mConveyorBelt->GivePowerup(static_cast<PowerupType>(kind), duration)) {
            // Only a grant the belt accepted moves the spacing mark, and it moves to the end of
            // the power-up's life. Granted at tick 1000 for 500 ticks with frequency 300, the next
            // grant of this kind can pass only from tick 1800.
            mPowerupLastTick[kind] = mLevelTicks + duration;
            if (kind == POWERUP_MONEY)
                ++mMoneyPowerupsGiven;
        }
    }
}

// Runs when a delivery completes a customer, and only in adventure and test modes. Cookie,
// all-happy and speed expire once no customer is left to come or unserved at a slot. Close-slot
// expires as soon as the remaining customers fit in the slots, for example 4 left with 4 slots. An
// expired kind is no longer offered by CreatePowerups.
void Board::CheckExpirePowerups()
{
    const int mode = GetMode();
    if ((mode != GAMEMODE_ADVENTURE && mode != GAMEMODE_TEST) || IsTutorial2Active())
        return;
    const int remaining = static_cast<int>(mCustomersToCome.size()) + CountUnservedPresent();
    for (int kind = 0; kind < POWERUP_COUNT; ++kind) {
        if (mPowerupExpired[kind])
            continue;
        bool expire = false;
        // Money and happy-gas are never expired here.
        if (kind == POWERUP_COOKIE || kind == POWERUP_ALLHAPPY || kind == POWERUP_SPEED)
            expire = remaining == 0;
        else if (kind == POWERUP_CLOSESLOT)
            expire = remaining <= static_cast<int>(mCustomerSlots.size());
        if (expire) {
            mPowerupExpired[kind] = true;
            DoExpirePowerup(kind);
        }
    }
}

// Counts the slots holding a customer who is not yet complete; empty slots and finished customers
// are skipped.
int Board::CountUnservedPresent() const
{
    int count = 0;
    for (const CustomerSlot& slot : mCustomerSlots)
        if (slot.mCustomer.get() && !slot.mCustomer->mComplete)
            ++count;
    return count;
}

// Strips this power-up kind from every item GetAvailableItems returns.
void Board::DoExpirePowerup(int kind)
{
    std::vector<Item*> items;
    GetAvailableItems(items, true);
    for (Item* item : items)
        item->ExpirePowerup(static_cast<PowerupType>(kind));
}

// In relax mode the first money-like kind on a delivered item pays money level times the number of
// money-like kinds the item carries, at least 1. The flag then makes the item's other money-like
// kinds return at once. For example, all-happy plus money at money level 50 pays 100.
void Board::ActivatePowerup(int kind, Customer* customer, Item* item, bool flag)
{
    int amountTimes = 1;
    if (GetMode() == GAMEMODE_RELAX && IsRelaxMoneyKind(kind)) {
        if (gDidRelaxMoneyPowerup)
            return;
        gDidRelaxMoneyPowerup = true;
        amountTimes = 0;
        if (item != nullptr) {
            for (int k = 0; k < POWERUP_COUNT; ++k)
                if (IsRelaxMoneyKind(k) && item->mPowerupTime[k] > 0)
                    ++amountTimes;
        }
        if (amountTimes < 1)
            amountTimes = 1;
        kind = POWERUP_MONEY;
    }
    // Only an item-borne power-up restarts the spacing mark from now. In relax money mode this is
    // the money kind's mark.
    if (item != nullptr)
        mPowerupLastTick[kind] = mLevelTicks;
    const int level = mLevelSettings->mPowerupLevel[kind];
    const PlixVector2 from = item != nullptr ? item->mPos : PlixVector2();
    switch (kind) {
    case POWERUP_COOKIE:
        mSoundMgr->AddSoundDelay(SOUND_LOLLIPOP_POWERUP, 0, 5);
        if (mTreatStation.get())
            mTreatStation->AddTreat(item, level);
        break;
    case POWERUP_ALLHAPPY:
        PlaySound(SOUND_FREEZE_POWERUP);
        // The power-up level doubles as a tick count here, as it does for speed below; DoUpdate
        // counts both down.
        mAllHappyTicks = level;
        for (CustomerSlot& slot : mCustomerSlots)
            if (slot.mCustomer.get() != nullptr)
                slot.mCustomer->SetAllHappy(from);
        break;
    case POWERUP_MONEY: {
        // A lesson takes no money: none is counted, none is shown.
        if (IsTutorial2Active())
            break;
        PlaySound(SOUND_MONEY_POWERUP);
        const int amount = level * amountTimes;
        mPowerupMoney += amount;
        IncScore(amount);
        if (item != nullptr)
            mParticleMgr->AddMoneyPowerup(from, amount);
        break;
    }
    case POWERUP_SPEED:
        PlaySound(SOUND_POWERUP);
        mSpeedTicks = level;
        SetSpeedMachine(true, item != nullptr ? &from : nullptr);
        break;
    // For close-slot, the level is handed to CloseSlot unchanged.
    case POWERUP_CLOSESLOT: CloseSlot(customer, level); break;
    case POWERUP_HAPPYGAS:
        PlaySound(SOUND_HAPPY_POWERUP);
        if (customer != nullptr)
            customer->DoIndiHappyPowerup(flag);
        break;
    default: break;
    }
}

// The tutorial is told first. Expiry is checked only when this delivery completed the customer.
// The relax money flag is then cleared so this item can pay once, and every power-up the item
// still carries is counted in the stats and fired in kind order.
void Board::NotifyItemDelivered(Customer* customer, Item* item, int /*delay*/, bool rightClick)
{
    mTutorialMgr->NotifyItemDelivered(item, rightClick);
    if (customer != nullptr && customer->mComplete)
        CheckExpirePowerups();
    gDidRelaxMoneyPowerup = false;
    if (item == nullptr)
        return;
    for (int kind = 0; kind < POWERUP_COUNT; ++kind) {
        if (item->mPowerupTime[kind] > 0) {
            ++mLevelStats.mShortCounters[kind];
            ActivatePowerup(kind, customer, item, rightClick);
        }
    }
}

// Every station's speedy flag follows on. Only a switch-on with a source point also sends a
// 20-tick bolt particle to each station whose DoSpeedySpawn accepts, aimed at the point that
// station returns.
void Board::SetSpeedMachine(bool on, const PlixVector2* from)
{
    for (size_t i = 0; i < mStations.size(); ++i)
        mStations[i]->SetSpeedy(on);
    if (!on || from == nullptr)
        return;
    for (size_t i = 0; i < mStations.size(); ++i) {
        PlixVector2 to;
        if (!mStations[i]->DoSpeedySpawn(to, 20))
            continue;
        Particle* bolt = new Particle(PARTICLE_SPEED_BOLT);
        bolt->from = *from;
        bolt->pos = *from;
        bolt->to = to;
        bolt->lifetime = 20;
        mParticleMgr->AddParticle(bolt);
    }
}

void Board::SetSpeedMachineBlink(int ticks)
{
    for (size_t i = 0; i < mStations.size(); ++i)
        mStations[i]->DoSpeedyBlink(ticks);
}

// The shown score moves a fiftieth of the gap per tick, and at least 1. From 0 toward 1000 the
// first step is 20; a gap of 30 moves by 1. In adventure and test modes the banner and sound start
// only when a step crosses mEarningGoal on the way up.
void Board::UpdateScoreDisplay()
{
    const int target = GetScoreForDisplay();
    if (mDisplayScore != target) {
        const int before = mDisplayScore;
        int step = (target - mDisplayScore) / 50;
        if (step == 0)
            step = target > mDisplayScore ? 1 : -1;
        mDisplayScore += step;
        const int mode = GetMode();
        if ((mode == GAMEMODE_ADVENTURE || mode == GAMEMODE_TEST) && before < mEarningGoal &&
            mDisplayScore >= mEarningGoal) {
            mGoalBannerTicks = 1;
            mSoundMgr->AddSound(SOUND_GOAL, 5);
        }
    }
    MarkDirty();
}

void Board::AddAnger(int anger)
{
    if (mRezeriTron.get())
        mRezeriTron->AddAnger(anger);
}

// Sets nothing unless the mouse is over the board. Cursor 11 is used while dragging and 1 while a
// click highlight is set. Cursor 0 is used otherwise, and also whenever the board is inactive or
// paused.
void Board::CalcCursor()
{
    if (gPlixAppBase == nullptr || !mMouseOver)
        return;
    if (mActive && !IsPaused()) {
        if (mDragItem.get())
            gPlixAppBase->SetCursor(11);
        else if (mHiliteForClick)
            gPlixAppBase->SetCursor(1);
        else
            gPlixAppBase->SetCursor(0);
    } else {
        gPlixAppBase->SetCursor(0);
    }
}

} // namespace Plix
