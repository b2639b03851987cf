/*
 * Runs the tip meter and its robot one tick at a time. Tips raise mFill, and the drawn mShownFill
 * follows it by 0.01 a tick. When the drawn fill reaches full, FinishActivate is scheduled; it
 * flags the robot, and Update raises it over RISE_TIME ticks. The parked robot is held in mRobot.
 * FillOrder moves it into mDeliverRobot, and Update then flies it leg by leg (UpdateDelivery,
 * EndLeg) to each collected item, to the customer and home. At home, ReturnRobot parks it and
 * restarts the meter from the tips banked meanwhile. With mIs20, a button on the full meter sends
 * the robot out through DoSingleItemComplete.
 */
#include "game/board/TipMeter.h"

#include "framework/app/PlixAppBase.h"
#include "framework/app/SoundInstance.h"
#include "framework/foundation/Common.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "game/board/Board.h"
#include "game/board/Customer.h"
#include "game/board/CustomerSlot.h"
#include "game/board/ImageOutline.h"
#include "game/board/TutorialMgr2.h"
#include "game/effects/ImageInfo.h"
#include "game/effects/SoundMgr.h"
#include "game/effects/UiFunctions.h"
#include "game/items/AvailableItems.h"
#include "game/items/GameHelpers.h"
#include "game/resources/Resources.h"
#include "game/rules/LevelSettings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace Plix {

int RISE_TIME = 20;

namespace {

const float kPi = 3.14159265f;

// The hover outline of the upgrade button, made on first use.
std::unique_ptr<ImageOutline> gButtonOutline;

} // namespace

// The meter starts empty, with 1000 tips to fill until InitFromLevelSettings changes that. The
// robot starts parked with its flag off, so Update leaves mRise at 0 and Draw shows the dormant
// picture.
TipMeter::TipMeter(Board* board)
    : mBoard(board), mTipsToFill(1000), mDrain(0), mFill(0), mShownFill(0), mPendingFill(0), mTicks(0), mFullFlash(0),
      mRobot(new RobotItem()), mRise(0), mRiseFlash(0), mActivateDelay(0), mIdleTicks(0), mBeep(0), mSkipFlash(false),
      mFillNext(false), mDrawRobot(true), mIs20(false), mButtonHilite(false), mClickCooldown(0), mFlyTicks(0),
      mFlyTotal(0), mMeterImage(new ImageInfo(IMAGE_DUDIZIZUD_METER, 0, 209, 11)),
      mRiseImage(new ImageInfo(IMAGE_DUDIZIZUD_RISE, 6, 138, 6)),
      mBlastImage(new ImageInfo(IMAGE_DUDIZIZUDBLAST_RISE, 19, 189, 5)), mFlySound(nullptr)
{
    mId = "tipmeter";
    mRobot->mRobotFlag = false;
    SetRobotPos();
}

TipMeter::~TipMeter()
{
    ReleaseFlyLoop();
}

void TipMeter::InitFromLevelSettings(const LevelSettings* settings)
{
    if (settings == nullptr)
        return;
    // A meter that nothing could fill would divide by zero: keep the default.
    if (settings->mTipMeterFull >= 1)
        mTipsToFill = static_cast<float>(settings->mTipMeterFull);
    // The drain per tick is 1/(dec*100), so a full meter empties in dec*100 ticks. A dec of 10
    // drains 0.001 a tick and empties in 1000 ticks. A value below 1 turns draining off.
    mDrain = settings->mTipMeterDec >= 1 ? 1.0f / (static_cast<float>(settings->mTipMeterDec) * 100.0f) : 0.0f;
}

bool TipMeter::TutorialRunning() const
{
    TutorialMgr2* tutorial = mBoard != nullptr ? mBoard->GetTutorialMgr() : nullptr;
    return tutorial != nullptr && tutorial->IsActive();
}

