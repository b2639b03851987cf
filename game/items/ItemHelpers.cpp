/*
 * Reduces a finished single item type to what it is made from, tests which numeric band a type
 * falls in, checks whether an item holds an ingredient, and builds dishes from letter codes or
 * type lists. GetSimplerType is one step of the reduction, and GetSimplestType repeats it until
 * the type stops changing, passing the starting type along as `from` so that some steps can depend
 * on it. The factories seed a dish with its base part, add one ingredient for each letter they
 * recognise and skip any other letter.
 */
#include "game/items/ItemHelpers.h"

#include "game/items/ItemCombiner.h"
#include "game/items/SaladItem.h"
#include "game/items/SandwichItem.h"
#include "game/items/SnackItem.h"

namespace Plix {

// One reduction step. Types outside 92..152, and band types with no case, come back unchanged.
// `from` is the type the walk began with: for 125..127, a walk that starts there ends at IT_Bowl,
// while one that arrives from 128..130 gets IT_MilkBowl. Cases 106, 107 and 134 also read it.
ItemType GetSimplerType(ItemType t, ItemType from)
{
    if (t < 92 || t > 152)
        return t;
    switch (t) {
    case 92:
    case 94:
    case 96:
    case 108:
    case 110: return IT_SmallDrinkCont;
    case 93:
    case 95:
    case 97:
    case 109:
    case 111: return IT_LargeDrinkCont;
    case 98:
    case 112: return IT_SmallVanillaShakePre;
    case 99:
    case 113: return IT_LargeVanillaShakePre;
    case 100:
    case 102:
    case 104: return IT_SmallSideCont;
    case 101:
    case 103:
    case 105: return IT_LargeSideCont;
    case 106: return from == IT_SmallVanillaColaFloat ? IT_SmallCola : IT_SmallDrinkCont;
    case 107: return from == IT_LargeVanillaColaFloat ? IT_LargeCola : IT_LargeDrinkCont;
    case 114:
    case 115:
    case 116:
    // Shifts into the band handled above, so a second step finishes the walk: 114 becomes 108,
    // which then gives IT_SmallDrinkCont.
    case 117: return static_cast<ItemType>(t - 6);
    case 118:
    case 120:
    case 122: return IT_SmallSundaeCont;
    case 119:
    case 121:
    case 123: return IT_LargeSundaeCont;
    case 124:
    case 150:
    case 151:
    case 152: return IT_Bowl;
    case 125:
    case 126:
    case 127: return from == t ? IT_Bowl : IT_MilkBowl;
    case 128:
    case 129:
    // 128 becomes 125. On the next step `from` is still 128, not 125, so the result is IT_MilkBowl
    // rather than IT_Bowl.
    case 130: return static_cast<ItemType>(t - 3);
    case 131:
    case 133: return IT_CoffeeMug;
    case 132: return IT_FudgeMug;
    case 134: return from == IT_HotChocolate ? IT_MilkMug : IT_CoffeeMug;
    case 135:
    case 136: return IT_Glass;
    case 137: return IT_Bread;
    case 138: return IT_WaffleRaw;
    case 139: return IT_EnglishMuffinRaw;
    case 140: return IT_CarrotsRaw;
    case 141: return IT_PeasRaw;
    case 142:
    case 143: return IT_PotatoRaw;
    case 144:
    case 145:
    case 146:
    case 147:
    case 148:
    // Moves below 92: 144 becomes 68, which the next step returns unchanged.
    case 149: return static_cast<ItemType>(t - 76);
    default: return t;
    }
}

ItemType GetSimplestType(ItemType type)
{
    ItemType current = type;
    // Every step leaves 92..152 or moves down the table, so the walk is short;
    // the bound only guards against a table that would cycle.
    for (int steps = 0; steps < 64; ++steps) {
        // Passes the original `type`, not `current`, as `from`, so branches keyed on the starting
        // type still see it after several steps.
        ItemType next = GetSimplerType(current, type);
        if (next == current)
            break;
        current = next;
    }
    return current;
}

ItemType GetContainerType(ItemType type)
{
    return GetSimplestType(type);
}

ItemType GetSmallVersion(ItemType t)
{
    if (t == IT_LargeDrinkCont || t == IT_LargeSideCont || t == IT_LargeSundaeCont)
        return static_cast<ItemType>(t - 1);
    // Within 92..123, each odd type pairs with the even type just below it, so 93 gives 92. Even
    // types and everything outside the band come back as they are.
    if (t >= 92 && t <= 123 && (t % 2) == 1)
        return static_cast<ItemType>(t - 1);
    return t;
}

bool IsItemContainer(ItemType t)
{
    // Each category test is a half-open range of type numbers; here it covers 19 through 24.
    return t >= 19 && t < 25;
}
bool IsItemDrink(ItemType t)
{
    return t >= 92 && t < 98;
}
bool IsItemSide(ItemType t)
{
    return t >= 100 && t < 106;
}
bool IsItemMilkShakePre(ItemType t)
{
    return t >= 106 && t < 112;
}
bool IsItemMilkShake(ItemType t)
{
    return t >= 112 && t < 118;
}
bool IsItemSundae(ItemType t)
{
    return t >= 118 && t < 124;
}

ItemType GetSaladIngredientByLetter(char c)
{
    switch (c) {
    case 'c': return IT_Croutons;
    case 'l': return IT_Lettuce;
    case 'o': return IT_Onions;
    case 't': return IT_Tomato;
    case 'v': return IT_Olives;
    default: return IT_None;
    }
}

// A dish answers from its ingredient counter, while a single item only matches its own type. A
// negative pruneCategory accepts any category; otherwise the matching ingredient must also carry
// that category.
bool ItemHasIngredient(Item* item, ItemType type, int pruneCategory)
{
    if (item == nullptr)
        return false;
    if (item->IsComplex()) {
        ComplexItem* dish = static_cast<ComplexItem*>(item);
        if (dish->mCounter.GetCount(type) < 1)
            return false;
        if (pruneCategory >= 0 && !dish->HasIngreidentWithPruneType(type, pruneCategory))
            return false;
        return true;
    }
    return item->mType == type && (pruneCategory < 0 || pruneCategory == item->mPruneCat);
}

// True when any of the `count` types is present; a count of zero gives false.
bool ItemHasIngredient(Item* item, const ItemType* types, int count, int pruneCategory)
{
    for (int i = 0; i < count; ++i)
        if (ItemHasIngredient(item, types[i], pruneCategory))
            return true;
    return false;
}

// Builds the bottom bun, one layer per recognised letter in order, then the top bun, all inside
// one BeginAddMultiple/EndAddMultiple pair. A null code gives just the two buns, and "bc" gives
// BottomBun, BeefPatty, Cheese, TopBun.
SmartPtr<SandwichItem> CreateSandwich(const char* code)
{
    SmartPtr<SandwichItem> sandwich = new SandwichItem();
    sandwich->BeginAddMultiple();
    sandwich->AddIngredient(IT_BottomBun, false);
    for (const char* c = code != nullptr ? code : ""; *c != '\0'; ++c) {
        ItemType t = IT_None;
        switch (*c) {
        case 'a': t = IT_Bacon; break;
        case 'b': t = IT_BeefPatty; break;
        case 'c': t = IT_Cheese; break;
        case 'e': t = IT_EggFried; break;
        case 'k': t = IT_ChickenPatty; break;
        case 'l': t = IT_Lettuce; break;
        case 't': t = IT_Tomato; break;
        default: break;
        }
        if (t != IT_None)
            sandwich->AddIngredient(t, false);
    }
    sandwich->AddIngredient(IT_TopBun, false);
    sandwich->EndAddMultiple(false);
    return sandwich;
}

SmartPtr<SaladItem> CreateSalad(const std::string& code)
{
    SmartPtr<SaladItem> salad = new SaladItem();
    // The bowl goes in first, then one ingredient for each letter that GetSaladIngredientByLetter
    // knows, so "lt" gives Bowl, Lettuce, Tomato.
    salad->AddIngredient(IT_Bowl, false);
    for (char c : code) {
        ItemType t = GetSaladIngredientByLetter(c);
        if (t != IT_None)
            salad->AddIngredient(t, false);
    }
    return salad;
}

SmartPtr<SnackItem> CreateSnack(const char* code)
{
    SmartPtr<SnackItem> snack = new SnackItem();
    snack->AddIngredient(IT_SnackTray, false);
    for (const char* c = code != nullptr ? code : ""; *c != '\0'; ++c) {
        ItemType t = IT_None;
        // Most letters add one piece, but nuggets and wings come three at a time, so "nf" gives
        // the tray, three nuggets and one small fries.
        int count = 1;
        switch (*c) {
        case 'c': t = IT_Carrot; break;
        case 'e': t = IT_Celery; break;
        case 'f':
        case 's': t = IT_SmallFries; break;
        case 'n':
            t = IT_ChickenNugget;
            count = 3;
            break;
        case 'o': t = IT_SmallOnionRings; break;
        case 't': t = IT_SnackToy; break;
        case 'u': t = IT_SmallCurlyFries; break;
        case 'w':
            t = IT_ChickenWing;
            count = 3;
            break;
        default: break;
        }
        // The loop condition also skips an unrecognised letter, since t stays IT_None.
        for (int i = 0; i < count && t != IT_None; ++i)
            snack->AddIngredient(t, false);
    }
    return snack;
}

// Starts from a plain item of `base` and combines each ingredient onto the running result in
// order. It stops at the first IT_None, so any type after a gap is ignored. A combination that
// fails or yields no item leaves the result unchanged and drops that ingredient.
SmartPtr<Item> CreateFromIngredients(ItemType base, ItemType i1, ItemType i2, ItemType i3, ItemType i4)
{
    SmartPtr<Item> result = new Item(base);
    for (ItemType t : {i1, i2, i3, i4}) {
        if (t == IT_None)
            break;
        SmartPtr<Item> part = new Item(t);
        SmartPtr<Item> combined;
        if (gItemCombiner.CombineItems(part.get(), result.get(), false, &combined) && combined.get() != nullptr)
            result = combined;
    }
    return result;
}

ItemType GetToastedType(ItemType type)
{
    switch (type) {
    case IT_Bread: return IT_Toast;
    case IT_HashbrownRaw: return IT_Hashbrown;
    case IT_WaffleRaw: return IT_Waffle;
    case IT_EnglishMuffinRaw: return IT_EnglishMuffin;
    default: return IT_None;
    }
}

} // namespace Plix
