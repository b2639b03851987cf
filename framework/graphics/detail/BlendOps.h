// Per-pixel arithmetic shared by the software image's fills and blitters
// (used only inside framework/graphics). Everything works on unsigned 32-bit
// 0xAARRGGBB values with logical shifts.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "framework/foundation/Rect.h"
#include "framework/graphics/Color.h"

namespace Plix {
namespace BlendOps {

// Exact quotient n / d for 0 <= n < 65536 and 1 <= d <= 255 through a
// multiplication by ceil(2^32 / d): the error term stays below 1 / d, so the
// truncated result equals integer division.
struct ReciprocalTable {
    uint64_t mValue[256];
    constexpr ReciprocalTable() : mValue()
    {
        mValue[0] = 0;
        for (uint64_t d = 1; d < 256; ++d)
            mValue[d] = ((uint64_t(1) << 32) + d - 1) / d;
    }
};
extern const ReciprocalTable gReciprocal;

inline uint32_t Div(uint32_t n, uint32_t d)
{
    return static_cast<uint32_t>((static_cast<uint64_t>(n) * gReciprocal.mValue[d]) >> 32);
}

inline uint32_t Div255(uint32_t n)
{
    return Div(n, 255);
}

// Result alpha and colour weight of "over" compositing with alpha ea onto a
// pixel of alpha da: outA = da + (255 - da) ea / 255, w = 255 ea / outA.
// Returns false when outA is 0 (nothing to weigh: the pixel stays as it was).
inline bool OverWeights(uint32_t da, uint32_t ea, uint32_t& outA, uint32_t& w)
{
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
inline uint32_t MixShiftEach(uint32_t d, uint32_t s, uint32_t w)
{
    uint32_t iw = 256 - w;
    uint32_t rb = ((((d & 0x00FF00FF) * iw) >> 8) + (((s & 0x00FF00FF) * w) >> 8)) & 0x00FF00FF;
    uint32_t g = ((((d & 0x0000FF00) * iw) >> 8) + (((s & 0x0000FF00) * w) >> 8)) & 0x0000FF00;
    return rb | g;
}

// The fill blend: the sum is shifted.
inline uint32_t MixShiftSum(uint32_t d, uint32_t q, uint32_t w)
{
    uint32_t iw = 256 - w;
    uint32_t rb = (((d & 0x00FF00FF) * iw + (q & 0x00FF00FF) * w) >> 8) & 0x00FF00FF;
    uint32_t g = (((d & 0x0000FF00) * iw + (q & 0x0000FF00) * w) >> 8) & 0x0000FF00;
    return rb | g;
}

// Composites the colour part of s over d with alpha ea (0 keeps d).
inline uint32_t BlendOver(uint32_t d, uint32_t s, uint32_t ea)
{
    uint32_t outA, w;
    if (ea == 0 || !OverWeights(d >> 24, ea, outA, w))
        return d;
    return (outA << 24) | MixShiftEach(d, s, w);
}

// As BlendOver, but an opaque source replaces the pixel exactly (used by the
// resampling blitters, whose weights come from filtering).
inline uint32_t BlendOverExact(uint32_t d, uint32_t s, uint32_t ea)
{
    if (ea == 255)
        return s | 0xFF000000;
    return BlendOver(d, s, ea);
}

// Additive mixing: each channel gains the source channel weighted by
// (ea + 1) / 256 and saturates at 255; alpha gains ea and saturates too.
// Red and blue are summed side by side in one word: a 9th bit set in either
// half marks the channel that overflowed and turns it into 255.
inline uint32_t BlendAdd(uint32_t d, uint32_t s, uint32_t ea)
{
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

// The end of pixels[first, end) less its transparent last pixels (0xAARRGGBB
// or native values: alpha in the top byte): eight at a time while all eight
// are (on x86-64: two vectors' alpha bytes at once), then four, then one.
inline int TrimTransparentEnd(const uint32_t* pixels, int first, int end)
{
#if defined(__SSE2__)
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    while (end - first >= 8) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + end - 8));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + end - 4));
        const __m128i alphas = _mm_and_si128(_mm_or_si128(a, b), alpha);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, _mm_setzero_si128())) != 0xFFFF)
            break;
        end -= 8;
    }
#endif
    while (end - first >= 4 && ((pixels[end - 1] | pixels[end - 2] | pixels[end - 3] | pixels[end - 4]) >> 24) == 0)
        end -= 4;
    while (end > first && (pixels[end - 1] >> 24) == 0)
        --end;
    return end;
}

