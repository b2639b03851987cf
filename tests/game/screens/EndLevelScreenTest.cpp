// The end of a level: a table of results (adventure won and lost, expert and
// perfect badges, challenge medals, relax badge) against money and service
// tallies, what is stored in the profile and the high scores, the tally's
// states, and the screen each result leads to.
#include "ScreenTestEnv.h"

#include "game/board/Board.h"
#include "game/board/Customer.h"
#include "framework/widgets/DialogButton.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "game/items/GameHelpers.h"
#include "game/resources/ResourceTables.h"
#include "support/FontTestKit.h"
#include "game/players/GameStrings.h"
#include "game/players/HighScoreMgr.h"
#include "game/rules/LevelSettings.h"
#include "game/rules/TrophyMgr.h"
#include "game/screens/EndLevelScreen.h"
#include "game/screens/TransitionScreen.h"

using namespace Plix;
using namespace PlixTest;
using Plix::FontTestKit::RecordingFont;

namespace {

class EndLevelScreenTest : public ScreenTest {
protected:
    // A finished board: customers with these service points, money parts.
    Board* MakeBoard(int mode, std::initializer_list<int> points, int food, int tips, int goal, bool won,
                     int stage = 2)
    {
        auto* board = new Board();
        board->mLevelSettings->mMode = static_cast<GameMode>(mode);
        board->mLevelSettings->mStage = stage;
        board->mFoodMoney = food;
        board->mTipMoney = tips;
        board->mScore = food + tips;
        board->mEarningGoal = goal;
        board->mLevelWon = won;
        int total = 0;
        for (int p : points) {
            SmartPtr<Customer> c(new Customer());
            c->mTipPoints = p;
            board->mCustomersDone.push_back(c);
            total += p;
        }
        board->mPointsTotal = total;
        board->mCustomersInLevel = static_cast<int>(points.size());
        return board;
    }
};

TEST_F(EndLevelScreenTest, AdventureResultsTable)
{
    struct Case {
        const char* name;
        std::vector<int> points;
        int money;
        int goal;
        bool won;
        bool goalMet;
        bool expert;
        bool perfect;
        int bonus; // stage 2
        int state; // after construction
    };
    const Case cases[] = {
        {"lost", {0, 1, 2}, 50, 100, false, false, false, false, 0, EndLevelScreen::STATE_NO_TALLY},
        {"won plain", {3, 3, 4}, 150, 100, true, true, false, false, 0, EndLevelScreen::STATE_OPENING},
        {"expert", {4, 4, 5, 4}, 150, 100, true, true, true, false, 100, EndLevelScreen::STATE_OPENING},
        {"expert but one lost", {5, 5, 5, 5, 0}, 150, 100, true, true, false, false, 0,
         EndLevelScreen::STATE_OPENING},
        {"perfect", {5, 5, 5}, 150, 100, true, true, true, true, 200, EndLevelScreen::STATE_OPENING},
    };
    for (const Case& c : cases) {
        SetLevel(4, 4);
        std::vector<int> pts = c.points;
        Board* board = MakeBoard(0, {}, c.money, 0, c.goal, c.won);
        for (int p : pts) {
            SmartPtr<Customer> cu(new Customer());
            cu->mTipPoints = p;
            board->mCustomersDone.push_back(cu);
            board->mPointsTotal += p;
        }
        board->mCustomersInLevel = static_cast<int>(pts.size());
        int scoreBefore = board->mScore;
        EndLevelScreen screen(mApp.get(), board);
        EXPECT_EQ(c.goalMet, screen.mGoalMet) << c.name;
        EXPECT_EQ(c.expert, screen.mExpert) << c.name;
        EXPECT_EQ(c.perfect, screen.mPerfect) << c.name;
        EXPECT_EQ(c.bonus, screen.mBonus) << c.name;
        EXPECT_EQ(scoreBefore + c.bonus, board->mScore) << c.name;
        EXPECT_EQ(c.state, screen.mState) << c.name;
        // Stored in the profile only on success.
        if (c.won) {
            EXPECT_EQ(5, mProfile->mPlayLevel) << c.name;
            EXPECT_EQ(board->mScore, mProfile->GetLevelMoney(4)) << c.name;
            EXPECT_EQ(c.expert, mProfile->GotExpert(4)) << c.name;
        } else {
            EXPECT_EQ(4, mProfile->mPlayLevel) << c.name;
        }
        mProfile->CurStory().ResetProgressToLevel(0);
    }
}

TEST_F(EndLevelScreenTest, ChallengeAndRelaxResults)
{
    // Relax: everybody at five stars doubles the round's money.
    SetLevel(0, 0);
    Board* relax = MakeBoard(2, {5, 5, 5, 5}, 80, 20, 0, true);
    EndLevelScreen perfect(mApp.get(), relax);
    EXPECT_TRUE(perfect.mPerfect);
    EXPECT_EQ(100, perfect.mBonus);
    EXPECT_EQ(200, relax->mScore);
    Board* relax2 = MakeBoard(2, {5, 4}, 80, 20, 0, true);
    EndLevelScreen plain(mApp.get(), relax2);
    EXPECT_FALSE(plain.mPerfect);
    EXPECT_EQ(0, plain.mBonus);
    // Challenge: no badges; the medal comes from the level's thresholds.
    struct MedalCase {
        int score;
        int medal;
    };
    for (const MedalCase& m : {MedalCase{100, -1}, MedalCase{250, 0}, MedalCase{600, 1}, MedalCase{900, 2}}) {
        Board* ch = MakeBoard(1, {5, 5}, m.score, 0, 0, true);
        ch->mLevelSettings->mMedal[0] = 200;
        ch->mLevelSettings->mMedal[1] = 500;
        ch->mLevelSettings->mMedal[2] = 800;
        EndLevelScreen screen(mApp.get(), ch);
        EXPECT_FALSE(screen.mExpert || screen.mPerfect) << m.score;
        EXPECT_EQ(m.medal, ch->mLevelSettings->GetMedalForScore(ch->mScore)) << m.score;
    }
    // The record shown beside the title is the best of the restaurant just
    // played (the mode screen's choice, counted from 0; the profile's bests
    // are counted from 1).
    for (int slot = 0; slot < 8; ++slot)
        mProfile->CheckChallengeScore(slot + 1, 1000 + 100 * slot);
    for (int slot : {0, 3, 7}) {
        mProfile->mModeSlot = slot;
        Board* ch = MakeBoard(1, {5}, 50, 0, 0, false);
        EndLevelScreen screen(mApp.get(), ch);
        EXPECT_EQ(1000 + 100 * slot, screen.mPrevMoney) << "restaurant " << slot + 1;
    }
    mProfile->mModeSlot = 0;
}

TEST_F(EndLevelScreenTest, TallyRunsThroughItsStatesAndAClickEndsIt)
{
    SetLevel(4, 4);
    Board* board = MakeBoard(0, {5, 5, 4}, 150, 30, 100, true);
    board->mPowerupMoney = 0;
    EndLevelScreen screen(mApp.get(), board);
    ASSERT_EQ(EndLevelScreen::STATE_OPENING, screen.mState);
    // The tally runs only while the application is active.
    mApp->mActive = false;
    screen.DoUpdate();
    EXPECT_EQ(EndLevelScreen::STATE_OPENING, screen.mState);
    EXPECT_EQ(0, screen.mStateCount);
    mApp->mActive = true;
    std::vector<int> states;
    for (int i = 0; i < 2000 && screen.mState != EndLevelScreen::STATE_DONE; ++i) {
        screen.DoUpdate();
        if (states.empty() || states.back() != screen.mState)
            states.push_back(screen.mState);
    }
    EXPECT_EQ((std::vector<int>{0, 1, 3, 4, 5, 9}), states);
    // A click during a new tally jumps to the end.
    Board* board2 = MakeBoard(0, {5, 5, 4}, 150, 30, 100, true);
    EndLevelScreen again(mApp.get(), board2);
    again.MouseDown(10, 10, 1, 1);
    EXPECT_EQ(EndLevelScreen::STATE_DONE, again.mState);
}

TEST_F(EndLevelScreenTest, NextLevelLeadsOn)
{
    struct Case {
        int level;
        bool won;
        bool map; // else the begin-level screen
    };
    for (const Case& c : {Case{1, true, false}, Case{2, true, true}, Case{2, false, false}}) {
        SetLevel(c.level, c.level);
        Board* board = MakeBoard(0, {4, 4}, 150, 0, 100, c.won);
        auto* screen = new EndLevelScreen(mApp.get(), board);
        mApp->mMapLevel = -99; // set again only by a change to the map
        screen->ButtonDepress(EndLevelScreen::ID_NEXT);
        ASSERT_NE(nullptr, mApp->mTransitionScreen) << c.level;
        if (c.map) {
            // The map screen needs its picture group, which this application
            // has not loaded: the change of screen asked for is checked.
            EXPECT_NE(-99, mApp->mMapLevel) << c.level;
            mApp->KillTransitionScreen();
        } else {
            for (int i = 0; i < 400 && mApp->mTransitionScreen; ++i)
                Step();
            EXPECT_NE(nullptr, mApp->mBeginLevelScreen) << c.level;
        }
        delete screen;
        mApp->KillWidgets();
        mApp->ProcessSafeDeleteList();
    }
}

// A won level that ends a stage leads to the story only when it is the
// player's new highest level; a replay of it leads to the map.
TEST_F(EndLevelScreenTest, StoryAfterAStageOnlyForANewHighestLevel)
{
    struct Case {
        int level;
        int maxLevel;
        int story; // -1: the map
    } cases[] = {
        {14, 14, 1}, {14, 15, -1}, {14, 40, -1}, {13, 13, -1}, {29, 29, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " of " << c.maxLevel);
        SetLevel(c.level, c.maxLevel);
        Board* board = MakeBoard(0, {5, 5}, 150, 0, 100, true);
        auto* screen = new EndLevelScreen(mApp.get(), board);
        EXPECT_EQ(c.story, screen->mStoryToShow);
        mApp->mMapLevel = -99; // set again only by a change to the map
        screen->ButtonDepress(EndLevelScreen::ID_CENTRE);
        EXPECT_EQ(c.story < 0, mApp->mMapLevel != -99) << "the map";
        mApp->KillTransitionScreen();
        delete screen;
        mApp->KillWidgets();
        mApp->ProcessSafeDeleteList();
    }
}

// The debug keys that pretend a result: the flags follow from one another
// (perfect implies expert implies goal met implies a won level), the
// customers' points are rewritten to fit, the stars and bonus follow; a
// shifted key replays the tally from its start (no tally when the goal is
// missed), an unshifted one goes on with the badge.
TEST_F(EndLevelScreenTest, PretendedResultsTable)
{
    struct Case {
        char key;
        bool goalMet;
        bool expert;
        bool perfect;
        int bonus;
        int stars; // -1: from the rewritten points
        int state; // right after the key
        int rightLabel;
    };
    const Case cases[] = {
        {'p', true, true, true, 100, 5, EndLevelScreen::STATE_BADGE, 458},
        {'e', true, true, false, 100, 4, EndLevelScreen::STATE_BADGE, 458},
        {'g', true, false, false, 0, 3, EndLevelScreen::STATE_MONEY_AND_RANK, 458},
        {'z', false, false, false, 0, -1, EndLevelScreen::STATE_DONE, 460},
        {'P', true, true, true, 100, 5, EndLevelScreen::STATE_OPENING, 458},
        {'E', true, true, false, 100, 4, EndLevelScreen::STATE_OPENING, 458},
        {'Z', false, false, false, 0, -1, EndLevelScreen::STATE_NO_TALLY, 460},
    };
    const bool oldCheat = gCheatAllowed;
    const bool oldKeys = mApp->mDebugKeysEnabled;
    gCheatAllowed = true;
    mApp->mDebugKeysEnabled = true;
    for (const Case& c : cases) {
        SetLevel(4, 4);
        // A level lost with a mixed crowd: six customers.
        Board* board = MakeBoard(0, {0, 1, 2, 3, 1, 0}, 50, 5, 100, false);
        EndLevelScreen screen(mApp.get(), board);
        ASSERT_EQ(EndLevelScreen::STATE_NO_TALLY, screen.mState);
        screen.KeyChar(c.key);
        EXPECT_EQ(c.goalMet, screen.mGoalMet) << c.key;
        EXPECT_EQ(c.goalMet, board->mLevelWon) << c.key;
        EXPECT_EQ(c.expert, screen.mExpert) << c.key;
        EXPECT_EQ(c.perfect, screen.mPerfect) << c.key;
        EXPECT_EQ(c.bonus, screen.mBonus) << c.key;
        EXPECT_EQ(c.state, screen.mState) << c.key;
        EXPECT_EQ(StrLookup(c.rightLabel), screen.mButtonRight->mLabel) << c.key;
        int points[6] = {0, 0, 0, 0, 0, 0};
        for (const auto& customer : board->mCustomersDone)
            ++points[customer->mTipPoints];
        if (c.perfect) {
            EXPECT_EQ(6, points[5]) << c.key;
        } else if (c.expert) {
            EXPECT_EQ(4, points[5]) << c.key;
            EXPECT_EQ(2, points[4]) << c.key;
        }
        int sum = 0;
        for (int p = 0; p < 6; ++p)
            sum += p * points[p];
        EXPECT_EQ(sum, board->mPointsTotal) << c.key;
        if (c.stars >= 0) {
            EXPECT_EQ(c.stars, screen.mServiceStars) << c.key;
        } else {
            EXPECT_EQ(static_cast<int>(CalcServiceRating(sum, 6)), screen.mServiceStars) << c.key;
        }
        // The tally then runs to its end.
        mApp->mActive = true;
        for (int i = 0; i < 3000 && screen.mState != EndLevelScreen::STATE_DONE; ++i)
            screen.DoUpdate();
        EXPECT_EQ(EndLevelScreen::STATE_DONE, screen.mState) << c.key;
        mProfile->CurStory().ResetProgressToLevel(0);
    }
    gCheatAllowed = oldCheat;
    mApp->mDebugKeysEnabled = oldKeys;
}

// The trophy notice grows from its centre: while it is small its caption is
// not written (it stood in a narrow column below the small box), and once it
// is whole the caption lies inside the notice box.
TEST_F(EndLevelScreenTest, TrophyNoticeWritesItsCaptionOnlyOnceWhole)
{
    SetLevel(4, 4);
    Board* board = MakeBoard(0, {5, 5, 4}, 150, 30, 100, true);
    EndLevelScreen screen(mApp.get(), board);
    screen.mTrophyPending = true;
    MemoryImage target(mApp.get());
    target.Create(800, 600);
    FontTestKit::RecordingFont tiny;
    Font* const oldTiny = FONT_TINY;
    FONT_TINY = &tiny;
    const std::string caption = StrLookup(464);
    ASSERT_FALSE(caption.empty());
    auto captionLines = [&]() {
        std::vector<RecordingFont::Drawn> lines;
        for (const auto& drawn : tiny.mDrawn)
            if (!drawn.mText.empty() && caption.find(drawn.mText) != std::string::npos)
                lines.push_back(drawn);
        tiny.mDrawn.clear();
        return lines;
    };
    struct Case {
        int state;
        int count; // of 20 ticks
        bool written;
    };
    const Case cases[] = {{EndLevelScreen::STATE_TROPHY, 1, false},
                          {EndLevelScreen::STATE_TROPHY, 10, false},
                          {EndLevelScreen::STATE_DONE, 0, true}};
    for (const Case& c : cases) {
        screen.SetState(c.state, 20);
        screen.mSubState = 1;
        screen.mStateCount = c.count;
        Graphics g(&target);
        tiny.mDrawn.clear();
        screen.Draw(&g);
        const std::vector<RecordingFont::Drawn> lines = captionLines();
        EXPECT_EQ(c.written, !lines.empty()) << c.state << " " << c.count;
        const TRect<int> box = EndLevelScreen::GetTipRect();
        for (const auto& line : lines) {
            EXPECT_GE(line.mX, box.mX) << line.mText;
            EXPECT_LE(line.mX + tiny.StringWidth(line.mText), box.mX + box.mWidth) << line.mText;
            EXPECT_GE(line.mY, box.mY) << line.mText;
            EXPECT_LE(line.mY, box.mY + box.mHeight) << line.mText;
        }
    }
    FONT_TINY = oldTiny;
}

} // namespace

