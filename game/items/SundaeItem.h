// The dish class of a sundae with cherry, sprinkles, hot fudge or a dip.
#pragma once

#include "game/items/ComplexItem.h"

namespace Plix {

class SundaeItem : public ComplexItem {
public:
    SundaeItem();
    ComplexItem* Construct() override { return new SundaeItem(); }
    void ArrangeItems() override;
    bool CanCompareForErrorFlash(Item* other) override;
    bool IsItemValid() override;

    static ItemCounterMap mIngredientMap;
};

} // namespace Plix
