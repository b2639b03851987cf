// Per-pixel arithmetic of the display-format blitters and fills (used only
// inside framework/graphics): the display's layout read once per call, row
// addressing of a locked surface, the source value forms and the 565/555
// spread and fold. All arithmetic is on unsigned 32-bit integers with
// logical shifts; a 16-bit surface keeps the low 16 bits of each result.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/foundation/Rect.h"
#include "framework/graphics/detail/BlendOps.h"
#include "framework/graphics/NativeDisplay.h"

namespace Plix {
namespace NativeOps {

const uint32_t kSpread565 = 0x07E0F81F;
const uint32_t kSpread555 = 0x03E07C1F;

// The display's format as the pixel loops read it.
struct Layout {
    int mDepth = 0;
    uint32_t mRm = 0, mGm = 0, mBm = 0;
    int mRs = 0, mGs = 0, mBs = 0;
    int mRBits = 0, mGBits = 0, mBBits = 0;
    const int* mSatR = nullptr;
    const int* mSatG = nullptr;
    const int* mSatB = nullptr;
    // The spread mask of a 16-bit 565 (green mask 0x7E0) or 555 (green mask
    // 0x3E0) layout; 0 for any other layout or depth.
    uint32_t mSpread = 0;

    explicit Layout(const NativeDisplay* display)
    {
        if (!display)
            return;
        mDepth = display->mRGBBits;
        mRm = display->mRedMask;
        mGm = display->mGreenMask;
        mBm = display->mBlueMask;
        mRs = display->mRedShift;
        mGs = display->mGreenShift;
        mBs = display->mBlueShift;
        mRBits = display->mRedBits;
        mGBits = display->mGreenBits;
        mBBits = display->mBlueBits;
        mSatR = display->mRedAddTable;
        mSatG = display->mGreenAddTable;
        mSatB = display->mBlueAddTable;
        if (mDepth == 16)
            mSpread = mGm == 0x7E0 ? kSpread565 : (mGm == 0x3E0 ? kSpread555 : 0);
    }

