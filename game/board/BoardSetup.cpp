// The board's data, construction and level start: Reset and its steps, the
// counter places, the money goals, challenge settings, the mode save and
// restore, and the operations the level rules and the tutorial call.
#include "game/board/Board.h"

#include "framework/app/PlixAppBase.h"
#include "framework/foundation/ServiceSlot.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/widgets/ButtonWidget.h"
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/Dialog.h"
#include "framework/widgets/WidgetManager.h"
#include "game/board/BoardServices.h"
#include "game/board/ConveyorBelt.h"
#include "game/board/LayoutParser.h"
#include "game/board/RezeriTron.h"
#include "game/board/TipMeter.h"
#include "game/board/TreatStation.h"
#include "game/board/TutorialMgr2.h"
#include "game/effects/FloatingText.h"
#include "game/effects/FloatingTextMgr.h"
#include "game/effects/ParticleMgr.h"
#include "game/effects/SoundMgr.h"
#include "game/effects/UiFunctions.h"
#include "game/items/AvailableItems.h"
#include "game/players/FlipwickProfile.h"
#include "game/resources/Resources.h"
#include "game/rules/ItemChooser.h"
#include "game/rules/LevelParser.h"
#include "game/rules/LevelSettings.h"

#include <algorithm>
#include <cstdlib>

