// The menu-item catalogue and the choices offered between levels.
#include "RulesTestEnv.h"

#include "game/rules/ItemChooserCatalogue.h"
#include "game/players/FlipwickProfile.h"
#include "game/items/ComplexItem.h"
#include "game/items/GroupItem.h"

#include <gmock/gmock.h>

#include <set>

using namespace Plix;

namespace {

class ItemChooserTest : public ::testing::Test {
protected:
    void SetUp() override { PlixTest::InitRulesEnv(); }

    // Builds a throwaway profile whose mItemChoices hold the given earlier choices, asks
    // gItemChooser for the offers at choice number n, and keeps only the record ids. Their order
    // is the offer order, and the tests compare whole ordered vectors.
    std::vector<int> Offered(const std::vector<uint8_t>& choices, int n)
    {
        FlipwickProfile profile;
        profile.mItemChoices = choices;
        std::vector<ItemChooseInfo> out;
        gItemChooser.GetChoices(&profile, out, n);
        std::vector<int> ids;
        for (const ItemChooseInfo& info : out)
            ids.push_back(info.mId);
        return ids;
    }
    // Rebuilds the item sets of the global gItemChooser from the fixture's profile. HasItem,
    // HasSpecial, ChoiceAllowed, mTakenIds and mPowerupCount then read the result of the last
    // Apply, so a test that calls Apply twice checks only the second history.
    void Apply(const std::vector<uint8_t>& choices)
    {
        mProfile.mItemChoices = choices;
        gItemChooser.InitFromProfile(&mProfile, 1000);
    }
    FlipwickProfile mProfile;
};

// The catalogue holds exactly 117 records, and each record's id equals its index. There are 39
// untyped records: the 21 listed ids, plus 33–41 and 108–116. Exactly 47 records have a recipe.
// Record 44 alone has a display offset or clipping.
TEST_F(ItemChooserTest, CatalogueRecords)
{
    ASSERT_EQ(gItemChooser.GetNumInfos(), 117);
    std::set<int> noType;
    int recipes = 0;
    for (int id = 0; id < 117; ++id) {
        const ItemChooseInfo* info = gItemChooser.GetInfoById(id);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->mId, id);
        if (info->mItemType == IT_None)
            noType.insert(id);
        if (info->mHasRecipe)
            ++recipes;
        for (ItemType t : info->mTypes)
            EXPECT_NE(t, IT_None) << "record " << id;
        // A record counts as displaced if either offset is nonzero or clipping is on, so record 44
        // may use any one of the three.
        bool offset = info->mDisplayOffsetX != 0 || info->mDisplayOffsetY != 0 || info->mClipDisplay;
        EXPECT_EQ(offset, id == 44) << id;
    }
    std::set<int> expected = {0, 17, 44, 45, 46, 47, 48, 49, 50, 51, 55, 59, 66, 72, 77, 78, 79, 100, 101, 106, 107};
    for (int id = 33; id <= 41; ++id)
        expected.insert(id);
    for (int id = 108; id <= 116; ++id)
        expected.insert(id);
    EXPECT_EQ(noType, expected);
    EXPECT_EQ(recipes, 47);
    // Both ends are bounded: 117 is one past the last id and -1 is before the first, and both give
    // nullptr.
    EXPECT_EQ(gItemChooser.GetInfoById(117), nullptr);
    EXPECT_EQ(gItemChooser.GetInfoById(-1), nullptr);
    EXPECT_EQ(gItemChooser.GetInfoById(44)->mDisplayOffsetY, 2);
    // Every named type of the catalogue is known to the item catalogue.
    for (int r = 0; r < gItemChooseRowCount; ++r) {
        if (gItemChooseRows[r].itemType != nullptr) {
            // The test pairs row r of gItemChooseRows with record r + 1, so the rows are one
            // behind the record ids.
            EXPECT_NE(gItemChooser.GetInfoById(r + 1)->mItemType, IT_None) << gItemChooseRows[r].itemType;
        }
    }
}

