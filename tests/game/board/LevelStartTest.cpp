// Starting a level: meal and defines, customer file and root, menu choices,
// active layout and blinking machines, pruning, forcing, seeds, and more
// customers on demand.
#include "../rules/RulesTestEnv.h"
#include "support/DiskFileServices.h"

#include "game/board/Board.h"
#include "game/board/LayoutParser.h"
#include "game/items/ComplexItem.h"
#include "game/rules/ActiveLayout.h"
#include "game/players/FlipwickProfile.h"

#include <gmock/gmock.h>

using namespace Plix;
using ::testing::HasSubstr;

namespace {

class LevelStartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PlixTest::InitRulesEnv();
        PlixTest::UseDiskFiles();
        mParser.mLevelsDir = std::string(PLIX_TEST_DATA_DIR) + "/game/levels/";
        ASSERT_TRUE(mParser.ParseLevels(mParser.mLevelsDir + "TestGame.xml")) << mParser.GetError();
        mBoard.mProfile = &mProfile;
        mParser.mBoard = &mBoard;
        gDoNewMachineBlink = false;
        SRand(1234);
    }

    // The career so far: `choices` for the levels before and this one.
    void Career(std::vector<uint8_t> choices, int maxLevel)
    {
        mProfile.mItemChoices = choices;
        mProfile.mUseModeChoices = false;
        mProfile.CurStory().mCurMaxLevel = maxLevel;
        mParser.mAllChoices = false;
    }

    bool Start(int level)
    {
        bool ok = mParser.InitLevel(level);
        EXPECT_FALSE(Item::mDoingGenLevel);
        return ok;
    }

    template <class List> static int CountType(const List& customers, ItemType type)
    {
        int n = 0;
        for (const auto& c : customers)
            for (int row = 0; row < 2; ++row)
                for (int i = 0; i < c->GetNumUniqueItems(row); ++i)
                    if (c->GetItemByIndex(i, row)->mType == type)
                        n += c->GetNumDupsByIndex(i, row);
        return n;
    }

    LevelParser mParser;
    Board mBoard;
    FlipwickProfile mProfile;
};

TEST_F(LevelStartTest, MealDefinesPickTheCustomers)
{
    Career({0, 52, 94}, 2);
    ASSERT_TRUE(Start(2)) << mParser.GetError(); // dinner
    ASSERT_EQ(mBoard.mCustomersToCome.size(), 1u);
    EXPECT_EQ(mBoard.mCustomersToCome[0]->mCustomerId, 6);
    ASSERT_TRUE(Start(1)) << mParser.GetError(); // lunch
    EXPECT_EQ(mBoard.mCustomersToCome.size(), 6u);
    EXPECT_EQ(static_cast<int>(mBoard.mCustomersToCome.size()), 6);
    EXPECT_EQ(mBoard.mCustomersToCome[0]->mCustomerId, 9);
    EXPECT_EQ(mBoard.mCustomersToCome[0]->mPatience[4], 2500);
    EXPECT_FALSE(mBoard.mCustomersToCome[0]->mOnBoard); // queued, not yet seated
    ASSERT_TRUE(Start(5)) << mParser.GetError(); // "All" by the layout
    EXPECT_EQ(mBoard.mCustomersToCome.size(), 3u);
    EXPECT_EQ(mBoard.mCustomersToCome[0]->mCustomerId, 13);
    EXPECT_EQ(mBoard.mCustomerSlots.size(), 3u);
    EXPECT_EQ(CustomerSlot::mWaitMin, 300);
}

