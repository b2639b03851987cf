// The dish class of fries, onion rings or curly fries in their container, with a dip.
#pragma once

#include "game/items/ComplexItem.h"

namespace Plix {

class FryItem : public ComplexItem {
public:
    FryItem();
    ComplexItem* Construct() override { return new FryItem(); }
    TRect<int> ElementGetBoundsMinusFlair() override;
    void ArrangeItems() override;
    bool CanCompareForErrorFlash(Item* other) override;
    bool IsItemValid() override;

    static ItemCounterMap mIngredientMap;
};

} // namespace Plix
