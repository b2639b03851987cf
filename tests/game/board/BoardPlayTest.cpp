// Levels of the real career played on the board without a window: set up
// by Reset, ticked, and played through the board's own mouse operations
// against a small test station that hands out what a seated customer
// ordered. Customers arrive, order, are served or lose patience; each mode
// ends by its rule with its award level; a level that cannot be set up gets
// the error box; the rules of slots, goals, challenge settings, pay and tip,
// award, patience and order lines case by case.
#include "BoardTestKit.h"

#include "game/board/TreatStation.h"

using namespace Plix;
using namespace BoardTestKit;

namespace {

class BoardPlayTest : public BoardLevelFixture {};

TEST_F(BoardPlayTest, AdventureCustomersArriveAtTheLongestEmptySlotAndAreServed)
{
    Start(1);
    const int total = mBoard->mCustomersInLevel;
    ASSERT_GT(total, 0);
    EXPECT_GT(mBoard->mEarningGoal, 0);
    ASSERT_EQ(2u, mBoard->mCustomerSlots.size());
    EXPECT_EQ(200, mBoard->mCustomerSlots[0].mX);
    EXPECT_EQ(450, mBoard->mCustomerSlots[1].mX);
    // Both slots empty equally long: the first takes the first customer.
    // (150 ticks later on a level that brings a new machine).
    Tick(100 + (gDoNewMachineBlink ? 150 : 0));
    EXPECT_FALSE(mBoard->mCustomerSlots[0].IsEmpty());
    EXPECT_TRUE(mBoard->mCustomerSlots[1].IsEmpty());
    EXPECT_EQ(total - 1, static_cast<int>(mBoard->mCustomersToCome.size()));
    // The next one goes to the slot that has been empty longer.
    Tick(CustomerSlot::mWaitMin);
    EXPECT_FALSE(mBoard->mCustomerSlots[1].IsEmpty());

    PlayServing(20, 200000);
    EXPECT_EQ(1, mServices.mEnds);
    EXPECT_TRUE(mServices.mWon);
    EXPECT_EQ(total, mBoard->mCustomersServed);
    EXPECT_EQ(0, mBoard->mCustomersLost);
    EXPECT_GE(mBoard->mScore, mBoard->mEarningGoal);
    EXPECT_EQ(mBoard->mFoodMoney + mBoard->mTipMoney + mBoard->mPowerupMoney, mBoard->mScore);
    EXPECT_EQ(mBoard->GetAwardLevel(), mServices.mAward);
    EXPECT_EQ(3, mServices.mAward) << "every customer served at once gives five points";
    EXPECT_FALSE(mBoard->mActive);
}

// The diner's first level: its customers wait 3400 ticks scaled by the
// level's "PatienceMult" of 1.45, from the floor of -"MinPatience" (-300):
// a customer nobody serves walks out 5231 ticks (52 s) after reaching the
// counter, a fifth of that per star.
TEST_F(BoardPlayTest, DinerFirstLevelPatience)
{
    Start(0);
    EXPECT_FLOAT_EQ(1.45f, mBoard->GetPatienceMult());
    Customer* c = WaitForCustomerAt(0, 2000);
    ASSERT_NE(c, nullptr);
    const int expected[5] = {986, 1972, 2958, 3944, 4930};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(expected[k], c->mPatience[k]) << "threshold " << k;
    EXPECT_EQ(-300, c->GetMinPatience());
    int ticks = 0;
    while (c->mLeaveTimer < 1 && ticks < 10000) {
        Tick(1);
        ++ticks;
    }
    EXPECT_FALSE(c->mComplete);
    EXPECT_EQ(5231, ticks);
}

// The treat tray's single pick-up is a setting of the level that the layout
// reader reads: the level's settings are in place before its layout is read.
TEST_F(BoardPlayTest, LevelSettingsReadByTheLayoutReader)
{
    const int level = mParser.GetLevelNumForStage(2);
    ASSERT_GE(level, 0);
    mParser.GetLevelByIndex(level)->mSampleTraySinglePickup = true;
    Start(level);
    ASSERT_NE(mBoard->mTreatStation.get(), nullptr) << "the boardwalk's first level has the treat tray";
    EXPECT_TRUE(mBoard->mTreatStation->mSinglePickup);
}

// The shirt for the annoying customer: dropped by a click it goes on at
// once; sent by a right click it flies to the head for 10 ticks first.
TEST_F(BoardPlayTest, ShirtGoesOnWhenItArrives)
{
    Start(0);
    for (bool rightClick : {false, true}) {
        SmartPtr<Customer> c(new Customer());
        c->mCustomerId = CUSTOMER_ANNOYING;
        c->AddItem(new Item(IT_SmallCola), false);
        c->InitLevel(mBoard.get());
        CustomerSlot& slot = mBoard->mCustomerSlots[rightClick ? 1 : 0];
        slot.RemoveCustomer();
        slot.AddCustomer(c.get());
        ASSERT_EQ(slot.mCustomer.get(), c.get());
        for (int t = 0; t < 200 && c->IsWalkingIn(); ++t)
            Tick(1);
        ASSERT_TRUE(c->mNeedsShirt);
        Item* shirt = new Item(IT_Shirt);
        mBoard->SetDragItem(shirt);
        // Over the customer's head.
        const int x = static_cast<int>(c->GetHeadPos(false).x);
        const int y = static_cast<int>(c->GetHeadPos(false).y) + 20;
        mBoard->MouseMove(x, y);
        Tick(1);
        mBoard->MouseDown(x, y, rightClick ? -1 : 1);
        EXPECT_EQ(mBoard->GetDragItem(), nullptr);
        EXPECT_FALSE(c->mNeedsShirt);
        if (rightClick) {
            Tick(9);
            EXPECT_EQ(CUSTOMER_ANNOYING, c->mCustomerId) << "still flying";
            Tick(1);
        }
        EXPECT_EQ(CUSTOMER_SHIRTED, c->mCustomerId) << (rightClick ? "right click" : "click");
    }
}

TEST_F(BoardPlayTest, AdventureLostWhenEveryoneWalksOut)
{
    Start(1);
    const int total = mBoard->mCustomersInLevel;
    Tick(400000);
    EXPECT_EQ(1, mServices.mEnds);
    EXPECT_FALSE(mServices.mWon);
    EXPECT_EQ(0, mServices.mAward);
    EXPECT_EQ(total, mBoard->mCustomersLost);
    EXPECT_EQ(0, mBoard->mScore);
    EXPECT_EQ(0, mBoard->mCustomersPresent);
}

TEST_F(BoardPlayTest, SameSeedAndInputGiveTheSameLevel)
{
    std::vector<int> scores;
    std::vector<std::string> kinds;
    for (int run = 0; run < 2; ++run) {
        mServices.mEnds = 0;
        SRand(1000); // the start-up's seed of the global generator
        Start(2);
        std::string k;
        for (const SmartPtr<Customer>& c : mBoard->mCustomersToCome)
            k += StrFormat("%d/%d ", c->mCustomerId, c->GetPriceOfAllItems());
        kinds.push_back(k);
        PlayServing(37, 200000);
        scores.push_back(mBoard->mScore);
    }
    EXPECT_EQ(kinds[0], kinds[1]);
    EXPECT_EQ(scores[0], scores[1]);
}

TEST_F(BoardPlayTest, ChallengeLostAtOnceWhenACustomerLeaves)
{
    const int level = FindLevel(GAMEMODE_CHALLENGE);
    ASSERT_GE(level, 0);
    Start(level);
    EXPECT_EQ(6000, mBoard->mChallengeTimer);
    Tick(100000);
    EXPECT_EQ(1, mServices.mEnds);
    EXPECT_FALSE(mServices.mWon);
    EXPECT_EQ(0, mServices.mAward);
    EXPECT_EQ(1, mBoard->mCustomersLost) << "the run ends on the first lost customer";
}

// The first challenge or relax level a player starts is introduced once;
// the board answers the dialog.
TEST_F(BoardPlayTest, ModeLevelsIntroducedOnce)
{
    Start(0);
    EXPECT_TRUE(mServices.mModeIntros.empty()) << "story levels have no introduction";
    const int challenge = FindLevel(GAMEMODE_CHALLENGE);
    ASSERT_GE(challenge, 0);
    Start(challenge);
    ASSERT_EQ(1u, mServices.mModeIntros.size());
    EXPECT_EQ(GAMEMODE_CHALLENGE, mServices.mModeIntros[0]);
    EXPECT_EQ(static_cast<DialogListener*>(mBoard.get()), mServices.mIntroListener);
    Start(FindLevel(GAMEMODE_RELAX));
    Start(challenge);
    EXPECT_EQ(1u, mServices.mModeIntros.size()) << "shown once for the player";
}

TEST_F(BoardPlayTest, ChallengeRoundEndsByItsTimer)
{
    const int level = FindLevel(GAMEMODE_CHALLENGE);
    ASSERT_GE(level, 0);
    Start(level);
    PlayServing(10, 20000);
    EXPECT_EQ(1, mServices.mEnds);
    EXPECT_TRUE(mServices.mWon);
    EXPECT_EQ(0, mBoard->mChallengeTimer);
    EXPECT_EQ(0, mBoard->mCustomersLost);
    EXPECT_GT(mBoard->mCustomersServed, 0);
    EXPECT_GE(mBoard->mLevelTicks, 6000);
}

TEST_F(BoardPlayTest, RelaxRoundOfTwentyCustomers)
{
    const int level = FindLevel(GAMEMODE_RELAX);
    ASSERT_GE(level, 0);
    Start(level);
    PlayServing(10, 400000);
    EXPECT_EQ(1, mServices.mEnds);
    EXPECT_TRUE(mServices.mWon);
    EXPECT_EQ(20, mBoard->mRoundServed);
    EXPECT_EQ(20, static_cast<int>(mBoard->mCustomersDone.size()));
    EXPECT_EQ(3, mServices.mAward);
}

TEST_F(BoardPlayTest, ALevelThatCannotBeSetUpAsksRetryOrQuit)
{
    LevelSettings* settings = mParser.GetLevelByIndex(1);
    const std::string good = settings->mCustomerFile;
    // Quit: the board stays inactive, nothing crashes.
    settings->mCustomerFile = "NoSuchCustomers.xml";
    mProfile.mPlayLevel = 1;
    mProfile.CurStory().mCurMaxLevel = 1;
    {
        Board board;
        board.Reset();
        EXPECT_FALSE(board.mActive);
        ASSERT_EQ(1u, mServices.mErrors.size());
        EXPECT_EQ(0u, mServices.mErrors[0].find("Game.xml error: ")) << mServices.mErrors[0];
        EXPECT_EQ(1, mServices.mQuits);
    }
    // Retry: the data is mended meanwhile and the level starts.
    mServices.mErrors.clear();
    mServices.mOnError = [&]() {
        settings->mCustomerFile = good;
        return 4;
    };
    settings->mCustomerFile = "NoSuchCustomers.xml";
    Board board;
    board.Reset();
    EXPECT_EQ(1u, mServices.mErrors.size());
    EXPECT_TRUE(board.mActive);
    EXPECT_EQ(1, mServices.mQuits);
    EXPECT_GT(board.mCustomersInLevel, 0);
}

// ---- The rules case by case ----

TEST(BoardRulesTest, SlotPositionsPerSlotCount)
{
    struct Case {
        int n;
        std::vector<int> xs;
    } cases[] = {{1, {120}}, {2, {200, 450}}, {3, {180, 430, 680}}, {4, {120, 320, 520, 720}}};
    for (const Case& c : cases) {
        Board board;
        board.GenerateCustomerSlots(c.n);
        ASSERT_EQ(c.xs.size(), board.mCustomerSlots.size());
        for (size_t i = 0; i < c.xs.size(); ++i) {
            EXPECT_EQ(c.xs[i], board.mCustomerSlots[i].mX) << c.n << " slots, slot " << i;
            EXPECT_EQ(460, board.mCustomerSlots[i].mY);
        }
        EXPECT_EQ(100, board.mArrivalCountdown);
    }
}

namespace {

// A customer whose whole order costs `price` (one line of a priced item).
SmartPtr<Customer> PricedCustomer(int price)
{
    SmartPtr<Customer> c(new Customer());
    Customer::ItemInfo line;
    line.mItem = SmartPtr<Item>(new Item(IT_Cheese));
    c->mItems.push_back(line);
    c->mPriceCache = price;
    return c;
}

} // namespace

TEST(BoardRulesTest, EarningGoals)
{
    struct Case {
        int setting;
        int total;
        int goal;
    } cases[] = {{-80, 1234, 985}, {50, 1234, 50}, {0, 1234, 0}, {-100, 99, 95}, {-50, 9, 0}};
    for (const Case& c : cases) {
        Board board;
        board.mCustomersToCome.push_back(PricedCustomer(c.total));
        board.mLevelSettings->mEarningGoal = c.setting;
        board.mLevelSettings->mExpertGoal = c.setting;
        board.CalcEarningGoals();
        EXPECT_EQ(c.goal, board.mEarningGoal) << c.setting << " of " << c.total;
        EXPECT_EQ(c.goal, board.mExpertGoal) << c.setting << " of " << c.total;
    }
}

TEST(BoardRulesTest, ChallengeTokens)
{
    struct Case {
        const char* text;
        int round;
        size_t slots;
        int waitMin;
        float patience;
    } cases[] = {
        {"s2:w800 p0.8 s4", 0, 2, 800, 1.0f}, {"s2:w800 p0.8 s4", 1, 2, 800, 0.8f},
        {"s2:w800 p0.8 s4", 2, 4, 800, 0.8f}, {"s2:w800,p0.8\ts4", 5, 4, 800, 0.8f},
        {"s2:x5:w900 s4", 1, 2, 300, 1.0f},   {"s9 w0", 1, 3, 300, 1.0f},
    };
    for (const Case& c : cases) {
        Board board;
        CustomerSlot::mWaitMin = 300;
        board.mLevelSettings->mMode = GAMEMODE_CHALLENGE;
        board.mLevelSettings->mCustomerSlots = 3;
        board.mLevelSettings->mDesc = c.text;
        board.mRound = c.round;
        board.CalcChallengeSettings();
        EXPECT_EQ(c.slots, board.mCustomerSlots.size()) << c.text << " round " << c.round;
        EXPECT_EQ(c.waitMin, CustomerSlot::mWaitMin) << c.text << " round " << c.round;
        EXPECT_FLOAT_EQ(c.patience, board.mPatienceMult) << c.text << " round " << c.round;
    }
    CustomerSlot::mWaitMin = 300;
}

TEST(BoardRulesTest, PayAndTipByServicePoints)
{
    struct Case {
        int wait;
        int points;
        int tip;
    } cases[] = {{-300, 5, 4}, {999, 5, 4}, {1000, 5, 4}, {1029, 5, 4}, {1030, 4, 2},
                 {1810, 4, 2}, {1840, 3, 1}, {2500, 2, 1}, {3100, 1, 0}, {5000, 1, 0}};
    for (const Case& c : cases) {
        Board board;
        SmartPtr<Customer> customer = PricedCustomer(7);
        customer->mBoard = &board;
        customer->mWait = c.wait;
        customer->DoAllComplete(0);
        EXPECT_EQ(c.points, customer->mTipPoints) << "wait " << c.wait;
        EXPECT_EQ(7, customer->mPrice);
        EXPECT_EQ(c.tip, customer->mTip) << "wait " << c.wait;
        EXPECT_EQ(7 + c.tip, board.mScore) << "wait " << c.wait;
        EXPECT_EQ(c.points, board.mPointsTotal);
    }
}

TEST(BoardRulesTest, AwardLevels)
{
    struct Case {
        int score;
        int lost;
        std::vector<int> points;
        int award;
    } cases[] = {
        {10, 0, {5, 5}, 0}, {20, 1, {5, 5}, 1}, {20, 0, {5, 5, 5}, 3},
        {20, 0, {5, 4, 4}, 2}, {20, 0, {5, 3, 3}, 1}, {20, 0, {4, 4, 4, 4}, 2},
    };
    for (const Case& c : cases) {
        Board board;
        board.mEarningGoal = 15;
        board.mScore = c.score;
        board.mCustomersLost = c.lost;
        for (int p : c.points) {
            SmartPtr<Customer> customer(new Customer());
            customer->mTipPoints = p;
            board.mCustomersDone.push_back(customer);
        }
        EXPECT_EQ(c.award, board.GetAwardLevel()) << c.score << " lost " << c.lost;
    }
}

TEST(BoardRulesTest, PatienceThresholdsWithPatienceMult)
{
    struct Case {
        float mult;
        int mode;
        int patience[5];
        int angryStart;
    } cases[] = {
        {1.0f, GAMEMODE_ADVENTURE, {1000, 1800, 2400, 3000, 3600}, 2800},
        {0.1f, GAMEMODE_ADVENTURE, {222, 400, 533, 666, 800}, 0},
        {1.5f, GAMEMODE_ADVENTURE, {1500, 2700, 3600, 4500, 5400}, 4600},
        {1.0f, GAMEMODE_CHALLENGE, {1000, 1800, 2400, 3000, 3600}, 2700},
        // Written decimals truncate as written, though their floats lie a hair below them.
        {1.3f, GAMEMODE_ADVENTURE, {1300, 2340, 3120, 3900, 4680}, 3880},
        {0.78f, GAMEMODE_ADVENTURE, {780, 1404, 1872, 2340, 2808}, 2008},
        {1.05f, GAMEMODE_CHALLENGE, {1050, 1890, 2520, 3150, 3780}, 2835},
        {1.3f, GAMEMODE_CHALLENGE, {1300, 2340, 3120, 3900, 4680}, 3510},
    };
    for (const Case& c : cases) {
        Board board;
        board.mLevelSettings->mMode = static_cast<GameMode>(c.mode);
        board.mLevelSettings->mPatienceMult = c.mult;
        board.mPatienceMult = c.mult;
        SmartPtr<Customer> customer(new Customer());
        customer->AddedToBoard(&board);
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(c.patience[k], customer->mPatience[k]) << "mult " << c.mult << " threshold " << k;
        EXPECT_EQ(c.angryStart, customer->mAngryStart) << "mult " << c.mult;
        EXPECT_EQ(c.mode == GAMEMODE_CHALLENGE ? 0 : -300, customer->mWait);
    }
}

TEST(BoardRulesTest, LineMergingAndCategoryRestrictions)
{
    struct Case {
        std::vector<int> types;
        std::vector<bool> forced;
        std::vector<int> lines; // the types of the lines, in order
        std::vector<int> counts;
    } cases[] = {
        {{92, 92}, {false, false}, {92}, {2}},                // two equal drinks: one line of 2
        {{112, 92}, {false, false}, {112}, {1}},              // a cola after a shake is dropped
        {{112, 92}, {false, true}, {92}, {1}},                // forced: the shake goes, the cola stays
        {{92, 118}, {false, false}, {92, 118}, {1, 1}},       // soda and sundae never bar each other
        {{118, 113}, {false, false}, {118}, {1}},             // shake after a sundae
        {{100, 106}, {false, false}, {100, 106}, {1, 1}},     // unfinished shakes are never barred
    };
    for (const Case& c : cases) {
        SmartPtr<Customer> customer(new Customer());
        for (size_t i = 0; i < c.types.size(); ++i)
            customer->AddItem(new Item(static_cast<ItemType>(c.types[i])), c.forced[i]);
        ASSERT_EQ(c.lines.size(), customer->mItems.size()) << c.types[0] << "," << c.types[1];
        for (size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(c.lines[i], customer->mItems[i].mItem->mType);
            EXPECT_EQ(c.counts[i], customer->mItems[i].mCount);
        }
    }
    // With the switches off nothing is barred.
    SmartPtr<Customer> free(new Customer());
    free->RemoveRestrictions();
    free->AddItem(new Item(static_cast<ItemType>(112)), false);
    free->AddItem(new Item(static_cast<ItemType>(92)), false);
    EXPECT_EQ(2u, free->mItems.size());
}

} // namespace