TEST_F(LevelStartTest, FailuresExplainThemselves)
{
    Career({0, 52, 94, 26, 23, 53, 54, 95, 56}, 8);
    struct Case {
        int level;
        const char* message;
    } cases[] = {
        {3, "Need customers"},       {6, "Need <ConveyorBelt>"},  {7, "Invalid file name: ../TestGame.xml"},
        {42, "Level not found: 42"}, {-1, "Level not found: -1"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(Start(c.level)) << c.level;
        EXPECT_THAT(mParser.GetError(), HasSubstr(c.message)) << c.level;
    }
    LevelParser noBoard;
    EXPECT_FALSE(noBoard.InitLevel(0));
}

TEST_F(LevelStartTest, SeededLevelsRepeatTheirCustomers)
{
    auto orders = [this](int level) {
        EXPECT_TRUE(Start(level)) << mParser.GetError();
        std::vector<int> types;
        for (auto& c : mBoard.mCustomersToCome)
            for (int i = 0; i < c->GetNumUniqueItems(0); ++i)
                types.push_back(c->GetItemByIndex(i, 0)->mType);
        return types;
    };
    Career({0, 52}, 8);
    mParser.mAllChoices = true; // cola and fries compete for the drink
    std::vector<int> first = orders(1);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(orders(1), first);
    EXPECT_EQ(CountType(mBoard.mCustomersToCome, IT_LargeCola) +
                  CountType(mBoard.mCustomersToCome, GetItemTypeByName("LargeFries")),
              6);
    // Without a seed the draws change from start to start.
    mParser.GetLevelByIndex(1)->mSeed = 0;
    std::set<std::vector<int>> seen;
    for (int i = 0; i < 6; ++i)
        seen.insert(orders(1));
    EXPECT_GT(seen.size(), 1u);
}

TEST_F(LevelStartTest, UnchosenItemsArePruned)
{
    // Only cola chosen: no fries in any order; the burger is never pruned.
    Career({0, 52}, 5);
    ASSERT_TRUE(Start(1)) << mParser.GetError();
    EXPECT_EQ(CountType(mBoard.mCustomersToCome, IT_LargeCola), 6);
    EXPECT_EQ(CountType(mBoard.mCustomersToCome, GetItemTypeByName("LargeFries")), 0);
    EXPECT_EQ(CountType(mBoard.mCustomersToCome, IT_Sandwich), 6);
    // No drink at all: the drink node empties and the meal keeps its burger.
    Career({0}, 5);
    ASSERT_TRUE(Start(1)) << mParser.GetError();
    EXPECT_EQ(CountType(mBoard.mCustomersToCome, IT_LargeCola), 0);
    EXPECT_EQ(CountType(mBoard.mCustomersToCome, IT_Sandwich), 6);
}

TEST_F(LevelStartTest, RequiredFlairAndRequiredChildRemoveTheirParents)
{
    // Sundae without cherry: the required flair goes, so the sundae, so the
    // sweet meal, so the sweet customers.
    Career({0, 52, 60}, 5);
    ASSERT_TRUE(Start(4)) << mParser.GetError();
    EXPECT_EQ(mBoard.mCustomersToCome.size(), 2u);
    EXPECT_EQ(CountType(mBoard.mCustomersToCome, IT_LargeVanillaSundae), 0);
    for (auto& c : mBoard.mCustomersToCome)
        EXPECT_EQ(c->mCustomerId, 9);
    // With the cherry chosen, the sweet customers come with their sundaes.
    Career({0, 52, 60, 63}, 5);
    ASSERT_TRUE(Start(4)) << mParser.GetError();
    EXPECT_EQ(mBoard.mCustomersToCome.size(), 6u);
    int sundaes = 0;
    for (auto& c : mBoard.mCustomersToCome)
        for (int i = 0; i < c->GetNumUniqueItems(0); ++i) {
            Item* item = c->GetItemByIndex(i, 0);
            if (item->IsComplex() && static_cast<ComplexItem*>(item)->mCounter.GetCount(IT_Cherry) == 1)
                ++sundaes;
        }
    EXPECT_EQ(sundaes, 4);
}

TEST_F(LevelStartTest, NewestChoiceIsForcedIntoOrders)
{
    // Level 1 is the newest and its choice is fries: at least three orders
    // get fries although cola competes for the drink, whatever the seed.
    int forcedLines = 0;
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        SRand(seed);
        mParser.GetLevelByIndex(1)->mSeed = static_cast<int>(seed);
        Career({52, 56}, 1);
        ASSERT_TRUE(Start(1)) << mParser.GetError();
        EXPECT_GE(CountType(mBoard.mCustomersToCome, GetItemTypeByName("LargeFries")), 3) << seed;
        // Redrawn customers mark their fries as the forced item.
        for (auto& c : mBoard.mCustomersToCome)
            for (int i = 0; i < c->GetNumUniqueItems(0); ++i)
                if (c->IsForcedByIndex(i, 0)) {
                    ++forcedLines;
                    EXPECT_EQ(c->GetItemByIndex(i, 0)->mType, GetItemTypeByName("LargeFries"));
                }
    }
    EXPECT_GT(forcedLines, 0);
    // Not the newest level: nothing is forced, and the same seeds give fewer
    // fries now and then.
    int fewer = 0;
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        mParser.GetLevelByIndex(1)->mSeed = static_cast<int>(seed);
        Career({52, 56}, 9);
        ASSERT_TRUE(Start(1)) << mParser.GetError();
        for (auto& c : mBoard.mCustomersToCome)
            for (int i = 0; i < c->GetNumUniqueItems(0); ++i)
                EXPECT_FALSE(c->IsForcedByIndex(i, 0));
        if (CountType(mBoard.mCustomersToCome, GetItemTypeByName("LargeFries")) < 3)
            ++fewer;
    }
    EXPECT_GT(fewer, 0);
}