// Home is x 40, y 192 (y 172 with the upgrade), plus the layout offset. An mLayoutPos.x of -1000
// leaves the offset out. With an offset of (5, -3) and no upgrade, the robot sits at (45, 189).
PlixVector2 TipMeter::GetPermRobotPos(bool is20) const
{
    int dx = mLayoutPos.x != -1000 ? mLayoutPos.dx : 0;
    int dy = mLayoutPos.x != -1000 ? mLayoutPos.dy : 0;
    return PlixVector2(static_cast<float>(40 + dx), static_cast<float>((is20 ? 172 : 192) + dy));
}

// Only a parked robot is moved. While the robot is held or flying, mRobot is null, so this never
// snaps it home.
void TipMeter::SetRobotPos()
{
    if (mRobot.get() != nullptr) {
        PlixVector2 p = GetRobotPos();
        mRobot->SetPos(p.x, p.y);
    }
}

void TipMeter::SetPos(int x, int y)
{
    Station::SetPos(x, y);
    SetRobotPos();
}

void TipMeter::SetIs20(bool on)
{
    mIs20 = on;
    SetRobotPos();
}

void TipMeter::DoTranslateFromOldPos()
{
    for (ImageInfo* info : {mMeterImage.get(), mRiseImage.get(), mBlastImage.get()}) {
        info->mX += mLastPos.dx;
        info->mY += mLastPos.dy;
    }
    SetRobotPos();
}

void TipMeter::ReleaseFlyLoop()
{
    if (mFlySound != nullptr) {
        mFlySound->Release();
        mFlySound = nullptr;
    }
}

// A tip adds tip/mTipsToFill, so a tip of 50 against 1000 adds 0.05. While the robot is out, the
// share is banked for ReturnRobot. A full meter ignores tips.
void TipMeter::AddTip(int tip)
{
    float part = static_cast<float>(tip) / mTipsToFill;
    if (mDeliverRobot.get() != nullptr)
        mPendingFill += part;
    else if (mFill < 1.0f)
        mFill = std::min(mFill + part, 1.0f);
}

void TipMeter::SetPercentFull(float p)
{
    // The cap of 0.99 keeps this from reaching the full state that starts activation. The drawn
    // fill jumps to the new value without animating.
    mFill = p <= 0 ? 0.0f : std::min(p, 0.99f);
    mShownFill = mFill;
}

void TipMeter::Activate(bool withRise)
{
    mFill = mShownFill = 1.0f;
    if (mRobot.get() != nullptr)
        mRobot->mRobotFlag = true;
    mRise = withRise ? 1 : RISE_TIME;
}

void TipMeter::DelayActivate(int ticks)
{
    mFill = mShownFill = 1.0f;
    mActivateDelay = ticks;
}

void TipMeter::FinishActivate()
{
    mFill = mShownFill = 1.0f;
    mRise = 1;
    mIdleTicks = 1;
    // mSkipFlash suppresses one flash and then clears itself. A flash that is already running is
    // left to run rather than restarted.
    if (mSkipFlash)
        mSkipFlash = false;
    else if (mFullFlash <= 0)
        mFullFlash = 200;
    PlaySound(SOUND_DUDIZIZUD_BEEP);
    if (mBoard != nullptr) {
        if (mBoard->mSoundMgr)
            mBoard->mSoundMgr->AddSoundDelay(SOUND_DUDIZIZUD_ACTIVATED, 40, 5);
        mBoard->SetDudiziZudActivated();
    }
    if (mRobot.get() != nullptr)
        mRobot->mRobotFlag = true;
}

void TipMeter::Deactivate()
{
    if (mRobot.get() == nullptr)
        return;
    mRobot->mRobotFlag = false;
    ReturnRobot(mRobot.get());
}

bool TipMeter::ImmediateDeactivate()
{
    bool wasFull = mFill >= 1.0f;
    if (mRobot.get() != nullptr && mFill > 0) {
        mRobot->mRobotFlag = false;
        ReturnRobot(mRobot.get());
        // These run after ReturnRobot, which had set mRise to RISE_TIME and loaded the banked
        // fill. Zeroing both afterwards leaves the meter empty with the robot dormant at once.
        mRise = 0;
        mFill = mShownFill = 0;
    }
    return wasFull;
}

