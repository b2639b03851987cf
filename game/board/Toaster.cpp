#include "game/board/Toaster.h"

#include "game/items/ItemHelpers.h"

namespace Plix {

ItemType Toaster::GetNewType(ItemType type)
{
    return GetToastedType(type);
}

} // namespace Plix