    bool Drawable() const { return mDepth == 16 || mDepth == 32; }
    bool HasSatTables() const { return mSatR && mSatG && mSatB; }
};

// The layout has 8-bit channels at bits 16, 8 and 0 of a 32-bit pixel.
inline bool IsByteLayout32(const Layout& l)
{
    return l.mDepth == 32 && l.mRm == 0xFF0000 && l.mGm == 0xFF00 && l.mBm == 0xFF && l.mRs == 16 && l.mGs == 8 &&
           l.mBs == 0;
}

// The 16-bit layout with red at bits 11-15, green at 5-10, blue at 0-4.
inline bool IsLayout565(const Layout& l)
{
    return l.mDepth == 16 && l.mRm == 0xF800 && l.mGm == 0x7E0 && l.mBm == 0x1F && l.mRs == 11 && l.mGs == 5 &&
           l.mBs == 0;
}

// The clamping saturation table of a channel of the given width (1..8
// bits): entry i is min(i, maximum), 2 x maximum + 1 entries.
const int* ClampTable(int bits);

// The layout's saturation tables clamp each channel's sum at the channel's
// maximum (compared whole with such a table, as one block of memory: the
// tables are the display's to make and may be changed in place), for
// channels of the given widths (1..8 bits).
bool TablesClamp(const Layout& l, int redBits, int greenBits, int blueBits);

inline uint32_t Spread(uint32_t v, uint32_t mask)
{
    return (v | (v << 16)) & mask;
}

inline uint32_t Fold(uint32_t v)
{
    return ((v >> 16) | v) & 0xFFFF;
}

// Row y of a locked surface of pixel type P: rows advance by the pitch
// rounded down to whole pixels.
template <class P> inline P* SurfaceRow(void* bits, int pitch, int y)
{
    return static_cast<P*>(bits) + static_cast<ptrdiff_t>(y) * (pitch / static_cast<int>(sizeof(P)));
}

// Source values read straight from an array, or through palette indices.
struct DirectValues {
    const uint32_t* mValues;
    uint32_t operator[](size_t i) const { return mValues[i]; }
};

struct PaletteValues {
    const uint32_t* mTable;
    const unsigned char* mIndices;
    uint32_t operator[](size_t i) const { return mTable[mIndices[i]]; }
};

// Normal blend of a premultiplied native value n (alpha A in bits 24-31)
// with the display's masks: out = n + sum over channels of
// ((d & M) x (256 - A) >> 8 & M).
inline uint32_t BlendNative(const Layout& l, uint32_t d, uint32_t n)
{
    uint32_t ia = 256 - (n >> 24);
    return n + ((((d & l.mRm) * ia) >> 8) & l.mRm) + ((((d & l.mGm) * ia) >> 8) & l.mGm) +
           ((((d & l.mBm) * ia) >> 8) & l.mBm);
}

// Tinted blend with pixel alpha p and channel multipliers cr, cg, cb:
// out_ch = (((d & M) x (256 - p) + (n & M) x t) >> 8) & M.
inline uint32_t BlendNativeTint(const Layout& l, uint32_t d, uint32_t n, uint32_t p, uint32_t cr, uint32_t cg,
                                uint32_t cb)
{
    uint32_t ip = 256 - p;
    return ((((d & l.mRm) * ip + (n & l.mRm) * cr) >> 8) & l.mRm) +
           ((((d & l.mGm) * ip + (n & l.mGm) * cg) >> 8) & l.mGm) +
           ((((d & l.mBm) * ip + (n & l.mBm) * cb) >> 8) & l.mBm);
}

// Additive mixing through the saturation tables: out_ch = Sat[((d & M) + (n & M)) >> sh] << sh.
inline uint32_t AddNative(const Layout& l, uint32_t d, uint32_t n)
{
    return (static_cast<uint32_t>(l.mSatR[((d & l.mRm) + (n & l.mRm)) >> l.mRs]) << l.mRs) |
           (static_cast<uint32_t>(l.mSatG[((d & l.mGm) + (n & l.mGm)) >> l.mGs]) << l.mGs) |
           (static_cast<uint32_t>(l.mSatB[((d & l.mBm) + (n & l.mBm)) >> l.mBs]) << l.mBs);
}

// Tinted additive mixing: out_ch = Sat[((d & M) >> sh) + ((((n & M) >> sh) x t) >> 8)] << sh.
inline uint32_t AddNativeTint(const Layout& l, uint32_t d, uint32_t n, uint32_t cr, uint32_t cg, uint32_t cb)
{
    return (static_cast<uint32_t>(l.mSatR[((d & l.mRm) >> l.mRs) + ((((n & l.mRm) >> l.mRs) * cr) >> 8)]) << l.mRs) |
           (static_cast<uint32_t>(l.mSatG[((d & l.mGm) >> l.mGs) + ((((n & l.mGm) >> l.mGs) * cg) >> 8)]) << l.mGs) |
           (static_cast<uint32_t>(l.mSatB[((d & l.mBm) >> l.mBs) + ((((n & l.mBm) >> l.mBs) * cb) >> 8)]) << l.mBs);
}

// The tint of a colour: ca = colour alpha; cr, cg, cb = ca x component / 255.
struct TintFactors {
    uint32_t mCa, mCr, mCg, mCb;
    bool mWhite;
    bool mGrey; // cr = cg = cb

    template <class ColorT> explicit TintFactors(const ColorT& color)
    {
        uint32_t ca = Clamp(color.mAlpha);
        mCa = ca;
        mCr = ca * Clamp(color.mRed) / 255;
        mCg = ca * Clamp(color.mGreen) / 255;
        mCb = ca * Clamp(color.mBlue) / 255;
        mWhite = color.mRed == 255 && color.mGreen == 255 && color.mBlue == 255 && color.mAlpha == 255;
        mGrey = mCr == mCg && mCg == mCb;
    }

    static uint32_t Clamp(int v) { return static_cast<uint32_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); }
};

// Blits are cut to both images by the clip shared with the software image.
using BlendOps::ClipBlit;

} // namespace NativeOps
} // namespace Plix
