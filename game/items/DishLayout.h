// Small helpers shared by the dish classes' layouts.
#pragma once

#include "game/items/ItemCatalogue.h"
#include "game/items/ItemInfo.h"

namespace Plix {

// An absolute position value that is not given counts as 0.
inline int AbsOrZero(int value)
{
    return value == ITEM_POS_UNSET ? 0 : value;
}

inline bool IsCondimentType(int type)
{
    return type == IT_Ketchup || type == IT_Mustard || type == IT_Ranch;
}

} // namespace Plix