// Inside each category list, mMinStage never drops from one record to the next. The later stage
// test relies on this, because one too-early record at the head of a list holds back the whole
// list.
TEST_F(ItemChooserTest, MinimumStagesNeverFallWithinACategory)
{
    for (int cat = 0; cat < ItemChooser::NUM_CATEGORIES; ++cat) {
        const std::vector<ItemChooseInfo>& list = gItemChooser.mCategoryLists[cat];
        for (size_t i = 1; i < list.size(); ++i)
            EXPECT_LE(list[i - 1].mMinStage, list[i].mMinStage) << "category " << cat;
    }
    std::vector<int> stages;
    for (int id = 33; id <= 41; ++id)
        stages.push_back(gItemChooser.GetInfoById(id)->mMinStage);
    EXPECT_EQ(stages, (std::vector<int>{0, 0, 0, 10, 15, 20, 20, 25, 25}));
}

// Lookup by key name gives -1 when no record carries that name. A display string such as "text
// 330" can belong to a record whose name key is different.
TEST_F(ItemChooserTest, KeyNamesFindRecords)
{
    EXPECT_EQ(gItemChooser.GetInfoIdByStrName("STR_329"), 52);
    EXPECT_EQ(gItemChooser.GetInfoIdByStrName("STR_447"), 116);
    EXPECT_EQ(gItemChooser.GetInfoIdByStrName("STR_330"), -1);
    EXPECT_EQ(gItemChooser.GetInfoById(52)->mDisplayName, "text 329");
    EXPECT_EQ(gItemChooser.GetInfoById(52)->mDisplayDesc, "text 330");
}

// With no history, choice 1 offers nothing. Choices 2–4 with these histories give fixed lists in a
// fixed, unsorted order; for example, 26 comes before 23.
TEST_F(ItemChooserTest, FirstChoicesAreFixed)
{
    EXPECT_TRUE(Offered({}, 1).empty());
    EXPECT_EQ(Offered({0}, 2), (std::vector<int>{52, 56}));
    EXPECT_EQ(Offered({0, 52}, 3), (std::vector<int>{94, 95}));
    EXPECT_EQ(Offered({0, 52, 94}, 4), (std::vector<int>{26, 23}));
}

// At these choice numbers, every offer is a power-up of category 0 or 1, and there are at least
// two. At the other choice numbers, every offer is category 2 or higher. With an empty history,
// choice 9 gives exactly 108, 109 and 112.
TEST_F(ItemChooserTest, PowerupsAreOfferedAtTheirChoiceNumbers)
{
    std::vector<uint8_t> none;
    for (int n : {9, 14, 19, 27, 34, 46, 61, 76}) {
        std::vector<int> ids = Offered(none, n);
        ASSERT_GE(ids.size(), 2u) << n;
        for (int id : ids)
            EXPECT_LE(gItemChooser.GetInfoById(id)->mCategory, 1) << "choice " << n;
    }
    EXPECT_EQ(Offered(none, 9), (std::vector<int>{108, 109, 112}));
    for (int n : {10, 49, 52, 47}) {
        for (int id : Offered(none, n))
            EXPECT_GE(gItemChooser.GetInfoById(id)->mCategory, 2) << "choice " << n;
    }
}

TEST_F(ItemChooserTest, PowerupOrderRules)
{
    // Kind 3 waits for kind 1, kind 7 for kind 2.
    std::vector<int> afterSample = Offered({109}, 14);
    // With only 109 taken, 111 appears. With only 108 taken, 110 appears instead. Each of them is
    // unlocked by one specific earlier power-up.
    EXPECT_EQ(afterSample, (std::vector<int>{108, 111, 112}));
    std::vector<int> afterTip = Offered({108}, 14);
    EXPECT_EQ(afterTip, (std::vector<int>{109, 110, 112}));
    // One open power-up comes first, beside ordinary choices.
    std::vector<uint8_t> most = {108, 109, 110, 111, 112, 113, 114, 115};
    // Eight of the nine power-ups (108–115) are taken, so 116 leads the list and every later offer
    // is ordinary (category 2 or higher).
    std::vector<int> ids = Offered(most, 14);
    ASSERT_GE(ids.size(), 2u);
    EXPECT_EQ(ids[0], 116);
    for (size_t i = 1; i < ids.size(); ++i)
        EXPECT_GE(gItemChooser.GetInfoById(ids[i])->mCategory, 2);
}

