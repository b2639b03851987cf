// The item catalogue's hard-coded tables: names, images, customers, machines.
#include "ItemTestEnv.h"

#include "game/items/ItemCounterMap.h"
#include "game/items/ItemType.h"

#include <algorithm>

using namespace Plix;

namespace {

// One row of a name table: a spelled name and the type number it must resolve to.
struct NameCase {
    const char* name;
    int type;
};

// Rows from every group of the type list, the first and last of each run and
// the neighbours of every gap, so that a row shifted anywhere shows.
const NameCase kNames[] = {
    {"BottomBun", 0},
    {"BeefPatty", 1},
    {"TopBun", 7},
    {"Mushrooms", 12},
    {"SnackTray", 13},
    {"Carrot", 18},
    {"SmallDrinkCont", 19},
    {"LargeSundaeCont", 24},
    {"Treat", 25},
    {"Menu", 26},
    {"Shirt", 27},
    {"DogBiscuit", 28},
    {"Cherry", 29},
    {"Ranch", 34},
    {"Gravy", 35},
    {"Glass", 36},
    {"CoffeeMug", 37},
    {"Bread", 38},
    {"HashbrownRaw", 39},
    {"Hashbrown", 40},
    {"WaffleRaw", 41},
    {"Pancake", 42},
    {"EggFried", 43},
    {"HomeFries", 46},
    {"Butter", 47},
    {"Strawberries", 52},
    {"Jam", 53},
    {"Sugar", 54},
    {"EnglishMuffinRaw", 55},
    {"Donut", 56},
    {"Bowl", 57},
    {"PlateEntreeSmall", 58},
    {"PlateEntree", 58},
    {"PlateSide", 58},
    {"SplitTopRoll", 59},
    {"Phouseroll", 62},
    {"TomatoSauce", 63},
    {"DinnerCheese", 64},
    {"CarrotsRaw", 65},
    {"SteakRaw", 73},
    {"ChickenStrip", 74},
    {"Shrimp", 75},
    {"SteakFries", 80},
    {"PizzaDough", 81},
    {"Pepperoni", 82},
    {"ApplePie", 83},
    {"StrawberryCake", 88},
    {"BaconBits", 89},
    {"GreenOnions", 90},
    {"SmallCola", 92},
    {"LargeLemonLimeSoda", 97},
    {"SmallVanillaColaFloat", 98},
    {"LargeVanillaColaFloat", 99},
    {"SmallFries", 100},
    {"LargeCurlyFries", 105},
    {"SmallVanillaShakePre", 106},
    {"LargeStrawberryShakePre", 111},
    {"SmallVanillaShake", 112},
    {"LargeStrawberryShake", 117},
    {"SmallVanillaSundae", 118},
    {"LargeStrawberrySundae", 123},
    {"MilkBowl", 124},
    {"OatmealMilkBowl", 130},
    {"Coffee", 131},
    {"FudgeMug", 134},
    {"MilkGlass", 135},
    {"OJ", 136},
    {"Toast", 137},
    {"EnglishMuffin", 139},
    {"CarrotsBoiled", 140},
    {"SteakGrilled", 149},
    {"ChickenSoup", 150},
    {"TomatoSoup", 152},
    {"CheeseMelt", 154},
    {"TomatoConveyor", 155},
    {"SaladBaconBits", 156},
    {"SaladTomato", 165},
    {"SnackNugget", 166},
    {"SnackTrayFront", 173},
    {"SnackDipRanch", 176},
    {"Sprinkles_SM", 177},
    {"HotFudge_SM", 181},
    {"PlateEntreeConveyor", 182},
    {"PlateEntreeBig", 183},
    {"PastaDinnerPlate", 188},
    {"PizzaDoughConveyor", 189},
    {"PizzaPepperoniUC", 200},
    {"ShreddedCheese_Soup", 201},
    {"GreenOnions_Potato", 206},
    {"Gravy_Chicken", 207},
    {"Gravy_Steak", 211},
    {"Jam_EnglishMuffin", 212},
    {"Syrup_Pancake", 215},
    {"BreadSide", 216},
    {"EnglishMuffinSide", 223},
    {"EnglishMuffinBottomRaw", 224},
    {"EnglishMuffinTop", 227},
    {"DonutSugar", 228},
    {"DonutCheese", 233},
    {"EggFried_Plate", 234},
    {"WhipCream_Mug", 239},
    {"Shrimp2", 240},
    {"Shrimp5", 243},
    {"_Sampler", 245},
    {"Breakfast", 246},
    {"BreakfastSandwich", 247},
    {"BreakfastSide", 248},
    {"Cereal", 249},
    {"ClownPlate", 250},
    {"Dessert", 251},
    {"Dinner", 252},
    {"Pizza", 256},
    {"Sandwich", 257},
    {"Salad", 258},
    {"Snack", 259},
    {"Soup", 260},
    {"Butter_Sugar", 263},
};

class ItemCatalogueTest : public ::testing::Test {
protected:
    // Fetches the shared PlixTest item environment before each test; unlike the combiner fixture,
    // it resets no geometry.
    void SetUp() override { PlixTest::ItemEnv::Get(); }
};

TEST_F(ItemCatalogueTest, NamesResolveToTheirTypesIgnoringCase)
{
    // Each name must resolve both as written and lowercased. Together with BOTTOMBUN below, this
    // shows that lookup ignores case. An empty name, an unknown word or a name with a space gives
    // IT_None.
    for (const NameCase& c : kNames) {
        EXPECT_EQ(GetItemTypeByName(c.name), c.type) << c.name;
        std::string lower = c.name;
        std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
        EXPECT_EQ(GetItemTypeByName(lower), c.type) << lower;
    }
    EXPECT_EQ(GetItemTypeByName("BOTTOMBUN"), 0);
    EXPECT_EQ(GetItemTypeByName(""), IT_None);
    EXPECT_EQ(GetItemTypeByName("Nothing"), IT_None);
    EXPECT_EQ(GetItemTypeByName("Bottom Bun"), IT_None);
}

TEST_F(ItemCatalogueTest, MapHolds258NamesForAll256NamedTypes)
{
    // The 258 entries are 255 types with one name each, plus three names for type 58
    // (PlateEntreeSmall, PlateEntree and PlateSide). With the eight unnamed types below, both
    // checks can pass only if ITEM_TYPE_COUNT is 264.
    EXPECT_EQ(gItemNameToItemTypeMap.size(), 258u);
    std::vector<int> named(ITEM_TYPE_COUNT, 0);
    // Counting per type catches duplicates: each named type must appear once, type 58 three times,
    // and the unnamed ones never.
    for (const auto& entry : gItemNameToItemTypeMap)
        named[entry.second]++;
    const int unnamed[] = {91, 153, 244, 253, 254, 255, 261, 262};
    for (int t = 0; t < ITEM_TYPE_COUNT; ++t) {
        bool expectUnnamed = std::find(std::begin(unnamed), std::end(unnamed), t) != std::end(unnamed);
        EXPECT_EQ(named[t], expectUnnamed ? 0 : (t == 58 ? 3 : 1)) << "type " << t;
    }
}

TEST_F(ItemCatalogueTest, FirstNameOfEachType)
{
    // For type 58 the first of its three names comes back. An unnamed type, and out-of-range
    // values on either side, give an empty string.
    EXPECT_EQ(GetItemTypeName(58), "PlateEntreeSmall");
    EXPECT_EQ(GetItemTypeName(245), "_Sampler");
    EXPECT_EQ(GetItemTypeName(153), "");
    EXPECT_EQ(GetItemTypeName(264), "");
    EXPECT_EQ(GetItemTypeName(-1), "");
}

TEST_F(ItemCatalogueTest, FlairWords)
{
    // Flair words match regardless of case. Anything that is not one of the six gives 153, one of
    // the unnamed types. That includes Gravy, which is a type name but not a flair word, and the
    // empty string.
    const NameCase flairs[] = {{"cherry", 29},    {"HOTFUDGE", 31}, {"Ketchup", 32}, {"mustard", 33}, {"Ranch", 34},
                               {"Sprinkles", 30}, {"Gravy", 153},   {"", 153},       {"noflair", 153}};
    for (const NameCase& c : flairs)
        EXPECT_EQ(GetFlairItemTypeByName(c.name), c.type) << c.name;
}

TEST_F(ItemCatalogueTest, ImageOfEachTypeFollowsItsFirstName)
{
    // Ids of the resource table: the food images start at 450 with BottomBun.
    EXPECT_EQ(gItemImageIds[0], 450);
    EXPECT_EQ(gItemImageIds[0], GetIdByStringId("IMAGE_FOOD_BottomBun"));
    EXPECT_EQ(gItemImageIds[58], GetIdByStringId("IMAGE_FOOD_PlateEntreeSmall"));
    EXPECT_EQ(gItemImageIds[263], GetIdByStringId("IMAGE_FOOD_Butter_Sugar"));
    // Gravy (type 35) points at the mashed-potato gravy image rather than an image named after
    // Gravy, so it is checked here and skipped in the loop.
    EXPECT_EQ(gItemImageIds[35], GetIdByStringId("IMAGE_FOOD_Gravy_MashedPotatos"));
    EXPECT_EQ(gItemImageIds[35], 668);
    for (const NameCase& c : kNames) {
        // Types 245 to 262 are skipped, since several of them use the shared id 7 checked below
        // instead of an image named after them.
        if (c.type >= 245 && c.type <= 262)
            continue;
        // Only the first name of a type gives its image name, so PlateEntree and PlateSide are
        // skipped for type 58.
        if (std::string(c.name) != GetItemTypeName(c.type) || c.type == 35)
            continue;
        std::string res = std::string("IMAGE_FOOD_") + c.name;
        EXPECT_EQ(gItemImageIds[c.type], GetIdByStringId(res.c_str())) << c.name;
    }
    // These types all fall back to id 7, the same id that out-of-range lookups return below.
    for (int t : {91, 153, 244, 245, 246, 250, 253, 254, 262, 264})
        EXPECT_EQ(gItemImageIds[t], 7) << "type " << t;
    // Every entry is at least 1, so no type is left with a zero id.
    for (int id : gItemImageIds)
        EXPECT_GE(id, 1);
}

TEST_F(ItemCatalogueTest, ImageLookupsAreBoundsChecked)
{
    // 264, 265 and the negative -5 all give the same id 7.
    EXPECT_EQ(GetItemImageId(264), 7);
    EXPECT_EQ(GetItemImageId(265), 7);
    EXPECT_EQ(GetItemImageId(-5), 7);
    // Binds a 1x1 image to id 7 for as long as blank lives, so every type that resolves to id 7
    // returns exactly this image.
    PlixTest::BoundImage blank(7, 1, 1);
    EXPECT_EQ(GetImageByItemType(IT_None), blank.mImage.get());
    EXPECT_EQ(GetImageByItemType(IT_ClownPlate), blank.mImage.get());
    EXPECT_EQ(GetImageByItemType(IT_Robot), blank.mImage.get());
    EXPECT_EQ(GetImageByItemType(static_cast<ItemType>(264)), blank.mImage.get());
    // Raw ids 917 and -1 give null here.
    EXPECT_EQ(GetImageById(917), nullptr);
    EXPECT_EQ(GetImageById(-1), nullptr);
}

TEST_F(ItemCatalogueTest, GravyDrawsTheMashedPotatoGravyImage)
{
    // The image is bound under the mashed-potato gravy id, and IT_Gravy must reach it through
    // gItemImageIds[35].
    PlixTest::BoundImage gravy(GetIdByStringId("IMAGE_FOOD_Gravy_MashedPotatos"), 4, 4);
    EXPECT_EQ(GetImageByItemType(IT_Gravy), gravy.mImage.get());
}

TEST_F(ItemCatalogueTest, PerTypeRecordsAreBoundsChecked)
{
    // Out-of-range types read as a zero layer, offset and origin. GetItemInfo(264) hands back a
    // record that is not defined, is conveyor-flagged and has a zero hot spot.
    EXPECT_EQ(GetLayer(static_cast<ItemType>(264)), 0);
    EXPECT_EQ(GetItemDY(static_cast<ItemType>(264)), 0);
    EXPECT_EQ(GetItemOrigin(static_cast<ItemType>(-3)).mX, 0);
    EXPECT_TRUE(GetItemInfo(264).mConveyor);
    EXPECT_EQ(GetItemInfo(264).mHotX, 0);
    EXPECT_FALSE(GetItemInfo(264).mDefined);
    // A counter map rejects 264 and -1 as indices, and AddItem ignores 264, leaving the map
    // without types.
    ItemCounterMap map;
    EXPECT_EQ(map.IndexOf(264), -1);
    EXPECT_EQ(map.IndexOf(-1), -1);
    map.AddItem(static_cast<ItemType>(264));
    EXPECT_EQ(map.GetNumTypes(), 0);
}

TEST_F(ItemCatalogueTest, CustomerTableOrderAndSorting)
{
    // gCustomerTable lists customer ids 311 to 331 in a fixed order, and gCustomerIdToTable is its
    // inverse, indexed by id minus 311. For example, id 320 sits at position 0 and id 311 at
    // position 20.
    const int expected[21] = {320, 312, 326, 327, 331, 328, 315, 316, 313, 319, 314,
                              321, 318, 323, 322, 329, 317, 325, 324, 330, 311};
    for (int i = 0; i < 21; ++i) {
        EXPECT_EQ(gCustomerTable[i], expected[i]) << i;
        EXPECT_EQ(gCustomerIdToTable[expected[i] - 311], i) << i;
    }
    std::vector<int> ids;
    for (int i = 0; i < 21; ++i)
        ids.push_back(i);
    // Sorting the 21 offsets (id minus 311) with CustomerSortLess follows table position. Offset 9
    // (id 320, position 0) comes first, and offset 0 (id 311, position 20) comes last.
    std::sort(ids.begin(), ids.end(), CustomerSortLess);
    EXPECT_EQ(ids.front(), 320 - 311);
    EXPECT_EQ(ids.back(), 0);
    // Offset 5 is id 316, which is at position 7, while 40 lies outside the table and keys as
    // itself, so 7 < 40. -2 also keys as itself.
    EXPECT_TRUE(CustomerSortLess(5, 40));
    EXPECT_EQ(GetCustomerSortKey(40), 40);
    EXPECT_EQ(GetCustomerSortKey(-2), -2);
}

TEST_F(ItemCatalogueTest, MachineAndPowerupWords)
{
    // Machine numbers 0, 1 and 31 have no word, nor does -1. Numbers 2 to 30 each map to one
    // lowercase word.
    const NameCase machines[] = {{"", 0},
                                 {"", 1},
                                 {"milkshake", 2},
                                 {"hotfudge", 3},
                                 {"toaster", 4},
                                 {"oven", 5},
                                 {"pot", 6},
                                 {"cola", 7},
                                 {"orange", 8},
                                 {"lemonlime", 9},
                                 {"coffee", 10},
                                 {"oj", 11},
                                 {"milk", 12},
                                 {"fries", 13},
                                 {"onionrings", 14},
                                 {"curlyfries", 15},
                                 {"flakes", 16},
                                 {"fruityos", 17},
                                 {"oatmeal", 18},
                                 {"chickensoup", 19},
                                 {"potatosoup", 20},
                                 {"tomatosoup", 21},
                                 {"vanilla", 22},
                                 {"chocolate", 23},
                                 {"strawberry", 24},
                                 {"ketchup", 25},
                                 {"mustard", 26},
                                 {"ranch", 27},
                                 {"syrup", 28},
                                 {"whipcream", 29},
                                 {"gravy", 30},
                                 {"", 31},
                                 {"", -1}};
    for (const NameCase& c : machines)
        EXPECT_STREQ(GetMachineWord(c.type), c.name) << c.type;
    const char* powerups[] = {"Cookie", "AllHappy", "Money", "Speed", "CloseSlot", "HappyGas"};
    for (int p = 0; p < 6; ++p)
        EXPECT_STREQ(GetPowerupWord(p), powerups[p]);
    // Powerup 6 is past the six words and gives an empty string.
    EXPECT_STREQ(GetPowerupWord(6), "");
    EXPECT_EQ(POWERUP_HAPPYGAS, 5);
    EXPECT_EQ(MACHINE_GRAVY, 30);
}

TEST_F(ItemCatalogueTest, SubInfoLookup)
{
    ItemInfo info;
    ItemSubInfo top;
    top.mId = "Top";
    top.mLayer = 7;
    info.mSubInfos.push_back(top);
    // Sub-info ids match regardless of case. For a missing id, GetSubInfo falls back to the info
    // itself, while GetSubInfoRequired with true answers null instead.
    EXPECT_EQ(info.GetSubInfo("top")->mLayer, 7);
    EXPECT_EQ(info.GetSubInfo("Bottom"), &info);
    EXPECT_EQ(info.GetSubInfoRequired("Bottom", true), nullptr);
    EXPECT_EQ(info.GetSubInfoRequired("TOP", true)->mLayer, 7);
}

} // namespace
