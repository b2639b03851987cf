// A recipe: the parts that make one item type.
#pragma once

#include "framework/foundation/RefCount.h"
#include "game/items/ItemCounter.h"

#include <vector>

namespace Plix {

class ItemRecipe : public RefCount {
public:
    explicit ItemRecipe(ItemType type) : mType(type) {}

    void AddType(ItemType part) { mParts.push_back(part); }
    // As many parts as the counter's total, and every part counted at least once.
    bool CheckComplete(const ItemCounter& counter) const
    {
        if (static_cast<int>(mParts.size()) != counter.mTotal)
            return false;
        for (ItemType part : mParts)
            if (counter.GetCount(part) < 1)
                return false;
        return true;
    }

    ItemType mType;
    std::vector<ItemType> mParts;
};

} // namespace Plix
