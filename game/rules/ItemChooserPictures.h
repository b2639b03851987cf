// The pictures of the menu-item catalogue's records that are not made from a
// complex-item definition: a dish of the record's kind filled with its parts
// (a breakfast sandwich, a donut on its plate, a salad, a soup, a dinner
// plate, ...), or a group of such dishes.
#pragma once

#include "game/items/Item.h"

namespace Plix {

// The picture of catalogue record `id`, or null for a record that has none
// here (the definition-made records and the plain items without a dish).
SmartPtr<Item> MakeChoicePicture(int id);

} // namespace Plix
