// A chance node that yields order items: a leaf builds one item of its type
// (a dish with its parts), an inner node picks among other item nodes.
#pragma once

#include "game/items/Item.h"
#include "game/rules/EvalFlair.h"

namespace Plix {

class EvalItem : public EvalChance {
public:
    EvalItem();
    void EvalSelf() override;
    void EvalChild(EvalChance* child) override;
    bool IsEmpty() const override { return itemType == IT_None && children.empty(); }

    void Eval(std::vector<SmartPtr<Item>>& out);

    ItemType itemType;
    bool secondary;
    SmartPtr<EvalFlair> flair;
    std::vector<ItemType> altTypes;
    bool allowPrune;
    bool allowRearrange;
    bool allowGroup;
    bool flairRequired;
    bool prune;
    std::vector<SmartPtr<Item>>* outItems;
};

// An item's secondary flag (it belongs to the customer's second order).
inline bool IsItemSecondary(const Item* item)
{
    return item->mReserved1 != 0;
}

} // namespace Plix