void TipMeter::DebugActivate()
{
    if (mFill < 1.0f) {
        mFill = mShownFill = 1.0f;
        mRise = 1;
        FinishActivate();
    } else {
        Deactivate();
    }
}

bool TipMeter::IsFullyRisen() const
{
    return mFill >= 1.0f && mRise >= RISE_TIME;
}

// ---------------------------------------------------------------- the tick

void TipMeter::Update()
{
    Station::Update();
    for (int* count : {&mClickCooldown, &mFullFlash, &mBeep, &mRiseFlash})
        if (*count > 0)
            --*count;
    if (!mHilite)
        mButtonHilite = false;
    ++mTicks;
    if (mActivateDelay > 0 && --mActivateDelay == 0)
        FinishActivate();

    if (mDeliverRobot.get() != nullptr)
        UpdateDelivery();

    // A flagged robot climbs one step a tick up to RISE_TIME and starts the 5-tick rise flash on
    // arrival. An unflagged robot sinks one step a tick. An mRise of 0 stays 0, so a rise starts
    // only from the 1 that Activate or FinishActivate sets.
    if (mRise > 0 && mRobot.get() != nullptr) {
        if (mRobot->mRobotFlag) {
            if (mRise < RISE_TIME && ++mRise == RISE_TIME)
                mRiseFlash = 5;
        } else {
            --mRise;
        }
        mRise = std::min(std::max(mRise, 0), RISE_TIME);
    }

    // The drawn fill moves 0.01 a tick toward the real fill, so going from 0.5 to 1.0 takes 50
    // ticks. Draining waits until the drawn fill has caught up.
    if (mShownFill != mFill) {
        bool rising = mShownFill < mFill;
        mShownFill += rising ? 0.01f : -0.01f;
        // Never past the fill; the last step's rounding is not a step of its own.
        if (rising ? mShownFill >= mFill - 0.0001f : mShownFill <= mFill + 0.0001f)
            mShownFill = mFill;
        // FinishActivate runs 20 ticks later, when this 199-tick flash is at 179, so that call
        // leaves the flash running.
        if (rising && mShownFill >= 1.0f) {
            mActivateDelay = 20;
            mFullFlash = 199;
        }
    } else if (mFill < 1.0f && mFill > 0) {
        // The shown fill drains with the fill, so a full drain takes the
        // level's drain time.
        mFill = std::max(mFill - mDrain, 0.0f);
        mShownFill = mFill;
    } else if (mFill >= 1.0f && mRobot.get() != nullptr && !TutorialRunning()) {
        if (++mIdleTicks > 2000 && mBoard != nullptr &&
            mBoard->mCustomersWaiting + static_cast<int>(mBoard->mCustomersToCome.size()) != 0) {
            mIdleTicks = 1;
            mBeep = 140;
            PlaySound(SOUND_DUDIZIZUD_BEEP3);
        }
    } else {
        mIdleTicks = 0;
    }
}

// Each leg runs mFlyTicks down from mFlyTotal, and t = ticks/total moves the robot from mFlyStart
// toward the target. With a total of 10, a count of 7 gives t 0.7, which is 30% of the way. The
// target is read again every tick, so a moving item or customer is followed. The heading negates y
// because screen y grows downward.
void TipMeter::UpdateDelivery()
{
    RobotItem* robot = mDeliverRobot.get();
    if (mFlyTicks > 0) {
        PlixVector2 target = GetRobotPos();
        bool home = false;
        if (!mDeliverItems.empty()) {
            target = mDeliverItems.front()->mPos;
            // An item near the top edge is not flown to: a count of 1 ends the leg on this tick.
            if (target.y < 20)
                mFlyTicks = 1;
        } else if (mTargetCustomer.get() != nullptr) {
            target = PlixVector2(static_cast<float>(mTargetCustomer->mX), static_cast<float>(mTargetCustomer->mY));
        } else {
            home = true;
        }
        if (home && mFlyTicks >= mFlyTotal)
            robot->SetRotationAng(-kPi / 2);
        else
            robot->SetRotationAng(std::atan2(-(target.y - mFlyStart.y), target.x - mFlyStart.x));
        --mFlyTicks;
        // Counts above the total leave the robot where it is, so a count larger than the total
        // makes it wait before flying.
        if (mFlyTicks < mFlyTotal) {
            float t = static_cast<float>(mFlyTicks) / static_cast<float>(mFlyTotal);
            robot->SetPos((1 - t) * target.x + t * mFlyStart.x, (1 - t) * target.y + t * mFlyStart.y);
        }
    }
    if (mFlyTicks <= 0)
        EndLeg();
}

