// A chance node that puts a topping (flair) on an item.
#pragma once

#include "game/items/Item.h"
#include "game/rules/EvalChance.h"

namespace Plix {

class EvalFlair : public EvalChance {
public:
    EvalFlair() : flairType(IT_None), target(nullptr) {}
    void EvalSelf() override;
    void EvalChild(EvalChance* child) override;
    bool IsEmpty() const override { return flairType == IT_None && children.empty(); }

    void Eval(SmartPtr<Item>& item);

    int32_t flairType; // an item type, or ITEM_TYPE_NOFLAIR
    SmartPtr<Item>* target;
};

} // namespace Plix