TEST_F(LevelStartTest, ActiveLayoutFollowsTheChoices)
{
    auto ids = [this]() {
        std::set<std::string> s;
        for (auto& st : mBoard.mStations)
            s.insert(st->mId);
        return s;
    };
    // No choices: the workstation and the stations without a real id.
    Career({0}, 9);
    ASSERT_TRUE(Start(1)) << mParser.GetError();
    EXPECT_EQ(ids(), (std::set<std::string>{"rezeritron", "belt", "workstation", "trash", "_plant", ""}));
    EXPECT_FALSE(gDoNewMachineBlink);

    // The newest choice's machine blinks (station ids match without case).
    Career({0, 52}, 1);
    ASSERT_TRUE(Start(1)) << mParser.GetError();
    ASSERT_NE(mBoard.GetStationById("cola"), nullptr);
    EXPECT_TRUE(mBoard.GetStationById("cola")->mNewMachine);
    EXPECT_TRUE(gDoNewMachineBlink);
    EXPECT_EQ(gLayoutNewItems.count("COLA"), 1u);

    // A newest choice whose machines were already there blinks nothing; an
    // "or" group activates no machine of its own.
    gDoNewMachineBlink = false;
    Career({0, 0, 0, 52, 55}, 4);
    ASSERT_TRUE(Start(4)) << mParser.GetError();
    EXPECT_FALSE(gDoNewMachineBlink);
    EXPECT_TRUE(gLayoutNewItems.empty());

    // Power-ups and the shake upgrade bring their stations.
    Career({0, 52, 108, 109, 60, 66}, 20);
    ASSERT_TRUE(Start(13)) << mParser.GetError();
    std::set<std::string> s = ids();
    EXPECT_EQ(s.count("tipmeter"), 1u);
    EXPECT_EQ(s.count("samples"), 1u);
    EXPECT_EQ(s.count("vanilla"), 1u);
    EXPECT_EQ(s.count("milkshake"), 1u);
    EXPECT_EQ(s.count("orange"), 0u);
}

