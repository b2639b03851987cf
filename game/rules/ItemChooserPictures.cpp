/*
 * Builds the item pictures shown for menu-item catalogue records from a fixed table keyed by
 * record id. MakeChoicePicture finds the row for an id, turns its blank-separated part names into
 * item types with Parts, and then either fills one empty dish of the row's kind through EmptyDish
 * and FilledDish, or builds several items and places them around one point with Grouped. Oatmeal,
 * pizza, burger and lettuce-salad pictures come from factory functions of their item classes
 * instead of an empty dish. Nothing is cached: each call builds new items.
 */
#include "game/rules/ItemChooserPictures.h"

#include <sstream>
#include <string>

#include "game/items/BreakfastItem.h"
#include "game/items/BreakfastSandwichItem.h"
#include "game/items/BreakfastSideItem.h"
#include "game/items/CerealItem.h"
#include "game/items/DessertItem.h"
#include "game/items/DinnerItem.h"
#include "game/items/FryItem.h"
#include "game/items/GroupItem.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/ItemHelpers.h"
#include "game/items/MugItem.h"
#include "game/items/PizzaItem.h"
#include "game/items/SaladItem.h"
#include "game/items/SandwichItem.h"
#include "game/items/SoupItem.h"
#include "game/items/SundaeItem.h"