void TipMeter::EndLeg()
{
    // This local reference keeps the robot alive after mDeliverRobot is cleared at the end of the
    // way home.
    SmartPtr<RobotItem> robot = mDeliverRobot;
    mFlyStart = robot->mPos;
    mFlyTicks = mFlyTotal = 10;
    if (!mDeliverItems.empty()) {
        SmartPtr<Item> item = mDeliverItems.front();
        mDeliverItems.pop_front();
        // An item the player is dragging stays on the board, but it is still taken off the robot's
        // list.
        if (mBoard != nullptr && !mBoard->IsDragItem(item.get()))
            mBoard->RemoveItem(item.get(), false);
        if (mDeliverItems.empty())
            mFlyTicks = mFlyTotal = 20;
        const int sounds[4] = {SOUND_DUDIZIZUD_FLY_CD1, SOUND_DUDIZIZUD_FLY_CD2, SOUND_DUDIZIZUD_FLY_CD3,
                               SOUND_DUDIZIZUD_FLY_CD4};
        PlaySound(sounds[Rand() % 4]);
        return;
    }
    if (mTargetCustomer.get() != nullptr) {
        // The local reference keeps the customer alive after mTargetCustomer is cleared. If
        // FillNextCustomerOrder finds no one, the 30-tick leg set here flies straight home with no
        // hover.
        SmartPtr<Customer> customer = mTargetCustomer;
        mTargetCustomer = SmartPtr<Customer>();
        customer->CompleteAllItems();
        mFlyTicks = mFlyTotal = 30;
        if (mFillNext) {
            FillNextCustomerOrder();
        } else {
            // Hovers for 30 ticks, then flies home in 30.
            mFlyTicks = 60;
            mFlyTotal = 30;
        }
        return;
    }
    robot->mRobotFlag = false;
    ReturnRobot(robot.get());
    mDeliverRobot = SmartPtr<RobotItem>();
    ReleaseFlyLoop();
    PlaySound(SOUND_DUDIZIZUD_BEEP2);
}

// ---------------------------------------------------------------- the robot

bool TipMeter::CollectItemsFor(Customer* customer, bool firstTry)
{
    // The first try takes dishes and plain items alike, so it finds at least
    // what the second, plain items only, would.
    AvailableItems items(mBoard);
    // With mCollectUsed set, the items the customer's check would use end up in mUsedItems. That
    // list replaces the robot's earlier one.
    items.mCollectUsed = true;
    items.mPlainOnly = !firstTry;
    if (mBoard != nullptr)
        mBoard->GetAvailableItems(items, true);
    customer->GetAvailableItemsForRobot(items);
    mDeliverItems.assign(items.mUsedItems.begin(), items.mUsedItems.end());
    if (firstTry)
        PrunePowerupsFromDeliverItems(customer);
    return !mDeliverItems.empty();
}

bool TipMeter::FillOrder(Customer* customer, Item* item, bool fillNext)
{
    RobotItem* robot = dynamic_cast<RobotItem*>(item);
    // mFillNext is stored before any check, so it holds even when this returns false. If neither
    // try finds items, the robot flies straight to the customer, and EndLeg completes the whole
    // order on arrival.
    mFillNext = fillNext;
    if (customer == nullptr || robot == nullptr || customer->mComplete)
        return false;
    if (!CollectItemsFor(customer, true))
        CollectItemsFor(customer, false);
    mPendingFill = 0;
    mDeliverRobot = SmartPtr<RobotItem>(robot);
    mTargetCustomer = SmartPtr<Customer>(customer);
    mFlyTicks = mFlyTotal = 10;
    mFlyStart = robot->mPos;
    ReleaseFlyLoop();
    if (mBoard != nullptr)
        mBoard->mUsedRobot = true;
    return true;
}

