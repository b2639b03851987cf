// The dish class of a bowl of soup with toppings.
#pragma once

#include "game/items/ComplexItem.h"

namespace Plix {

class SoupItem : public ComplexItem {
public:
    SoupItem();
    ComplexItem* Construct() override { return new SoupItem(); }
    void Draw(Graphics* g) override;
    void Update() override;
    void ArrangeItems() override;
    bool IsItemValid() override;
    void SortItems() override;

    static ItemCounterMap mIngredientMap;
};

} // namespace Plix
