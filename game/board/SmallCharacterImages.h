// The strips of small customer pictures (one row per customer kind) that the
// end-of-level and begin-level screens draw. A strip made with fewer rows than
// there are kinds is completed at load time from the customers' own pictures.
#pragma once

namespace Plix {

class ResourceManager;

// Number of rows a complete strip has: customer kinds 0 to 20.
constexpr int kSmallCharacterRows = 21;

// Completes the strip of the image resource id: when it has 20 rows or fewer,
// a new image of 21 rows keeps the strip's rows at the top and draws each
// missing kind r from its customer picture (id 311 + r, first cel; the
// dog-bag's with its dog over it), scaled to the row height and centred. The
// new image replaces the id's resource. Does nothing for a complete strip or
// a missing image.
void MakeSmallCharacterImages(ResourceManager* manager, int id);

// Both strips: the micro (335) and the small (336) one.
void MakeSmallCharacterImages(ResourceManager* manager);

} // namespace Plix
