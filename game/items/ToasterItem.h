// The dish class of the slices held together in the toaster rack.
#pragma once

#include "game/items/ComplexItem.h"

namespace Plix {

class ToasterItem : public ComplexItem {
public:
    ToasterItem();
    ComplexItem* Construct() override { return new ToasterItem(); }
    bool SetOwnerId(const std::string& owner, const std::string& expected) override;
    void ArrangeItems() override;
    bool IsItemValid() override;
    void SortItems() override;

    static ItemCounterMap mIngredientMap;
};

} // namespace Plix
