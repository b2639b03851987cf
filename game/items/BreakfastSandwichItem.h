// The dish class of a breakfast sandwich on an English muffin.
#pragma once

#include "game/items/ComplexItem.h"

namespace Plix {

class BreakfastSandwichItem : public ComplexItem {
public:
    BreakfastSandwichItem();
    ComplexItem* Construct() override { return new BreakfastSandwichItem(); }
    void ArrangeItems() override;
    bool IsItemValid() override;
    void SortItems() override;

    static ItemCounterMap mIngredientMap;
};

} // namespace Plix
