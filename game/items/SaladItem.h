// The dish class of a salad in a bowl.
#pragma once

#include "game/items/ComplexItem.h"

namespace Plix {

class SaladItem : public ComplexItem {
public:
    SaladItem();
    ComplexItem* Construct() override { return new SaladItem(); }
    void Draw(Graphics* g) override;
    void ArrangeItems() override;
    int GetHeightFromOrigin() override;
    bool IsItemValid() override;
    void SortItems() override;

    static ItemCounterMap mIngredientMap;
};

} // namespace Plix
