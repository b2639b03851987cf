// The inventory of the board: what an order can be filled from, what is missing.
#include "ItemTestEnv.h"

#include "game/items/AvailableItems.h"
#include "game/items/DinnerItem.h"
#include "game/items/FryItem.h"
#include "game/items/ItemHelpers.h"
#include "game/items/SandwichItem.h"
#include "game/items/ToasterItem.h"

using namespace Plix;

namespace {

// Some tests edit the per-type info in the shared item environment, so geometry is reset both
// before and after each test to keep those edits from leaking.
class AvailableItemsTest : public ::testing::Test {
protected:
    void SetUp() override { PlixTest::ItemEnv::Get().ResetGeometry(); }
    void TearDown() override { PlixTest::ItemEnv::Get().ResetGeometry(); }

    // Each plain item is also stored in mKeep, so the raw pointers handed to AvailableItems stay
    // valid for the whole test.
    SmartPtr<Item> Plain(ItemType t)
    {
        SmartPtr<Item> item = new Item(t);
        mKeep.push_back(item);
        return item;
    }
    std::vector<SmartPtr<Item>> mKeep;
};

TEST_F(AvailableItemsTest, AnEmptyBoardMissesEveryBeltType)
{
    // A null board means nothing is on hand, so every part must come from elsewhere.
    AvailableItems avail(nullptr);
    SmartPtr<Item> cola = Plain(IT_SmallCola);
    // A small cola needs its empty cup, whose type the belt can bring. So the cup is recorded once
    // in mNeeded, while the cola itself is not counted as needed.
    EXPECT_FALSE(avail.IsCompletelyAvailable(cola.get()));
    ASSERT_EQ(avail.mNeeded.size(), 1u);
    EXPECT_EQ(avail.mNeeded[IT_SmallDrinkCont], 1); // the empty cup the belt can bring
    EXPECT_TRUE(avail.IsItemNeeded(IT_SmallDrinkCont));
    EXPECT_FALSE(avail.IsItemNeeded(IT_SmallCola));
    EXPECT_EQ(avail.GetNeededItem(), IT_SmallDrinkCont);

    // Once the cup type no longer comes by belt, the same order counts as available and nothing is
    // recorded as needed.
    PlixTest::ItemEnv::Get().Info(IT_SmallDrinkCont).mConveyor = false;
    AvailableItems other(nullptr);
    EXPECT_TRUE(other.IsCompletelyAvailable(cola.get()));
    EXPECT_TRUE(other.mNeeded.empty());
}

TEST_F(AvailableItemsTest, AFilledCupOrAnEmptyOneServes)
{
    AvailableItems avail(nullptr);
    // With mCollectUsed set, each successful check records the board item it consumed in
    // mUsedItems.
    avail.mCollectUsed = true;
    SmartPtr<Item> cup = Plain(IT_SmallDrinkCont);
    avail.AddItem(cup.get());
    SmartPtr<Item> cola = Plain(IT_SmallCola);
    EXPECT_TRUE(avail.IsCompletelyAvailable(cola.get()));
    ASSERT_EQ(avail.mUsedItems.size(), 1u);
    EXPECT_EQ(avail.mUsedItems.front().get(), cup.get());
    EXPECT_FALSE(avail.IsCompletelyAvailable(cola.get())); // used up
}

TEST_F(AvailableItemsTest, ItemsWithoutPowerupsAreUsedFirst)
{
    AvailableItems avail(nullptr);
    avail.mCollectUsed = true;
    SmartPtr<Item> powered = Plain(IT_Cheese);
    // The powered cheese is added first, yet the plain one is consumed first. The powered one is
    // taken only when no plain one is left, and a third request fails.
    powered->AddPowerup(POWERUP_MONEY, 100);
    SmartPtr<Item> plain = Plain(IT_Cheese);
    avail.AddItem(powered.get());
    avail.AddItem(plain.get());
    EXPECT_TRUE(avail.CheckAvailable(IT_Cheese));
    EXPECT_EQ(avail.mUsedItems.back().get(), plain.get());
    EXPECT_TRUE(avail.CheckAvailable(IT_Cheese));
    EXPECT_EQ(avail.mUsedItems.back().get(), powered.get());
    EXPECT_FALSE(avail.CheckAvailable(IT_Cheese));
    // IT_None and a raw type value are refused as well.
    EXPECT_FALSE(avail.CheckAvailable(IT_None));
    EXPECT_FALSE(avail.CheckAvailable(static_cast<ItemType>(264)));
}

TEST_F(AvailableItemsTest, LargerDishesAreTriedFirst)
{
    AvailableItems avail(nullptr);
    avail.mCollectUsed = true;
    SmartPtr<SandwichItem> big = CreateSandwich("bct");
    SmartPtr<SandwichItem> small = CreateSandwich("");
    // The small sandwich is added first, but the dish list puts the bigger one in front. The order
    // is filled from that bigger one.
    avail.AddItem(small.get());
    avail.AddItem(big.get());
    AvailableItems::DishList* list = avail.GetComplexListByType(IT_Sandwich, false);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ(list->front(), big.get());
    SmartPtr<SandwichItem> order = CreateSandwich("bct");
    EXPECT_TRUE(avail.IsCompletelyAvailable(order.get()));
    ASSERT_EQ(avail.mUsedItems.size(), 1u);
    EXPECT_EQ(avail.mUsedItems.front().get(), big.get());
    // A simple type has no dish list, so the lookup returns nullptr.
    EXPECT_EQ(avail.GetComplexListByType(IT_Cheese, false), nullptr);
}

TEST_F(AvailableItemsTest, ADishIsCompletedFromLoosePartsAndRecordsWhatIsMissing)
{
    AvailableItems avail(nullptr);
    SmartPtr<SandwichItem> half = CreateSandwich("");
    avail.AddItem(half.get());
    avail.AddItem(Plain(IT_BeefPatty).get());
    SmartPtr<SandwichItem> order = CreateSandwich("bc");
    // Beyond what the half dish and the loose patty supply, the order lacks only cheese. So
    // mNeeded holds just IT_Cheese, with count 1.
    EXPECT_FALSE(avail.IsCompletelyAvailable(order.get()));
    ASSERT_EQ(avail.mNeeded.size(), 1u);
    EXPECT_EQ(avail.mNeeded[IT_Cheese], 1);

    AvailableItems again(nullptr);
    SmartPtr<SandwichItem> half2 = CreateSandwich("");
    again.AddItem(half2.get());
    again.AddItem(Plain(IT_BeefPatty).get());
    again.AddItem(Plain(IT_Cheese).get());
    // Adding a loose cheese lets the same order be completed from loose parts.
    EXPECT_TRUE(again.IsCompletelyAvailable(order.get()));
}

TEST_F(AvailableItemsTest, PlainOnlyKeepsRawParts)
{
    AvailableItems avail(nullptr);
    // In plain-only mode, a non-raw item is dropped, and so is a cheese filed under the cola's
    // type. Only the cheese added under its own type is kept.
    avail.mPlainOnly = true;
    avail.AddItem(Plain(IT_SmallCola).get());
    avail.AddItem(Plain(IT_Cheese).get(), IT_SmallCola);
    avail.AddItem(Plain(IT_Cheese).get());
    EXPECT_TRUE(avail.mItemLists[IT_SmallCola].empty());
    EXPECT_EQ(avail.mItemLists[IT_Cheese].size(), 1u);
}

TEST_F(AvailableItemsTest, ToastingSlicesCountAsToastWithTheToasterAsHolder)
{
    AvailableItems avail(nullptr);
    avail.mCollectUsed = true;
    SmartPtr<ToasterItem> rack = new ToasterItem();
    rack->AddIngredient(IT_Bread, false);
    avail.AddItem(rack.get());
    // The toaster's own dish list stays empty. Its slice instead fills a toast order, and the
    // toaster is recorded as the item used.
    EXPECT_TRUE(avail.GetComplexListByType(IT_ToasterItem, false)->empty());
    SmartPtr<Item> toast = Plain(IT_Toast);
    EXPECT_TRUE(avail.IsCompletelyAvailable(toast.get()));
    ASSERT_EQ(avail.mUsedItems.size(), 1u);
    EXPECT_EQ(avail.mUsedItems.front().get(), rack.get());
}

TEST_F(AvailableItemsTest, WatchedItemsGoToTheirOwnNeeds)
{
    AvailableItems avail(nullptr);
    SmartPtr<Item> patty = Plain(IT_BeefPatty);
    // When the watched item is used, mWatchedUsed is set. Parts missing from that order then go to
    // mNeededWatched instead of mNeeded.
    avail.mWatchedItem = patty.get();
    avail.AddItem(patty.get());
    SmartPtr<SandwichItem> order = CreateSandwich("bc");
    EXPECT_FALSE(avail.IsCompletelyAvailable(order.get()));
    EXPECT_TRUE(avail.mWatchedUsed);
    EXPECT_TRUE(avail.mNeeded.empty());
    EXPECT_EQ(avail.mNeededWatched[IT_Cheese], 1);
    // GetNeededItem also draws on the watched needs. The test accepts any of these three types.
    EXPECT_EQ(avail.GetNeededItem() == IT_Cheese || avail.GetNeededItem() == IT_BottomBun ||
                  avail.GetNeededItem() == IT_TopBun,
              true);
    EXPECT_TRUE(avail.IsItemNeeded(IT_Cheese));
}

TEST_F(AvailableItemsTest, NothingNeededGivesNoItem)
{
    AvailableItems avail(nullptr);
    EXPECT_EQ(avail.GetNeededItem(), IT_None);
    avail.mNeeded[IT_Cheese] = 1;
    // Clear drops the recorded needs, so nothing is needed afterwards.
    avail.Clear();
    EXPECT_EQ(avail.GetNeededItem(), IT_None);
}

TEST_F(AvailableItemsTest, BoiledVegetablesComeFromAPreparedPot)
{
    AvailableItems avail(nullptr);
    SmartPtr<DinnerItem> pot = new DinnerItem();
    pot->AddIngredient(IT_CarrotsRaw, false);
    pot->AddIngredient(IT_PeasRaw, false);
    // A pot of raw vegetables counts as a prep dish. It is filed in the dinner list fetched with
    // the second argument true, and it fills a matching raw-vegetable order.
    ASSERT_TRUE(pot->IsPrep());
    avail.AddItem(pot.get());
    EXPECT_EQ(avail.GetComplexListByType(IT_Dinner, true)->size(), 1u);
    SmartPtr<DinnerItem> order = new DinnerItem();
    order->AddIngredient(IT_CarrotsRaw, false);
    order->AddIngredient(IT_PeasRaw, false);
    EXPECT_TRUE(avail.IsCompletelyAvailable(order.get()));
}

} // namespace
