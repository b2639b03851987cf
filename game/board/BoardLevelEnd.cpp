// Money and customer counts, the end of a level (or round) by its mode's
// rule, the award level, what the profile records at the end, and the
// answers of the dialogs the board owns.
#include "game/board/Board.h"

#include "framework/app/PlixAppBase.h"
#include "framework/widgets/WidgetManager.h"
#include "game/board/BoardServices.h"
#include "game/board/TipMeter.h"
#include "game/board/TutorialMgr2.h"
#include "game/effects/FloatingText.h"
#include "game/effects/FloatingTextMgr.h"
#include "game/effects/UiFunctions.h"
#include "game/items/GameHelpers.h"
#include "game/players/FlipwickProfile.h"
#include "game/rules/LevelSettings.h"

namespace Plix {

// Adds to both the running score and the round score; tutorial play earns nothing. In relax mode
// the profile also gets the amount for the current restaurant, so relax money is kept outside the
// board.
void Board::IncScore(int amount)
{
    if (IsTutorial2Active())
        return;
    mScore += amount;
    mRoundScore += amount;
    if (GetMode() == GAMEMODE_RELAX && mProfile != nullptr)
        mProfile->AddRelaxMoney(mRestaurant, amount);
}

void Board::IncFoodMoney(int amount)
{
    // mFoodMoney grows even during the tutorial, because only IncScore checks for it.
    mFoodMoney += amount;
    IncScore(amount);
}

int Board::GetScoreForDisplay() const
{
    // Relax mode shows only this round's money. Other modes show mScore, which in challenge mode
    // carries over between rounds because Reset loads it from the profile.
    return GetMode() == GAMEMODE_RELAX ? mRoundScore : mScore;
}

void Board::ZeroRoundMoneyAmounts()
{
    // Clears only the three per-round money totals; score, round score and points are left alone.
    mFoodMoney = mTipMoney = mPowerupMoney = 0;
}

void Board::NotifyCustomerComplete(Customer* customer, int delay)
{
    // Tutorial customers and a null customer change no totals.
    if (IsTutorial2Active() || customer == nullptr)
        return;
    customer->mPaid = true;
    const int food = customer->mPrice;
    const int tip = customer->mTip;
    // 1.
    if (food > 0) {
        // The text appears only when the food price is positive, and it shows food plus tip
        // together. mAge starts at -delay, so a delay of 30 starts its age at -30.
        FloatingText* ft = new FloatingText();
        ft->mText = "+" + GetMoneyString(food + tip, true);
        ft->mX = static_cast<float>(customer->mX);
        ft->mY = static_cast<float>(customer->mY - 50);
        ft->mVelY = -0.3f;
        ft->mLifetime = 100;
        ft->mAge = -delay;
        ft->mColor = 0xFFFFFF;
        mFloatingTextMgr->AddText(ft);
    }
    // 2.
    ++mCustomersServed;
    ++mRoundServed;
    // 3.
    const int kind = customer->GetImageNumForMiniDisp();
    if (mProfile != nullptr) {
        switch (GetMode()) {
        case GAMEMODE_CHALLENGE:
            if (customer->mTipPoints == 5)
                mProfile->IncChallengeService5Star(kind);
            break;
        case GAMEMODE_RELAX: mProfile->AddRelaxCustomer(mRestaurant); break;
        default: mProfile->IncCustomerService(kind, customer->mTipPoints); break;
        }
        mProfile->IncTotalCustomersServed(kind);
    }
    // 4.
    IncScore(tip);
    mTipMoney += tip;
    if (mTipMeter.get())
        mTipMeter->AddTip(tip);
    // 5.
    mPointsTotal += customer->mTipPoints;
    // 6.
    IncScore(food);
    mFoodMoney += food;
}

void Board::SetDudiziZudActivated()
{
    // Only the first activation counts: it records how many customers were still to serve, both
    // queued and present but unserved. DoEndLevelDialog compares this with mCustomersInLevel.
    if (mRobotStartRemaining < 1)
        mRobotStartRemaining = static_cast<int>(mCustomersToCome.size()) + CountUnservedPresent();
}

void Board::CheckEndLevelConditions()
{
    // Nothing ends while the board is inactive or the goal banner is counting down.
    if (!mActive || mGoalBannerTicks > 0)
        return;
    const int mode = GetMode();
    bool end = false;
    bool waitForItem = false;
    if (mode == GAMEMODE_CHALLENGE) {
        // In challenge mode one lost customer ends the run at once, and DoEndLevelDialog then
        // scores it as a loss.
        if (mCustomersLost > 0) {
            DoEndLevelDialog(false);
            return;
        }
        // The challenge clock drops by one per call and stops at 0. The round ends once it is 0
        // and no customer is left on the board.
        if (mChallengeTimer > 0)
            --mChallengeTimer;
        end = mChallengeTimer == 0 && mCustomersPresent == 0;
        waitForItem = true;
    } else if (mode == GAMEMODE_RELAX) {
        end = mCustomersPresent == 0 && !AllowAddCustomer();
        waitForItem = true;
    } else {
        // Example: with 20 customers in the level, 18 served plus 2 lost reaches 20, and the level
        // ends once the board is empty.
        end = mCustomersServed + mCustomersLost >= mCustomersInLevel && mCustomersPresent == 0;
    }
    if (!end)
        return;
    // In challenge and relax modes, an item in the player's hand delays the end by up to 301
    // calls, counted in mEndWaitTicks.
    if (waitForItem && mDragItem.get() && mEndWaitTicks < 301) {
        ++mEndWaitTicks;
        return;
    }
    DoEndLevelDialog(false);
}

void Board::DoEndLevelDialog(bool forced)
{
    const int mode = GetMode();
    // 1.
    StopFillingSounds();
    // 2.
    if (!forced && mProfile != nullptr) {
        // Adventure mode always updates the right-click lesson flag. In other modes it is only
        // updated once there have been 6 or more right-click deliveries, which clears the need.
        if (mode == GAMEMODE_ADVENTURE || mRightClickDeliveries >= 6)
            mProfile->SetNeedRightClickTut(mRightClickDeliveries < 6);
        if (mode == GAMEMODE_ADVENTURE) {
            // The lesson checks work on copies of the flags. The profile is marked dirty only when
            // one of them changed.
            bool shirtless = mProfile->mFlag4;
            bool dogBag = mProfile->mFlag3;
            CheckShirtlessTutorial(shirtless);
            CheckDogBagTutorial(dogBag);
            if (shirtless != mProfile->mFlag4 || dogBag != mProfile->mFlag3) {
                mProfile->mFlag4 = shirtless;
                mProfile->mFlag3 = dogBag;
                mProfile->mDirty = true;
            }
        }
    }
    // 3.
    mActive = false;
    mLevelWon = false;
    if (gPlixAppBase != nullptr)
        gPlixAppBase->SetCursor(0);
    BoardServices& services = GetBoardServices();
    int award = 0;
    // 4.
    if (mode == GAMEMODE_CHALLENGE) {
        // A challenge run is won only while no customer has been lost. A loss submits the score,
        // saves the profile only when CheckChallengeScore returns true, and shows award 0.
        mLevelWon = mCustomersLost == 0;
        if (!mLevelWon && mProfile != nullptr) {
            services.SubmitChallengeScore(mProfile, mRestaurant, mScore, mRound, mCustomersServed);
            if (mProfile->CheckChallengeScore(mRestaurant, mScore))
                services.SaveProfile();
        }
        services.ShowEndLevelScreen(mLevelWon, 0);
        return;
    }
    if (mode == GAMEMODE_RELAX) {
        // 5.
        mLevelWon = true;
        // Award 3 only when every finished customer gave 5 points, otherwise 0. Example: 4
        // customers totalling 20 points gives 3, and 19 points gives 0. With no finished
        // customers, 0 equals 0, which also gives 3.
        award = mPointsTotal == 5 * static_cast<int>(mCustomersDone.size()) ? 3 : 0;
    } else {
        // 6.
        mLevelWon = mScore >= mEarningGoal;
        if (mProfile != nullptr) {
            // Robot use resets the count to 0. A loss with at least mCustomersInLevel - 4
            // customers still remaining at activation sets it to 1000. A win where activation came
            // before anyone was served adds 1.
            if (mUsedRobot)
                mProfile->SetNoUseBBCount(0);
            else if (!mLevelWon && mRobotStartRemaining >= mCustomersInLevel - 4)
                mProfile->SetNoUseBBCount(1000);
            else if (mLevelWon && mRobotStartRemaining == mCustomersInLevel)
                mProfile->SetNoUseBBCount(mProfile->mNoUseBBCount + 1);
        }
        award = GetAwardLevel();
    }
    // 7.
    services.ShowEndLevelScreen(mLevelWon, award);
}

int Board::GetAwardLevel() const
{
    // Awards from 0 to 3: 0 below the earning goal, 1 with any lost customer, 3 when all finished
    // customers gave 5 points, and otherwise 2 or 1 depending on the service check.
    if (mScore < mEarningGoal)
        return 0;
    if (mCustomersLost > 0)
        return 1;
    int sum = 0;
    int count = 0;
    bool allFive = true;
    bool allFour = true;
    for (const SmartPtr<Customer>& c : mCustomersDone) {
        sum += c->mTipPoints;
        ++count;
        allFive = allFive && c->mTipPoints == 5;
        allFour = allFour && c->mTipPoints >= 4;
    }
    if (allFive)
        return 3;
    const bool expert = mProfile != nullptr && mProfile->mStoryIndex == 1;
    // When mStoryIndex is 1, award 2 needs every customer at 4 points or more. Otherwise it needs
    // the average rating from CalcServiceRating to be at least 4.
    if (expert ? allFour : CalcServiceRating(sum, count) >= 4.0f)
        return 2;
    return 1;
}

void Board::CheckShirtlessTutorial(bool& flag)
{
    // a counts finished customers with either image id; b counts only the second. The flag is set
    // only when a > 1. Example: a = 6 and b = 2 gives true, because 2 < 3 and 2 < 3. b = 3 gives
    // false.
    int a = 0;
    int b = 0;
    for (const SmartPtr<Customer>& c : mCustomersDone) {
        const int id = c->GetImageId();
        if (id == 329 || id == 332)
            ++a;
        if (id == 332)
            ++b;
    }
    if (a > 1)
        flag = b < 3 && b < a / 2;
}

void Board::CheckDogBagTutorial(bool& flag)
{
    // Counts finished customers with this image (n) and how many of them got a biscuit (g).
    // Example: n = 5 and g = 1 gives true, because 1 < 3 and 1 < 2. g = 2 gives false, because 2 <
    // 2 fails. With n ≤ 1 the flag is left as passed in.
    int n = 0;
    int g = 0;
    for (const SmartPtr<Customer>& c : mCustomersDone) {
        if (c->GetImageId() != 331)
            continue;
        ++n;
        if (c->GotBiscuit())
            ++g;
    }
    if (n > 1)
        flag = g < 3 && g < n / 2;
}

void Board::FinishEndLevelDialog(bool yes)
{
    if (gPlixAppBase != nullptr) {
        gPlixAppBase->KillDialog(BOARD_DIALOG_END_LEVEL);
        gPlixAppBase->KillDialog(BOARD_DIALOG_TROPHY);
    }
    // Clears the round counters before any of the branches below start a new round or level.
    mRoundScore = mRoundServed = mTickCount = 0;
    BoardServices& services = GetBoardServices();
    switch (GetMode()) {
    case GAMEMODE_ADVENTURE:
        if (mLevelWon) {
            services.ShowMapScreen(true, -1);
        } else {
            // A lost adventure level is played again: Reset reloads the level from the profile's
            // mPlayLevel.
            Reset();
            if (mWidgetManager != nullptr)
                mWidgetManager->SetFocus(this);
        }
        break;
    case GAMEMODE_CHALLENGE:
        // A won challenge round continues on the same board. A lost one leaves for the mode
        // screen.
        if (mLevelWon)
            StartNextChallengeRound();
        else
            services.ShowModeScreen(true);
        break;
    case GAMEMODE_RELAX:
        // In relax mode the player's answer decides: yes starts another round, anything else goes
        // to the mode screen.
        if (yes)
            StartNextRelaxRound();
        else
            services.ShowModeScreen(false);
        break;
    default:
        Reset();
        if (mWidgetManager != nullptr)
            mWidgetManager->SetFocus(this);
        break;
    }
}

void Board::DialogButtonDepress(int dialogId, int buttonId)
{
    // Button id 1000 is the yes answer. The trophy dialog always continues as if yes were pressed.
    const bool yes = buttonId == 1000;
    switch (dialogId) {
    case BOARD_DIALOG_LEVELS:
        // The debug level list is not built: its answer only closes it.
        if (gPlixAppBase != nullptr)
            gPlixAppBase->KillDialog(dialogId);
        break;
    case BOARD_DIALOG_END_LEVEL: FinishEndLevelDialog(yes); break;
    case BOARD_DIALOG_TROPHY: FinishEndLevelDialog(true); break;
    case BOARD_DIALOG_BEGIN_LEVEL: FinishBeginLevelDialog(); break;
    default:
        if (gPlixAppBase != nullptr)
            gPlixAppBase->KillDialog(dialogId);
        if (mWidgetManager != nullptr)
            mWidgetManager->SetFocus(this);
        break;
    }
}

void Board::FinishBeginLevelDialog()
{
    if (gPlixAppBase != nullptr)
        gPlixAppBase->KillDialog(BOARD_DIALOG_BEGIN_LEVEL);
    if (mWidgetManager != nullptr)
        mWidgetManager->SetFocus(this);
}

} // namespace Plix
