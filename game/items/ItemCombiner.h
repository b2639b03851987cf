// Decides whether two items can be put together and builds the result:
// either one of them is a dish that takes the other in, or a new dish of the
// first fitting kind is started from both. Holds one empty prototype of each
// dish kind, in order of preference.
#pragma once

#include "game/items/ComplexItem.h"

#include <vector>

namespace Plix {

class ItemCombiner {
public:
    ItemCombiner() {}
    virtual ~ItemCombiner() {}
    ItemCombiner(const ItemCombiner&) = delete;
    ItemCombiner& operator=(const ItemCombiner&) = delete;

    void Init();
    void Destroy() { mPrototypes.clear(); }
    void DetermineComplexInsert();
    static bool HasMultipleCommonItems(ItemCounterMap* a, ItemCounterMap* b);
    ItemCounterMap* GetItemCounterMapByType(ItemType kind);
    bool CanStartComplexItem(Item* a, Item* b, SmartPtr<ComplexItem>* out);
    SmartPtr<Item> ConstructForLevel(ItemType type);
    // a is dropped on b; the result takes b's place.
    bool CombineItems(Item* a, Item* b, bool testOnly, SmartPtr<Item>* out);

    std::vector<SmartPtr<ComplexItem>> mPrototypes;
};

extern ItemCombiner gItemCombiner;

bool CombineItems(Item* a, Item* b, bool testOnly, SmartPtr<Item>* out);

} // namespace Plix
