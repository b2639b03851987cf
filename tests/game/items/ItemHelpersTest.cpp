// Item-type reductions, category tests, ingredient tests and letter-code factories.
#include "ItemTestEnv.h"

#include "game/items/ItemHelpers.h"
#include "game/items/SaladItem.h"
#include "game/items/SandwichItem.h"
#include "game/items/SnackItem.h"

using namespace Plix;

namespace {

// Each test starts with the shared catalogue's geometry records cleared and their hot spots at the
// origin, so offsets set by another test cannot leak in.
class ItemHelpersTest : public ::testing::Test {
protected:
    void SetUp() override { PlixTest::ItemEnv::Get().ResetGeometry(); }
};

// Each row is checked as GetSimplerType(type, from) == simpler. The result can depend on the
// source: 106 reduces to 92 when it came from 98, but to 19 when it came from itself or from 112.
// Types with no simpler form, such as 153, 20, 0 and 200, come back unchanged.
TEST_F(ItemHelpersTest, SimplerTypeTable)
{
    // (type, from, simpler); from = type unless the row depends on it.
    const int rows[][3] = {
        {92, 92, 19},    {94, 94, 19},    {96, 96, 19},    {108, 108, 19},  {110, 110, 19},  {93, 93, 20},
        {95, 95, 20},    {97, 97, 20},    {109, 109, 20},  {111, 111, 20},  {98, 98, 106},   {112, 112, 106},
        {99, 99, 107},   {113, 113, 107}, {100, 100, 21},  {102, 102, 21},  {104, 104, 21},  {101, 101, 22},
        {103, 103, 22},  {105, 105, 22},  {106, 98, 92},   {106, 106, 19},  {106, 112, 19},  {107, 99, 93},
        {107, 107, 20},  {114, 114, 108}, {115, 115, 109}, {116, 116, 110}, {117, 117, 111}, {118, 118, 23},
        {120, 120, 23},  {122, 122, 23},  {119, 119, 24},  {121, 121, 24},  {123, 123, 24},  {124, 124, 57},
        {150, 150, 57},  {151, 151, 57},  {152, 152, 57},  {125, 125, 57},  {125, 128, 124}, {126, 126, 57},
        {126, 129, 124}, {127, 130, 124}, {128, 128, 125}, {129, 129, 126}, {130, 130, 127}, {131, 131, 37},
        {133, 133, 37},  {132, 132, 134}, {134, 132, 133}, {134, 134, 37},  {135, 135, 36},  {136, 136, 36},
        {137, 137, 38},  {138, 138, 41},  {139, 139, 55},  {140, 140, 65},  {141, 141, 66},  {142, 142, 67},
        {143, 143, 67},  {144, 144, 68},  {145, 145, 69},  {146, 146, 70},  {147, 147, 71},  {148, 148, 72},
        {149, 149, 73},  {91, 98, 91},    {153, 153, 153}, {20, 20, 20},    {0, 0, 0},       {200, 98, 200},
    };
    // The streamed message names the failing row, since a failure would otherwise show only the
    // two values.
    for (const auto& r : rows)
        EXPECT_EQ(GetSimplerType(static_cast<ItemType>(r[0]), static_cast<ItemType>(r[1])), r[2])
            << r[0] << " from " << r[1];
}

// The expected values agree with applying the table repeatedly while keeping the first type as the
// source: 98 → 106 → 92 → 19, 132 → 134 → 133 → 37, and 129 → 126 → 124 → 57.
TEST_F(ItemHelpersTest, SimplestType)
{
    EXPECT_EQ(GetSimplestType(static_cast<ItemType>(98)), 19);
    EXPECT_EQ(GetSimplestType(static_cast<ItemType>(99)), 20);
    EXPECT_EQ(GetSimplestType(static_cast<ItemType>(132)), 37);
    EXPECT_EQ(GetSimplestType(static_cast<ItemType>(129)), 57);
    EXPECT_EQ(GetSimplestType(static_cast<ItemType>(126)), 57);
    EXPECT_EQ(GetSimplestType(static_cast<ItemType>(117)), 20);
    EXPECT_EQ(GetSimplestType(static_cast<ItemType>(20)), 20);
    EXPECT_EQ(GetSimplestType(static_cast<ItemType>(200)), 200);
    // GetContainerType(149) gives 73, the same as the single table step for 149.
    EXPECT_EQ(GetContainerType(static_cast<ItemType>(149)), 73);
}

TEST_F(ItemHelpersTest, SmallVersionsAndCategories)
{
    // A large type maps to its small partner, and a type that is already small maps to itself.
    EXPECT_EQ(GetSmallVersion(IT_LargeFries), IT_SmallFries);
    EXPECT_EQ(GetSmallVersion(IT_SmallFries), IT_SmallFries);
    EXPECT_EQ(GetSmallVersion(IT_LargeDrinkCont), IT_SmallDrinkCont);
    EXPECT_EQ(GetSmallVersion(IT_LargeSundaeCont), IT_SmallSundaeCont);
    EXPECT_EQ(GetSmallVersion(IT_LargeStrawberrySundae), IT_SmallStrawberrySundae);
    // A type that has no size pair also comes back unchanged.
    EXPECT_EQ(GetSmallVersion(IT_Apples), IT_Apples);
    EXPECT_EQ(GetSmallVersion(IT_MilkBowl), IT_MilkBowl); // 124: past the pairs
    // Each range is half-open, [first, end). Both inside edges are checked, along with the type
    // just outside on each side, so an off-by-one in any predicate fails here.
    const struct {
        bool (*test)(ItemType);
        int first;
        int end;
    } ranges[] = {{IsItemContainer, 19, 25},      {IsItemDrink, 92, 98},       {IsItemSide, 100, 106},
                  {IsItemMilkShakePre, 106, 112}, {IsItemMilkShake, 112, 118}, {IsItemSundae, 118, 124}};
    for (const auto& r : ranges) {
        EXPECT_FALSE(r.test(static_cast<ItemType>(r.first - 1)));
        EXPECT_TRUE(r.test(static_cast<ItemType>(r.first)));
        EXPECT_TRUE(r.test(static_cast<ItemType>(r.end - 1)));
        EXPECT_FALSE(r.test(static_cast<ItemType>(r.end)));
    }
}

// Only lowercase letters map to ingredients. An uppercase letter or an unknown one gives IT_None.
TEST_F(ItemHelpersTest, SaladLetters)
{
    EXPECT_EQ(GetSaladIngredientByLetter('c'), IT_Croutons);
    EXPECT_EQ(GetSaladIngredientByLetter('l'), IT_Lettuce);
    EXPECT_EQ(GetSaladIngredientByLetter('o'), IT_Onions);
    EXPECT_EQ(GetSaladIngredientByLetter('t'), IT_Tomato);
    EXPECT_EQ(GetSaladIngredientByLetter('v'), IT_Olives);
    EXPECT_EQ(GetSaladIngredientByLetter('L'), IT_None);
    EXPECT_EQ(GetSaladIngredientByLetter('x'), IT_None);
}

// Reads one count per requested type, in order, so a whole dish can be checked with a single
// vector comparison.
std::vector<int> Counts(ComplexItem* dish, std::initializer_list<ItemType> types)
{
    std::vector<int> out;
    for (ItemType t : types)
        out.push_back(dish->GetCount(t));
    return out;
}

TEST_F(ItemHelpersTest, SandwichCodes)
{
    SmartPtr<SandwichItem> s = CreateSandwich("bct");
    // "bct" gives 5 parts: one for each of the three letters, plus the bottom and top buns the
    // factory adds around them.
    EXPECT_EQ(s->mCounter.mTotal, 5);
    EXPECT_EQ(Counts(s.get(), {IT_BottomBun, IT_BeefPatty, IT_Cheese, IT_Tomato, IT_TopBun}),
              (std::vector<int>{1, 1, 1, 1, 1}));
    EXPECT_EQ(s->mBatchDepth, 0);
    // An empty code still gets both buns, so the total is 2.
    SmartPtr<SandwichItem> empty = CreateSandwich("");
    EXPECT_EQ(empty->mCounter.mTotal, 2);
    // Uppercase letters are not recognised, so only the two buns remain.
    SmartPtr<SandwichItem> upper = CreateSandwich("BCT");
    EXPECT_EQ(upper->mCounter.mTotal, 2);
    // Each letter of "abckl" adds exactly one of its ingredient.
    SmartPtr<SandwichItem> all = CreateSandwich("abckl");
    EXPECT_EQ(Counts(all.get(), {IT_Bacon, IT_BeefPatty, IT_Cheese, IT_ChickenPatty, IT_Lettuce}),
              (std::vector<int>{1, 1, 1, 1, 1}));
    SmartPtr<SandwichItem> egg = CreateSandwich("e"); // not counted by the sandwich map
    EXPECT_EQ(egg->mCounter.mTotal, 2);
    // A null code behaves like an empty one and gives the buns only.
    SmartPtr<SandwichItem> nullCode = CreateSandwich(nullptr);
    EXPECT_EQ(nullCode->mCounter.mTotal, 2);
}

TEST_F(ItemHelpersTest, SaladAndSnackCodes)
{
    // 'x' is not a salad letter and is dropped. The total of 3 is the bowl, lettuce and tomato.
    SmartPtr<SaladItem> salad = CreateSalad("ltx");
    EXPECT_EQ(Counts(salad.get(), {IT_Bowl, IT_Lettuce, IT_Tomato}), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(salad->mCounter.mTotal, 3);
    // A single 'n' puts three nuggets on the tray, so one letter can add more than one part.
    SmartPtr<SnackItem> snack = CreateSnack("n");
    EXPECT_EQ(Counts(snack.get(), {IT_SnackTray, IT_ChickenNugget}), (std::vector<int>{1, 3}));
    // 'w' adds three wings, while 'c' and 'e' add one part each.
    SmartPtr<SnackItem> wings = CreateSnack("wce");
    EXPECT_EQ(Counts(wings.get(), {IT_ChickenWing, IT_Carrot, IT_Celery}), (std::vector<int>{3, 1, 1}));
    SmartPtr<SnackItem> sides = CreateSnack("t");
    EXPECT_EQ(sides->GetCount(IT_SnackToy), 1);
    // Each letter is tried alone as a one-character, null-terminated code, and each must give a
    // snack with a side.
    for (char c : std::string("fsuo")) {
        char code[2] = {c, 0};
        SmartPtr<SnackItem> one = CreateSnack(code);
        EXPECT_TRUE(one->HasSide()) << c;
    }
}

TEST_F(ItemHelpersTest, CreateFromIngredients)
{
    // With IT_None right after the first ingredient, the result is a plain bottom bun rather than
    // a dish, and the patty after the IT_None is not added.
    SmartPtr<Item> plain = CreateFromIngredients(IT_BottomBun, IT_None, IT_BeefPatty);
    EXPECT_FALSE(plain->IsComplex());
    EXPECT_EQ(plain->mType, IT_BottomBun);
    // The second bottom bun fits nowhere and is skipped; the cheese after it is still tried.
    SmartPtr<Item> dish = CreateFromIngredients(IT_BottomBun, IT_BeefPatty, IT_BottomBun, IT_Cheese);
    ASSERT_TRUE(dish->IsComplex());
    ComplexItem* s = static_cast<ComplexItem*>(dish.get());
    EXPECT_EQ(s->mType, IT_Sandwich);
    EXPECT_EQ(Counts(s, {IT_BottomBun, IT_BeefPatty, IT_Cheese}), (std::vector<int>{1, 1, 1}));
}

// The last argument is a prune category, and -1 matches an ingredient whatever its category.
TEST_F(ItemHelpersTest, ItemHasIngredient)
{
    SmartPtr<SandwichItem> s = CreateSandwich("bc");
    EXPECT_TRUE(ItemHasIngredient(s.get(), IT_Cheese, -1));
    EXPECT_FALSE(ItemHasIngredient(s.get(), IT_Tomato, -1));
    // The cheese keeps its default category, so asking for category 4 fails. After the last
    // cheese's mPruneCat is set to 4, the same query succeeds.
    EXPECT_FALSE(ItemHasIngredient(s.get(), IT_Cheese, 4));
    s->GetItemByTypeReverse(IT_Cheese)->mPruneCat = 4;
    EXPECT_TRUE(ItemHasIngredient(s.get(), IT_Cheese, 4));
    // A plain item is matched against its own type, following the same category rule.
    SmartPtr<Item> plain = new Item(IT_Tomato);
    EXPECT_TRUE(ItemHasIngredient(plain.get(), IT_Tomato, -1));
    EXPECT_FALSE(ItemHasIngredient(plain.get(), IT_Tomato, 2));
    plain->mPruneCat = 2;
    EXPECT_TRUE(ItemHasIngredient(plain.get(), IT_Tomato, 2));
    // The array overload is true when any listed type is present. The 'b' sandwich holds a beef
    // patty, while the plain tomato holds neither listed type.
    const ItemType any[] = {IT_Olives, IT_BeefPatty};
    EXPECT_TRUE(ItemHasIngredient(s.get(), any, 2, -1));
    EXPECT_FALSE(ItemHasIngredient(plain.get(), any, 2, -1));
    // A null item gives false rather than a match.
    EXPECT_FALSE(ItemHasIngredient(nullptr, IT_Tomato, -1));
}

} // namespace
