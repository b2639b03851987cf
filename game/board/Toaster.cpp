#include "board/Toaster.h"

namespace Plix {

ItemType Toaster::GetNewType(ItemType type)
{
    switch (type) {
    case IT_Bread: return IT_Toast;
    case IT_HashbrownRaw: return IT_Hashbrown;
    case IT_WaffleRaw: return IT_Waffle;
    case IT_EnglishMuffinRaw: return IT_EnglishMuffin;
    default: return IT_None;
    }
}

} // namespace Plix
