// The toaster station, as far as the item inventory needs it: what a slice
// becomes when it is toasted.
#pragma once

#include "game/items/ItemType.h"

namespace Plix {

class Toaster {
public:
    // Bread -> Toast, HashbrownRaw -> Hashbrown, WaffleRaw -> Waffle,
    // EnglishMuffinRaw -> EnglishMuffin; any other type -> 153.
    static ItemType GetNewType(ItemType type);
};

} // namespace Plix
