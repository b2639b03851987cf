// The dish class of a pizza: dough, sauce, cheese and one topping, raw or cooked.
#pragma once

#include "game/items/ComplexItem.h"

namespace Plix {

class PizzaItem : public ComplexItem {
public:
    explicit PizzaItem(bool cooked = false);
    ComplexItem* Construct() override { return new PizzaItem(false); }
    ComplexItem* ConstructForLevel() override { return new PizzaItem(true); }
    void ArrangeItems() override;
    bool IsEqual(Item* other) override;
    Item* Duplicate() override;
    bool IsItemValid() override;
    void SortItems() override;

    static SmartPtr<ComplexItem> CreatePizza(ItemType topping, bool cooked);
    bool IsCookable();
    void Cook();

    static ItemCounterMap mIngredientMap;
    bool mCooked;
};

} // namespace Plix