TEST_F(LevelStartTest, OvensComeInPairsAndActiveListsDecide)
{
    std::set<std::string, StringLessNoCase> active;
    Career({0, 94}, 1);
    gLayoutNewItems.clear();
    mParser.CheckActiveLayout(active);
    EXPECT_EQ(active.count("oven1"), 1u);
    EXPECT_EQ(active.count("oven2"), 1u);
    EXPECT_EQ(active.count("workstation"), 1u);
    EXPECT_EQ(gLayoutNewItems, (std::set<std::string, StringLessNoCase>{"oven1", "oven2"}));

    // A level with an active-layout id takes the file's list.
    Career({0}, 20);
    ASSERT_TRUE(Start(8)) << mParser.GetError();
    EXPECT_NE(mBoard.GetStationById("oven1"), nullptr);
    EXPECT_NE(mBoard.GetStationById("pot1"), nullptr);
}

TEST_F(LevelStartTest, MachinesOfTheLayoutLimitTheChoices)
{
    // Fries were chosen, but the dinner layout has no fryer.
    Career({0, 52, 56}, 9);
    ASSERT_TRUE(Start(2)) << mParser.GetError();
    EXPECT_FALSE(gItemChooser.HasItem(GetItemTypeByName("LargeFries"), 0));
    EXPECT_TRUE(mProfile.mUseModeChoices);
}

TEST_F(LevelStartTest, ModeRoundsUseTheirMealAndList)
{
    mProfile.mPlayMeal = 1;
    ASSERT_TRUE(Start(9)) << mParser.GetError();
    EXPECT_EQ(mParser.GetLevelByIndex(9)->mLayoutFile, "Layout_Lunch.xml");
    EXPECT_EQ(mProfile.mModeChoices, (std::vector<uint8_t>{52, 56}));
    EXPECT_EQ(Item::mGenLevel, 14);
    EXPECT_EQ(mBoard.mCustomersToCome.size(), 6u);

    // Rotation: setting 3 with counter 5 is dinner.
    mProfile.mPlayMeal = 3;
    mProfile.mPlayRound = 5;
    ASSERT_TRUE(Start(10)) << mParser.GetError();
    EXPECT_EQ(mParser.GetLevelByIndex(10)->mLayoutFile, "Layout_Dinner.xml");
    ASSERT_EQ(mBoard.mCustomersToCome.size(), 1u);
    EXPECT_EQ(mBoard.mCustomersToCome[0]->mCustomerId, 6);

    // Every meal at once.
    mProfile.mPlayAllItems = true;
    ASSERT_TRUE(Start(10)) << mParser.GetError();
    EXPECT_EQ(mBoard.mCustomersToCome.size(), 3u);
    EXPECT_TRUE(mParser.GetLevelByIndex(10)->mPruneByLayout);
}

TEST_F(LevelStartTest, MoreCustomersOnDemand)
{
    Career({0, 52}, 9);
    EXPECT_FALSE(mParser.AddMoreCustomersToLevel()); // no level yet
    ASSERT_TRUE(Start(1)) << mParser.GetError();
    ASSERT_TRUE(mParser.AddMoreCustomersToLevel()) << mParser.GetError();
    EXPECT_EQ(mBoard.mCustomersToCome.size(), 12u);
    EXPECT_EQ(static_cast<int>(mBoard.mCustomersToCome.size()), 12);
    EXPECT_FALSE(mBoard.mCustomersToCome.back()->mOnBoard);
    // The same seed draws the same batch again.
    EXPECT_EQ(mBoard.mCustomersToCome[0]->GetItemByIndex(1, 0)->mType,
              mBoard.mCustomersToCome[6]->GetItemByIndex(1, 0)->mType);
}

TEST_F(LevelStartTest, MinimumLevelKeepsBigOrdersOutEarly)
{
    // Level 13 generates at level 14: minimum level 4 (12) is in, 5 (15) is out.
    Career({0, 52}, 20);
    ASSERT_TRUE(Start(13)) << mParser.GetError();
    EXPECT_EQ(Item::mGenLevel, 14);
    ASSERT_EQ(mBoard.mCustomersToCome.size(), 2u);
    for (auto& c : mBoard.mCustomersToCome)
        EXPECT_EQ(c->mCustomerId, 3);
}

} // namespace