// Offers this customer's powered-up items to at most 8 other customers, those in slots first and
// then those still to come. Any item they would use, as recorded in powered.mUsedItems, is taken
// off the robot's list. With no powered-up item, or no board, the list stays as it is.
void TipMeter::PrunePowerupsFromDeliverItems(Customer* customer)
{
    AvailableItems powered(mBoard);
    powered.mCollectUsed = true;
    bool any = false;
    for (SmartPtr<Item>& item : mDeliverItems) {
        if (item->mNumPowerups > 0) {
            powered.AddItem(item.get(), IT_None, nullptr);
            any = true;
        }
    }
    if (!any || mBoard == nullptr)
        return;
    int asked = 0;
    for (CustomerSlot& slot : mBoard->mCustomerSlots) {
        Customer* other = slot.mCustomer.get();
        if (other != nullptr && other != customer && asked < 8) {
            other->IsAbleToFillOrderFromAvailableItems(powered);
            ++asked;
        }
    }
    for (SmartPtr<Customer>& other : mBoard->mCustomersToCome) {
        if (asked >= 8)
            break;
        other->IsAbleToFillOrderFromAvailableItems(powered);
        ++asked;
    }
    for (SmartPtr<Item>& claimed : powered.mUsedItems)
        mDeliverItems.remove(claimed);
}

bool TipMeter::FillNextCustomerOrder()
{
    if (mBoard == nullptr || mDeliverRobot.get() == nullptr)
        return false;
    for (CustomerSlot& slot : mBoard->mCustomerSlots) {
        Customer* customer = slot.mCustomer.get();
        if (customer != nullptr && customer->mRobotServing && FillOrder(customer, mDeliverRobot.get(), true))
            return true;
    }
    return false;
}

bool TipMeter::DoSingleItemComplete(Item* item, bool testOnly)
{
    RobotItem* robot = dynamic_cast<RobotItem*>(item);
    // This works only with the upgrade. Every seated customer is asked, not just the first that
    // agrees, and each is given testOnly. A test returns before the robot is taken, but it has
    // already set mFillNext.
    if (!mIs20 || robot == nullptr || mBoard == nullptr)
        return false;
    mFillNext = true;
    bool any = false;
    for (CustomerSlot& slot : mBoard->mCustomerSlots) {
        Customer* customer = slot.mCustomer.get();
        if (customer != nullptr && customer->StartSingleRobotComplete(testOnly))
            any = true;
    }
    if (!any)
        return false;
    if (testOnly)
        return true;
    mDeliverRobot = SmartPtr<RobotItem>(robot);
    return FillNextCustomerOrder();
}

// Parks the robot at home, fully risen. An unflagged robot, back from an outing or deactivated,
// restarts the meter from the banked tips capped at 0.9, so a return never fills the meter
// outright; Update then sinks the robot. A flagged robot, such as one dropped back on the meter,
// leaves the meter full and restarts the idle count at 1.
void TipMeter::ReturnRobot(RobotItem* robot)
{
    if (robot == nullptr)
        return;
    mRobot = SmartPtr<RobotItem>(robot);
    robot->SetRotationAng(0);
    SetRobotPos();
    mRise = RISE_TIME;
    if (!robot->mRobotFlag) {
        mBeep = 0;
        mFill = std::min(mPendingFill, 0.9f);
        mPendingFill = 0;
        mIdleTicks = 0;
    } else {
        mIdleTicks = 1;
    }
}

// ---------------------------------------------------------------- input

bool TipMeter::CheckDrop(Item* item, float& dist)
{
    if (item == nullptr || item->mType != IT_Robot)
        return false;
    float d = DistSquared(static_cast<float>(mX), static_cast<float>(mY), item->mPos.x, item->mPos.y);
    // The drop zone is a squared distance under 16000 from the station origin, about 126 pixels.
    if (d >= 16000.0f)
        return false;
    dist = d;
    return true;
}

