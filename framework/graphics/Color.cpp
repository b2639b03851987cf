#include "framework/graphics/Color.h"

namespace Plix {

// Constant-initialised, so they hold their values before any code runs.
const Color Color::Black(0, 0, 0, 255);
const Color Color::White(255, 255, 255, 255);

namespace {
// The target of out-of-range component indexes.
int aJunk = 0;
} // namespace

int& Color::operator[](int index)
{
    switch (index) {
    case 0: return mRed;
    case 1: return mGreen;
    case 2: return mBlue;
    case 3: return mAlpha;
    default: return aJunk;
    }
}

int Color::operator[](int index) const
{
    switch (index) {
    case 0: return mRed;
    case 1: return mGreen;
    case 2: return mBlue;
    case 3: return mAlpha;
    default: return 0;
    }
}

} // namespace Plix
