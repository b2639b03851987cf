// The dish class of a sandwich: buns, patties, cheese, vegetables and condiments stacked in layers.
#pragma once

#include "game/items/ComplexItem.h"

namespace Plix {

class SandwichItem : public ComplexItem {
public:
    SandwichItem();
    ComplexItem* Construct() override { return new SandwichItem(); }
    void ArrangeItems() override;
    int GetHeightFromOrigin() override;
    bool IsItemValid() override;
    void SortItems() override;
    void FinishCreateFromLevel() override {}

    static ItemCounterMap mIngredientMap;
};

} // namespace Plix
