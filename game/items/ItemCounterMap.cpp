/*
 * Gives each added item type a dense index in the order it was added, and mIndexOf maps a type
 * back to that index or to -1. Each index carries a food flag, which AddNonFood clears. The map
 * also holds the dish kinds that DetermineComplexInsert allows it to take in whole.
 */
#include "game/items/ItemCounterMap.h"

#include <algorithm>

namespace Plix {

ItemCounterMap::ItemCounterMap()
{
    Init();
}

ItemCounterMap::ItemCounterMap(const ItemType* types, int n, const ItemType* nonFood, int m)
{
    Init();
    AddItems(types, n);
    if (nonFood != nullptr)
        AddNonFood(nonFood, m);
}

void ItemCounterMap::Init()
{
    std::fill(std::begin(mIndexOf), std::end(mIndexOf), -1);
}

void ItemCounterMap::AddItem(ItemType type)
{
    if (!IsValidItemType(type))
        return;
    mIndexOf[type] = static_cast<int>(mTypes.size());
    mTypes.push_back(type);
    mIsFood.push_back(true);
}

void ItemCounterMap::AddItems(const ItemType* types, int n)
{
    for (int i = 0; i < n; ++i)
        AddItem(types[i]);
}

// Only types already added can be marked; any other type is skipped.
void ItemCounterMap::AddNonFood(const ItemType* types, int n)
{
    for (int i = 0; i < n; ++i) {
        int index = IndexOf(types[i]);
        if (index >= 0)
            mIsFood[index] = false;
    }
}

bool ItemCounterMap::IsFood(ItemType type) const
{
    int index = IndexOf(type);
    return index >= 0 && mIsFood[index];
}

bool ItemCounterMap::IsAllowedComplexInsert(ItemType kind) const
{
    return std::find(mComplexInserts.begin(), mComplexInserts.end(), kind) != mComplexInserts.end();
}

} // namespace Plix
