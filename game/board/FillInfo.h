// One fill rule of a filling station: what a dropped item becomes, which
// ingredient is added to it, or which finished item replaces it, how long
// the fill takes and which sound ends it.
#pragma once

#include "framework/foundation/RefCount.h"
#include "game/items/Item.h"
#include "game/items/ItemType.h"

#include <vector>

namespace Plix {

class FillInfo {
public:
    ItemType mDestType = IT_None;       // the type the item becomes at the end
    ItemType mIngredientType = IT_None; // the ingredient added at the end
    SmartPtr<Item> mIngredientItem;     // a plain item of mIngredientType, for tests
    SmartPtr<Item> mResultItem;         // its duplicate replaces the item (rules keyed by item)
    std::vector<ItemType> mDestTypes;   // base ingredients taken as they are (mCheckDestTypes)
    bool mCheckComplexBase = false;     // look the rule up again by the item's base ingredient
    int mFillTime = 0;                  // 0: the station's default
    int mSpecial = 0;                   // 1: the item is cooked at the end
    const int* mDoneSound = nullptr;    // overrides the station's done sound
    bool mCheckDestTypes = false;       // taken as it is when its base is in mDestTypes
};

} // namespace Plix
