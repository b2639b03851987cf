// The resource globals and id lookups that the items draw with.
#pragma once

#if __has_include("resources/Resources.h")
#include "resources/Resources.h"
#else
#include "items/ResourcesShim.h"
#endif

namespace Plix {

class Image;

// The number of resource ids; ids run from 0 to RESOURCE_ID_COUNT - 1.
const int RESOURCE_ID_COUNT = 917;

// The image of a resource id; null for an id outside 0..916 (the table
// itself is not range-checked).
inline Image* GetImageByIdChecked(int id)
{
    return id >= 0 && id < RESOURCE_ID_COUNT ? GetImageById(id) : nullptr;
}

} // namespace Plix
