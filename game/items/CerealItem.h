// The dish class of a bowl of oatmeal with milk and fruit.
#pragma once

#include "game/items/ComplexItem.h"

namespace Plix {

class CerealItem : public ComplexItem {
public:
    CerealItem();
    ComplexItem* Construct() override { return new CerealItem(); }
    void DrawFrontMask(Graphics* g) override;
    void ArrangeItems() override;
    bool IsItemValid() override;
    void InitCounterCheck() override;
    static SmartPtr<ComplexItem> CreateOatmeal(ItemType part);
    bool AddMilk(bool testOnly);

    static ItemCounterMap mIngredientMap;
};

} // namespace Plix
