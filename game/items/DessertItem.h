// The dish class of a slice of cake or pie on a plate, with cream or berries.
#pragma once

#include "game/items/ComplexItem.h"

namespace Plix {

class DessertItem : public ComplexItem {
public:
    DessertItem();
    ComplexItem* Construct() override { return new DessertItem(); }
    void ArrangeItems() override;
    bool IsItemValid() override;
    static SmartPtr<ComplexItem> CreateDessert(ItemType dessert);

    static ItemCounterMap mIngredientMap;
};

} // namespace Plix