// The service box takes the string table's least width (the rating label's
// "width"), so that even a level of few customers leaves the rating line room
// beside the badge at the box's bottom right; a crowd widens it further, up
// to the screen's margins.
TEST_F(EndLevelScreenTest, ServiceBoxHonoursTheTablesLeastWidth)
{
    const int least = StrIntLookup(505 * 256);
    ASSERT_GT(least, 0) << "the string table gives the service box no width";
    struct Case {
        const char* name;
        int customers;
    };
    const Case cases[] = {{"three", 3}, {"eight", 8}, {"a crowd", 40}};
    for (const Case& c : cases) {
        SetLevel(4, 4);
        Board* board = MakeBoard(0, {}, 150, 30, 100, true);
        for (int i = 0; i < c.customers; ++i) {
            SmartPtr<Customer> cu(new Customer());
            cu->mTipPoints = 5;
            board->mCustomersDone.push_back(cu);
            board->mPointsTotal += 5;
        }
        board->mCustomersInLevel = c.customers;
        EndLevelScreen screen(mApp.get(), board);
        screen.MouseDown(10, 10, 1, 1);
        ASSERT_EQ(EndLevelScreen::STATE_DONE, screen.mState) << c.name;
        screen.CalcDrawDimensions();
        const TRect<int> box = screen.mServiceRect;
        EXPECT_GE(box.mWidth, least) << c.name;
        EXPECT_LE(box.mWidth, 800 - 32) << c.name;
        EXPECT_EQ((800 - box.mWidth) / 2, box.mX) << c.name;
        mProfile->CurStory().ResetProgressToLevel(0);
    }
}
