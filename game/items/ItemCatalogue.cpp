/*
 * Builds and reads the item catalogue's global tables. CommonInit fills three of them: the
 * customer display order and its inverse from a fixed list of string ids, the case-insensitive
 * name-to-type map from kItemNames, and each type's image id, found in the resource manifest by
 * name. The lookups below read those tables, scan kItemNames directly, or forward to the ItemInfo
 * geometry records. The name map and image table give real answers only after CommonInit has run.
 */
#include "game/items/ItemCatalogue.h"

#include "framework/foundation/Common.h"
#include "game/items/GameHelpers.h"
#include "game/items/ItemCombiner.h"
#include "game/items/ItemInfo.h"
#include "game/resources/Resources.h"

namespace Plix {

ItemNameMap gItemNameToItemTypeMap;
int gItemImageIds[ITEM_IMAGE_TABLE_SIZE];
int gCustomerTable[gCustomerTableSize];
int gCustomerIdToTable[gCustomerTableSize];

namespace {

// Pairs a name with its type as a plain int, so one layout serves both the full name list and the
// flair table in GetFlairItemTypeByName.
struct ItemName {
    const char* mName;
    int mType;
};

// Every name of the name map, in type order; type 58 has three names.
const ItemName kItemNames[] = {
    {"BottomBun", 0},
    {"BeefPatty", 1},
    {"ChickenPatty", 2},
    {"Cheese", 3},
    {"Lettuce", 4},
    {"Tomato", 5},
    {"Bacon", 6},
    {"TopBun", 7},
    {"Onions", 8},
    {"Olives", 9},
    {"Croutons", 10},
    {"GreenPeppers", 11},
    {"Mushrooms", 12},
    {"SnackTray", 13},
    {"SnackToy", 14},
    {"ChickenNugget", 15},
    {"ChickenWing", 16},
    {"Celery", 17},
    {"Carrot", 18},
    {"SmallDrinkCont", 19},
    {"LargeDrinkCont", 20},
    {"SmallSideCont", 21},
    {"LargeSideCont", 22},
    {"SmallSundaeCont", 23},
    {"LargeSundaeCont", 24},
    {"Treat", 25},
    {"Menu", 26},
    {"Shirt", 27},
    {"DogBiscuit", 28},
    {"Cherry", 29},
    {"Sprinkles", 30},
    {"HotFudge", 31},
    {"Ketchup", 32},
    {"Mustard", 33},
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
    {"SausageLink", 44},
    {"SausagePatty", 45},
    {"HomeFries", 46},
    {"Butter", 47},
    {"Syrup", 48},
    {"WhipCream", 49},
    {"Apples", 50},
    {"Blueberries", 51},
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
    {"Cornbread", 60},
    {"Kaiserroll", 61},
    {"Phouseroll", 62},
    {"TomatoSauce", 63},
    {"DinnerCheese", 64},
    {"CarrotsRaw", 65},
    {"PeasRaw", 66},
    {"PotatoRaw", 67},
    {"PastaRaw", 68},
    {"ChickenRaw", 69},
    {"HamRaw", 70},
    {"RibSteakRaw", 71},
    {"SalmonRaw", 72},
    {"SteakRaw", 73},
    {"ChickenStrip", 74},
    {"Shrimp", 75},
    {"Parsley", 76},
    {"CornCob", 77},
    {"Lasagna", 78},
    {"Meatloaf", 79},
    {"SteakFries", 80},
    {"PizzaDough", 81},
    {"Pepperoni", 82},
    {"ApplePie", 83},
    {"CarrotCake", 84},
    {"CheeseCake", 85},
    {"CherryPie", 86},
    {"ChocolateCake", 87},
    {"StrawberryCake", 88},
    {"BaconBits", 89},
    {"GreenOnions", 90},
    {"SmallCola", 92},
    {"LargeCola", 93},
    {"SmallOrangeSoda", 94},
    {"LargeOrangeSoda", 95},
    {"SmallLemonLimeSoda", 96},
    {"LargeLemonLimeSoda", 97},
    {"SmallVanillaColaFloat", 98},
    {"LargeVanillaColaFloat", 99},
    {"SmallFries", 100},
    {"LargeFries", 101},
    {"SmallOnionRings", 102},
    {"LargeOnionRings", 103},
    {"SmallCurlyFries", 104},
    {"LargeCurlyFries", 105},
    {"SmallVanillaShakePre", 106},
    {"LargeVanillaShakePre", 107},
    {"SmallChocolateShakePre", 108},
    {"LargeChocolateShakePre", 109},
    {"SmallStrawberryShakePre", 110},
    {"LargeStrawberryShakePre", 111},
    {"SmallVanillaShake", 112},
    {"LargeVanillaShake", 113},
    {"SmallChocolateShake", 114},
    {"LargeChocolateShake", 115},
    {"SmallStrawberryShake", 116},
    {"LargeStrawberryShake", 117},
    {"SmallVanillaSundae", 118},
    {"LargeVanillaSundae", 119},
    {"SmallChocolateSundae", 120},
    {"LargeChocolateSundae", 121},
    {"SmallStrawberrySundae", 122},
    {"LargeStrawberrySundae", 123},
    {"MilkBowl", 124},
    {"FlakesBowl", 125},
    {"FruityOsBowl", 126},
    {"OatmealBowl", 127},
    {"FlakesMilkBowl", 128},
    {"FruityOsMilkBowl", 129},
    {"OatmealMilkBowl", 130},
    {"Coffee", 131},
    {"HotChocolate", 132},
    {"MilkMug", 133},
    {"FudgeMug", 134},
    {"MilkGlass", 135},
    {"OJ", 136},
    {"Toast", 137},
    {"Waffle", 138},
    {"EnglishMuffin", 139},
    {"CarrotsBoiled", 140},
    {"PeasBoiled", 141},
    {"PotatoBaked", 142},
    {"PotatoMashed", 143},
    {"PastaBoiled", 144},
    {"ChickenGrilled", 145},
    {"HamGrilled", 146},
    {"RibSteakGrilled", 147},
    {"SalmonGrilled", 148},
    {"SteakGrilled", 149},
    {"ChickenSoup", 150},
    {"PotatoSoup", 151},
    {"TomatoSoup", 152},
    {"CheeseMelt", 154},
    {"TomatoConveyor", 155},
    {"SaladBaconBits", 156},
    {"SaladCroutons", 157},
    {"SaladCheese", 158},
    {"SaladGreenOnions", 159},
    {"SaladGreenPeppers", 160},
    {"SaladLettuce", 161},
    {"SaladMushrooms", 162},
    {"SaladOlives", 163},
    {"SaladOnions", 164},
    {"SaladTomato", 165},
    {"SnackNugget", 166},
    {"SnackWing", 167},
    {"SnackCelery", 168},
    {"SnackCarrot", 169},
    {"SnackFries", 170},
    {"SnackOnionRings", 171},
    {"SnackCurlyFries", 172},
    {"SnackTrayFront", 173},
    {"SnackDipKetchup", 174},
    {"SnackDipMustard", 175},
    {"SnackDipRanch", 176},
    {"Sprinkles_SM", 177},
    {"Sprinkles_Fudge_SM", 178},
    {"Sprinkles_LG", 179},
    {"Sprinkles_Fudge_LG", 180},
    {"HotFudge_SM", 181},
    {"PlateEntreeConveyor", 182},
    {"PlateEntreeBig", 183},
    {"CarrotsPeas", 184},
    {"CarrotsPeas_Raw", 185},
    {"MacNCheese", 186},
    {"PastaTomatoSauce", 187},
    {"PastaDinnerPlate", 188},
    {"PizzaDoughConveyor", 189},
    {"PizzaCheese", 190},
    {"PizzaTomatoSauce", 191},
    {"CheesePizza", 192},
    {"PizzaGreenPeppersC", 193},
    {"PizzaGreenPeppersUC", 194},
    {"PizzaMushroomsC", 195},
    {"PizzaMushroomsUC", 196},
    {"PizzaOlivesC", 197},
    {"PizzaOlivesUC", 198},
    {"PizzaPepperoniC", 199},
    {"PizzaPepperoniUC", 200},
    {"ShreddedCheese_Soup", 201},
    {"BaconBits_Soup", 202},
    {"GreenOnions_Soup", 203},
    {"ShreddedCheese_Potato", 204},
    {"BaconBits_Potato", 205},
    {"GreenOnions_Potato", 206},
    {"Gravy_Chicken", 207},
    {"Gravy_Ham", 208},
    {"Gravy_MashedPotatos", 209},
    {"Gravy_RibSteak", 210},
    {"Gravy_Steak", 211},
    {"Jam_EnglishMuffin", 212},
    {"Jam_Toast", 213},
    {"Sugar_Waffle", 214},
    {"Syrup_Pancake", 215},
    {"BreadSide", 216},
    {"HashbrownRawSide", 217},
    {"WaffleRawSide", 218},
    {"ToastSide", 219},
    {"HashbrownSide", 220},
    {"WaffleSide", 221},
    {"EnglishMuffinRawSide", 222},
    {"EnglishMuffinSide", 223},
    {"EnglishMuffinBottomRaw", 224},
    {"EnglishMuffinTopRaw", 225},
    {"EnglishMuffinBottom", 226},
    {"EnglishMuffinTop", 227},
    {"DonutSugar", 228},
    {"DonutJam", 229},
    {"DonutSugarJam", 230},
    {"DonutSprinkles", 231},
    {"DonutFudge", 232},
    {"DonutCheese", 233},
    {"EggFried_Plate", 234},
    {"EggFried_Sandwich", 235},
    {"SausagePatty_Plate", 236},
    {"SausagePatty_Sandwich", 237},
    {"Bacon_Plate", 238},
    {"WhipCream_Mug", 239},
    {"Shrimp2", 240},
    {"Shrimp3", 241},
    {"Shrimp4", 242},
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

// String ids of the customer characters in display order. Each of 311..331 appears once, so the
// inverse table gets every slot filled: 320 sits first, giving character 9 place 0, and 311 sits
// last, giving character 0 place 20.
const int kCustomerTable[gCustomerTableSize] = {320, 312, 326, 327, 331, 328, 315, 316, 313, 319, 314,
                                                321, 318, 323, 322, 329, 317, 325, 324, 330, 311};

// Word per machine value, with 0 and 1 empty. GetMachineWord indexes this table up to
// MACHINE_GRAVY, so that bound has to stay at or below 30, the last index.
const char* const kMachineWords[31] = {
    "",           "",          "milkshake", "hotfudge",    "toaster",    "oven",       "pot",        "cola",
    "orange",     "lemonlime", "coffee",    "oj",          "milk",       "fries",      "onionrings", "curlyfries",
    "flakes",     "fruityos",  "oatmeal",   "chickensoup", "potatosoup", "tomatosoup", "vanilla",    "chocolate",
    "strawberry", "ketchup",   "mustard",   "ranch",       "syrup",      "whipcream",  "gravy"};

const char* const kPowerupWords[POWERUP_COUNT] = {"Cookie", "AllHappy", "Money", "Speed", "CloseSlot", "HappyGas"};

// Image id for every type that ends CommonInit without a usable image, and for any type outside
// the image table.
const int kBlankImageId = 7;

// The resource id of "IMAGE_FOOD_" + name, 0 when the manifest has none.
int FoodImageId(const char* name)
{
    std::string resName = std::string("IMAGE_FOOD_") + name;
    int id = GetIdByStringId(resName.c_str());
    // Any id outside 0..kNumResources-1 becomes 0, which the last loop of CommonInit turns into
    // kBlankImageId.
    return id >= 0 && id < kNumResources ? id : 0;
}

} // namespace

void CommonInit()
{
    for (int i = 0; i < gCustomerTableSize; ++i)
        gCustomerTable[i] = kCustomerTable[i];
    // Inverts the order. A character id is its string id minus 311, so gCustomerTable[0] = 320
    // sets gCustomerIdToTable[9] = 0.
    for (int i = 0; i < gCustomerTableSize; ++i) {
        int id = gCustomerTable[i] - 311;
        if (id >= 0 && id < gCustomerTableSize)
            gCustomerIdToTable[id] = i;
    }

    // Zeroing first means that types with no name, no image of their own or no manifest entry are
    // still 0 when the last loop replaces them.
    for (int& id : gItemImageIds)
        id = 0;
    // kItemNames is grouped by type, so comparing with the previous entry's type picks each type's
    // first name. Of the three names of type 58, only PlateEntreeSmall sets its image.
    int lastType = -1;
    for (const ItemName& entry : kItemNames) {
        // Every name goes into the map, including the later names of a shared type. Of two names
        // that compare equal without case, insert keeps the first.
        gItemNameToItemTypeMap.insert(ItemNameMap::value_type(entry.mName, static_cast<ItemType>(entry.mType)));
        // A type's image follows its first name; the sample tray and the dish
        // kinds have none of their own.
        bool hasOwnImage = entry.mType < IT_Sampler || entry.mType > ITEM_LAST_COMPLEX;
        if (entry.mType != lastType && hasOwnImage)
            gItemImageIds[entry.mType] = FoodImageId(entry.mName);
        lastType = entry.mType;
    }

    gItemImageIds[IT_None] = kBlankImageId;
    gItemImageIds[IT_Unnamed91] = kBlankImageId;
    // Gravy takes the image named by Gravy_MashedPotatos rather than the one under its own name.
    gItemImageIds[IT_Gravy] = FoodImageId("Gravy_MashedPotatos");

    // Every slot still below 1 gets the blank image. This covers the dish kinds skipped above,
    // every type with no name, and slot 264, which no name uses.
    for (int& id : gItemImageIds)
        if (id < 1)
            id = kBlankImageId;
}

// After this, CanStartComplexItem finds no prototype and ConstructForLevel builds only plain items
// until ItemCombiner::Init runs again.
void CommonShutdown()
{
    gItemCombiner.Destroy();
}

// Case is ignored through the map's ordering. An empty name, a name the map lacks, and any name
// looked up before CommonInit all give IT_None.
ItemType GetItemTypeByName(const std::string& name)
{
    if (name.empty())
        return IT_None;
    auto it = gItemNameToItemTypeMap.find(name);
    return it == gItemNameToItemTypeMap.end() ? IT_None : it->second;
}

ItemType GetFlairItemTypeByName(const std::string& name)
{
    // Matched with stricmp against its own six entries, not the name map, so it works before
    // CommonInit: "ketchup" gives IT_Ketchup and "Onions" gives IT_None.
    static const ItemName kFlairs[] = {{"Cherry", IT_Cherry},   {"HotFudge", IT_HotFudge}, {"Ketchup", IT_Ketchup},
                                       {"Mustard", IT_Mustard}, {"Ranch", IT_Ranch},       {"Sprinkles", IT_Sprinkles}};
    for (const ItemName& flair : kFlairs)
        if (stricmp(name.c_str(), flair.mName) == 0)
            return static_cast<ItemType>(flair.mType);
    return IT_None;
}

std::string GetItemTypeName(int type)
{
    // Scans kItemNames and returns the first match, so type 58 gives PlateEntreeSmall. A type with
    // no entry, such as 91, gives an empty string.
    for (const ItemName& entry : kItemNames)
        if (entry.mType == type)
            return entry.mName;
    return std::string();
}

int GetItemImageId(int type)
{
    // In range, the table value is returned as is. That value is 0 before CommonInit, because the
    // table has static storage.
    return type >= 0 && type < ITEM_IMAGE_TABLE_SIZE ? gItemImageIds[type] : kBlankImageId;
}

Image* GetImageByItemType(ItemType type)
{
    return GetImageById(GetItemImageId(type));
}

Image* GetBWImageByItemType(ItemType type, bool bw)
{
    return GetBWImageById(GetItemImageId(type), bw);
}

// These four getters each read fields of the type's ItemInfo record; GetItemDY returns its
// mHeight.
int GetLayer(ItemType type)
{
    return GetItemInfo(type).mLayer;
}

int GetItemDY(ItemType type)
{
    return GetItemInfo(type).mHeight;
}

TPoint<int> GetItemOrigin(ItemType type)
{
    const ItemInfo& info = GetItemInfo(type);
    return TPoint<int>(info.mOX, info.mOY);
}

TPoint<int> GetItemAdjust(ItemType type)
{
    const ItemInfo& info = GetItemInfo(type);
    return TPoint<int>(info.mAdjustX, info.mAdjustY);
}

int GetCustomerSortKey(int characterId)
{
    // A character id in 0..20 maps to its place in display order: 9 gives 0 and 0 gives 20. Other
    // ids keep their own value, so 25 sorts after every listed character and negative ids sort
    // before them.
    return characterId >= 0 && characterId < gCustomerTableSize ? gCustomerIdToTable[characterId] : characterId;
}

bool CustomerSortLess(int characterIdA, int characterIdB)
{
    // Keys never collide, since in-range ids map onto a permutation of 0..20 and other ids stay
    // outside that range. This makes the comparison usable with std::sort.
    return GetCustomerSortKey(characterIdA) < GetCustomerSortKey(characterIdB);
}

const char* GetMachineWord(int machine)
{
    // Both word getters return an empty string, never null, for values out of range.
    return machine >= 0 && machine <= MACHINE_GRAVY ? kMachineWords[machine] : "";
}

const char* GetPowerupWord(int powerup)
{
    return powerup >= 0 && powerup < POWERUP_COUNT ? kPowerupWords[powerup] : "";
}

} // namespace Plix