namespace Plix {

namespace {

// The first nine kinds each have a dish class in EmptyDish and are filled straight from the part
// list; every later kind is built by its own case in MakeChoicePicture.
enum PictureKind {
    BREAKFAST_SANDWICH,
    BREAKFAST_SIDE, // donuts, toast and muffins on a small plate
    BREAKFAST,      // a breakfast plate, waffles
    MUG,            // parts with bubbles
    SALAD,
    SUNDAE,
    DINNER,
    DESSERT,
    SOUP,             // the first part with bubbles
    OATMEAL,          // the oatmeal bowl with the part
    PIZZA,            // a cooked pizza with the part as topping (none: cheese)
    SALADS_THREE,     // a salad of each part, with cheese, one above the other
    ROLLS,            // a plate with three rolls
    DESSERTS_THREE,   // a dessert of each part, one above the other
    BURGER_AND_FRIES, // a burger and large fries, both with the part on them
    BURGER,           // a burger with the part on it
    LETTUCE_SALAD,    // a lettuce and tomato salad with the part on it
};

// An id missing from the table gets no picture here; MakeChoicePicture takes the first row whose
// id matches.
struct PictureRow {
    int id;
    PictureKind kind;
    const char* parts; // type names, in the order they are put on
};

// clang-format off
const PictureRow kPictureRows[] = {
    {1,  BREAKFAST_SANDWICH, "EnglishMuffinRaw SausagePatty"},
    {2,  BREAKFAST_SANDWICH, "EnglishMuffinRaw EggFried"},
    {3,  BREAKFAST_SANDWICH, "EnglishMuffinRaw Cheese SausagePatty"},
    {4,  BREAKFAST_SANDWICH, "EnglishMuffinRaw Bacon EggFried"},
    {5,  BREAKFAST_SIDE,     "PlateEntree Donut"},
    {6,  BREAKFAST_SIDE,     "PlateEntree Donut Sprinkles"},
    {7,  BREAKFAST_SIDE,     "PlateEntree Donut Sugar"},
    {8,  BREAKFAST_SIDE,     "PlateEntree Donut Jam"},
    {9,  BREAKFAST_SIDE,     "PlateEntree Donut HotFudge"},
    {10, BREAKFAST,          "PlateEntree SausageLink SausageLink"},
    {11, BREAKFAST,          "PlateEntree Pancake Pancake"},
    {12, BREAKFAST,          "PlateEntree HomeFries HomeFries"},
    {13, BREAKFAST,          "PlateEntree Hashbrown Hashbrown"},
    {17, OATMEAL,            "Strawberries"},
    {22, MUG,                "WhipCream HotChocolate"},
    {23, BREAKFAST_SIDE,     "PlateEntree Toast Toast"},
    {24, BREAKFAST_SIDE,     "PlateEntree EnglishMuffin"},
    {25, BREAKFAST_SIDE,     "PlateEntree Jam Toast"},
    {26, BREAKFAST,          "PlateEntree Waffle Waffle"},
    {27, BREAKFAST,          "PlateEntree Waffle Waffle Strawberries"},
    {28, BREAKFAST,          "PlateEntree Waffle Waffle Blueberries"},
    {29, BREAKFAST,          "PlateEntree Waffle Waffle Apples"},
    {30, BREAKFAST,          "PlateEntree Waffle Waffle Sugar"},
    {31, BREAKFAST,          "PlateEntree Waffle Waffle Syrup"},
    {32, BREAKFAST,          "PlateEntree Waffle Waffle WhipCream"},
    {42, SALAD,              "Bowl Lettuce DinnerCheese"},
    {43, SALAD,              "Bowl Lettuce GreenOnions DinnerCheese"},
    {44, SALADS_THREE,       "BaconBits Mushrooms GreenPeppers"},
    {63, SUNDAE,             "LargeVanillaSundae Cherry"},
    {64, SUNDAE,             "LargeVanillaSundae HotFudge"},
    {65, SUNDAE,             "LargeVanillaSundae Sprinkles"},
    {68, BURGER_AND_FRIES,   "Ketchup"},
    {69, BURGER,             "Mustard"},
    {70, LETTUCE_SALAD,      "Ranch"},
    {71, DINNER,             "PlateEntree Lasagna"},
    {72, ROLLS,              "Cornbread Kaiserroll SplitTopRoll"},
    {73, DINNER,             "PlateEntree ChickenStrip ChickenStrip ChickenStrip"},
    {74, DINNER,             "PlateEntree Shrimp Shrimp Shrimp"},
    {75, SALAD,              "Bowl Lettuce"},
    {76, SALAD,              "Bowl Lettuce Tomato"},
    {77, SALAD,              "Bowl Lettuce Onions Olives Croutons"},
    {78, DESSERTS_THREE,     "CheeseCake CherryPie ChocolateCake"},
    {79, DESSERTS_THREE,     "CarrotCake ApplePie StrawberryCake"},
    {80, DESSERT,            "PlateEntree CheeseCake Blueberries"},
    {81, DESSERT,            "PlateEntree CheeseCake Strawberries"},
    {82, DESSERT,            "PlateEntree ChocolateCake WhipCream"},
    {86, SOUP,               "PotatoSoup DinnerCheese"},
    {87, SOUP,               "PotatoSoup BaconBits"},
    {88, SOUP,               "PotatoSoup GreenOnions"},
    {89, PIZZA,              ""},
    {90, PIZZA,              "Pepperoni"},
    {91, PIZZA,              "Olives"},
    {92, PIZZA,              "GreenPeppers"},
    {93, PIZZA,              "Mushrooms"},
    {94, DINNER,             "PlateEntree ChickenGrilled"},
    {95, DINNER,             "PlateEntree SteakGrilled"},
    {96, DINNER,             "PlateEntree SalmonGrilled"},
    {97, DINNER,             "PlateEntree HamGrilled"},
    {98, DINNER,             "PlateEntree RibSteakGrilled"},
    {99, DINNER,             "PlateEntree Gravy SteakGrilled Gravy"},
    {100, DINNER,            "PlateEntree PastaBoiled TomatoSauce"},
    {101, DINNER,            "PlateEntree PastaBoiled DinnerCheese"},
    {102, DINNER,            "PlateEntree PeasBoiled"},
    {103, DINNER,            "PlateEntree CarrotsBoiled"},
    {104, DINNER,            "PlateEntree PotatoMashed"},
    {105, DINNER,            "PlateEntree PotatoBaked"},
    {106, DINNER,            "PlateEntree PeasBoiled CarrotsBoiled"},
    {107, DINNER,            "PlateEntree PotatoBaked DinnerCheese BaconBits GreenOnions"},
};
// clang-format on

std::vector<ItemType> Parts(const char* names)
{
    // Splitting on whitespace means an empty string gives an empty list, which the plain pizza row
    // relies on. Each word is mapped in order and duplicates are kept, so "Waffle Waffle" puts two
    // waffles on the plate.
    std::vector<ItemType> types;
    std::istringstream words(names);
    std::string word;
    while (words >> word)
        types.push_back(GetItemTypeByName(word));
    return types;
}

// A new dish is returned only for the kinds filled from a part list; every other kind gives null,
// which FilledDish passes on unchanged.
ComplexItem* EmptyDish(PictureKind kind)
{
    switch (kind) {
    case BREAKFAST_SANDWICH: return new BreakfastSandwichItem();
    case BREAKFAST_SIDE: return new BreakfastSideItem();
    case BREAKFAST: return new BreakfastItem();
    case MUG: return new MugItem();
    case SALAD: return new SaladItem();
    case SUNDAE: return new SundaeItem();
    case DINNER: return new DinnerItem();
    case DESSERT: return new DessertItem();
    case SOUP: return new SoupItem();
    default: return nullptr;
    }
}

// A dish filled in one batch; the mug's parts and the soup's base bubble.
SmartPtr<ComplexItem> FilledDish(PictureKind kind, const std::vector<ItemType>& parts)
{
    // A null dish is returned as is, so the default case of MakeChoicePicture yields null for a
    // kind without a dish class. The flag is true for every part of a mug but only for part 0 of a
    // soup: "PotatoSoup BaconBits" passes true, then false.
    SmartPtr<ComplexItem> dish = EmptyDish(kind);
    if (dish.get() == nullptr)
        return dish;
    dish->BeginAddMultiple();
    for (size_t i = 0; i < parts.size(); ++i)
        dish->AddIngredient(parts[i], kind == MUG || (kind == SOUP && i == 0));
    dish->EndAddMultiple(false);
    return dish;
}

// Item i goes to at[i]; a null item is skipped but keeps its slot, so positions stay tied to the
// list index. `at` needs at least as many rows as `items`, which each caller's table meets: three
// salads, three desserts, a plate and three rolls, or a burger and fries.
SmartPtr<Item> Grouped(const std::vector<SmartPtr<Item>>& items, const float (*at)[2])
{
    SmartPtr<GroupItem> group = new GroupItem();
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].get() == nullptr)
            continue;
        items[i]->SetPos(at[i][0], at[i][1]);
        group->AddItem(items[i].get());
    }
    return SmartPtr<Item>(group.get());
}

} // namespace