namespace Plix {

// Reset clears the first four of these at every level start.
bool gHaveIceCream = false;
bool gHaveMilkShakeOrHotFudge = false;
PlixVector2 gMilkShakeTrans;
PlixVector2 gIceCreamTrans;
bool gDidRelaxMoneyPowerup = false;
int gDebugForceItem = -1;
bool gDrawExtraInfo = false;

namespace {
// Set by each board's constructor; the destructor clears it only while it still points at that
// board.
Board* gCurBoard = nullptr;
ServiceSlot<BoardServices> gBoardServices;
// The menu button's id.
constexpr int kMenuButtonId = 0;
} // namespace

BoardServices* SetBoardServices(BoardServices* services)
{
    return gBoardServices.Set(services);
}

BoardServices& GetBoardServices()
{
    return gBoardServices.Get();
}

Board* GetCurBoard()
{
    return gCurBoard;
}

void SetCurBoard(Board* board)
{
    gCurBoard = board;
}

Board::Board()
    : mProfile(nullptr), mMenuButton(nullptr), mLevelParser(nullptr), mLevelSettings(new LevelSettings()),
      mFloatingTextMgr(new FloatingTextMgr()), mParticleMgr(new ParticleMgr()), mSoundMgr(new SoundMgr(gPlixAppBase)),
      mRestaurant(0), mEndlessMode(false), mLevelNum(0), mRound(0), mChallengeTimer(6000), mEndWaitTicks(0),
      mPatienceMult(1.0f), mGoalBannerTicks(0), mCustomersLost(0), mCustomersServed(0), mCustomersInLevel(0),
      mScore(0), mDisplayScore(0), mRoundScore(0), mRoundServed(0), mTickCount(0), mFoodMoney(0), mTipMoney(0),
      mPowerupMoney(0), mPointsTotal(0), mPaused(false), mActive(false), mEarningGoal(0), mExpertGoal(0),
      mLevelTicks(0), mFirstPowerupTick(500), mCustomersPresent(0), mCustomersAdded(0), mCustomersWaiting(0),
      mMoneyPowerupsGiven(0), mArrivalCountdown(0), mAnnoyingCount(0), mRightClickDeliveries(0), mUsedRobot(false),
      mRobotStartRemaining(0), mSpeedTicks(0), mAllHappyTicks(0), mDragOffsetX(0), mDragOffsetY(0),
      mRightClickTicks(0), mHiliteForClick(false), mLevelWon(false), mMouseX(0), mMouseY(0), mMouseOver(false)
{
    // The construction order matters. The level parser gets its back-pointer and the tutorial
    // manager is created before InitButtons, and the settings copy is published through
    // gLevelSettings last. Every power-up starts with its last use at tick -100000.
    Resize(0, 0, 800, 600);
    mLevelParser = GetBoardServices().GetLevelParser();
    if (mLevelParser != nullptr)
        mLevelParser->mBoard = this;
    mTutorialMgr.reset(new TutorialMgr2(this));
    for (int i = 0; i < POWERUP_COUNT; ++i) {
        mPowerupLastTick[i] = -100000;
        mPowerupExpired[i] = false;
    }
    InitButtons();
    gDebugForceItem = -1;
    // The room's picture is drawn into it when a level starts; until then
    // it has no pixels (the first use makes them, cleared), so that a board
    // that never shows costs no 800 x 600 clear.
    mBackgroundImage.reset(new MemoryImage());
    mBackgroundImage->Create(800, 600);
    gLevelSettings = mLevelSettings.get();
    SetCurBoard(this);
}

Board::~Board()
{
    // The introductions show this board's settings and answer to it: they
    // go with it.
    if (gPlixAppBase != nullptr)
        for (int id : {BOARD_DIALOG_MODE_INTRO, BOARD_DIALOG_CUSTOMER_INTRO}) {
            Dialog* dialog = gPlixAppBase->GetDialog(id);
            if (dialog != nullptr && dialog->mDialogListener == this)
                gPlixAppBase->KillDialog(id);
        }
    if (mMenuButton != nullptr) {
        RemoveWidget(mMenuButton);
        delete mMenuButton;
    }
    // Customers and stations hold a pointer back to the board.
    mCustomerSlots.clear();
    mStations.clear();
    mCustomersToCome.clear();
    mCustomersDone.clear();
    // Each global back-pointer is cleared only when it still names this board, so a newer board's
    // registration survives.
    if (mLevelParser != nullptr && mLevelParser->mBoard == this)
        mLevelParser->mBoard = nullptr;
    if (gLevelSettings == mLevelSettings.get())
        gLevelSettings = nullptr;
    if (gCurBoard == this)
        gCurBoard = nullptr;
}

void Board::InitButtons()
{
    // The old button is removed and deleted first, so calling this again never leaves two menu
    // buttons.
    if (mMenuButton != nullptr) {
        RemoveWidget(mMenuButton);
        delete mMenuButton;
    }
    mMenuButton = CreateTinyMenuButton(kMenuButtonId, this);
    AddWidget(mMenuButton);
}

int Board::GetMode() const
{
    // The mode comes from the board's own copy of the level settings, which Reset refreshes.
    return static_cast<int>(mLevelSettings->mMode);
}

void Board::MarkDirty()
{
    Widget::MarkDirty();
}

bool Board::IsTutorial2Active() const
{
    return mTutorialMgr && mTutorialMgr->IsActive();
}

void Board::RestartLevel()
{
    if (gPlixAppBase != nullptr) {
        // The three level dialogs are closed before Reset rebuilds the board.
        for (int id : {BOARD_DIALOG_END_LEVEL, BOARD_DIALOG_BEGIN_LEVEL, BOARD_DIALOG_TROPHY})
            gPlixAppBase->KillDialog(id);
    }
    Reset();
}

void Board::Reset()
{
    // 1.
    mActive = false;
    gHaveIceCream = false;
    gHaveMilkShakeOrHotFudge = false;
    gDoNewMachineBlink = false;
    mLevelWon = false;
    gMilkShakeTrans = PlixVector2();
    gIceCreamTrans = PlixVector2();
    // 2.
    mCustomersLost = mCustomersServed = mCustomersInLevel = 0;
    mScore = mDisplayScore = mRoundScore = mRoundServed = mTickCount = 0;
    mFoodMoney = mTipMoney = mPowerupMoney = mPointsTotal = 0;
    mLevelTicks = 0;
    mCustomersPresent = mCustomersAdded = mCustomersWaiting = 0;
    mMoneyPowerupsGiven = 0;
    mArrivalCountdown = 0;
    mAnnoyingCount = 0;
    mRightClickDeliveries = 0;
    mUsedRobot = false;
    mRobotStartRemaining = 0;
    mSpeedTicks = mAllHappyTicks = 0;
    mEndWaitTicks = 0;
    mChallengeTimer = 6000;
    mHiliteItem = SmartPtr<Item>();
    mHiliteStation = SmartPtr<Station>();
    mDragItem = SmartPtr<Item>();
    mRightClickTarget = SmartPtr<Station>();
    mRightClickTicks = 0;
    mGoalBannerTicks = 0;
    gLevelTime = 0;
    mFirstPowerupTick = 500;
    for (int i = 0; i < POWERUP_COUNT; ++i) {
        mPowerupLastTick[i] = -100000;
        mPowerupExpired[i] = false;
    }
    mCustomerSlots.clear();
    mStations.clear();
    mOverlayStations.clear();
    mCustomersToCome.clear();
    mCustomersDone.clear();
    mConveyorBelt = SmartPtr<ConveyorBelt>();
    mTipMeter = SmartPtr<TipMeter>();
    mTreatStation = SmartPtr<TreatStation>();
    mRezeriTron = SmartPtr<RezeriTron>();
    mFloatingTextMgr->Clear();
    mParticleMgr->Clear();
    mSoundMgr->Clear();
    mLevelStats.Clear();
    mPatienceMult = 1.0f;
    // 3.
    mProfile = GetBoardServices().GetCurProfile();
    // A play level of -1 stands for the profile's current maximum level, and it is written back to
    // the profile.
    if (mProfile != nullptr && mProfile->mPlayLevel == -1)
        mProfile->mPlayLevel = mProfile->GetCurMaxLevel();
    mLevelNum = mProfile != nullptr ? mProfile->mPlayLevel : 0;
    // 4.
    if (mLevelParser == nullptr)
        mLevelParser = GetBoardServices().GetLevelParser();
    // Without a parser or a profile, Reset stops here, leaving the board cleared and inactive.
    if (mLevelParser == nullptr || mProfile == nullptr)
        return;
    mLevelParser->mBoard = this;
    // The layout reader reads the level's settings (the treat tray's single
    // pick-up): they are published before the level and its layout are read.
    if (LevelSettings* settings = mLevelParser->GetLevelByIndex(mLevelNum)) {
        *mLevelSettings = *settings;
        gLevelSettings = mLevelSettings.get();
    }
    for (;;) {
        if (mLevelParser->InitLevel(mLevelNum))
            break;
        // A failed setup shows a message box, and an answer of 2 quits. With no services
        // installed, the default box returns 2, so the first failure calls Quit and Reset returns.
        if (GetBoardServices().LevelErrorBox(mLevelParser->GetError(), "Game.xml error") == 2) {
            GetBoardServices().Quit();
            return;
        }
        // Anything left of the failed try goes before the retry.
        mCustomerSlots.clear();
        mStations.clear();
        mCustomersToCome.clear();
    }
    // 5.
    if (LevelSettings* settings = mLevelParser->GetLevelByIndex(mLevelNum))
        *mLevelSettings = *settings;
    gLevelSettings = mLevelSettings.get();
    mLevelName = mLevelSettings->mName;
    // 6.
    if (mTipMeter.get())
        mTipMeter->SetIs20(gItemChooser.HasSpecial(3));
    // 7.
    mRestaurant = mLevelSettings->mStage;
    const int mode = GetMode();
    mEndlessMode = false;
    mRound = 0;
    if (mode == GAMEMODE_CHALLENGE || mode == GAMEMODE_RELAX) {
        mEndlessMode = true;
        // Challenge and relax modes number the restaurant by mLevelInStage in place of mStage.
        mRestaurant = mLevelSettings->mLevelInStage;
    }
    if (mode == GAMEMODE_CHALLENGE) {
        mChallengeTimer = 6000;
        // A negative saved round counts as 0. The saved score is used only from round 1 on. Later
        // rounds also allow power-ups from tick 0 instead of tick 500.
        mRound = std::max(mProfile->mPlayRound, 0);
        mScore = mProfile->mModeStateA[1];
        if (mRound == 0)
            mScore = 0;
        if (mRound >= 1)
            mFirstPowerupTick = 0;
    } else if (mode == GAMEMODE_RELAX) {
        mRound = mProfile->GetRelaxRound(mRestaurant);
        mFirstPowerupTick = 0;
    }
    // 8.
    mCustomersInLevel = static_cast<int>(mCustomersToCome.size());
    CalcEarningGoals();
    CalcChallengeSettings();
    CreateBackgroundImage();
    if (gPlixAppBase != nullptr)
        gPlixAppBase->ClearUpdateBacklog();
    // 9.
    if (mode == GAMEMODE_ADVENTURE && mProfile->GetTipMeterFullLevel() == mLevelNum && mTipMeter.get()) {
        // On the profile's tip-meter level, the meter starts active, and mRobotStartRemaining is
        // set to every customer, so DoEndLevelDialog's equality test for a clean win can hold.
        mRobotStartRemaining = mCustomersInLevel;
        mTipMeter->Activate(1);
    }
    // 10.
    if (gDoNewMachineBlink && mRezeriTron.get()) {
        // A blinking new machine holds back item generation and customer arrivals by 150 ticks
        // each.
        mRezeriTron->PauseItemGen(150);
        mArrivalCountdown += 150;
    }
    // 11.
    for (size_t i = 0; i < mStations.size(); ++i)
        mStations[i]->InitLevel(this);
    // 12.
    GetBoardServices().SetMusicFlourish(mRestaurant);
    // 13.
    mTutorialMgr->InitLevel();
    // 14.
    CalcCustomerTypes();
    // 15.
    if (mode == GAMEMODE_CHALLENGE || mode == GAMEMODE_RELAX) {
        // Saved mode state is restored after CalcChallengeSettings and the stations' InitLevel. It
        // therefore writes into slots that already exist, and the board is active before the
        // one-time intro dialog opens.
        CopyModeSettingsFromProfile();
        mActive = true;
        DoModeDialog();
    } else {
        mActive = true;
    }
    MarkDirty();
}

void Board::GenerateCustomerSlots(int n)
{
    // Slot x positions: 2 slots at 200 and 450, 3 at 180, 430 and 680, and any other count from
    // 120 in steps of 200 (4 slots: 120, 320, 520, 720). The layout is chosen before n is clamped
    // to 0 to 100.
    int x0 = 120;
    int step = 200;
    if (n == 2) {
        x0 = 200;
        step = 250;
    } else if (n == 3) {
        x0 = 180;
        step = 250;
    }
    n = std::max(0, std::min(n, 100));
    mCustomerSlots.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        mCustomerSlots[static_cast<size_t>(i)].Init(this, i, x0 + i * step, 460);
    // Arrivals start after the level's initial delay in challenge mode, and after 100 ticks
    // otherwise.
    mArrivalCountdown = GetMode() == GAMEMODE_CHALLENGE ? mLevelSettings->mInitCustomerDelay : 100;
}

void Board::GenerateCustomerSlots(int count, int waitMin)
{
    // mWaitMin is static, so it is shared by all slots. It is set before the slots are made.
    CustomerSlot::mWaitMin = waitMin;
    GenerateCustomerSlots(count);
}

namespace {

// A goal setting: the goal itself, or a negative share of the level's total
// in percent, rounded down to a multiple of 5.
int CalcGoal(int value, int total)
{
    if (value >= 0)
        return value;
    // The product is taken in long long so a large total cannot overflow. Example: value -60 with
    // total 1237 gives 742, rounded down to 740. A goal of 0 or more is used as it is.
    const int goal = static_cast<int>(static_cast<long long>(-value) * total / 100);
    return goal - goal % 5;
}

} // namespace

void Board::CalcEarningGoals()
{
    // The total is the price of every queued customer's items, so the queue must be filled first.
    int total = 0;
    for (const SmartPtr<Customer>& c : mCustomersToCome)
        total += c->GetPriceOfAllItems();
    mEarningGoal = CalcGoal(mLevelSettings->mEarningGoal, total);
    mExpertGoal = CalcGoal(mLevelSettings->mExpertGoal, total);
}

void Board::CalcChallengeSettings()
{
    if (GetMode() != GAMEMODE_CHALLENGE)
        return;
    int slots = mLevelSettings->mCustomerSlots;
    const std::string& text = mLevelSettings->mDesc;
    std::vector<std::string> tokens;
    std::string word;
    // mDesc is split on spaces, tabs, line ends and commas. Token i holds round i's settings, for
    // example "s2:p1.5 s3".
    for (char c : text + " ") {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ',') {
            if (!word.empty())
                tokens.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    bool bad = false;
    // Rounds 0 to mRound are applied in order, so later rounds override earlier ones, and rounds
    // past the last token keep the last settings applied. In round 1 the example gives 3 slots and
    // patience 1.5. slots restarts from the level value on every call, while the patience and wait
    // settings keep earlier values.
    for (int round = 0; round <= mRound && round < static_cast<int>(tokens.size()) && !bad; ++round) {
        const std::string& token = tokens[static_cast<size_t>(round)];
        size_t pos = 0;
        while (pos < token.size()) {
            size_t end = token.find(':', pos);
            if (end == std::string::npos)
                end = token.size();
            const std::string setting = token.substr(pos, end - pos);
            pos = end + 1;
            char* stop = nullptr;
            // The number is everything after the first letter and must parse completely. "p1.5x",
            // a lone letter and an empty setting such as "::" all count as invalid.
            const char* number = setting.size() > 1 ? setting.c_str() + 1 : "";
            const double value = std::strtod(number, &stop);
            const bool numeric = *number != '\0' && stop != nullptr && *stop == '\0';
            const char letter = setting.empty() ? '\0' : setting[0];
            if (numeric && letter == 'p' && value > 0) {
                mPatienceMult = static_cast<float>(value);
            } else if (numeric && letter == 's' && value >= 1 && value <= 4 && value == static_cast<int>(value)) {
                slots = static_cast<int>(value);
            } else if (numeric && letter == 'w' && value >= 1 && value <= 3000 && value == static_cast<int>(value)) {
                CustomerSlot::mWaitMin = static_cast<int>(value);
            } else {
                // On an invalid setting, a popup warns and parsing stops. Slots are still
                // generated with the settings read so far.
                if (gPlixAppBase != nullptr)
                    gPlixAppBase->Popup("Warning: Invalid challenge settings: " + token, false);
                bad = true;
                break;
            }
        }
    }
    GenerateCustomerSlots(slots);
}

float Board::GetPatienceMult() const
{
    // Challenge mode uses the multiplier parsed from the description; other modes use the level's
    // own value.
    if (GetMode() == GAMEMODE_CHALLENGE)
        return mPatienceMult;
    return mLevelSettings->mPatienceMult;
}

void Board::CalcCustomerTypes()
{
    int count = 0;
    for (const SmartPtr<Station>& station : mStations) {
        if (station->mMachineType != MACHINE_CUSTOMER)
            continue;
        const Customer* c = static_cast<const Customer*>(station.get());
        // Counts customers with this image id that have finished walking, are leaving, or are
        // older than 99 ticks.
        if (c->GetImageId() == 329 && (c->mWalkTimer < 1 || c->IsLeaving() || c->mAge > 99))
            ++count;
    }
    // The annoyed customers' sound plays once per customer (not looped), so
    // nothing is left to stop when the count falls to 0.
    mAnnoyingCount = count;
}

int Board::CountCustomersPresent(int imageId) const
{
    int count = 0;
    for (const SmartPtr<Station>& station : mStations)
        if (station->mMachineType == MACHINE_CUSTOMER &&
            static_cast<const Customer*>(station.get())->GetImageId() == imageId)
            ++count;
    return count;
}

bool Board::SeatCustomer(Customer* customer)
{
    // Only the first empty slot with no closed time is tried. The result says whether the customer
    // ended up on the board, and it is false when no slot is free.
    for (CustomerSlot& slot : mCustomerSlots) {
        if (slot.IsEmpty() && slot.mClosedTime < 1) {
            slot.AddCustomer(customer);
            return customer->mOnBoard;
        }
    }
    return false;
}

void Board::AddCustomer(Customer* customer)
{
    mStations.push_back(SmartPtr<Station>(customer));
    customer->AddedToBoard(this);
    ++mCustomersPresent;
    ++mCustomersAdded;
    CalcCustomerTypes();
}

void Board::RemoveCustomer(Customer* customer)
{
    // keep holds the customer while its entry in mStations is erased, so it can still be added to
    // mCustomersDone.
    SmartPtr<Customer> keep(customer);
    customer->RemovedFromBoard();
    for (auto it = mStations.begin(); it != mStations.end(); ++it) {
        if (it->get() == customer) {
            mStations.erase(it);
            break;
        }
    }
    --mCustomersPresent;
    // Tutorial customers never join mCustomersDone, so awards and lesson checks ignore them.
    if (IsTutorial2Active())
        mTutorialMgr->NotifyCustomerLeft();
    else
        mCustomersDone.push_back(keep.get());
    // Restarts the arrival wait only when no countdown is already running.
    if (mArrivalCountdown == 0)
        mArrivalCountdown = CustomerSlot::mWaitMin;
    CheckExpirePowerups();
    CalcCustomerTypes();
}

void Board::NotifyCustomerSlotFree()
{
    if (mArrivalCountdown == 0)
        mArrivalCountdown = CustomerSlot::mWaitMin;
}

void Board::CheckNoCustomersVisible()
{
    // With nobody on the board, the next arrival comes within 50 ticks: 200 drops to 50, while 30
    // stays 30.
    if (mCustomersPresent == 0 && mArrivalCountdown >= 51)
        mArrivalCountdown = 50;
}

void Board::StartNextRelaxRound()
{
    // Round statistics restart, but mScore keeps growing across relax rounds.
    mCustomersDone.clear();
    mRoundScore = mRoundServed = mTickCount = mDisplayScore = mPointsTotal = 0;
    ZeroRoundMoneyAmounts();
    ++mRound;
    if (mProfile != nullptr)
        mProfile->IncRelaxRound(mRestaurant, 0);
    // Regenerating the same number of slots sets the countdown to 100, which the next lines
    // override with 10.
    GenerateCustomerSlots(static_cast<int>(mCustomerSlots.size()));
    mActive = true;
    mArrivalCountdown = 10;
}

void Board::StartNextChallengeRound()
{
    mCustomersDone.clear();
    ZeroRoundMoneyAmounts();
    mChallengeTimer = 6000;
    ++mRound;
    if (mProfile != nullptr) {
        // The profile keeps the round and the score so far, which Reset reads when a challenge is
        // resumed.
        ++mProfile->mPlayRound;
        mProfile->mModeStateA[1] = mScore;
    }
    // Parsed again with the new mRound, which regenerates the slots with this round's settings.
    CalcChallengeSettings();
    mActive = true;
    mArrivalCountdown = mLevelSettings->mInitCustomerDelay;
}

// The saved run: round and score (mModeStateA), served count (B), tip meter
// full flag (Byte1) and fill in thousandths (C), closed durations and closed
// ticks of up to 4 slots (D, E), all-happy time, speed time and treat count
// (F), and whether anything is saved (Byte2).
void Board::CopyModeSettingsToProfile()
{
    if (mProfile == nullptr)
        return;
    FlipwickProfile& p = *mProfile;
    p.mModeStateA[0] = mRound;
    p.mModeStateA[1] = mScore;
    p.mModeStateB = mCustomersServed;
    // The fill is stored in thousandths, so 0.4567 is saved as 456. A fill of 1.0 or more also
    // sets the full flag. Slots beyond the fourth are not saved, and a missing treat station is
    // saved as -1, which the restore step skips.
    const float fill = mTipMeter.get() != nullptr ? mTipMeter->GetPercentFull() : 0.0f;
    p.mModeStateByte1 = fill >= 1.0f ? 1 : 0;
    p.mModeStateC = static_cast<int>(fill * 1000.0f);
    for (int i = 0; i < 4; ++i) {
        const bool have = i < static_cast<int>(mCustomerSlots.size());
        p.mModeStateD[i] = have ? mCustomerSlots[static_cast<size_t>(i)].mClosedTime : 0;
        p.mModeStateE[i] = have ? mCustomerSlots[static_cast<size_t>(i)].mClosedTicks : 0;
    }
    p.mModeStateF[0] = mAllHappyTicks;
    p.mModeStateF[1] = mSpeedTicks;
    p.mModeStateF[2] = mTreatStation.get() != nullptr ? mTreatStation->GetNumTreats() : -1;
    p.mModeStateByte2 = 1;
}

void Board::CopyModeSettingsFromProfile()
{
    // Nothing is restored unless Byte2 marks a saved run.
    if (mProfile == nullptr || mProfile->mModeStateByte2 == 0)
        return;
    FlipwickProfile& p = *mProfile;
    const bool challenge = GetMode() == GAMEMODE_CHALLENGE;
    // In challenge mode every saved positive duration is extended by the initial customer delay:
    // 300 saved with a delay of 200 becomes 500. Relax mode restores only the timers, not the
    // round or score.
    const int extra = challenge ? mLevelSettings->mInitCustomerDelay : 0;
    if (challenge) {
        mRound = p.mModeStateA[0];
        mScore = p.mModeStateA[1];
        mCustomersServed = p.mModeStateB;
    }
    for (int i = 0; i < 4 && i < static_cast<int>(mCustomerSlots.size()); ++i) {
        CustomerSlot& slot = mCustomerSlots[static_cast<size_t>(i)];
        slot.mClosedTime = p.mModeStateD[i] > 0 ? p.mModeStateD[i] + extra : 0;
        slot.mClosedTicks = p.mModeStateE[i];
    }
    mAllHappyTicks = p.mModeStateF[0] > 0 ? p.mModeStateF[0] + extra : 0;
    mSpeedTicks = p.mModeStateF[1] > 0 ? p.mModeStateF[1] + extra : 0;
    if (mTreatStation.get() && p.mModeStateF[2] >= 0)
        mTreatStation->SetNumTreats(p.mModeStateF[2]);
    if (mTipMeter.get()) {
        // The full flag takes precedence. Otherwise a saved fill above 0 is restored.
        if (p.mModeStateByte1 != 0)
            mTipMeter->Activate(1);
        else if (p.mModeStateC > 0)
            mTipMeter->SetPercentFull(static_cast<float>(p.mModeStateC) / 1000.0f);
    }
    // The speed machine restarts when speed time remains.
    if (mSpeedTicks > 0)
        SetSpeedMachine(true, nullptr);
}

void Board::DoModeDialog()
{
    // Shown once: the profile keeps that it was (with the lessons seen).
    if (mProfile == nullptr || mProfile->HasDoneTutorial(TUTORIAL_MODE_INTRO))
        return;
    mProfile->AddTutorialFlag(TUTORIAL_MODE_INTRO);
    GetBoardServices().ShowModeIntroDialog(mLevelSettings.get(), this);
}

Station* Board::GetStationById(const std::string& id) const
{
    for (const SmartPtr<Station>& station : mStations)
        if (stricmp(station->mId.c_str(), id.c_str()) == 0)
            return station.get();
    return nullptr;
}

void Board::GetAvailableItems(AvailableItems& items, bool withHeld)
{
    for (size_t i = 0; i < mStations.size(); ++i)
        mStations[i]->GetAvailableItems(items);
    // The held item is included only when withHeld is set, with type IT_None and no source.
    if (withHeld && mDragItem.get())
        items.AddItem(mDragItem.get(), IT_None, nullptr);
}

void Board::GetAvailableItems(std::vector<Item*>& items, bool withHeld)
{
    for (size_t i = 0; i < mStations.size(); ++i)
        mStations[i]->GetItems(items);
    if (withHeld && mDragItem.get())
        items.push_back(mDragItem.get());
}

void Board::StopFillingSounds()
{
    for (size_t i = 0; i < mStations.size(); ++i)
        mStations[i]->StopSound();
}

void Board::ReparseModVal()
{
    // Rearranges every station and the held item, then passes the request to the tutorial manager.
    for (size_t i = 0; i < mStations.size(); ++i)
        mStations[i]->DebugArrange();
    if (mDragItem.get())
        mDragItem->ArrangeItems();
    mTutorialMgr->ReparseModVal();
}

void Board::CloseSlot(Customer* customer, int ticks)
{
    int best = -1;
    int bestLeft = 0;
    for (size_t i = 0; i < mCustomerSlots.size(); ++i) {
        CustomerSlot& slot = mCustomerSlots[i];
        if (slot.mClosedTime >= 1)
            continue;
        // An empty slot counts as -1 items left, so it is closed before any occupied slot.
        // Otherwise the slot whose customer has the fewest items left is chosen, and on a tie the
        // given customer's own slot wins. Example: left counts 2, 1 (the customer's), 1 choose the
        // middle slot.
        const int left = slot.mCustomer.get() != nullptr ? slot.mCustomer->GetNumItemsLeft(true) : -1;
        const bool mine = customer != nullptr && slot.mCustomer.get() == customer;
        if (best < 0 || left < bestLeft ||
            (left == bestLeft && mine && mCustomerSlots[static_cast<size_t>(best)].mCustomer.get() != customer)) {
            best = static_cast<int>(i);
            bestLeft = left;
        }
    }
    // When every slot is already closed, nothing changes.
    if (best < 0)
        return;
    mCustomerSlots[static_cast<size_t>(best)].SetClosedTime(ticks);
    for (const CustomerSlot& slot : mCustomerSlots)
        if (slot.mClosedTime < 1)
            return;
    // Every slot closed: the one with the least time left reopens soon.
    CustomerSlot* least = nullptr;
    for (CustomerSlot& slot : mCustomerSlots)
        if (least == nullptr || slot.mClosedTime - slot.mClosedTicks < least->mClosedTime - least->mClosedTicks)
            least = &slot;
    if (least != nullptr)
        least->ExpireCloseTime();
}

void Board::DebugClearCustomers()
{
    // Empties every slot and zeroes the counters without adding anyone to mCustomersDone.
    for (CustomerSlot& slot : mCustomerSlots)
        slot.RemoveCustomer();
    mCustomersPresent = 0;
    mCustomersWaiting = 0;
    mArrivalCountdown = 0;
}

void Board::DebugClearItems()
{
    if (mConveyorBelt.get())
        mConveyorBelt->DebugClearItems();
    if (mRezeriTron.get())
        mRezeriTron->DebugClearItems();
}

void Board::DoCustomerDialog(int id)
{
    // Only kinds 0 to 20 are accepted; anything else is ignored.
    if (id < 0 || id > 20)
        return;
    GetBoardServices().ShowCustomerIntroDialog(id, this);
}

FloatingText* Board::AddStandardText(const std::string& text, int x, int y, int size)
{
    FloatingText* ft = new FloatingText();
    ft->mText = text;
    ft->mX = static_cast<float>(x);
    ft->mY = static_cast<float>(y);
    ft->mVelY = -0.3f;
    ft->mLifetime = 100;
    ft->mColor = 0x00FF00;
    // The size argument selects the font, and the text is always green.
    ft->mFontId = size;
    mFloatingTextMgr->AddText(ft);
    return ft;
}

bool Board::LoadLayout(const std::string& path, const std::string& activeId,
                       const std::set<std::string, StringLessNoCase>& activeSet, std::string* error)
{
    LayoutParser layout(this);
    layout.SetActiveId(activeId);
    layout.mActiveSet = activeSet;
    // error is written only on failure, and only when the caller passes one.
    if (!layout.Parse(path)) {
        if (error != nullptr)
            *error = layout.GetError();
        return false;
    }
    return true;
}

std::set<int> Board::GetMachineTypes() const
{
    std::set<int> machines;
    // Customers and stations without a machine type are left out.
    for (const SmartPtr<Station>& station : mStations)
        if (station->mMachineType != MACHINE_NONE && station->mMachineType != MACHINE_CUSTOMER)
            machines.insert(station->mMachineType);
    return machines;
}

bool Board::BlinkNewMachine(const std::string& stationId)
{
    Station* station = GetStationById(stationId);
    if (station == nullptr)
        return false;
    station->mNewMachine = true;
    // Sets the global blink flag that Reset reads to delay items and arrivals.
    gDoNewMachineBlink = true;
    return true;
}

void Board::QueueCustomers(const std::vector<SmartPtr<CustomerOrder>>& orders, bool append)
{
    // Replaces the queue unless append is set. Each order becomes a customer that gets InitLevel
    // with this board before it is queued.
    if (!append)
        mCustomersToCome.clear();
    for (const SmartPtr<CustomerOrder>& order : orders) {
        SmartPtr<Customer> customer = Customer::FromOrder(*order);
        customer->InitLevel(this);
        mCustomersToCome.push_back(customer);
    }
}

void Board::ResetExpiredPowerups()
{
    for (bool& expired : mPowerupExpired)
        expired = false;
}

void Board::InitTipMeter(const LevelSettings& settings)
{
    // Does nothing when the level has no tip meter.
    if (mTipMeter.get())
        mTipMeter->InitFromLevelSettings(&settings);
}

} // namespace Plix
