// Ingredient maps of the dish classes and the counting rules over them.
#include "ItemTestEnv.h"

#include "game/items/BreakfastItem.h"
#include "game/items/BreakfastSandwichItem.h"
#include "game/items/BreakfastSideItem.h"
#include "game/items/CerealItem.h"
#include "game/items/ClownPlate.h"
#include "game/items/DessertItem.h"
#include "game/items/DinnerItem.h"
#include "game/items/FryItem.h"
#include "game/items/GroupItem.h"
#include "game/items/ItemRecipe.h"
#include "game/items/MugItem.h"
#include "game/items/PizzaItem.h"
#include "game/items/SaladItem.h"
#include "game/items/SandwichItem.h"
#include "game/items/SnackItem.h"
#include "game/items/SoupItem.h"
#include "game/items/SundaeItem.h"
#include "game/items/ToasterItem.h"

using namespace Plix;

namespace {

// One ingredient map's expectations: a label for messages, the map, its types in index order, and
// those among them that are not food.
struct MapCase {
    const char* name;
    ItemCounterMap* map;
    std::vector<int> types;
    std::vector<int> nonFood;
};

// The sixteen maps, type by type in index order.
std::vector<MapCase> Maps()
{
    return {
        {"Breakfast",
         &BreakfastItem::mIngredientMap,
         {58, 40, 46, 43, 44, 45, 6, 138, 42, 47, 48, 49, 54, 50, 51, 52},
         {58, 47, 48, 49, 54, 50, 51, 52}},
        {"BreakfastSandwich", &BreakfastSandwichItem::mIngredientMap, {55, 225, 43, 6, 3, 45, 4}, {55, 225, 6, 3}},
        {"BreakfastSide",
         &BreakfastSideItem::mIngredientMap,
         {58, 137, 139, 56, 47, 53, 54, 30, 31, 3},
         {58, 47, 53, 54, 30, 31}},
        {"Cereal", &CerealItem::mIngredientMap, {130, 50, 51, 52, 127}, {}},
        {"ClownPlate", &ClownPlate::mIngredientMap, {58, 59, 60, 61, 62, 8}, {}},
        {"Dessert", &DessertItem::mIngredientMap, {58, 83, 84, 85, 86, 87, 88, 49, 51, 52}, {}},
        {"Dinner",
         &DinnerItem::mIngredientMap,
         {58,  59,  60,  61,  62, 63, 64, 65, 140, 66, 141, 145, 146, 147, 149,
          148, 142, 143, 144, 74, 75, 78, 79, 76,  77, 80,  89,  90,  35,  49},
         {}},
        {"Fry", &FryItem::mIngredientMap, {21, 22, 100, 102, 104, 101, 103, 105, 32, 33, 34}, {}},
        {"Mug", &MugItem::mIngredientMap, {132, 49}, {}},
        {"Pizza", &PizzaItem::mIngredientMap, {81, 64, 63, 11, 12, 9, 82, 34, 49}, {}},
        {"Salad", &SaladItem::mIngredientMap, {4, 5, 8, 9, 10, 11, 12, 64, 89, 90, 57, 32, 33, 34}, {}},
        {"Sandwich", &SandwichItem::mIngredientMap, {0, 1, 2, 3, 4, 5, 6, 7, 32, 33, 34}, {}},
        {"Snack",
         &SnackItem::mIngredientMap,
         {13, 15, 16, 17, 18, 100, 102, 104, 14, 32, 33, 34, 173, 174, 175, 176},
         {}},
        {"Soup", &SoupItem::mIngredientMap, {150, 151, 152, 64, 89, 90, 49}, {}},
        {"Sundae", &SundaeItem::mIngredientMap, {118, 119, 120, 121, 122, 123, 29, 30, 31, 32, 33, 34}, {}},
        {"Toaster", &ToasterItem::mIngredientMap, {38, 55, 39, 41}, {}},
    };
}

class ItemCounterTest : public ::testing::Test {
protected:
    void SetUp() override { PlixTest::ItemEnv::Get(); }
};

TEST_F(ItemCounterTest, IngredientMapsHoldTheirTypesInOrder)
{
    for (const MapCase& c : Maps()) {
        ASSERT_EQ(c.map->GetNumTypes(), static_cast<int>(c.types.size())) << c.name;
        for (size_t i = 0; i < c.types.size(); ++i) {
            EXPECT_EQ(c.map->mTypes[i], c.types[i]) << c.name << " index " << i;
            // IndexOf must be the inverse of the position, which also rules out a type listed
            // twice in one map.
            EXPECT_EQ(c.map->IndexOf(c.types[i]), static_cast<int>(i)) << c.name;
            bool nonFood = std::find(c.nonFood.begin(), c.nonFood.end(), c.types[i]) != c.nonFood.end();
            // Only the types in nonFood are reported as not food. Type 58 is non-food in the
            // breakfast and side maps, yet counts as food in the dinner, dessert and clown plate
            // maps.
            EXPECT_EQ(c.map->IsFood(static_cast<ItemType>(c.types[i])), !nonFood) << c.name << " " << c.types[i];
        }
        int counted = 0;
        // Counts must be true for exactly the listed types across every type number, so no type
        // outside the list is counted.
        for (int t = 0; t < ITEM_TYPE_COUNT; ++t)
            counted += c.map->Counts(t) ? 1 : 0;
        EXPECT_EQ(counted, static_cast<int>(c.types.size())) << c.name;
    }
}

TEST_F(ItemCounterTest, GroupUsesTheSandwichMap)
{
    SmartPtr<GroupItem> group = new GroupItem();
    // A group counts with the sandwich map, and its type is 254.
    EXPECT_EQ(group->mCounter.mMap, &SandwichItem::mIngredientMap);
    EXPECT_EQ(group->mType, 254);
}

TEST_F(ItemCounterTest, UncountedTypesAreIgnored)
{
    ItemCounter c(SandwichItem::mIngredientMap);
    // Tomato is in the sandwich map. Olives, 264 and -1 are not, and are dropped without counting,
    // which leaves the total at 1.
    c.IncCount(IT_Tomato);
    c.IncCount(IT_Olives);
    c.IncCount(static_cast<ItemType>(264));
    c.IncCount(static_cast<ItemType>(-1));
    EXPECT_EQ(c.mTotal, 1);
    EXPECT_EQ(c.GetCount(IT_Olives), 0);
    EXPECT_EQ(c.GetCount(static_cast<ItemType>(264)), 0);
    // Check counts are kept apart from counts and start at 0 here, without InitCheck. The tomato
    // check count climbs 1, then 2, though its count is 1, and an uncounted type answers 0.
    EXPECT_EQ(c.IncCheckCount(IT_Olives), 0);
    EXPECT_EQ(c.IncCheckCount(IT_Tomato), 1);
    EXPECT_EQ(c.IncCheckCount(IT_Tomato), 2);
    EXPECT_EQ(c.mCheckTotal, 2);
}

TEST_F(ItemCounterTest, MultiplesQueries)
{
    ItemCounter c(SandwichItem::mIngredientMap);
    const ItemType buns[] = {IT_BottomBun, IT_TopBun};
    // Two patties make a multiple. The buns have none, so every multiple lies outside them, but
    // with the patty excluded no multiple is left.
    c.IncCount(IT_BeefPatty);
    c.IncCount(IT_BeefPatty);
    EXPECT_TRUE(c.HasMultiples());
    EXPECT_FALSE(c.HasMultiplesOfType(buns, 2));
    EXPECT_TRUE(c.HasMultiplesExceptOfTypes(buns, 2));
    const ItemType patty[] = {IT_BeefPatty};
    EXPECT_FALSE(c.HasMultiplesExceptOfTypes(patty, 1));
    EXPECT_EQ(c.GetCountOfTypes(buns, 2), 0);
}

TEST_F(ItemCounterTest, ConvertCheckItemsOverwritesTheTarget)
{
    ItemCounter c(CerealItem::mIngredientMap);
    c.IncCount(IT_OatmealBowl);
    c.IncCount(IT_OatmealMilkBowl);
    // InitCheck copies the counts, so both bowls start the check at 1.
    c.InitCheck();
    const ItemType pairs[1][2] = {{IT_OatmealBowl, IT_OatmealMilkBowl}};
    // Converting the pair overwrites the target instead of adding: the counts 1 and 1 become 0 and
    // 1, not 0 and 2. A second pass finds no source left and returns false.
    EXPECT_TRUE(c.ConvertCheckItems(pairs, 1));
    EXPECT_EQ(c.GetCheckCount(IT_OatmealMilkBowl), 1);
    EXPECT_EQ(c.GetCheckCount(IT_OatmealBowl), 0);
    EXPECT_FALSE(c.ConvertCheckItems(pairs, 1));
}

TEST_F(ItemCounterTest, CanUseTakesAllOrNothing)
{
    ItemCounter have(SandwichItem::mIngredientMap);
    ItemCounter want(SandwichItem::mIngredientMap);
    have.IncCount(IT_BottomBun);
    have.IncCount(IT_BeefPatty);
    want.IncCount(IT_BottomBun);
    want.IncCount(IT_Cheese);
    want.IncCount(IT_Tomato);
    have.InitCheck();
    want.InitCheck();
    EXPECT_FALSE(have.CanUse(want, true));
    EXPECT_EQ(have.mLastMissing, IT_Cheese); // the first short type in map order
    // A failed CanUse leaves the check counts as they were: the bun is still 1 and the check total
    // is 2.
    EXPECT_EQ(have.GetCheckCount(IT_BottomBun), 1);
    EXPECT_EQ(have.mCheckTotal, 2);
    // Without the flag it fails anyway, since three wanted pieces exceed the two at hand.
    EXPECT_FALSE(have.CanUse(want, false)); // the wanted total is larger

    ItemCounter part(SandwichItem::mIngredientMap);
    part.IncCount(IT_BottomBun);
    part.InitCheck();
    // Using one bun takes it from the check counts, leaving a check total of 1, and the patty is
    // what remains unused.
    EXPECT_TRUE(have.CanUse(part, false));
    EXPECT_EQ(have.GetCheckCount(IT_BottomBun), 0);
    EXPECT_EQ(have.mCheckTotal, 1);
    EXPECT_EQ(have.GetUnusedPiece(), IT_BeefPatty);
}

TEST_F(ItemCounterTest, CanUseAcrossMaps)
{
    // Counters over different maps are matched by item type, not by index; tomato sits at a
    // different position in the salad and sandwich maps.
    ItemCounter salad(SaladItem::mIngredientMap);
    salad.IncCount(IT_Lettuce);
    salad.IncCount(IT_Tomato);
    salad.InitCheck();
    ItemCounter sandwich(SandwichItem::mIngredientMap);
    sandwich.IncCount(IT_Tomato);
    sandwich.InitCheck();
    EXPECT_TRUE(salad.CanUse(sandwich, false));
    EXPECT_EQ(salad.GetCheckCount(IT_Tomato), 0);
    sandwich.IncCount(IT_BeefPatty);
    // Both check counts are set up again before the second try, since the first try used up the
    // tomato.
    sandwich.InitCheck();
    salad.InitCheck();
    EXPECT_FALSE(salad.CanUse(sandwich, true));
    // The patty, absent from the salad map, is reported missing, and the tomato check count stays
    // at 1.
    EXPECT_EQ(salad.mLastMissing, IT_BeefPatty);
    EXPECT_EQ(salad.GetCheckCount(IT_Tomato), 1);
}

TEST_F(ItemCounterTest, AddCounterStopsAtTheFirstUncountedType)
{
    ItemCounter salad(SaladItem::mIngredientMap);
    ItemCounter sandwich(SandwichItem::mIngredientMap);
    sandwich.IncCount(IT_BeefPatty); // index 1, not a salad type
    sandwich.IncCount(IT_Lettuce);   // index 4
    sandwich.IncCount(IT_BottomBun); // index 0, not a salad type
    // The sandwich map is walked from index 0, so the bottom bun fails the add before the lettuce
    // is reached, and nothing at all is added.
    EXPECT_FALSE(salad.AddCounter(sandwich));
    EXPECT_EQ(salad.mTotal, 0);
    ItemCounter lettuce(SandwichItem::mIngredientMap);
    lettuce.IncCount(IT_Lettuce);
    lettuce.IncCount(IT_Lettuce);
    // Two lettuces, a type both maps share, add across maps to a count of 2.
    EXPECT_TRUE(salad.AddCounter(lettuce));
    EXPECT_EQ(salad.GetCount(IT_Lettuce), 2);
    EXPECT_EQ(salad.mTotal, 2);
}

TEST_F(ItemCounterTest, CountersOverDifferentMapsAreNeverEqual)
{
    ItemCounter a(SaladItem::mIngredientMap);
    ItemCounter b(SandwichItem::mIngredientMap);
    // Even two empty counters differ when their maps differ. Over the same map they are equal
    // until one of them gains a bowl.
    EXPECT_FALSE(a.IsEqual(b));
    ItemCounter c(SaladItem::mIngredientMap);
    EXPECT_TRUE(a.IsEqual(c));
    c.IncCount(IT_Bowl);
    EXPECT_FALSE(a.IsEqual(c));
}

TEST_F(ItemCounterTest, SnapshotRestores)
{
    ItemCounter c(SandwichItem::mIngredientMap);
    c.IncCount(IT_Cheese);
    // The snapshot holds one cheese. Restoring it drops the later cheese and tomato and puts the
    // total back to 1.
    c.MakeSnapshot();
    c.IncCount(IT_Cheese);
    c.IncCount(IT_Tomato);
    c.RestoreSnapshot();
    EXPECT_EQ(c.GetCount(IT_Cheese), 1);
    EXPECT_EQ(c.GetCount(IT_Tomato), 0);
    EXPECT_EQ(c.mTotal, 1);
    c.ClearItems();
    EXPECT_EQ(c.mTotal, 0);
}

TEST_F(ItemCounterTest, NeededTypesAreReducedToWhatTheBeltBrings)
{
    ItemCounter c(FryItem::mIngredientMap);
    c.IncCount(IT_LargeFries);
    c.IncCount(IT_Ketchup);
    c.InitCheck();
    ItemTypeCountMap needed;
    PlixTest::ItemEnv& env = PlixTest::ItemEnv::Get();
    // With ketchup off the belt, only what the belt brings stays needed. The large fries are
    // entered as their container, one IT_LargeSideCont, and the ketchup not at all.
    env.Info(IT_Ketchup).mConveyor = false;
    EXPECT_TRUE(c.AddToItemTypeCountMap(needed));
    // Geometry is reset before the assertion, so a failure cannot leave ketchup off the belt for
    // later tests.
    env.ResetGeometry();
    ASSERT_EQ(needed.size(), 1u);
    EXPECT_EQ(needed[IT_LargeSideCont], 1);
}

TEST_F(ItemCounterTest, RecipeCompleteness)
{
    SmartPtr<ItemRecipe> recipe = new ItemRecipe(IT_Sandwich);
    recipe->AddType(IT_BottomBun);
    recipe->AddType(IT_TopBun);
    ItemCounter c(SandwichItem::mIngredientMap);
    c.IncCount(IT_BottomBun);
    // Completeness needs exact counts: one bun is too few, both buns complete the recipe, and a
    // second top bun breaks it again.
    EXPECT_FALSE(recipe->CheckComplete(c));
    c.IncCount(IT_TopBun);
    EXPECT_TRUE(recipe->CheckComplete(c));
    c.IncCount(IT_TopBun);
    EXPECT_FALSE(recipe->CheckComplete(c));
}

} // namespace
