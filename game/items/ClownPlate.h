// The dish class of a plate of rolls (or onion rings) for the clown.
#pragma once

#include "game/items/ComplexItem.h"

namespace Plix {

class ClownPlate : public ComplexItem {
public:
    ClownPlate();
    ComplexItem* Construct() override { return new ClownPlate(); }
    void ArrangeItems() override;
    bool IsItemValid() override;
    void SortItems() override;

    static ItemCounterMap mIngredientMap;
};

} // namespace Plix
