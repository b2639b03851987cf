// The dish class of a snack tray of nuggets, wings, vegetables, a side, a toy and a dip.
#pragma once

#include "game/items/ComplexItem.h"

namespace Plix {

class SnackItem : public ComplexItem {
public:
    SnackItem();
    ComplexItem* Construct() override { return new SnackItem(); }
    void ArrangeItems() override;
    PlixVector2 GetHotSpot() override;
    bool IsItemValid() override;
    void SortItems() override;
    bool HasSide();

    static ItemCounterMap mIngredientMap;
};

} // namespace Plix
