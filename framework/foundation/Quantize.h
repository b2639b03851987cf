// Exact palette conversion of a 32-bit image with at most 256 colours.
#pragma once

#include <cstdint>

namespace Plix {

// Writes one palette index per pixel and the palette in order of first
// appearance. Returns false as soon as a 257th colour turns up (indexes and
// palette are then partly written). Palette entries beyond the number of
// colours are left as they were.
bool Quantize8Bit(const uint32_t* bits, int width, int height, unsigned char* indexes, uint32_t* palette);

} // namespace Plix
