// A display's pixel layout as the software image conversions need it.
#pragma once

#include <cstdint>

namespace Plix {

struct DisplayFormat {
    int mRGBBits = 32;
    uint32_t mRedMask = 0x00FF0000;
    uint32_t mGreenMask = 0x0000FF00;
    uint32_t mBlueMask = 0x000000FF;
    int mRedBits = 8;
    int mGreenBits = 8;
    int mBlueBits = 8;
    int mRedShift = 16;
    int mGreenShift = 8;
    int mBlueShift = 0;
};

} // namespace Plix