// Walks choices 5 to 40 over a growing history. Each round has at most three distinct offers, each
// allowed for meal (n - 1) % 3, and none already taken. For example, choice 29 gives meal 28 % 3 =
// 1.
TEST_F(ItemChooserTest, OffersBelongToTheMealAndAreNotTaken)
{
    std::vector<uint8_t> taken;
    for (int n = 5; n <= 40; ++n) {
        FlipwickProfile profile;
        profile.mItemChoices = taken;
        std::vector<ItemChooseInfo> out;
        gItemChooser.GetChoices(&profile, out, n);
        EXPECT_LE(out.size(), 3u);
        std::set<int> distinct;
        for (const ItemChooseInfo& info : out) {
            EXPECT_TRUE(ItemChooser::CategoryAllowed(info.mCategory, (n - 1) % 3)) << n;
            EXPECT_EQ(std::count(taken.begin(), taken.end(), info.mId), 0) << n;
            distinct.insert(info.mId);
        }
        EXPECT_EQ(distinct.size(), out.size());
        // Round n sees n - 1 entries. At n = 5 the empty history is padded to 4 zeros before the
        // push. Later resizes change nothing, so the push leaves n entries for round n + 1.
        taken.resize(static_cast<size_t>(n - 1), 0);
        if (!out.empty())
            taken.push_back(static_cast<uint8_t>(out[0].mId));
        else
            taken.push_back(0);
    }
}

TEST_F(ItemChooserTest, ChosenRecordsFillTheItemSets)
{
    EXPECT_TRUE(gItemChooser.HasItem(IT_Cheese, 16)); // no category: always
    // With an empty history, some items exist only from a given second argument upward. Cheese
    // holds at 5 but not at 2, and bacon holds at 1 but not at 0.
    Apply({});
    EXPECT_TRUE(gItemChooser.HasItem(GetItemTypeByName("PlateEntree"), 7));
    EXPECT_TRUE(gItemChooser.HasItem(IT_Cheese, 5));
    EXPECT_FALSE(gItemChooser.HasItem(IT_Cheese, 2));
    EXPECT_TRUE(gItemChooser.HasItem(IT_Bacon, 1));
    EXPECT_FALSE(gItemChooser.HasItem(IT_Bacon, 0));

    // mTakenIds keeps the chosen ids as a set, whatever their order. Lettuce from record 42 holds
    // at 2 but not at 3.
    Apply({19, 1, 100, 42});
    EXPECT_TRUE(gItemChooser.HasItem(GetItemTypeByName("MilkMug"), 0));
    EXPECT_TRUE(gItemChooser.HasItem(IT_SausagePatty, 2));
    EXPECT_TRUE(gItemChooser.HasItem(IT_Lettuce, 2));
    EXPECT_FALSE(gItemChooser.HasItem(IT_Lettuce, 3));
    EXPECT_TRUE(gItemChooser.HasItem(GetItemTypeByName("PastaBoiled"), 0));
    EXPECT_TRUE(gItemChooser.mHasPasta);
    EXPECT_TRUE(gItemChooser.HasConfigName("pasta_tomatosauce"));
    EXPECT_FALSE(gItemChooser.HasConfigName("Pasta_Cheese"));
    EXPECT_TRUE(gItemChooser.HasItem(GetItemTypeByName("DinnerCheese"), 10));
    EXPECT_EQ(gItemChooser.mTakenIds, (std::set<int>{1, 19, 42, 100}));

    // Toppings of the salad record join its set.
    Apply({44});
    EXPECT_TRUE(gItemChooser.HasItem(GetItemTypeByName("Mushrooms"), 10));
}

