// Free functions over item types: the reduction of a finished single item
// to what it is made from, size and category tests, ingredient tests, and
// small factories that build a dish from a letter code or a list of types.
#pragma once

#include "framework/foundation/RefCount.h"
#include "game/items/ItemType.h"

#include <string>

namespace Plix {

class Item;
class SaladItem;
class SandwichItem;
class SnackItem;

ItemType GetSimplerType(ItemType type, ItemType from);
ItemType GetSimplestType(ItemType type);
ItemType GetContainerType(ItemType type);
ItemType GetSmallVersion(ItemType type);
// What a slice becomes in the toaster: Bread -> Toast, HashbrownRaw ->
// Hashbrown, WaffleRaw -> Waffle, EnglishMuffinRaw -> EnglishMuffin; any other
// type -> 153.
ItemType GetToastedType(ItemType type);

bool IsItemContainer(ItemType type);
bool IsItemDrink(ItemType type);
bool IsItemSide(ItemType type);
bool IsItemMilkShakePre(ItemType type);
bool IsItemMilkShake(ItemType type);
bool IsItemSundae(ItemType type);

ItemType GetSaladIngredientByLetter(char c);

bool ItemHasIngredient(Item* item, ItemType type, int pruneCategory);
bool ItemHasIngredient(Item* item, const ItemType* types, int count, int pruneCategory);

SmartPtr<SandwichItem> CreateSandwich(const char* code);
SmartPtr<SaladItem> CreateSalad(const std::string& code);
SmartPtr<SnackItem> CreateSnack(const char* code);
SmartPtr<Item> CreateFromIngredients(ItemType base, ItemType i1, ItemType i2 = IT_None, ItemType i3 = IT_None,
                                     ItemType i4 = IT_None);

} // namespace Plix