bool TipMeter::DropItem(Item* item, bool testOnly, SmartPtr<Item>* /*out*/)
{
    if (item == nullptr || item->mType != IT_Robot || mRobot.get() != nullptr)
        return false;
    if (!testOnly)
        ReturnRobot(static_cast<RobotItem*>(item));
    return true;
}

SmartPtr<Item> TipMeter::GrabItem(int x, int y, bool testOnly)
{
    // Only a flagged robot under the point can be taken. Clearing mRobot marks it as away from the
    // meter.
    if (mRobot.get() == nullptr || !mRobot->mRobotFlag || !mRobot->Contains(x, y))
        return SmartPtr<Item>();
    SmartPtr<Item> robot(mRobot.get());
    if (!testOnly) {
        mRobot = SmartPtr<RobotItem>();
        mAttentionBlink = 0;
    }
    return robot;
}

SmartPtr<Item> TipMeter::GrabItem(Item* item)
{
    if (item == nullptr || item != mRobot.get() || !mRobot->mRobotFlag)
        return SmartPtr<Item>();
    SmartPtr<Item> robot(mRobot.get());
    mRobot = SmartPtr<RobotItem>();
    mAttentionBlink = 0;
    return robot;
}

bool TipMeter::CanClick(int x, int y)
{
    Image* button = IMAGE_DUDIZIZUD_20_BUTTON;
    if (!mIs20 || mRobot.get() == nullptr || mShownFill < 1.0f || button == nullptr)
        return false;
    // The point is moved back by the layout offset, so the box is in authored coordinates: x from
    // 4 to the button width plus 13, y from 199 to half a cel height plus 218. A button 40 pixels
    // wide spans x 4 to 53.
    x -= mLayoutPos.dx;
    y -= mLayoutPos.dy;
    return x >= 4 && x < button->mWidth + 14 && y >= 199 && y < button->GetCelHeight() / 2 + 219;
}

bool TipMeter::CheckClick(int x, int y)
{
    if (!CanClick(x, y))
        return false;
    TutorialMgr2* tutorial = mBoard != nullptr ? mBoard->GetTutorialMgr() : nullptr;
    if (tutorial != nullptr && tutorial->IsActive() && !tutorial->AllowClick(this))
        return false;
    mAttentionBlink = 0;
    // The click counts as handled even when no customer takes the robot. Only a started outing
    // takes the robot off the meter and shows the pressed button for 30 ticks.
    if (DoSingleItemComplete(mRobot.get(), false)) {
        mRobot = SmartPtr<RobotItem>();
        mClickCooldown = 30;
    }
    return true;
}

bool TipMeter::CheckHiliteForClick(int x, int y)
{
    mButtonHilite = CanClick(x, y);
    return mButtonHilite;
}

// ---------------------------------------------------------------- drawing

StationOutline* TipMeter::CreateOutline()
{
    if (mOutline == nullptr && IMAGE_DUDIZIZUD_METER != nullptr) {
        TRect<int> cel = IMAGE_DUDIZIZUD_METER->GetCelRect(0);
        mOutline = new ImageOutline(IMAGE_DUDIZIZUD_METER, &cel);
    }
    return mOutline;
}

void TipMeter::DrawOverlay(Graphics* g)
{
    if (mDeliverRobot.get() != nullptr)
        mDeliverRobot->Draw(g);
}