TEST_F(ItemChooserTest, UpgradesNeedWhatTheyUpgrade)
{
    // Record 55 alone grants special 10 but not the small cola. The cola comes only once 52 is
    // also taken, and it comes in either order (55, 52 or 52, 55). The orange soda still stays
    // out.
    Apply({55});
    EXPECT_FALSE(gItemChooser.HasItem(IT_SmallCola, 0));
    EXPECT_TRUE(gItemChooser.HasSpecial(10));
    Apply({55, 52});
    EXPECT_TRUE(gItemChooser.HasItem(IT_SmallCola, 0));
    EXPECT_FALSE(gItemChooser.HasItem(GetItemTypeByName("SmallOrangeSoda"), 0));
    Apply({52, 55});
    EXPECT_TRUE(gItemChooser.HasItem(IT_SmallCola, 0));
    // Taking 66 after 61 adds the large chocolate shake but not the vanilla one.
    Apply({66, 61});
    EXPECT_TRUE(gItemChooser.HasItem(GetItemTypeByName("LargeChocolateShake"), 0));
    EXPECT_FALSE(gItemChooser.HasItem(IT_LargeVanillaShake, 0));
    Apply({72});
    EXPECT_TRUE(gItemChooser.HasItem(IT_Cornbread, 0));
    // Each power-up record adds to mPowerupCount and grants its own special: here 108 and 112 give
    // 1 and 4.
    Apply({108, 112});
    EXPECT_EQ(gItemChooser.mPowerupCount, 2);
    EXPECT_TRUE(gItemChooser.HasSpecial(1));
    EXPECT_TRUE(gItemChooser.HasSpecial(4));
}

TEST_F(ItemChooserTest, ChoiceAllowedByCategory)
{
    // With an empty history, records that depend on earlier items are refused, while 52 is always
    // allowed.
    Apply({});
    EXPECT_FALSE(gItemChooser.ChoiceAllowed(*gItemChooser.GetInfoById(63))); // topping without ice cream
    EXPECT_FALSE(gItemChooser.ChoiceAllowed(*gItemChooser.GetInfoById(14))); // cereal without milk
    EXPECT_FALSE(gItemChooser.ChoiceAllowed(*gItemChooser.GetInfoById(42))); // salad cheese without lettuce
    EXPECT_FALSE(gItemChooser.ChoiceAllowed(*gItemChooser.GetInfoById(106)));
    EXPECT_TRUE(gItemChooser.ChoiceAllowed(*gItemChooser.GetInfoById(52)));
    // These five choices satisfy the dependencies of 63, 14, 42 and 106. Records 17 and 107 still
    // need more.
    Apply({60, 19, 75, 102, 103});
    EXPECT_TRUE(gItemChooser.ChoiceAllowed(*gItemChooser.GetInfoById(63)));
    EXPECT_TRUE(gItemChooser.ChoiceAllowed(*gItemChooser.GetInfoById(14)));
    EXPECT_TRUE(gItemChooser.ChoiceAllowed(*gItemChooser.GetInfoById(42)));
    EXPECT_TRUE(gItemChooser.ChoiceAllowed(*gItemChooser.GetInfoById(106)));
    EXPECT_FALSE(gItemChooser.ChoiceAllowed(*gItemChooser.GetInfoById(17))); // needs oatmeal and fruit
    EXPECT_FALSE(gItemChooser.ChoiceAllowed(*gItemChooser.GetInfoById(107)));
}

TEST_F(ItemChooserTest, ACategoryBlockedAtItsNextRecordOffersNothing)
{
    // A lunch choice without ice cream: the toppings (category 8) are skipped
    // although they are open by stage.
    for (int n : {20, 23, 26}) {
        // A history of thirty zero entries takes no ice cream record. Choices 20, 23 and 26 are
        // all meal 1 ((n - 1) % 3).
        std::vector<int> ids = Offered(std::vector<uint8_t>(30, 0), n);
        for (int id : ids)
            EXPECT_NE(gItemChooser.GetInfoById(id)->mCategory, 8) << n;
    }
}

