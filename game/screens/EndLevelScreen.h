// After every level, round or run: the result judged (money parts, the
// customers grouped by the service they got, goal, expert and perfect
// badges with their bonus), stored in the profile on success, and shown as
// an animated tally; then the three buttons lead to the main menu, the map,
// story or mode screen, and the next level, round or another try.
#pragma once

#include <memory>
#include <vector>

#include "framework/foundation/Point.h"
#include "framework/foundation/Rect.h"
#include "framework/foundation/RefCount.h"
#include "game/screens/LevelScreen.h"

namespace Plix {

class ButtonWidget;
class Customer;
class Font;
class ParticleMgr;
class RelaxBadgeInfo;
class SoundMgr;
class WidgetMover;

// Tally sounds are queued only while this is set.
extern bool gEndLevelPlaySound;
// The debug flag handed to the trophy check.
extern bool gDebugCheckTrophies;

// The frame of the money and service boxes: the checker image as a box skin,
// widened so that its pattern closes.
void DrawCheckerBox(Graphics* g, const TRect<int>& rect);

class EndLevelScreen : public LevelScreen {
public:
    enum EndLevelState {
        STATE_OPENING = 0,
        STATE_SALES = 1,
        STATE_SERVICE = 3,
        STATE_BADGE = 4,
        STATE_MONEY_AND_RANK = 5,
        STATE_TROPHY = 6,
        STATE_NO_TALLY = 8,
        STATE_DONE = 9
    };
    // The colour the game-run test's screen walk looks for (the screen
    // itself draws its meal's background picture).
    static constexpr int kBackColor = 0x3C6E96;
    enum { ID_NEXT = 0, ID_MAIN_MENU = 1, ID_CENTRE = 2, ID_NOTICE = 100 };
    enum { TROPHY_DIALOG_ID = 18 };

    static int gDebugMoney; // -1 off

    std::unique_ptr<ParticleMgr> mParticles;
    std::unique_ptr<SoundMgr> mSounds;
    std::unique_ptr<WidgetMover> mButtonMover;
    ButtonWidget* mNoticeButton; // owned child
    std::unique_ptr<Font> mTitleFont;
    std::unique_ptr<Font> mRatingFont;
    std::unique_ptr<Font> mMoneyFont; // the badges' money, its outline dark red
    std::vector<SmartPtr<Customer>> mServiceGroups[6];
    int mMaxGroupSize;
    int mCustomersRated;
    int mServiceStars;
    int mButtonY;
    int mRound;
    bool mTrophyPending;
    int mStoryToShow;
    bool mNewMaxLevel;
    int mLevelPlayed;
    int mSales;
    int mTips;
    int mPowerupMoney;
    int mMoneyTotal;
    int mShownTotal;
    int mBonus;
    int mShownBonus;
    int mBonusAlpha;
    TPoint<float> mBonusLinePos;
    TRect<int> mServiceRect;
    bool mGoalMet;
    bool mExpert;
    bool mPerfect;
    bool mNewRecord;
    int mDudiziZudTip;
    int mState;
    int mStateCount;
    int mStateTicks;
    int mSubState;
    int mMoneyCounterAlpha; // the alpha the badge raises (the bonus line)

    EndLevelScreen(ScreenServices* app, Board* board);
    ~EndLevelScreen() override;

    void InitButtons() override;
    void ButtonDepress(int id) override;
    void DialogButtonDepress(int dialogId, int buttonId) override;
    void AddedToManager(WidgetManager* manager) override;
    void RemovedFromManager(WidgetManager* manager) override;
    void Update() override;
    void Draw(Graphics* g) override;
    void KeyChar(char key) override;
    void MouseMove(int, int) override {}
    void MouseDown(int x, int y, int button, int count) override;

    void Reset();
    void SetState(int state, int ticks);
    void StateTransition();
    void StateTransition_Sales();
    void StateTransition_Service();
    void StateTransition_Badge();
    void SetState_Badge();
    void SetState_MoneyAndRank();
    void SetState_Trophy();
    void MidStateUpdate();
    void DoUpdate();
    void PlaySalesSound();
    void PlayStarSound(int star);
    void CalcCustomerService();
    // Debug: rewrites the finished customers' points to fit the result
    // pretended (all 5 when perfect; two thirds 5 and the rest 4 when
    // expert; else at random).
    void EnforceCustomerService();
    // Debug: pretends the result 'e'xpert, 'g'oal met, 'p'erfect or 'z'
    // nothing; replays the tally from its start when `replay` is set, else
    // goes on with the badge.
    void PretendResult(char result, bool replay);
    bool CheckDoTrophyDialog();
    void ShowTrophyDialog(TPoint<int> from);
    void CalcDudiziZudTip(bool force);
    void DoLevelUp();
    void DoNextLevel();
    void MoveButtons(int ticks);
    void MoveButtonsOffscreen();
    void CalcDrawDimensions();
    // Runs the tally to its end (a click): state 9, or 6 with a pending trophy.
    void FinishTally();
    float GetServiceRating() const;

    // ---- Drawing ----
    static TRect<int> GetMoneyTotalsRect();
    static TRect<int> GetMoneyAndRankRect();
    static TRect<int> GetTipRect();
    void DrawRound(Graphics* g);
    void DrawEndDayGoal(Graphics* g);
    void DrawMoneyAndRank(Graphics* g);
    void DrawChallengeMoney(Graphics* g, const TRect<int>& box);
    void DrawRelaxMoney(Graphics* g, const TRect<int>& box);
    // Where the relax badge drawn at (cx, y) with its text at textY shows its
    // words; empty when it shows none.
    static TRect<int> GetRelaxWordsRect(RelaxBadgeInfo* badge, int cx, int y, int textY);
    void DrawMoneyTotals(Graphics* g);
    // Where the money line's coin (the cel given) goes, its line's label at x
    // and baseline in the font.
    static TRect<int> GetCoinIconRect(const TRect<int>& cel, Font* font, int x, int baseline);
    void DrawService(Graphics* g);
    void DrawTipOrTrophy(Graphics* g);
    void DrawTrophy(Graphics* g);

    // For the badge particles.
    TPoint<int> GetBadgeSpot() const;
    TPoint<int> GetMoneyCounterPos() const;
    Font* GetMoneyFont() const;

private:
    int ScreenWidth() const { return mWidth > 0 ? mWidth : 800; }
    PlixAppBase* AppBase() const;
    bool IsAdventure() const { return mGameMode == 0 || mGameMode == 3; }
};

} // namespace Plix
