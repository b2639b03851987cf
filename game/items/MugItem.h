// The dish class of a mug of hot chocolate with whipped cream.
#pragma once

#include "game/items/ComplexItem.h"

namespace Plix {

class MugItem : public ComplexItem {
public:
    MugItem();
    ComplexItem* Construct() override { return new MugItem(); }
    void Update() override;
    void ArrangeItems() override;
    bool IsItemValid() override;

    static ItemCounterMap mIngredientMap;
};

} // namespace Plix