TEST_F(ItemChooserTest, ARecordIsOfferedFromItsMinimumStage)
{
    // "San_Bacon" (36, stage 10) follows the three sandwiches of stage 0 that
    // are taken. Lunch choices 29 and 32 are of stages 9 and 10 (n / 3).
    ASSERT_EQ(gItemChooser.GetInfoById(36)->mMinStage, 10);
    // The history has 31 entries. Entries 4–6 take sandwiches 33–35, whose stage is 0, so 36 is
    // next in its list. Choice 29 gives stage 29 / 3 = 9, which is below 10, so 36 is not offered.
    // Choice 32 gives 10, so it is offered.
    std::vector<uint8_t> choices(31, 0);
    choices[4] = 33;
    choices[5] = 34;
    choices[6] = 35;
    struct Case {
        int n;
        bool offered;
    } cases[] = {{29, false}, {32, true}};
    for (const Case& c : cases) {
        std::vector<int> ids = Offered(choices, c.n);
        EXPECT_EQ(std::count(ids.begin(), ids.end(), 36), c.offered ? 1 : 0) << "choice " << c.n;
    }
}

TEST_F(ItemChooserTest, MachinesOfAChoice)
{
    struct Case {
        int id;
        std::set<int> machines;
        bool has;
    } cases[] = {
        {52, {7}, true},      {52, {8}, false},    {33, {}, true},      {63, {23}, true},
        {63, {2, 3}, false},  {64, {22}, false},   {64, {22, 3}, true}, {14, {17}, false},
        {14, {17, 12}, true}, {66, {24, 2}, true}, {99, {5, 30}, true}, {99, {5}, false},
    };
    // A record passes only if every machine it needs is in the set. Record 64 fails with {22} and
    // passes with {22, 3}. Record 33 needs none, so the empty set passes.
    for (const Case& c : cases)
        EXPECT_EQ(ItemChooser::HasMachine(*gItemChooser.GetInfoById(c.id), c.machines), c.has) << c.id;

    FlipwickProfile profile;
    profile.mItemChoices = {0, 52, 56, 60, 33};
    // Keeps only the history entries whose machines are in {7, 22}: 56 is dropped, while 0, 52, 60
    // and 33 are kept. It turns on mUseModeChoices and loads the item sets from those entries.
    gItemChooser.InitFromMachineSet(&profile, {7, 22});
    EXPECT_TRUE(profile.mUseModeChoices);
    EXPECT_EQ(profile.mModeChoices, (std::vector<uint8_t>{0, 52, 60, 33}));
    EXPECT_TRUE(gItemChooser.HasItem(IT_LargeCola, 0));
    EXPECT_FALSE(gItemChooser.HasItem(GetItemTypeByName("LargeFries"), 0));
    EXPECT_TRUE(gItemChooser.HasChooseId(60, &profile, 3));
    EXPECT_FALSE(gItemChooser.HasChooseId(33, &profile, 3));
}

TEST_F(ItemChooserTest, MealsOfCategories)
{
    struct Case {
        int category, meal;
        bool allowed;
    } cases[] = {{0, 2, true},  {1, 0, true},   {13, 0, true}, {13, 1, false}, {2, 1, true},
                 {21, 1, true}, {21, 2, false}, {26, 2, true}, {3, 2, true},   {27, 1, false}};
    // Each category is open for some meals (0, 1 or 2) and not for others. For example, 13 is
    // allowed at meal 0 but not at meal 1.
    for (const Case& c : cases)
        EXPECT_EQ(ItemChooser::CategoryAllowed(c.category, c.meal), c.allowed) << c.category << "/" << c.meal;
}