inline int ClampByte(int v)
{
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
          mAlpha(static_cast<uint32_t>(ClampByte(color.mAlpha)))
    {}
    // From a packed ARGB colour.
    explicit Tint(uint32_t argb)
        : mWhite(argb == 0xFFFFFFFF), mRed((argb >> 16) & 0xFF), mGreen((argb >> 8) & 0xFF), mBlue(argb & 0xFF),
          mAlpha(argb >> 24)
    {}

    // The effective alpha of a source alpha under this tint.
    inline uint32_t Alpha(uint32_t sa) const { return mWhite ? sa : Div255(sa * mAlpha); }

    // The tinted pixel's colour (alpha byte cleared) and its effective alpha.
    inline uint32_t Apply(uint32_t s, uint32_t& ea) const
    {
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

// Cuts a blit to both images: srcRect to the source's bounds and the drawn
// rectangle at (x, y) to the destination's. With mirror the source's left
// column lands at the right end (x + width - 1). False when nothing is left.
inline bool ClipBlit(int& x, int& y, TRect<int>& r, int srcWidth, int srcHeight, int destWidth, int destHeight,
                     bool mirror)
{
    if (r.mY < 0) {
        y -= r.mY;
        r.mHeight += r.mY;
        r.mY = 0;
    }
    if (r.mY + r.mHeight > srcHeight)
        r.mHeight = srcHeight - r.mY;
    if (y < 0) {
        r.mY -= y;
        r.mHeight += y;
        y = 0;
    }
    if (y + r.mHeight > destHeight)
        r.mHeight = destHeight - y;

    if (!mirror) {
        if (r.mX < 0) {
            x -= r.mX;
            r.mWidth += r.mX;
            r.mX = 0;
        }
        if (r.mX + r.mWidth > srcWidth)
            r.mWidth = srcWidth - r.mX;
        if (x < 0) {
            r.mX -= x;
            r.mWidth += x;
            x = 0;
        }
        if (x + r.mWidth > destWidth)
            r.mWidth = destWidth - x;
    } else {
        // Source columns cut on the left come off the destination's right end, and back.
        if (r.mX < 0) {
            r.mWidth += r.mX;
            r.mX = 0;
        }
        if (r.mX + r.mWidth > srcWidth) {
            int cut = r.mX + r.mWidth - srcWidth;
            x += cut;
            r.mWidth -= cut;
        }
        if (x < 0) {
            r.mWidth += x;
            x = 0;
        }
        if (x + r.mWidth > destWidth) {
            int cut = x + r.mWidth - destWidth;
            r.mX += cut;
            r.mWidth -= cut;
        }
    }
    return r.mWidth > 0 && r.mHeight > 0;
}

// Truncation toward zero of line coordinates.
inline int LineTrunc(double v)
{
    return static_cast<int>(v);
}

// Walks the pixels of a line by Bresenham's rule over the truncated
// coordinates and hands each in-bounds pixel to plot.
template <class Plot> void WalkLine(double x1, double y1, double x2, double y2, int width, int height, Plot plot)
{
    bool yMajor = std::abs(LineTrunc(y2 - y1)) >= std::abs(LineTrunc(x2 - x1));
    // Start at the end point with the smaller major coordinate.
    if ((yMajor && y1 > y2) || (!yMajor && x1 > x2)) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    double dx = x2 - x1, dy = y2 - y1;
    double majorDelta = std::fabs(yMajor ? dy : dx);
    double minorDelta = std::fabs(yMajor ? dx : dy);
    int minorStep = (yMajor ? dx : dy) < 0 ? -1 : 1;
    double startMajor = yMajor ? y1 : x1;
    double endMajor = yMajor ? y2 : x2;
    double minX = std::min(x1, x2), maxX = std::max(x1, x2);
    double minY = std::min(y1, y2), maxY = std::max(y1, y2);

    int x = LineTrunc(x1), y = LineTrunc(y1);
    auto visit = [&](int px, int py) {
        if (px >= 0 && py >= 0 && px < width && py < height)
            plot(px, py);
    };
    visit(x, y);

    int incStraight = LineTrunc(2.0 * minorDelta);
    int incDiagonal = LineTrunc(2.0 * (minorDelta - majorDelta));
    // Decision value: 2 |minor| - |major|, moved back by the part of the first
    // step that the start point's fractional major position already covers.
    double fraction = startMajor - std::floor(startMajor);
    int decision = LineTrunc(2.0 * minorDelta - majorDelta) - LineTrunc(incStraight * fraction);

    for (int major = LineTrunc(startMajor + 1.0); static_cast<double>(major) <= endMajor; ++major) {
        if (decision < 1) {
            decision += incStraight;
        } else {
            if (yMajor)
                x += minorStep;
            else
                y += minorStep;
            decision += incDiagonal;
            if (x < minX || x > maxX || y < minY || y > maxY)
                return;
        }
        if (yMajor)
            y = major;
        else
            x = major;
        visit(x, y);
    }
}

} // namespace BlendOps
} // namespace Plix
