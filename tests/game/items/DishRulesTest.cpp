// What each dish kind accepts and refuses, how it shows and lays out its
// parts, cooking, boiling and milk, and equality of dishes.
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
#include "game/items/ItemHelpers.h"
#include "game/items/MugItem.h"
#include "game/items/PizzaItem.h"
#include "game/items/SaladItem.h"
#include "game/items/SandwichItem.h"
#include "game/items/SnackItem.h"
#include "game/items/SoupItem.h"
#include "game/items/SundaeItem.h"
#include "game/items/ToasterItem.h"

#include <functional>

using namespace Plix;

namespace {

// Builds a fresh empty dish of one kind, so each case starts from nothing.
typedef std::function<ComplexItem*()> Factory;

// One rule check: a label for failure output, the dish maker, the part types to count into it, and
// whether IsItemValid should accept them.
struct ValidityCase {
    const char* what;
    Factory make;
    std::vector<ItemType> parts;
    bool valid;
};

// Wraps a plain function pointer so Make<T> instances and CookedPizza fit in one Factory list.
Factory Of(ComplexItem* (*f)())
{
    return Factory(f);
}

template <class T> ComplexItem* Make()
{
    return new T();
}

// Makes a pizza with the cooked flag set. Its rules differ from a raw one's: the cases allow cream
// only on a cooked pizza.
ComplexItem* CookedPizza()
{
    return new PizzaItem(true);
}

// Counts the parts straight into the dish and asks its rule.
bool ValidWith(const Factory& make, const std::vector<ItemType>& parts, int genLevel = -1, bool genning = false)
{
    // Parts go straight into the counter via IncCount, bypassing AddItem and layout. So only the
    // count-based rule is exercised, including parts that AddItem might refuse.
    SmartPtr<ComplexItem> dish = make();
    for (ItemType t : parts)
        dish->mCounter.IncCount(t);
    // IsItemValid reads the static generation level and generating flag. They are saved, set for
    // this one call, then restored so other checks keep the previous values.
    int savedLevel = Item::mGenLevel;
    bool savedGen = Item::mDoingGenLevel;
    Item::mGenLevel = genLevel;
    Item::mDoingGenLevel = genning;
    bool valid = dish->IsItemValid();
    Item::mGenLevel = savedLevel;
    Item::mDoingGenLevel = savedGen;
    return valid;
}

class DishRulesTest : public ::testing::Test {
protected:
    // Many tests edit the shared per-type info through Info, so geometry is reset before and after
    // each test.
    void SetUp() override { PlixTest::ItemEnv::Get().ResetGeometry(); }
    void TearDown() override { PlixTest::ItemEnv::Get().ResetGeometry(); }
    ItemInfo& Info(int type) { return PlixTest::ItemEnv::Get().Info(type); }
};

TEST_F(DishRulesTest, EachKindAcceptsAndRefusesItsParts)
{
    // One factory per dish kind. cookedPizza differs from rawPizza only in the constructor flag.
    const Factory sandwich = Of(&Make<SandwichItem>), salad = Of(&Make<SaladItem>), fry = Of(&Make<FryItem>),
                  snack = Of(&Make<SnackItem>), side = Of(&Make<BreakfastSideItem>), dessert = Of(&Make<DessertItem>),
                  bsand = Of(&Make<BreakfastSandwichItem>), breakfast = Of(&Make<BreakfastItem>),
                  sundae = Of(&Make<SundaeItem>), dinner = Of(&Make<DinnerItem>), rawPizza = Of(&Make<PizzaItem>),
                  cookedPizza = Of(&CookedPizza), soup = Of(&Make<SoupItem>), cereal = Of(&Make<CerealItem>),
                  toaster = Of(&Make<ToasterItem>), mug = Of(&Make<MugItem>), clown = Of(&Make<ClownPlate>),
                  group = Of(&Make<GroupItem>);
    // The cases follow from counts alone. A second unique part such as a bun, bowl, plate, tray,
    // base or dough fails. Limits differ by kind: six nuggets pass and seven fail; two chickens
    // pass, three fail; five shrimp pass, four strips fail. Raw vegetables pass alone but fail on
    // a plate. A group never validates.
    const ValidityCase cases[] = {
        {"sandwich, two patties", sandwich, {IT_BottomBun, IT_BeefPatty, IT_BeefPatty, IT_TopBun}, true},
        {"sandwich, cheese and bacon twice", sandwich, {IT_Cheese, IT_Cheese, IT_Bacon, IT_Bacon}, true},
        {"sandwich, two bottom buns", sandwich, {IT_BottomBun, IT_BottomBun}, false},
        {"sandwich, two tomatoes", sandwich, {IT_Tomato, IT_Tomato}, false},
        {"sandwich, two dips", sandwich, {IT_Ketchup, IT_Ketchup}, false},
        {"sandwich, ketchup and mustard", sandwich, {IT_Ketchup, IT_Mustard}, true},
        {"salad, lettuce tomato olives croutons",
         salad,
         {IT_Bowl, IT_Lettuce, IT_Tomato, IT_Olives, IT_Croutons},
         true},
        {"salad, two toppings", salad, {IT_Bowl, IT_GreenPeppers, IT_Mushrooms}, false},
        {"salad, one topping with cheese", salad, {IT_Bowl, IT_Lettuce, IT_BaconBits, IT_DinnerCheese, IT_Ranch}, true},
        {"salad, one topping with tomato", salad, {IT_Bowl, IT_Mushrooms, IT_Tomato}, false},
        {"salad, onions with tomato", salad, {IT_Bowl, IT_Onions, IT_Tomato}, false},
        {"salad, onions with olives", salad, {IT_Bowl, IT_Onions, IT_Olives, IT_Lettuce}, true},
        {"salad, tomato with cheese", salad, {IT_Bowl, IT_Tomato, IT_DinnerCheese}, false},
        {"salad, cheese with croutons", salad, {IT_DinnerCheese, IT_Croutons, IT_Lettuce}, true},
        {"salad, olives alone", salad, {IT_Olives, IT_Croutons}, true},
        {"salad, two bowls", salad, {IT_Bowl, IT_Bowl}, false},
        {"fries with ketchup", fry, {IT_SmallSideCont, IT_Ketchup}, true},
        {"fries in a box", fry, {IT_LargeFries, IT_Ranch}, true},
        {"two containers", fry, {IT_SmallSideCont, IT_LargeSideCont}, false},
        {"fries and rings", fry, {IT_SmallFries, IT_SmallOnionRings}, false},
        {"fries with two dips", fry, {IT_SmallFries, IT_Ketchup, IT_Mustard}, true},
        {"fries with ketchup twice", fry, {IT_SmallFries, IT_Ketchup, IT_Ketchup}, false},
        {"snack, six nuggets",
         snack,
         {IT_SnackTray, IT_ChickenNugget, IT_ChickenNugget, IT_ChickenNugget, IT_ChickenNugget, IT_ChickenNugget,
          IT_ChickenNugget},
         true},
        {"snack, seven nuggets",
         snack,
         {IT_SnackTray, IT_ChickenNugget, IT_ChickenNugget, IT_ChickenNugget, IT_ChickenNugget, IT_ChickenNugget,
          IT_ChickenNugget, IT_ChickenNugget},
         false},
        {"snack, two trays", snack, {IT_SnackTray, IT_SnackTray}, false},
        {"snack, nuggets and wings", snack, {IT_SnackTray, IT_ChickenNugget, IT_ChickenWing}, false},
        {"snack, dip without tray", snack, {IT_ChickenNugget, IT_Ketchup}, false},
        {"snack, two dips", snack, {IT_SnackTray, IT_Ketchup, IT_Ranch}, false},
        {"snack, two sides", snack, {IT_SnackTray, IT_SmallFries, IT_SmallCurlyFries}, false},
        {"snack, three nuggets, celery, carrot",
         snack,
         {IT_SnackTray, IT_ChickenNugget, IT_ChickenNugget, IT_ChickenNugget, IT_Celery, IT_Carrot},
         true},
        {"snack, four nuggets and a side",
         snack,
         {IT_SnackTray, IT_ChickenNugget, IT_ChickenNugget, IT_ChickenNugget, IT_ChickenNugget, IT_SmallFries},
         false},
        {"snack, three nuggets and three veg",
         snack,
         {IT_SnackTray, IT_ChickenNugget, IT_ChickenNugget, IT_ChickenNugget, IT_Celery, IT_Carrot, IT_SnackToy},
         false},
        {"snack, four toys alone", snack, {IT_SnackTray, IT_SnackToy, IT_SnackToy, IT_SnackToy, IT_SnackToy}, true},
        {"snack, two toys and a carrot", snack, {IT_SnackTray, IT_SnackToy, IT_SnackToy, IT_Carrot}, false},
        {"snack, five vegetables", snack, {IT_Celery, IT_Celery, IT_Carrot, IT_Carrot, IT_SmallFries}, false},
        {"side, two toasts with butter", side, {IT_PlateEntreeSmall, IT_Toast, IT_Toast, IT_Butter}, true},
        {"side, three toasts", side, {IT_Toast, IT_Toast, IT_Toast}, false},
        {"side, toast and muffin", side, {IT_Toast, IT_EnglishMuffin}, false},
        {"side, donut with fudge", side, {IT_PlateEntreeSmall, IT_Donut, IT_HotFudge, IT_Sprinkles}, true},
        {"side, fudge without donut", side, {IT_HotFudge}, false},
        {"side, cheese with fudge", side, {IT_Donut, IT_Cheese, IT_HotFudge}, false},
        {"side, sugar on toast", side, {IT_Toast, IT_Sugar}, false},
        {"side, donut with butter", side, {IT_Donut, IT_Butter}, false},
        {"side, muffin with jam", side, {IT_EnglishMuffin, IT_Jam, IT_Butter}, true},
        {"side, two jams", side, {IT_Toast, IT_Jam, IT_Jam}, false},
        {"dessert, pie with cream", dessert, {IT_PlateEntreeSmall, IT_ApplePie, IT_WhipCream, IT_Strawberries}, true},
        {"dessert, two cakes", dessert, {IT_CarrotCake, IT_ChocolateCake}, false},
        {"dessert, two berries", dessert, {IT_CheeseCake, IT_Blueberries, IT_Strawberries}, false},
        {"dessert, two plates", dessert, {IT_PlateEntreeSmall, IT_PlateEntreeSmall}, false},
        {"breakfast sandwich", bsand, {IT_EnglishMuffinRaw, IT_EggFried, IT_Cheese, IT_Bacon}, true},
        {"breakfast sandwich, bacon and sausage", bsand, {IT_EnglishMuffinRaw, IT_Bacon, IT_SausagePatty}, false},
        {"breakfast sandwich, two eggs", bsand, {IT_EggFried, IT_EggFried}, false},
        {"breakfast, waffle with fruit",
         breakfast,
         {IT_PlateEntreeSmall, IT_Waffle, IT_Strawberries, IT_WhipCream},
         true},
        {"breakfast, waffle with bacon", breakfast, {IT_Waffle, IT_Bacon}, false},
        {"breakfast, pancakes with syrup and egg", breakfast, {IT_Pancake, IT_Pancake, IT_Syrup, IT_EggFried}, true},
        {"breakfast, pancake with three eggs", breakfast, {IT_Pancake, IT_EggFried, IT_EggFried, IT_EggFried}, false},
        {"breakfast, pancake with sugar", breakfast, {IT_Pancake, IT_Sugar}, false},
        {"breakfast, three sides", breakfast, {IT_EggFried, IT_Bacon, IT_Hashbrown}, false},
        {"breakfast, eggs and bacon", breakfast, {IT_PlateEntreeSmall, IT_EggFried, IT_EggFried, IT_Bacon}, true},
        {"breakfast, four eggs", breakfast, {IT_EggFried, IT_EggFried, IT_EggFried, IT_EggFried}, false},
        {"breakfast, butter with fruit", breakfast, {IT_Butter, IT_Apples}, false},
        {"breakfast, two fruits", breakfast, {IT_Waffle, IT_Apples, IT_Blueberries}, false},
        {"breakfast, three waffles", breakfast, {IT_Waffle, IT_Waffle, IT_Waffle}, false},
        {"breakfast, two syrups", breakfast, {IT_Pancake, IT_Syrup, IT_Syrup}, false},
        {"sundae with cherry and fudge", sundae, {IT_LargeVanillaSundae, IT_Cherry, IT_HotFudge}, true},
        {"sundae, two bases", sundae, {IT_SmallVanillaSundae, IT_LargeChocolateSundae}, false},
        {"sundae, fudge alone", sundae, {IT_HotFudge}, false},
        {"sundae, cherry alone", sundae, {IT_Cherry, IT_Sprinkles}, true},
        {"sundae, two cherries", sundae, {IT_SmallStrawberrySundae, IT_Cherry, IT_Cherry}, false},
        {"pizza, raw with topping", rawPizza, {IT_PizzaDough, IT_TomatoSauce, IT_DinnerCheese, IT_Olives}, true},
        {"pizza, two toppings", rawPizza, {IT_PizzaDough, IT_Olives, IT_Pepperoni}, false},
        {"pizza, cream on raw", rawPizza, {IT_PizzaDough, IT_WhipCream}, false},
        {"pizza, cream on cooked", cookedPizza, {IT_PizzaDough, IT_WhipCream}, true},
        {"pizza, two doughs", cookedPizza, {IT_PizzaDough, IT_PizzaDough}, false},
        {"soup with toppings", soup, {IT_TomatoSoup, IT_DinnerCheese, IT_GreenOnions}, true},
        {"soup, two soups", soup, {IT_TomatoSoup, IT_ChickenSoup}, false},
        {"soup, cheese twice", soup, {IT_PotatoSoup, IT_DinnerCheese, IT_DinnerCheese}, false},
        {"cereal, oatmeal with fruit", cereal, {IT_OatmealMilkBowl, IT_Blueberries}, true},
        {"cereal, two bowls", cereal, {IT_OatmealMilkBowl, IT_OatmealBowl}, false},
        {"cereal, two fruits", cereal, {IT_OatmealBowl, IT_Apples, IT_Strawberries}, false},
        {"toaster, two slices", toaster, {IT_Bread, IT_Bread}, true},
        {"toaster, three slices", toaster, {IT_Bread, IT_Bread, IT_WaffleRaw}, false},
        {"mug with cream", mug, {IT_HotChocolate, IT_WhipCream}, true},
        {"mug, two creams", mug, {IT_HotChocolate, IT_WhipCream, IT_WhipCream}, false},
        {"clown plate, four rolls",
         clown,
         {IT_PlateEntreeSmall, IT_SplitTopRoll, IT_Cornbread, IT_Kaiserroll, IT_Phouseroll},
         true},
        {"clown plate, five rolls",
         clown,
         {IT_SplitTopRoll, IT_SplitTopRoll, IT_Cornbread, IT_Kaiserroll, IT_Phouseroll},
         false},
        {"clown plate, onions alone", clown, {IT_PlateEntreeSmall, IT_Onions}, true},
        {"clown plate, onions with a roll", clown, {IT_PlateEntreeSmall, IT_Onions, IT_Cornbread}, false},
        {"clown plate, two plates", clown, {IT_PlateEntreeSmall, IT_PlateEntreeSmall}, false},
        {"dinner, chicken with peas", dinner, {IT_PlateEntreeSmall, IT_ChickenGrilled, IT_PeasBoiled}, true},
        {"dinner, raw vegetables alone", dinner, {IT_CarrotsRaw, IT_PeasRaw}, true},
        {"dinner, raw vegetables on a plate", dinner, {IT_PlateEntreeSmall, IT_CarrotsRaw}, false},
        {"dinner, two breads", dinner, {IT_Cornbread, IT_Kaiserroll}, false},
        {"dinner, pasta with sauce", dinner, {IT_PlateEntreeSmall, IT_PastaBoiled, IT_TomatoSauce, IT_Cornbread}, true},
        {"dinner, pasta with sauce and cheese", dinner, {IT_PastaBoiled, IT_TomatoSauce, IT_DinnerCheese}, false},
        {"dinner, pasta with a steak", dinner, {IT_PastaBoiled, IT_SteakGrilled}, false},
        {"dinner, two mains", dinner, {IT_Lasagna, IT_Meatloaf}, false},
        {"dinner, two sides", dinner, {IT_CornCob, IT_Parsley}, false},
        {"dinner, two chickens", dinner, {IT_ChickenGrilled, IT_ChickenGrilled}, true},
        {"dinner, three chickens", dinner, {IT_ChickenGrilled, IT_ChickenGrilled, IT_ChickenGrilled}, false},
        {"dinner, four strips", dinner, {IT_ChickenStrip, IT_ChickenStrip, IT_ChickenStrip, IT_ChickenStrip}, false},
        {"dinner, five shrimp", dinner, {IT_Shrimp, IT_Shrimp, IT_Shrimp, IT_Shrimp, IT_Shrimp}, true},
        {"dinner, gravy on ham", dinner, {IT_HamGrilled, IT_Gravy}, true},
        {"dinner, gravy on salmon", dinner, {IT_SalmonGrilled, IT_Gravy}, false},
        {"dinner, two gravies one meat", dinner, {IT_HamGrilled, IT_Gravy, IT_Gravy}, false},
        {"dinner, cream needs a meat", dinner, {IT_Lasagna, IT_WhipCream}, false},
        {"dinner, cream on steak", dinner, {IT_SteakGrilled, IT_WhipCream}, true},
        {"dinner, two corn cobs", dinner, {IT_CornCob, IT_CornCob}, false},
        {"group, never a dish", group, {IT_BottomBun}, false},
    };
    // Every case runs even after a failure, and the label names the one that failed.
    for (const ValidityCase& c : cases)
        EXPECT_EQ(ValidWith(c.make, c.parts), c.valid) << c.what;
}

TEST_F(DishRulesTest, GenerationRelaxesGravyAndCapsBreakfastSides)
{
    Factory dinner = Of(&Make<DinnerItem>);
    // Gravy needs a meat or mashed potato of its own. Lasagna does not count, and a lone gravy
    // fails both outside and inside generation.
    EXPECT_FALSE(ValidWith(dinner, {IT_Lasagna, IT_Gravy}));
    EXPECT_FALSE(ValidWith(dinner, {IT_Lasagna, IT_Gravy}, -1, true)); // still more gravies than meats
    EXPECT_FALSE(ValidWith(dinner, {IT_Gravy}));
    // Generation lifts only the "at least one meat" part; a gravy still needs
    // a meat or mashed potato of its own.
    EXPECT_FALSE(ValidWith(dinner, {IT_Gravy}, -1, true));
    EXPECT_TRUE(ValidWith(dinner, {IT_PotatoMashed, IT_Gravy}));
    Factory breakfast = Of(&Make<BreakfastItem>);
    // Four sides: three eggs and bacon.
    std::vector<ItemType> eggs = {IT_EggFried, IT_EggFried, IT_EggFried, IT_Bacon};
    EXPECT_TRUE(ValidWith(breakfast, eggs, -1)); // no cap outside generation
    EXPECT_FALSE(ValidWith(breakfast, eggs, 0)); // four sides, cap 0 / 15 + 3
    // Three sides fit the cap of 0 / 15 + 3 = 3 at level 0.
    EXPECT_TRUE(ValidWith(breakfast, {IT_EggFried, IT_EggFried, IT_Bacon}, 0));
    // Level 14 still gives 14 / 15 + 3 = 3 by integer division, so four sides fail. Level 15 gives
    // 4, so they pass.
    EXPECT_FALSE(ValidWith(breakfast, {IT_EggFried, IT_EggFried, IT_EggFried, IT_SausageLink}, 14));
    EXPECT_TRUE(ValidWith(breakfast, {IT_EggFried, IT_EggFried, IT_EggFried, IT_SausageLink}, 15));
}

TEST_F(DishRulesTest, ValidatedAddOfARefusedPartChangesNothing)
{
    SmartPtr<SandwichItem> s = CreateSandwich("b");
    int total = s->mCounter.mTotal;
    size_t parts = s->mItems.size();
    SmartPtr<Item> bun = new Item(IT_BottomBun);
    // The validated add refuses the bun and leaves both the counter total and the child list
    // unchanged.
    EXPECT_FALSE(s->AddItem(bun.get(), true));
    EXPECT_EQ(s->mCounter.mTotal, total);
    EXPECT_EQ(s->mItems.size(), parts);
    SmartPtr<Item> olive = new Item(IT_Olives);
    // Olives are not a sandwich part, so the validated add refuses them.
    EXPECT_FALSE(s->AddItem(olive.get(), true));
    EXPECT_TRUE(s->AddItem(olive.get(), false)); // unchecked adds take even uncounted parts
    // The unchecked add places the olive as a child.
    EXPECT_EQ(s->mItems.size(), parts + 1);
    EXPECT_EQ(s->mCounter.mTotal, total);
}

TEST_F(DishRulesTest, SandwichLayersStackRepeatsAboveEachOther)
{
    // Layers and heights are fixed here so the sorted order and the stacked positions below are
    // predictable.
    Info(IT_BottomBun).mLayer = 0;
    Info(IT_BeefPatty).mLayer = 2;
    Info(IT_Cheese).mLayer = 3;
    Info(IT_TopBun).mLayer = 100;
    Info(IT_Ketchup).mLayer = 200;
    for (ItemType t : {IT_BottomBun, IT_BeefPatty, IT_Cheese, IT_TopBun})
        Info(t).mHeight = 4;
    Info(IT_CheeseMelt).mHeight = 2;
    Info(IT_BeefPatty).mAdjustX = 1;
    SmartPtr<SandwichItem> s = new SandwichItem();
    // Adds inside a batch are sorted and arranged once, at EndAddMultiple.
    s->BeginAddMultiple();
    // The parts are added out of order, top bun first and bottom bun last, with a ketchup among
    // them.
    for (ItemType t : {IT_TopBun, IT_Cheese, IT_BeefPatty, IT_Ketchup, IT_BeefPatty, IT_BottomBun})
        s->AddIngredient(t, false);
    s->EndAddMultiple(false);
    std::vector<ItemType> order;
    std::vector<int> layers;
    for (auto& child : s->mItems) {
        order.push_back(child->mType);
        layers.push_back(child->mInternalLayer);
    }
    // Sorting by layer gives bottom bun, patty, cheese, second patty, top bun, ketchup. The second
    // patty's layer 22 places it above the cheese's 3 instead of sharing the first patty's 2.
    EXPECT_EQ(order,
              (std::vector<ItemType>{IT_BottomBun, IT_BeefPatty, IT_Cheese, IT_BeefPatty, IT_TopBun, IT_Ketchup}));
    EXPECT_EQ(layers, (std::vector<int>{0, 2, 3, 22, 100, 200}));
    // Cheese on a patty melts; heights stack upward from 0.
    EXPECT_EQ(s->mItems[2]->mDisplayType, IT_CheeseMelt);
    // Heights stack upward: bottom bun at 0, patty at -4 (shifted right by its adjust x of 1),
    // melted cheese at -8, second patty at -10 because melted cheese is 2 high, top bun at -14.
    EXPECT_EQ(s->mItems[0]->mPos.y, 0);
    EXPECT_EQ(s->mItems[1]->mPos.x, 1);
    EXPECT_EQ(s->mItems[1]->mPos.y, -4);
    EXPECT_EQ(s->mItems[2]->mPos.y, -8);
    EXPECT_EQ(s->mItems[3]->mPos.y, -10);
    EXPECT_EQ(s->mItems[4]->mPos.y, -14);
}

TEST_F(DishRulesTest, BaconOnBaconSitsLower)
{
    Info(IT_Bacon).mHeight = 3;
    SmartPtr<SandwichItem> s = new SandwichItem();
    s->BeginAddMultiple();
    s->AddIngredient(IT_Bacon, false);
    s->AddIngredient(IT_Bacon, false);
    s->EndAddMultiple(false);
    // With bacon 3 high, the second bacon's y is -3 - 5 = -8, five past plain stacking.
    EXPECT_EQ(s->mItems[1]->mPos.y, -3 - 5);
}

TEST_F(DishRulesTest, CondimentsRowUpAroundTheIconPoint)
{
    SmartPtr<FryItem> fries = new FryItem();
    fries->BeginAddMultiple();
    for (ItemType t : {IT_SmallFries, IT_Ketchup, IT_Mustard, IT_Ranch})
        fries->AddIngredient(t, false);
    fries->EndAddMultiple(false);
    // Icon point (0, -20): row at y -28, x from 0 - 45 / 2 + 30 leftwards by 15,
    // the second of three 4 higher.
    std::vector<std::pair<float, float>> at;
    // Only the three condiments are collected. The fries are skipped.
    for (auto& child : fries->mItems)
        if (child->mType != IT_SmallFries)
            at.push_back({child->mPos.x, child->mPos.y});
    ASSERT_EQ(at.size(), 3u);
    std::sort(at.begin(), at.end());
    // Integer 45 / 2 is 22, so the first slot is 0 - 22 + 30 = 8, then 8 - 15 = -7 and -7 - 15 =
    // -22. The middle one, at -7, is raised from -28 to -32.
    EXPECT_EQ(at[0], std::make_pair(-22.0f, -28.0f));
    EXPECT_EQ(at[1], std::make_pair(-7.0f, -32.0f));
    EXPECT_EQ(at[2], std::make_pair(8.0f, -28.0f));
}

TEST_F(DishRulesTest, PizzaLooksFollowCooking)
{
    // A raw pizza with dough, sauce, cheese and olives: four counted parts.
    SmartPtr<ComplexItem> pizza = PizzaItem::CreatePizza(IT_Olives, false);
    auto look = [&](ItemType t) {
        for (auto& child : pizza->mItems)
            if (child->mType == t)
                return child->mDisplayType;
        // IT_Unnamed91 is returned as the marker for "no child of this type".
        return IT_Unnamed91;
    };
    EXPECT_EQ(look(IT_PizzaDough), IT_PizzaDough);
    EXPECT_EQ(look(IT_TomatoSauce), IT_PizzaTomatoSauce);
    EXPECT_EQ(look(IT_DinnerCheese), IT_PizzaCheese);
    EXPECT_EQ(look(IT_Olives), IT_PizzaOlivesUC);
    PizzaItem* p = static_cast<PizzaItem*>(pizza.get());
    EXPECT_TRUE(p->IsCookable());
    // Cooking sets mCooked. The dough takes the cooked-pizza look, sauce and cheese are hidden as
    // IT_None, the olives take their cooked look, and the count stays at 4.
    p->Cook();
    EXPECT_TRUE(p->mCooked);
    EXPECT_EQ(look(IT_PizzaDough), IT_CheesePizza);
    EXPECT_EQ(look(IT_TomatoSauce), IT_None);
    EXPECT_EQ(look(IT_DinnerCheese), IT_None);
    EXPECT_EQ(look(IT_Olives), IT_PizzaOlivesC);
    EXPECT_EQ(pizza->mCounter.mTotal, 4);

    SmartPtr<PizzaItem> sauceOnly = new PizzaItem(false);
    // Sauce without dough keeps its own look. Cheese on dough without sauce also keeps its plain
    // look, and that pizza cannot be cooked.
    sauceOnly->AddIngredient(IT_TomatoSauce, false);
    EXPECT_EQ(sauceOnly->mItems[0]->mDisplayType, IT_TomatoSauce);
    SmartPtr<PizzaItem> doughCheese = new PizzaItem(false);
    doughCheese->AddIngredient(IT_PizzaDough, false);
    doughCheese->AddIngredient(IT_DinnerCheese, false);
    EXPECT_EQ(doughCheese->GetItemByTypeReverse(IT_DinnerCheese)->mDisplayType, IT_DinnerCheese);
    EXPECT_FALSE(doughCheese->IsCookable());
}

TEST_F(DishRulesTest, CookedAndRawPizzasDiffer)
{
    SmartPtr<ComplexItem> raw = PizzaItem::CreatePizza(IT_Pepperoni, false);
    SmartPtr<ComplexItem> cooked = PizzaItem::CreatePizza(IT_Pepperoni, true);
    SmartPtr<ComplexItem> cooked2 = PizzaItem::CreatePizza(IT_Pepperoni, true);
    // Equality tells cooked from raw in both directions, and Duplicate carries the cooked flag, so
    // the copy equals the original.
    EXPECT_FALSE(cooked->IsEqual(raw.get()));
    EXPECT_FALSE(raw->IsEqual(cooked.get()));
    EXPECT_TRUE(cooked->IsEqual(cooked2.get()));
    SmartPtr<Item> copy = cooked->Duplicate();
    EXPECT_TRUE(static_cast<PizzaItem*>(copy.get())->mCooked);
    EXPECT_TRUE(cooked->IsEqual(copy.get()));
    // A pizza built for a level comes out cooked.
    SmartPtr<Item> level = gItemCombiner.ConstructForLevel(IT_Pizza);
    EXPECT_TRUE(static_cast<PizzaItem*>(level.get())->mCooked);
}

TEST_F(DishRulesTest, BoilingTurnsRawVegetablesBoiled)
{
    SmartPtr<DinnerItem> d = new DinnerItem();
    d->AddIngredient(IT_CarrotsRaw, false);
    d->AddIngredient(IT_PeasRaw, false);
    EXPECT_TRUE(d->IsPrep());
    // Converting to prep items must succeed before boiling.
    EXPECT_TRUE(d->ConvertCheckItemsToPrepItems(true));
    // Boiling swaps each raw vegetable for its boiled type in place. The counts move over, the
    // dish keeps its two children, and it is no longer prep.
    d->Boil();
    EXPECT_EQ(d->GetCount(IT_CarrotsBoiled), 1);
    EXPECT_EQ(d->GetCount(IT_PeasBoiled), 1);
    EXPECT_EQ(d->GetCount(IT_CarrotsRaw), 0);
    EXPECT_FALSE(d->IsPrep());
    EXPECT_EQ(d->mItems.size(), 2u);
}

TEST_F(DishRulesTest, MilkTurnsTheOatmealBowl)
{
    SmartPtr<CerealItem> c = new CerealItem();
    // Milk is refused while there is no oatmeal bowl. With the flag true, a present bowl is only
    // checked and left unchanged. With false, the bowl is replaced by the milk bowl, which shows
    // its own look.
    EXPECT_FALSE(c->AddMilk(true));
    c->AddIngredient(IT_OatmealBowl, false);
    c->AddIngredient(IT_Apples, false);
    EXPECT_TRUE(c->AddMilk(true));
    EXPECT_EQ(c->GetCount(IT_OatmealBowl), 1);
    EXPECT_TRUE(c->AddMilk(false));
    EXPECT_EQ(c->GetCount(IT_OatmealBowl), 0);
    EXPECT_EQ(c->GetCount(IT_OatmealMilkBowl), 1);
    EXPECT_EQ(c->GetItemByTypeReverse(IT_OatmealMilkBowl)->mDisplayType, IT_OatmealMilkBowl);
    // The milk-converted dish equals a freshly ordered oatmeal with apples.
    SmartPtr<ComplexItem> ordered = CerealItem::CreateOatmeal(IT_Apples);
    EXPECT_TRUE(ordered->IsEqual(c.get()));
}

TEST_F(DishRulesTest, DinnerAddsAGravyForEachMeat)
{
    SmartPtr<DinnerItem> d = new DinnerItem();
    // Chicken and ham are two mains, which is invalid even with a gravy.
    d->mCounter.IncCount(IT_ChickenGrilled);
    d->mCounter.IncCount(IT_HamGrilled);
    d->mCounter.IncCount(IT_Gravy);
    EXPECT_FALSE(d->IsItemValid()); // two mains
    SmartPtr<DinnerItem> e = new DinnerItem();
    e->BeginAddMultiple();
    // Two chickens with one gravy: the finished batch holds two gravies, one for each meat, both
    // counted and placed as children.
    for (ItemType t : {IT_ChickenGrilled, IT_ChickenGrilled, IT_Gravy})
        e->AddIngredient(t, false);
    e->EndAddMultiple(false);
    EXPECT_EQ(e->GetCount(IT_Gravy), 2);
    int gravies = 0;
    for (auto& child : e->mItems)
        gravies += child->mType == IT_Gravy ? 1 : 0;
    EXPECT_EQ(gravies, 2);
    // Each gravy shows on the meat before it.
    int shown = 0;
    // A gravy right after a chicken shows the chicken gravy look, and at least one such pair must
    // exist.
    for (size_t i = 1; i < e->mItems.size(); ++i) {
        if (e->mItems[i]->mType == IT_Gravy && e->mItems[i - 1]->mType == IT_ChickenGrilled) {
            EXPECT_EQ(e->mItems[i]->mDisplayType, IT_Gravy_Chicken);
            ++shown;
        }
    }
    EXPECT_GE(shown, 1);
}

TEST_F(DishRulesTest, DinnerStripsFanOut)
{
    // Strip positions are truncated to int before comparing. Two strips sit at (-3,-2) and (4,2);
    // three sit at (-7,-4), (0,0) and (7,4).
    for (int n : {2, 3}) {
        SmartPtr<DinnerItem> d = new DinnerItem();
        d->BeginAddMultiple();
        for (int i = 0; i < n; ++i)
            d->AddIngredient(IT_ChickenStrip, false);
        d->EndAddMultiple(false);
        std::vector<std::pair<int, int>> at;
        for (auto& child : d->mItems)
            at.push_back({static_cast<int>(child->mPos.x), static_cast<int>(child->mPos.y)});
        if (n == 2)
            EXPECT_EQ(at, (std::vector<std::pair<int, int>>{{-3, -2}, {4, 2}}));
        else
            EXPECT_EQ(at, (std::vector<std::pair<int, int>>{{-7, -4}, {0, 0}, {7, 4}}));
    }
}

TEST_F(DishRulesTest, DinnerThatIsNoComboStacksFromZero)
{
    // The small plate takes the big plate's look, so the big plate's height of 5 lifts the steak
    // to y -5.
    Info(IT_PlateEntreeBig).mHeight = 5;
    Info(IT_SteakGrilled).mHeight = 7;
    Info(IT_SteakGrilled).mAdjustX = 30; // ignored when not a combo
    SmartPtr<DinnerItem> d = new DinnerItem();
    d->BeginAddMultiple();
    d->AddIngredient(IT_SteakGrilled, false);
    d->AddIngredient(IT_PlateEntreeSmall, false);
    d->EndAddMultiple(false);
    // Sorting puts the plate first, at the origin.
    EXPECT_FALSE(d->mIsCombo);
    EXPECT_EQ(d->mItems[0]->mType, IT_PlateEntreeSmall);
    EXPECT_EQ(d->mItems[0]->mDisplayType, IT_PlateEntreeBig);
    EXPECT_EQ(d->mItems[0]->mPos.x, 0);
    EXPECT_EQ(d->mItems[0]->mPos.y, 0);
    EXPECT_EQ(d->mItems[1]->mPos.x, 0);
    EXPECT_EQ(d->mItems[1]->mPos.y, -5);
}

TEST_F(DishRulesTest, DinnerComboPlacesPartsOnTheirGroupPoints)
{
    // With the big plate's origin at (40,30), each part lands at its group point minus that
    // origin. For example, the cornbread lands at (18 - 40, 28 - 30) = (-22, -2), and the plate
    // stays at (0,0).
    Info(IT_PlateEntreeBig).mOX = 40;
    Info(IT_PlateEntreeBig).mOY = 30;
    SmartPtr<DinnerItem> d = new DinnerItem();
    d->BeginAddMultiple();
    for (ItemType t : {IT_PlateEntreeSmall, IT_Cornbread, IT_SteakGrilled, IT_CornCob})
        d->AddIngredient(t, false);
    d->EndAddMultiple(false);
    EXPECT_TRUE(d->mIsCombo);
    // This plate, bread, meat and side arrangement is a combo that classifies as 2.
    EXPECT_EQ(d->Classify(), 2);
    auto at = [&](ItemType t) {
        Item* child = d->GetItemByTypeReverse(t);
        return std::make_pair(static_cast<int>(child->mPos.x), static_cast<int>(child->mPos.y));
    };
    EXPECT_EQ(at(IT_Cornbread), std::make_pair(18 - 40, 28 - 30));
    EXPECT_EQ(at(IT_SteakGrilled), std::make_pair(59 - 40, 25 - 30));
    EXPECT_EQ(at(IT_CornCob), std::make_pair(41 - 40, 12 - 30));
    EXPECT_EQ(at(IT_PlateEntreeSmall), std::make_pair(0, 0));
}

TEST_F(DishRulesTest, BreakfastCountsItsSideGroups)
{
    // The side display types get Breakfast sub-points with layers 5, 6 and 7. The pancake's has
    // layer 30.
    ItemType sides[] = {IT_EggFried_Plate, IT_Bacon_Plate, IT_Hashbrown};
    int layer = 5;
    for (ItemType t : sides) {
        ItemSubInfo sub;
        sub.mId = "Breakfast";
        sub.mLayer = layer++;
        Info(t).mSubInfos.push_back(sub);
    }
    ItemSubInfo main;
    main.mId = "Breakfast";
    main.mLayer = 30;
    Info(IT_Pancake).mSubInfos.push_back(main);
    SmartPtr<BreakfastItem> one = new BreakfastItem();
    one->BeginAddMultiple();
    // Two eggs on a plate make one side set. An egg and bacon make two, with the egg shown in its
    // plate look.
    for (ItemType t : {IT_EggFried, IT_EggFried, IT_PlateEntreeSmall})
        one->AddIngredient(t, false);
    one->EndAddMultiple(false);
    EXPECT_EQ(one->mSideSets, 1);
    SmartPtr<BreakfastItem> two = new BreakfastItem();
    two->BeginAddMultiple();
    for (ItemType t : {IT_EggFried, IT_Bacon})
        two->AddIngredient(t, false);
    two->EndAddMultiple(false);
    EXPECT_EQ(two->mSideSets, 2);
    EXPECT_EQ(two->mItems[0]->mDisplayType, IT_EggFried_Plate);
    SmartPtr<BreakfastItem> pancakes = new BreakfastItem();
    pancakes->BeginAddMultiple();
    for (ItemType t : {IT_Pancake, IT_Syrup})
        pancakes->AddIngredient(t, false);
    pancakes->EndAddMultiple(false);
    // Syrup on pancakes takes the pancake syrup look, and the pancake's layer comes out as 19.
    EXPECT_EQ(pancakes->GetItemByTypeReverse(IT_Syrup)->mDisplayType, IT_Syrup_Pancake);
    EXPECT_EQ(pancakes->GetItemByTypeReverse(IT_Pancake)->mInternalLayer, 19);
}

TEST_F(DishRulesTest, SundaeToppingsFollowTheCupSize)
{
    SmartPtr<SundaeItem> small = new SundaeItem();
    small->BeginAddMultiple();
    for (ItemType t : {IT_SmallChocolateSundae, IT_HotFudge, IT_Sprinkles})
        small->AddIngredient(t, false);
    small->EndAddMultiple(false);
    // A small chocolate cup gives small fudge and, on fudge, small fudge sprinkles. A large cup
    // gives large sprinkles, and with no cup at all the large look is used.
    EXPECT_EQ(small->GetItemByTypeReverse(IT_HotFudge)->mDisplayType, IT_HotFudge_SM);
    EXPECT_EQ(small->GetItemByTypeReverse(IT_Sprinkles)->mDisplayType, IT_Sprinkles_Fudge_SM);
    SmartPtr<SundaeItem> large = new SundaeItem();
    large->BeginAddMultiple();
    for (ItemType t : {IT_LargeVanillaSundae, IT_Sprinkles})
        large->AddIngredient(t, false);
    large->EndAddMultiple(false);
    EXPECT_EQ(large->GetItemByTypeReverse(IT_Sprinkles)->mDisplayType, IT_Sprinkles_LG);
    SmartPtr<SundaeItem> empty = new SundaeItem();
    empty->AddIngredient(IT_Sprinkles, false);
    EXPECT_EQ(empty->mItems[0]->mDisplayType, IT_Sprinkles_LG);
}

TEST_F(DishRulesTest, MugCreamStacksWithoutAnAbsolutePosition)
{
    // The cream takes the mug look and stacks on the chocolate's height of 12 while that look has
    // no absolute position.
    Info(IT_HotChocolate).mHeight = 12;
    SmartPtr<MugItem> mug = new MugItem();
    mug->AddIngredient(IT_HotChocolate, false);
    mug->AddIngredient(IT_WhipCream, false);
    Item* cream = mug->GetItemByTypeReverse(IT_WhipCream);
    EXPECT_EQ(cream->mDisplayType, IT_WhipCream_Mug);
    EXPECT_EQ(cream->mPos.y, -12);
    // Once an absolute position is set, rearranging puts the cream exactly there.
    Info(IT_WhipCream_Mug).mAbsX = 3;
    Info(IT_WhipCream_Mug).mAbsY = -2;
    mug->ArrangeItems();
    EXPECT_EQ(cream->mPos.x, 3);
    EXPECT_EQ(cream->mPos.y, -2);
}

TEST_F(DishRulesTest, ToasterSwapsTwoSlicesAndFansThem)
{
    Info(IT_Bread).mIdX = 6;
    Info(IT_Bread).mHeight = 2;
    SmartPtr<ToasterItem> t = new ToasterItem();
    SmartPtr<Item> first = new Item(IT_Bread);
    SmartPtr<Item> second = new Item(IT_WaffleRaw);
    // Validated adds: the second item goes in front of the first. The bread then sits at x 6, its
    // mIdX, and y 0.
    t->AddItem(first.get(), true);
    t->AddItem(second.get(), true);
    EXPECT_EQ(t->mItems[0].get(), second.get());
    EXPECT_EQ(t->mItems[1].get(), first.get());
    EXPECT_EQ(first->mPos.x, 6);
    EXPECT_EQ(first->mPos.y, 0);
    SmartPtr<Item> third = new Item(IT_Bread);
    // A third slice is refused.
    EXPECT_FALSE(t->AddItem(third.get(), true));
}

TEST_F(DishRulesTest, SnackGetsItsTrayFrontAndDip)
{
    // This snack order gives three nuggets and adds one tray front part.
    SmartPtr<SnackItem> snack = CreateSnack("n");
    EXPECT_EQ(snack->GetCount(IT_ChickenNugget), 3);
    EXPECT_EQ(snack->GetCount(IT_SnackTrayFront), 1);
    SmartPtr<Item> ketchup = new Item(IT_Ketchup);
    // Adding ketchup adds the snack dip part, and the nuggets show the snack nugget look.
    EXPECT_TRUE(snack->AddItem(ketchup.get(), true));
    EXPECT_EQ(snack->GetCount(IT_SnackDipKetchup), 1);
    EXPECT_EQ(snack->GetItemByTypeReverse(IT_ChickenNugget)->mDisplayType, IT_SnackNugget);
}

TEST_F(DishRulesTest, EqualityByKindAndCounts)
{
    SmartPtr<SandwichItem> ordered = CreateSandwich("bct");
    SmartPtr<SandwichItem> served = new SandwichItem();
    for (ItemType t : {IT_BottomBun, IT_Tomato, IT_Cheese, IT_BeefPatty, IT_TopBun})
        served->AddIngredient(t, false);
    // The same parts, added one by one in another order, make an equal sandwich. An extra ketchup
    // breaks the equality.
    EXPECT_TRUE(ordered->IsEqual(served.get()));
    served->AddIngredient(IT_Ketchup, false);
    EXPECT_FALSE(ordered->IsEqual(served.get()));

    SmartPtr<Item> plainPatty = new Item(IT_BeefPatty);
    SmartPtr<SandwichItem> onePart = new SandwichItem();
    onePart->AddIngredient(IT_BeefPatty, false);
    // Equality is one-sided: a one-part dish equals that plain item, but the plain item does not
    // equal the dish.
    EXPECT_TRUE(onePart->IsEqual(plainPatty.get()));
    EXPECT_FALSE(plainPatty->IsEqual(onePart.get()));
    // A dish of several parts is not its first part alone.
    ASSERT_GT(ordered->mItems.size(), 1u);
    SmartPtr<Item> firstPart = new Item(ordered->mItems.front()->mType);
    EXPECT_FALSE(ordered->IsEqual(firstPart.get()));

    SmartPtr<SaladItem> salad = new SaladItem();
    salad->AddIngredient(IT_Tomato, false);
    SmartPtr<SandwichItem> tomatoSandwich = new SandwichItem();
    tomatoSandwich->AddIngredient(IT_Tomato, false);
    // The same single part in two different dish kinds is not equal.
    EXPECT_FALSE(salad->IsEqual(tomatoSandwich.get()));
}

TEST_F(DishRulesTest, BatchesFinishOnceAtTheOuterEnd)
{
    Info(IT_TopBun).mLayer = 100;
    SmartPtr<SandwichItem> s = new SandwichItem();
    // With nested batches, only the outermost EndAddMultiple sorts.
    s->BeginAddMultiple();
    s->BeginAddMultiple();
    s->AddIngredient(IT_TopBun, false);
    s->AddIngredient(IT_BottomBun, false);
    s->EndAddMultiple(false);
    EXPECT_EQ(s->mItems[0]->mType, IT_TopBun); // not sorted yet
    s->EndAddMultiple(false);
    EXPECT_EQ(s->mItems[0]->mType, IT_BottomBun);
    s->BeginAddMultiple();
    s->BeginAddMultiple();
    s->AddIngredient(IT_Tomato, false);
    // EndAddMultiple(true) closes the whole nesting at once: depth drops to 0 and no finish is
    // pending.
    s->EndAddMultiple(true);
    EXPECT_EQ(s->mBatchDepth, 0);
    EXPECT_FALSE(s->mPendingFinish);
    s->EndAddMultiple(false); // at depth 0 nothing happens
    EXPECT_EQ(s->mBatchDepth, 0);
}

TEST_F(DishRulesTest, AddingADishPoursItsChildren)
{
    SmartPtr<SandwichItem> a = CreateSandwich("b");
    SmartPtr<SandwichItem> b = new SandwichItem();
    b->AddIngredient(IT_Cheese, false);
    // Adding a whole dish moves its children in as plain parts. The cheese plus three parts from
    // the other dish give 4, each flagged as inside a dish.
    EXPECT_TRUE(b->AddItem(a.get(), true));
    EXPECT_EQ(b->mItems.size(), 4u);
    EXPECT_EQ(b->mCounter.mTotal, 4);
    for (auto& child : b->mItems) {
        EXPECT_FALSE(child->IsComplex());
        EXPECT_TRUE(child->mInComplex);
    }
}

TEST_F(DishRulesTest, EqualLayersKeepTheirOrder)
{
    SmartPtr<GroupItem> g = new GroupItem();
    std::vector<Item*> added;
    // Twelve tomatoes share one layer, so SortItems must keep their insertion order.
    for (int i = 0; i < 12; ++i) {
        SmartPtr<Item> item = new Item(IT_Tomato);
        g->AddItem(item.get());
        added.push_back(item.get());
    }
    g->SortItems();
    for (size_t i = 0; i < added.size(); ++i)
        EXPECT_EQ(g->mItems[i].get(), added[i]);
}

TEST_F(DishRulesTest, MissingIngredientFlash)
{
    SmartPtr<SandwichItem> ordered = CreateSandwich("bc");
    SmartPtr<SandwichItem> held = CreateSandwich("b");
    // The ordered dish flashes cheese, the part the held dish lacks, with mFlashTime 100. When the
    // held dish has an extra part, the tomato, it flashes on that held dish instead.
    EXPECT_TRUE(ordered->FlashMissingIngredient(ordered.get(), held.get()));
    EXPECT_EQ(ordered->mFlashType, IT_Cheese);
    EXPECT_EQ(ordered->mFlashTime, 100);
    SmartPtr<SandwichItem> extra = CreateSandwich("bct");
    EXPECT_TRUE(ordered->FlashMissingIngredient(ordered.get(), extra.get()));
    EXPECT_EQ(extra->mFlashType, IT_Tomato);
    SmartPtr<Item> plain = new Item(IT_Cheese);
    SmartPtr<Item> plain2 = new Item(IT_Tomato);
    // Plain items have no parts to compare, so nothing flashes.
    EXPECT_FALSE(ordered->FlashMissingIngredient(plain.get(), plain2.get()));
}

TEST_F(DishRulesTest, ClownPlateFillsItsSlotsInTurn)
{
    // Builds a plate with the given rolls and returns the roll positions in child order. The plate
    // itself takes the big plate look.
    auto positions = [](std::initializer_list<ItemType> rolls) {
        SmartPtr<ClownPlate> plate = new ClownPlate();
        plate->BeginAddMultiple();
        plate->AddIngredient(IT_PlateEntreeSmall, false);
        for (ItemType t : rolls)
            plate->AddIngredient(t, false);
        plate->EndAddMultiple(false);
        std::vector<std::pair<int, int>> at;
        for (auto& child : plate->mItems)
            if (child->mType != IT_PlateEntreeSmall)
                at.push_back({static_cast<int>(child->mPos.x), static_cast<int>(child->mPos.y)});
        EXPECT_EQ(plate->GetItemByTypeReverse(IT_PlateEntreeSmall)->mDisplayType, IT_PlateEntreeBig);
        return at;
    };
    // Slots fill in turn: one roll sits at (0,-10); two sit at (20,0) and (-20,0); four take
    // (0,-10), (20,0), (-20,0) and (0,12).
    EXPECT_EQ(positions({IT_Cornbread}), (std::vector<std::pair<int, int>>{{0, -10}}));
    EXPECT_EQ(positions({IT_Cornbread, IT_Kaiserroll}), (std::vector<std::pair<int, int>>{{20, 0}, {-20, 0}}));
    EXPECT_EQ(positions({IT_Cornbread, IT_Kaiserroll, IT_Phouseroll, IT_SplitTopRoll}),
              (std::vector<std::pair<int, int>>{{0, -10}, {20, 0}, {-20, 0}, {0, 12}}));
    // A ClownPlate sub-point with an absolute position pins that roll at (5,6), and the next roll
    // goes to (20,0).
    ItemSubInfo fixed;
    fixed.mId = "ClownPlate";
    fixed.mAbsX = 5;
    fixed.mAbsY = 6;
    Info(IT_Phouseroll).mSubInfos.push_back(fixed);
    EXPECT_EQ(positions({IT_Phouseroll, IT_Cornbread}), (std::vector<std::pair<int, int>>{{5, 6}, {20, 0}}));
}

TEST_F(DishRulesTest, SaladPartsSitOnTheBowlByTheirOwnPositions)
{
    // Bowl origin (28,28), tomato origin (4,3) and absolute position (10,-5) give x -28 + 4 + 10 =
    // -14 and y -28 + 3 - 5 = -30.
    Info(IT_Bowl).mOX = 28;
    Info(IT_Bowl).mOY = 28;
    Info(IT_SaladTomato).mOX = 4;
    Info(IT_SaladTomato).mOY = 3;
    Info(IT_SaladTomato).mAbsX = 10;
    Info(IT_SaladTomato).mAbsY = -5;
    SmartPtr<SaladItem> salad = CreateSalad("t");
    Item* tomato = salad->GetItemByTypeReverse(IT_Tomato);
    EXPECT_EQ(tomato->mDisplayType, IT_SaladTomato);
    EXPECT_EQ(tomato->mPos, PlixVector2(-28 + 4 + 10, -28 + 3 - 5));
    EXPECT_EQ(salad->GetItemByTypeReverse(IT_Bowl)->mPos, PlixVector2(0, 0));
    SmartPtr<SaladItem> bowlless = new SaladItem();
    bowlless->AddIngredient(IT_Tomato, false);
    // Without a bowl, x stays -14 but the y base is -8 instead of -28, giving -10.
    EXPECT_EQ(bowlless->mItems[0]->mPos, PlixVector2(-28 + 4 + 10, -8 + 3 - 5));
}

TEST_F(DishRulesTest, SnackPiecesRunAlongTheTrayInRows)
{
    // The tray origin of 36 is added back to each position so they compare in tray coordinates.
    // The layers put nuggets before celery.
    Info(IT_SnackTray).mOX = 36;
    Info(IT_SnackTray).mOY = 36;
    Info(IT_ChickenNugget).mLayer = 5;
    Info(IT_Celery).mLayer = 6;
    SmartPtr<SnackItem> snack = CreateSnack("ne");
    std::vector<std::pair<int, int>> at;
    for (auto& child : snack->mItems)
        if (child->mType == IT_ChickenNugget || child->mType == IT_Celery)
            at.push_back({static_cast<int>(child->mPos.x) + 36, static_cast<int>(child->mPos.y) + 36});
    // Nuggets step k by 2; the third ends the row at k 6; celery after a
    // nugget starts the next row.
    EXPECT_EQ(at, (std::vector<std::pair<int, int>>{{35, 18}, {29, 20}, {23, 22}, {50, 22}}));
}

TEST_F(DishRulesTest, BreakfastSandwichGetsItsTopHalf)
{
    SmartPtr<BreakfastSandwichItem> b = new BreakfastSandwichItem();
    b->BeginAddMultiple();
    for (ItemType t : {IT_EnglishMuffinRaw, IT_EggFried, IT_Cheese})
        b->AddIngredient(t, false);
    b->EndAddMultiple(false);
    // Finishing adds the muffin top once. Cheese melts, the egg takes its sandwich look and the
    // muffin takes its bottom look.
    EXPECT_EQ(b->GetCount(IT_EnglishMuffinTopRaw), 1);
    EXPECT_EQ(b->GetItemByTypeReverse(IT_Cheese)->mDisplayType, IT_CheeseMelt);
    EXPECT_EQ(b->GetItemByTypeReverse(IT_EggFried)->mDisplayType, IT_EggFried_Sandwich);
    EXPECT_EQ(b->GetItemByTypeReverse(IT_EnglishMuffinRaw)->mDisplayType, IT_EnglishMuffinBottomRaw);
    size_t parts = b->mItems.size();
    // A later sort must not add a second top.
    b->SortItems();
    EXPECT_EQ(b->mItems.size(), parts); // added once
}

TEST_F(DishRulesTest, DonutToppingsShowOnTheDonut)
{
    SmartPtr<BreakfastSideItem> side = new BreakfastSideItem();
    side->BeginAddMultiple();
    for (ItemType t : {IT_PlateEntreeSmall, IT_Donut, IT_Sugar, IT_Jam})
        side->AddIngredient(t, false);
    side->EndAddMultiple(false);
    // Sugar and jam on a donut fold into a single donut look and are hidden themselves.
    EXPECT_EQ(side->GetItemByTypeReverse(IT_Donut)->mDisplayType, IT_DonutSugarJam);
    EXPECT_EQ(side->GetItemByTypeReverse(IT_Sugar)->mDisplayType, IT_None);
    EXPECT_EQ(side->GetItemByTypeReverse(IT_Jam)->mDisplayType, IT_None);
    SmartPtr<BreakfastSideItem> toast = new BreakfastSideItem();
    toast->BeginAddMultiple();
    for (ItemType t : {IT_PlateEntreeSmall, IT_Jam})
        toast->AddIngredient(t, false);
    toast->EndAddMultiple(false);
    EXPECT_EQ(toast->GetItemByTypeReverse(IT_Jam)->mDisplayType, IT_Jam); // the only part besides the plate
    toast->AddIngredient(IT_Toast, false);
    // Once toast is added, the jam takes the toast look.
    EXPECT_EQ(toast->GetItemByTypeReverse(IT_Jam)->mDisplayType, IT_Jam_Toast);
    EXPECT_EQ(toast->mItems.front()->mType, IT_PlateEntreeSmall);
    EXPECT_EQ(toast->mItems.back()->mType, IT_Jam); // layer 4 above the toast's 1
}

} // namespace
