// Per-pixel arithmetic shared by the software image's fills and blitters
// (used only inside framework/graphics). Everything works on unsigned 32-bit
// 0xAARRGGBB values with logical shifts.
#pragma once

#include <cstdint>

#include "graphics/Color.h"

namespace Plix {
namespace BlendOps {

// Exact quotient n / d for 0 <= n < 65536 and 1 <= d <= 255 through a
// multiplication by ceil(2^32 / d): the error term stays below 1 / d, so the
// truncated result equals integer division.
struct ReciprocalTable {
    uint64_t mValue[256];
    constexpr ReciprocalTable() : mValue() {
        mValue[0] = 0;
        for (uint64_t d = 1; d < 256; ++d)
            mValue[d] = ((uint64_t(1) << 32) + d - 1) / d;
    }
};
extern const ReciprocalTable gReciprocal;

inline uint32_t Div(uint32_t n, uint32_t d) {
    return static_cast<uint32_t>((static_cast<uint64_t>(n) * gReciprocal.mValue[d]) >> 32);
}

inline uint32_t Div255(uint32_t n) {
    return Div(n, 255);
}

// Result alpha and colour weight of "over" compositing with alpha ea onto a
// pixel of alpha da: outA = da + (255 - da) ea / 255, w = 255 ea / outA.
// Returns false when outA is 0 (nothing to weigh: the pixel stays as it was).
inline bool OverWeights(uint32_t da, uint32_t ea, uint32_t& outA, uint32_t& w) {
    if (da == 255) {
        outA = 255;
        w = ea;
        return true;
    }
    outA = da + Div255((255 - da) * ea);
    if (outA == 0)
        return false;
    w = Div(255 * ea, outA);
    return true;
}

// The blit blend: each product is shifted before the two terms are added.
inline uint32_t MixShiftEach(uint32_t d, uint32_t s, uint32_t w) {
    uint32_t iw = 256 - w;
    uint32_t rb = ((((d & 0x00FF00FF) * iw) >> 8) + (((s & 0x00FF00FF) * w) >> 8)) & 0x00FF00FF;
    uint32_t g = ((((d & 0x0000FF00) * iw) >> 8) + (((s & 0x0000FF00) * w) >> 8)) & 0x0000FF00;
    return rb | g;
}

// The fill blend: the sum is shifted.
inline uint32_t MixShiftSum(uint32_t d, uint32_t q, uint32_t w) {
    uint32_t iw = 256 - w;
    uint32_t rb = (((d & 0x00FF00FF) * iw + (q & 0x00FF00FF) * w) >> 8) & 0x00FF00FF;
    uint32_t g = (((d & 0x0000FF00) * iw + (q & 0x0000FF00) * w) >> 8) & 0x0000FF00;
    return rb | g;
}

// Composites the colour part of s over d with alpha ea (0 keeps d).
inline uint32_t BlendOver(uint32_t d, uint32_t s, uint32_t ea) {
    uint32_t outA, w;
    if (ea == 0 || !OverWeights(d >> 24, ea, outA, w))
        return d;
    return (outA << 24) | MixShiftEach(d, s, w);
}

// As BlendOver, but an opaque source replaces the pixel exactly (used by the
// resampling blitters, whose weights come from filtering).
inline uint32_t BlendOverExact(uint32_t d, uint32_t s, uint32_t ea) {
    if (ea == 255)
        return s | 0xFF000000;
    return BlendOver(d, s, ea);
}

// Additive mixing: each channel gains the source channel weighted by
// (ea + 1) / 256 and saturates at 255; alpha gains ea and saturates too.
// Red and blue are summed side by side in one word: a 9th bit set in either
// half marks the channel that overflowed and turns it into 255.
inline uint32_t BlendAdd(uint32_t d, uint32_t s, uint32_t ea) {
    if (ea == 0)
        return d;
    uint32_t m = ea + 1;
    uint32_t rb = (d & 0x00FF00FF) + ((((s & 0x00FF00FF) * m) >> 8) & 0x00FF00FF);
    uint32_t rbOver = rb & 0x01000100;
    rb = (rb | (rbOver - (rbOver >> 8))) & 0x00FF00FF;
    uint32_t g = (d & 0x0000FF00) + ((((s & 0x0000FF00) * m) >> 8) & 0x0000FF00);
    g = (g & 0x00010000) ? 0x0000FF00 : g;
    uint32_t a = (d >> 24) + ea;
    a = a > 255 ? 255 : a;
    return (a << 24) | rb | g;
}

inline int ClampByte(int v) {
    return v < 0 ? 0 : (v > 255 ? 255 : v);
}

// A colour applied to source pixels: white leaves them alone; any other
// colour multiplies each channel by its component >> 8 and the alpha by
// the colour's alpha / 255. Components are clamped to 0..255.
struct Tint {
    bool mWhite;
    uint32_t mRed, mGreen, mBlue, mAlpha;

    explicit Tint(const Color& color)
        : mWhite(color == Color::White), mRed(static_cast<uint32_t>(ClampByte(color.mRed))),
          mGreen(static_cast<uint32_t>(ClampByte(color.mGreen))), mBlue(static_cast<uint32_t>(ClampByte(color.mBlue))),
          mAlpha(static_cast<uint32_t>(ClampByte(color.mAlpha))) {}
    // From a packed ARGB colour.
    explicit Tint(uint32_t argb)
        : mWhite(argb == 0xFFFFFFFF), mRed((argb >> 16) & 0xFF), mGreen((argb >> 8) & 0xFF), mBlue(argb & 0xFF),
          mAlpha(argb >> 24) {}

    // The effective alpha of a source alpha under this tint.
    inline uint32_t Alpha(uint32_t sa) const { return mWhite ? sa : Div255(sa * mAlpha); }

    // The tinted pixel's colour (alpha byte cleared) and its effective alpha.
    inline uint32_t Apply(uint32_t s, uint32_t& ea) const {
        uint32_t sa = s >> 24;
        if (mWhite) {
            ea = sa;
            return s & 0x00FFFFFF;
        }
        ea = Div255(sa * mAlpha);
        uint32_t r = (((s >> 16) & 0xFF) * mRed) >> 8;
        uint32_t g = (((s >> 8) & 0xFF) * mGreen) >> 8;
        uint32_t b = ((s & 0xFF) * mBlue) >> 8;
        return (r << 16) | (g << 8) | b;
    }
};

} // namespace BlendOps
} // namespace Plix