TEST_F(ItemChooserTest, RandomChoicesAreOffers)
{
    FlipwickProfile profile;
    // A fixed seed makes the random history repeatable.
    SRand(77);
    // Twelve choices plus the leading zero entry for choice 1 give 13 entries. Each entry k must
    // then be among the offers for choice k + 1, given the first k entries.
    gItemChooser.MakeRandomChoices(&profile, 12);
    ASSERT_EQ(profile.mItemChoices.size(), 13u);
    EXPECT_EQ(profile.mItemChoices[0], 0); // choice 1 offers nothing
    for (int k = 1; k <= 12; ++k) {
        FlipwickProfile prefix;
        prefix.mItemChoices.assign(profile.mItemChoices.begin(), profile.mItemChoices.begin() + k);
        std::vector<ItemChooseInfo> out;
        gItemChooser.GetChoices(&prefix, out, k + 1);
        bool found = false;
        for (const ItemChooseInfo& info : out)
            found = found || info.mId == profile.mItemChoices[static_cast<size_t>(k)];
        EXPECT_TRUE(found) << "choice " << k + 1;
    }
}

TEST_F(ItemChooserTest, InitAllTakesEveryRecord)
{
    FlipwickProfile profile;
    // Lists all 117 records as mode choices. Reloading from them then finds all nine power-ups,
    // 108–116.
    gItemChooser.InitAll(&profile);
    EXPECT_TRUE(profile.mUseModeChoices);
    EXPECT_EQ(profile.mModeChoices.size(), 117u);
    gItemChooser.InitFromProfile(&profile, 1000);
    EXPECT_TRUE(gItemChooser.HasItem(GetItemTypeByName("Lasagna"), 0));
    EXPECT_TRUE(gItemChooser.HasConfigName("San_TripleBacon"));
    EXPECT_EQ(gItemChooser.mPowerupCount, 9);
}

// The condiment choices show their condiment on the dishes it goes on: the
// ketchup on a burger and on large fries, the mustard on a burger, the ranch
// on a lettuce and tomato salad (they showed no picture at all).
TEST_F(ItemChooserTest, CondimentChoicesShowTheirCondimentOnItsDishes)
{
    struct Case {
        int id;
        ItemType condiment;
        std::vector<ItemType> dishes; // the kinds of the dishes shown, in order
    };
    const Case cases[] = {
        {68, IT_Ketchup, {IT_Sandwich, IT_FryItem}},
        {69, IT_Mustard, {IT_Sandwich}},
        {70, IT_Ranch, {IT_Salad}},
    };
    for (const Case& c : cases) {
        const ItemChooseInfo* info = gItemChooser.GetInfoById(c.id);
        ASSERT_NE(nullptr, info) << c.id;
        ASSERT_NE(nullptr, info->mItem.get()) << "no picture for choice " << c.id;
        std::vector<ComplexItem*> dishes;
        // The picture is either a GroupItem whose children are one dish each (the ketchup case has
        // two) or a single dish itself. A null child fails at the ASSERT below.
        auto* top = dynamic_cast<ComplexItem*>(info->mItem.get());
        ASSERT_NE(nullptr, top) << c.id;
        if (dynamic_cast<GroupItem*>(top) != nullptr) {
            for (auto& child : top->mItems)
                dishes.push_back(dynamic_cast<ComplexItem*>(child.get()));
        } else {
            dishes.push_back(top);
        }
        ASSERT_EQ(c.dishes.size(), dishes.size()) << c.id;
        for (size_t i = 0; i < dishes.size(); ++i) {
            ASSERT_NE(nullptr, dishes[i]) << c.id;
            EXPECT_EQ(c.dishes[i], dishes[i]->mType) << c.id << " dish " << i;
            // Each dish carries exactly one portion of the condiment.
            EXPECT_EQ(1, dishes[i]->GetCount(c.condiment)) << c.id << " dish " << i;
        }
    }
    // The burgers are whole: bun, patty and bun under the condiment.
    auto* mustard = dynamic_cast<ComplexItem*>(gItemChooser.GetInfoById(69)->mItem.get());
    ASSERT_NE(nullptr, mustard);
    EXPECT_EQ(1, mustard->GetCount(IT_BeefPatty));
    EXPECT_EQ(1, mustard->GetCount(IT_TopBun));
}

} // namespace
