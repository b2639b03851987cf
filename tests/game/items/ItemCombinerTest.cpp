// The combiner: prototypes in order, insert lists, starting and extending
// dishes from every pairing the stations drop together.
#include "ItemTestEnv.h"

#include "game/items/CerealItem.h"
#include "game/items/DinnerItem.h"
#include "game/items/PizzaItem.h"
#include "game/items/SaladItem.h"
#include "game/items/SandwichItem.h"

using namespace Plix;

namespace {

class ItemCombinerTest : public ::testing::Test {
protected:
    // Each test starts from reset geometry, because tests here switch conveyor flags off.
    void SetUp() override { PlixTest::ItemEnv::Get().ResetGeometry(); }
    void TearDown() override
    {
        PlixTest::ItemEnv::Get().ResetGeometry();
        // The combiner is rebuilt as well, since a test may recompute the insert lists or empty
        // the prototypes through CommonShutdown.
        gItemCombiner.Init();
    }
};

TEST_F(ItemCombinerTest, PrototypesInOrderOfPreference)
{
    // Dish kinds in the order the combiner tries them. The first prototype that fits a pairing
    // wins, so sandwich (257) is tried before salad (258).
    const int kinds[] = {257, 258, 253, 259, 248, 251, 247, 246, 261, 252, 256, 260, 249, 262, 255, 250};
    ASSERT_EQ(gItemCombiner.mPrototypes.size(), 16u);
    for (size_t i = 0; i < 16; ++i)
        EXPECT_EQ(gItemCombiner.mPrototypes[i]->mType, kinds[i]) << i;
    // Prototype 10 is the pizza (256), and it starts uncooked.
    EXPECT_FALSE(static_cast<PizzaItem*>(gItemCombiner.mPrototypes[10].get())->mCooked);
    // Only dish kinds have a counter map here. Cheese gives null, and so does the group type, even
    // though a GroupItem counts with the sandwich map.
    EXPECT_EQ(gItemCombiner.GetItemCounterMapByType(IT_Sandwich), &SandwichItem::mIngredientMap);
    EXPECT_EQ(gItemCombiner.GetItemCounterMapByType(IT_Cheese), nullptr);
    EXPECT_EQ(gItemCombiner.GetItemCounterMapByType(IT_GroupItem), nullptr);
}

TEST_F(ItemCombinerTest, InsertListsNameEarlierKindsSharingTwoTypes)
{
    // With every type on the belt: salad and sandwich share lettuce, tomato and
    // the dips; the salad (later) may take a sandwich, never the other way.
    EXPECT_TRUE(SaladItem::mIngredientMap.IsAllowedComplexInsert(IT_Sandwich));
    EXPECT_FALSE(SandwichItem::mIngredientMap.IsAllowedComplexInsert(IT_Salad));
    // Walks every prototype's complex-insert list and checks that each listed kind occurs before
    // that prototype in the order; the inner loop stops at the prototype itself.
    for (auto& proto : gItemCombiner.mPrototypes) {
        ItemCounterMap* map = proto->mCounter.mMap;
        for (ItemType kind : map->mComplexInserts) {
            bool earlier = false;
            for (auto& other : gItemCombiner.mPrototypes) {
                if (other.get() == proto.get())
                    break;
                earlier = earlier || other->mType == kind;
            }
            EXPECT_TRUE(earlier) << proto->mType << " lists " << kind;
        }
    }
    // Without a belt type in common nothing is listed.
    PlixTest::ItemEnv& env = PlixTest::ItemEnv::Get();
    // Switching off the belt flags of lettuce, tomato, the three dips and a few more, then
    // recomputing, leaves the salad with no sandwich insert.
    for (ItemType t : {IT_Lettuce, IT_Tomato, IT_Ketchup, IT_Mustard, IT_Ranch, IT_Onions, IT_Olives, IT_Cheese})
        env.Info(t).mConveyor = false;
    gItemCombiner.DetermineComplexInsert();
    EXPECT_FALSE(SaladItem::mIngredientMap.IsAllowedComplexInsert(IT_Sandwich));
}

TEST_F(ItemCombinerTest, HasMultipleCommonItems)
{
    // Salad and sandwich share types 4, 5, 32, 33 and 34 in their maps, while salad and cereal
    // share none.
    EXPECT_TRUE(ItemCombiner::HasMultipleCommonItems(&SaladItem::mIngredientMap, &SandwichItem::mIngredientMap));
    EXPECT_FALSE(ItemCombiner::HasMultipleCommonItems(&SaladItem::mIngredientMap, &CerealItem::mIngredientMap));
}

// One case: a label for messages, the item dropped, the item it lands on, and the dish kind
// expected.
struct Pairing {
    const char* station;
    ItemType dropped;
    ItemType below;
    int kind;
};

TEST_F(ItemCombinerTest, TwoPartsStartTheFirstFittingDish)
{
    const Pairing pairings[] = {
        {"sandwich station", IT_BeefPatty, IT_BottomBun, IT_Sandwich},
        {"sandwich station, dip", IT_Ketchup, IT_BeefPatty, IT_Sandwich},
        {"salad bowl", IT_Lettuce, IT_Bowl, IT_Salad},
        {"fries and a dip", IT_Ketchup, IT_SmallFries, IT_FryItem},
        {"snack tray", IT_ChickenNugget, IT_SnackTray, IT_Snack},
        {"side plate", IT_Toast, IT_PlateEntreeSmall, IT_BreakfastSide},
        {"dessert plate", IT_ApplePie, IT_PlateEntreeSmall, IT_Dessert},
        {"cake with cream", IT_WhipCream, IT_CheeseCake, IT_Dessert},
        {"breakfast sandwich", IT_EggFried, IT_EnglishMuffinRaw, IT_BreakfastSandwich},
        {"breakfast plate", IT_Bacon, IT_PlateEntreeSmall, IT_Breakfast},
        {"sundae", IT_Cherry, IT_SmallVanillaSundae, IT_SundaeItem},
        {"dinner plate", IT_SteakGrilled, IT_PlateEntreeSmall, IT_Dinner},
        {"boiling pot", IT_PeasRaw, IT_CarrotsRaw, IT_Dinner},
        {"pizza", IT_TomatoSauce, IT_PizzaDough, IT_Pizza},
        {"soup", IT_DinnerCheese, IT_ChickenSoup, IT_Soup},
        {"oatmeal", IT_Apples, IT_OatmealMilkBowl, IT_Cereal},
        {"toaster", IT_Bread, IT_Bread, IT_ToasterItem},
        {"mug", IT_WhipCream, IT_HotChocolate, IT_MugItem},
        {"clown plate", IT_Kaiserroll, IT_Cornbread, IT_ClownPlate},
    };
    for (const Pairing& p : pairings) {
        // Fresh items are made each round, since a successful combine marks both parts as being in
        // a complex.
        SmartPtr<Item> a = new Item(p.dropped);
        SmartPtr<Item> b = new Item(p.below);
        // Sort key 3 and position (40, 50) on the lower item show which item the new dish copies
        // its place from.
        b->mSortKey = 3;
        b->SetPos(40, 50);
        // The first call only tests and asks for no output; the second builds the dish.
        EXPECT_TRUE(CombineItems(a.get(), b.get(), true, nullptr)) << p.station;
        SmartPtr<Item> out;
        ASSERT_TRUE(CombineItems(a.get(), b.get(), false, &out)) << p.station;
        ASSERT_NE(out.get(), nullptr) << p.station;
        EXPECT_EQ(out->mType, p.kind) << p.station;
        EXPECT_EQ(out->mPos, PlixVector2(40, 50)) << p.station;
        EXPECT_EQ(out->mSortKey, 3) << p.station;
        EXPECT_EQ(out->mDepthKey, 130) << p.station;
        ComplexItem* dish = static_cast<ComplexItem*>(out.get());
        // For a same-type pair, such as bread on bread, only one count is read, and that count
        // must itself be 2.
        int counted = dish->GetCount(p.dropped) + (p.dropped != p.below ? dish->GetCount(p.below) : 0);
        EXPECT_EQ(counted, 2) << p.station;
        EXPECT_TRUE(a->mInComplex && b->mInComplex) << p.station;
        // Whichever of the two is dropped on the other.
        SmartPtr<Item> out2;
        // The reversed drop must reach the same kind, although both parts are already flagged as
        // being in a complex.
        EXPECT_TRUE(CombineItems(b.get(), a.get(), false, &out2)) << p.station;
        EXPECT_EQ(out2->mType, p.kind) << p.station;
    }
}

TEST_F(ItemCombinerTest, PartsThatFitNoDishStayApart)
{
    const std::pair<ItemType, ItemType> refused[] = {
        {IT_BottomBun, IT_BottomBun}, {IT_Bowl, IT_BeefPatty}, {IT_SmallCola, IT_SmallFries},
        {IT_HotFudge, IT_Ketchup},    {IT_Treat, IT_Treat},    {IT_Bread, IT_Bread},
    };
    for (const auto& r : refused) {
        SmartPtr<Item> a = new Item(r.first);
        SmartPtr<Item> b = new Item(r.second);
        // out starts as b, so a refusal can be seen to leave it untouched.
        SmartPtr<Item> out = b;
        bool ok = CombineItems(a.get(), b.get(), false, &out);
        if (r.first == IT_Bread) {
            EXPECT_TRUE(ok); // two slices do go into the toaster rack
            continue;
        }
        EXPECT_FALSE(ok) << r.first << " on " << r.second;
        EXPECT_EQ(out.get(), b.get());
    }
}

TEST_F(ItemCombinerTest, DroppingOnADishExtendsIt)
{
    // ConstructForLevel gives an empty sandwich, so the bottom bun is added by hand to make a
    // one-part dish.
    SmartPtr<Item> sandwich = gItemCombiner.ConstructForLevel(IT_Sandwich);
    static_cast<ComplexItem*>(sandwich.get())->AddIngredient(IT_BottomBun, false);
    sandwich->SetPos(10, 10);
    SmartPtr<Item> patty = new Item(IT_BeefPatty);
    patty->SetPos(100, 200);
    patty->mSortKey = 7;
    SmartPtr<Item> out;
    // The dish dropped on the plain part takes the part in and its place.
    ASSERT_TRUE(CombineItems(sandwich.get(), patty.get(), false, &out));
    // When a dish lands on a plain part, the dish itself is returned. It is moved to the part's
    // position (100, 200) and sort key 7, and its total grows from 1 to 2.
    EXPECT_EQ(out.get(), sandwich.get());
    EXPECT_EQ(out->mPos, PlixVector2(100, 200));
    EXPECT_EQ(out->mSortKey, 7);
    EXPECT_EQ(static_cast<ComplexItem*>(out.get())->mCounter.mTotal, 2);
    // A plain part dropped on the dish.
    SmartPtr<Item> cheese = new Item(IT_Cheese);
    // Dropping a part the other way round grows the same dish again, to 3.
    ASSERT_TRUE(CombineItems(cheese.get(), sandwich.get(), false, &out));
    EXPECT_EQ(static_cast<ComplexItem*>(out.get())->mCounter.mTotal, 3);
}

TEST_F(ItemCombinerTest, ATestChangesNothing)
{
    SmartPtr<Item> sandwich = gItemCombiner.ConstructForLevel(IT_Sandwich);
    static_cast<ComplexItem*>(sandwich.get())->AddIngredient(IT_BottomBun, false);
    SmartPtr<Item> patty = new Item(IT_BeefPatty);
    // Test mode answers true but leaves the dish at one part, its item list at one entry, and the
    // patty unflagged.
    EXPECT_TRUE(CombineItems(patty.get(), sandwich.get(), true, nullptr));
    EXPECT_EQ(static_cast<ComplexItem*>(sandwich.get())->mCounter.mTotal, 1);
    EXPECT_EQ(static_cast<ComplexItem*>(sandwich.get())->mItems.size(), 1u);
    EXPECT_FALSE(patty->mInComplex);
    SmartPtr<Item> lettuce = new Item(IT_Lettuce);
    SmartPtr<Item> tomato = new Item(IT_Tomato);
    SmartPtr<Item> out;
    // Even with an output pointer, a test-mode combine that would start a dish writes nothing to
    // it.
    EXPECT_TRUE(CombineItems(lettuce.get(), tomato.get(), true, &out));
    EXPECT_EQ(out.get(), nullptr);
}

TEST_F(ItemCombinerTest, ASaladTakesASandwichWhole)
{
    SmartPtr<Item> salad = gItemCombiner.ConstructForLevel(IT_Salad);
    static_cast<ComplexItem*>(salad.get())->AddIngredient(IT_Bowl, false);
    SmartPtr<Item> pair = new Item(IT_Tomato);
    SmartPtr<Item> lettuce = new Item(IT_Lettuce);
    SmartPtr<Item> started;
    // Lettuce and tomato fit both sandwich and salad, and the sandwich is tried first.
    ASSERT_TRUE(CombineItems(lettuce.get(), pair.get(), false, &started));
    EXPECT_EQ(started->mType, IT_Sandwich); // the earlier kind wins
    SmartPtr<Item> out;
    // The salad lists the sandwich as a complex insert, so the whole sandwich goes in: the bowl
    // plus lettuce and tomato make 3.
    ASSERT_TRUE(CombineItems(started.get(), salad.get(), false, &out));
    EXPECT_EQ(out->mType, IT_Salad);
    EXPECT_EQ(static_cast<ComplexItem*>(out.get())->mCounter.mTotal, 3);
}

TEST_F(ItemCombinerTest, ConstructForLevel)
{
    // The group type comes back as a plain item of its own type. A sandwich comes back complex
    // with no parts, and a plain type such as cheese comes back plain.
    SmartPtr<Item> group = gItemCombiner.ConstructForLevel(IT_GroupItem);
    EXPECT_FALSE(group->IsComplex());
    EXPECT_EQ(group->mType, IT_GroupItem);
    SmartPtr<Item> sandwich = gItemCombiner.ConstructForLevel(IT_Sandwich);
    EXPECT_TRUE(sandwich->IsComplex());
    EXPECT_EQ(static_cast<ComplexItem*>(sandwich.get())->mItems.size(), 0u);
    SmartPtr<Item> cheese = gItemCombiner.ConstructForLevel(IT_Cheese);
    EXPECT_FALSE(cheese->IsComplex());
    EXPECT_EQ(cheese->mType, IT_Cheese);
}

TEST_F(ItemCombinerTest, ShutdownEmptiesThePrototypes)
{
    // After CommonShutdown no prototype is left, so combining fails and even a sandwich is built
    // as a plain item. TearDown's Init brings the prototypes back.
    CommonShutdown();
    EXPECT_TRUE(gItemCombiner.mPrototypes.empty());
    SmartPtr<Item> a = new Item(IT_BeefPatty);
    SmartPtr<Item> b = new Item(IT_BottomBun);
    EXPECT_FALSE(CombineItems(a.get(), b.get(), true, nullptr));
    EXPECT_EQ(gItemCombiner.ConstructForLevel(IT_Sandwich)->IsComplex(), false);
}

} // namespace
