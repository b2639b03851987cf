// The dish class of a side plate of toast, an English muffin or a donut with toppings.
#pragma once

#include "game/items/ComplexItem.h"

namespace Plix {

class BreakfastSideItem : public ComplexItem {
public:
    BreakfastSideItem();
    ComplexItem* Construct() override { return new BreakfastSideItem(); }
    void ArrangeItems() override;
    bool IsItemValid() override;
    void SortItems() override;

    static ItemCounterMap mIngredientMap;
};

} // namespace Plix