void TipMeter::Draw(Graphics* g)
{
    // mBeep alternates in 10-tick phases. An even phase blanks the meter to cel 0 and darkens the
    // robot's eyes; an odd phase lights the button. At 135, 135/10 is 13, an odd phase.
    const bool beepEven = mBeep > 0 && (mBeep / 10) % 2 == 0;
    const bool beepOdd = mBeep > 0 && (mBeep / 10) % 2 == 1;
    if (mHilite && CreateOutline() != nullptr)
        static_cast<ImageOutline*>(mOutline)->Draw(g, mMeterImage->mX, mMeterImage->mY);

    int cel = mMeterImage->GetFractionCel(mShownFill);
    // The full flash blanks the meter in alternate 20-tick phases: at 150 (phase 7) it is blanked,
    // and at 179 (phase 8) it is not.
    if (beepEven || (mFullFlash > 0 && (mFullFlash / 20) % 2 == 1))
        cel = 0;
    if (mMeterImage->mImage != nullptr && cel >= 0)
        mMeterImage->DrawCel(g, cel);

    const int dx = mMeterImage->mX;
    const int dy = mMeterImage->mY - 209;
    const bool drawRobot = mDrawRobot && mRobot.get() != nullptr;
    if (mIs20 && mShownFill >= 1.0f && mFullFlash <= 0) {
        if (IMAGE_DUDIZIZUD_20_LABEL != nullptr)
            g->DrawImageCel(IMAGE_DUDIZIZUD_20_LABEL, dx + 1, dy + 209, beepEven ? 1 : 0);
        Image* button = IMAGE_DUDIZIZUD_20_BUTTON;
        if (button != nullptr && !(mRise < RISE_TIME && drawRobot)) {
            if (mClickCooldown > 0) {
                g->DrawImageCel(button, dx + 9, dy + 209, 2);
            } else if (mButtonHilite || beepOdd || TimerBlinkOn()) {
                if (!gButtonOutline) {
                    TRect<int> area = button->GetCelRect(0);
                    gButtonOutline.reset(new ImageOutline(button, &area));
                }
                gButtonOutline->Draw(g, dx + 9, dy + 209);
                g->DrawImageCel(button, dx + 9, dy + 209, 0);
            } else {
                g->DrawImageCel(button, dx + 9, dy + 209, 1);
            }
        }
    }

    if (!drawRobot)
        return;
    if (mRise == 0) {
        if (IMAGE_DUDIZIZUD_DORMANT != nullptr)
            g->DrawImage(IMAGE_DUDIZIZUD_DORMANT, dx + 6, dy + 209 + 167);
        return;
    }
    // The rise maps onto six steps. With RISE_TIME 20, mRise 10 gives r 3 (rise cel 3, blast cel
    // 2). mRise 17 gives r 5, from which point the robot itself is drawn.
    int r = mRise * 6 / RISE_TIME;
    if (r >= 5) {
        // A risen robot circles its home at a 5-pixel radius, one degree per gLevelTime unit,
        // truncated to whole pixels. The attention blink highlights the robot only without the
        // upgrade.
        float a = static_cast<float>(gLevelTime) * kPi / 180.0f;
        PlixVector2 home = GetRobotPos();
        mRobot->SetPos(home.x + static_cast<float>(static_cast<int>(5 * std::cos(a))),
                       home.y + static_cast<float>(static_cast<int>(5 * std::sin(a))));
        bool saved = mRobot->mHilite;
        if (!mIs20 && TimerBlinkOn())
            mRobot->mHilite = true;
        mRobot->Draw(g);
        mRobot->mHilite = saved;
        if (beepEven && IMAGE_DUDIZIZUD_DARKEYES != nullptr)
            g->DrawImage(IMAGE_DUDIZIZUD_DARKEYES, static_cast<int>(mRobot->mPos.x) - 6,
                         static_cast<int>(mRobot->mPos.y) - 37);
        return;
    }
    g->PushState();
    // The rise art is lifted in step with r, by 16 pixels at r 4.
    if (mIs20)
        g->Translate(0, -20 * r / 5);
    if (r > 0 && mBlastImage->mImage != nullptr) {
        // A cosmetic flicker: drawn from its own generator, not the game's.
        int grey = mBoard != nullptr && mBoard->IsPaused() ? 150 : 150 + std::rand() % 100;
        g->PushState();
        g->SetDrawMode(1);
        g->SetColorizeImages(true);
        g->SetColor(Color(grey, grey, grey));
        mBlastImage->DrawCel(g, r - 1);
        g->PopState();
    }
    if (mRiseImage->mImage != nullptr)
        mRiseImage->DrawCel(g, r);
    g->PopState();
}

} // namespace Plix
