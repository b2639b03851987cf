// The dish class of a breakfast plate: a waffle or pancakes, sides and toppings.
#pragma once

#include "game/items/ComplexItem.h"

namespace Plix {

class BreakfastItem : public ComplexItem {
public:
    BreakfastItem();
    ComplexItem* Construct() override { return new BreakfastItem(); }
    void ArrangeItems() override;
    bool IsItemValid() override;
    void SortItems() override;

    static ItemCounterMap mIngredientMap;
    int mSideSets;
};

} // namespace Plix
