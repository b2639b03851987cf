// The dish class of a dinner plate: a main, a side, bread or pasta, gravy,
// or the raw vegetables of the boiling pot.
#pragma once

#include "game/items/ComplexItem.h"

namespace Plix {

class DinnerItem : public ComplexItem {
public:
    DinnerItem();
    ComplexItem* Construct() override { return new DinnerItem(); }
    void ArrangeItems() override;
    bool IsItemValid() override;
    void SortItems() override;
    void StartNewItemFade(Item* child) override;
    bool IsPrep() override;
    bool ConvertCheckItemsToPrepItems(bool testOnly) override;

    // Sets the kind flags from the parts; returns their number minus one.
    int Classify();
    // Raw carrots and peas become boiled ones.
    void Boil();

    static ItemCounterMap mIngredientMap;
    bool mHasBread;
    bool mHasMain;
    bool mHasSide;
    bool mHasPasta;
    bool mIsCombo;
    bool mClassifying;
};

} // namespace Plix