// Scans the rows linearly and returns a null pointer for an id with no row. The oatmeal, burger,
// burger-and-fries and lettuce-salad cases read parts.at(0), which throws std::out_of_range on a
// row with no parts.
SmartPtr<Item> MakeChoicePicture(int id)
{
    for (const PictureRow& row : kPictureRows) {
        if (row.id != id)
            continue;
        const std::vector<ItemType> parts = Parts(row.parts);
        switch (row.kind) {
        case OATMEAL: return SmartPtr<Item>(CerealItem::CreateOatmeal(parts.at(0)).get());
        // No parts gives IT_None, the plain cheese pizza of row 89; otherwise the first part is
        // the topping.
        case PIZZA: return SmartPtr<Item>(PizzaItem::CreatePizza(parts.empty() ? IT_None : parts[0], true).get());
        case SALADS_THREE: {
            // Row 44's three salads step from (-15, -30) through (0, 0) to (15, 30), one per
            // topping in the row's order.
            static const float at[3][2] = {{-15, -30}, {0, 0}, {15, 30}};
            std::vector<SmartPtr<Item>> salads;
            for (ItemType topping : parts) {
                // Each salad repeats the same bowl, lettuce and cheese; only the topping changes.
                SmartPtr<ComplexItem> salad = FilledDish(SALAD, {IT_Bowl, IT_Lettuce, topping, IT_DinnerCheese});
                salads.push_back(SmartPtr<Item>(salad.get()));
            }
            return Grouped(salads, at);
        }
        case DESSERTS_THREE: {
            // The desserts zigzag: the middle one sits at -15 while the outer two sit at 15, 25
            // apart on the other axis.
            static const float at[3][2] = {{15, -25}, {-15, 0}, {15, 25}};
            std::vector<SmartPtr<Item>> desserts;
            for (ItemType dessert : parts)
                desserts.push_back(SmartPtr<Item>(DessertItem::CreateDessert(dessert).get()));
            return Grouped(desserts, at);
        }
        case ROLLS: {
            static const float at[4][2] = {{0, 0}, {-22, -5}, {22, -5}, {0, 12}};
            // The big plate is pushed first so it takes slot (0, 0) under the rolls; row 72's
            // three rolls then take (-22, -5), (22, -5) and (0, 12).
            std::vector<SmartPtr<Item>> rolls{SmartPtr<Item>(new Item(IT_PlateEntreeBig))};
            for (ItemType roll : parts)
                rolls.push_back(SmartPtr<Item>(new Item(roll)));
            return Grouped(rolls, at);
        }
        case BURGER: {
            // CreateSandwich builds the base from the string "b", and the row's only part, Mustard
            // for row 69, is added onto it.
            SmartPtr<SandwichItem> burger = CreateSandwich("b");
            burger->AddIngredient(parts.at(0), false);
            return SmartPtr<Item>(burger.get());
        }
        case BURGER_AND_FRIES: {
            // Burger at -20 and fries at 20 on the same line, both carrying the row's part
            // (Ketchup for row 68).
            static const float at[2][2] = {{-20, 0}, {20, 0}};
            SmartPtr<SandwichItem> burger = CreateSandwich("b");
            burger->AddIngredient(parts.at(0), false);
            SmartPtr<FryItem> fries = new FryItem();
            fries->BeginAddMultiple();
            fries->AddIngredient(IT_LargeFries, false);
            fries->AddIngredient(parts.at(0), false);
            fries->EndAddMultiple(false);
            return Grouped({SmartPtr<Item>(burger.get()), SmartPtr<Item>(fries.get())}, at);
        }
        case LETTUCE_SALAD: {
            // Same pattern as the burger: a salad built from "lt", then the row's part, Ranch for
            // row 70, added.
            SmartPtr<SaladItem> salad = CreateSalad("lt");
            salad->AddIngredient(parts.at(0), false);
            return SmartPtr<Item>(salad.get());
        }
        // The nine dish kinds land here, and FilledDish makes the whole part list into one dish.
        default: return SmartPtr<Item>(FilledDish(row.kind, parts).get());
        }
    }
    return SmartPtr<Item>();
}

} // namespace Plix
