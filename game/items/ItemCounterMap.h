// The ingredient map of one dish class: which item types a dish counts, in
// which order, which of them are food, and which other dish kinds a dish of
// this class may absorb whole.
#pragma once

#include "game/items/ItemType.h"

#include <vector>

namespace Plix {

class ItemCounterMap {
public:
    ItemCounterMap();
    ItemCounterMap(const ItemType* types, int n, const ItemType* nonFood, int m);
    ItemCounterMap(const ItemCounterMap&) = delete;
    ItemCounterMap& operator=(const ItemCounterMap&) = delete;

    void Init();
    void AddItem(ItemType type);
    void AddItems(const ItemType* types, int n);
    void AddNonFood(const ItemType* types, int n);

    // The index of a type in this map, -1 when it is not counted (or is not
    // a valid item type).
    int IndexOf(int type) const { return IsValidItemType(type) ? mIndexOf[type] : -1; }
    bool Counts(int type) const { return IndexOf(type) >= 0; }
    int GetNumTypes() const { return static_cast<int>(mTypes.size()); }
    bool IsFood(ItemType type) const;
    bool IsAllowedComplexInsert(ItemType kind) const;

    int mIndexOf[ITEM_TYPE_COUNT];
    std::vector<ItemType> mTypes;
    std::vector<bool> mIsFood;
    std::vector<ItemType> mComplexInserts;
};

} // namespace Plix
