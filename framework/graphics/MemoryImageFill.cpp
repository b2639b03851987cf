// Rectangle fills, clears, straight and anti-aliased lines, and coverage
// fills into the software image's 32-bit pixels.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "framework/graphics/detail/BlendOps.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/graphics/detail/PixelKernels.h"

namespace Plix {

using namespace BlendOps;

namespace {

// Fills n pixels with colour q of alpha a by the fill's "over" rule: outA,
// w = 255 a / outA, and the channel sums shifted after adding. A pixel whose
// outA would be 0 (alpha-0 colour over an alpha-0 pixel) stays unchanged.
inline void FillPixels(uint32_t* p, int n, uint32_t q, uint32_t a, const PixelKernels::Table& kernels)
{
    // An opaque colour skips the blend kernel and writes q into every pixel as is.
    if (a == 255) {
        for (int i = 0; i < n; ++i)
            p[i] = q;
        return;
    }
    // A translucent colour goes to the active kernel table's fill-over routine, which handles the
    // whole run of n pixels in one call.
    kernels.mFillOver(p, n, q, a);
}

// The same rule for a single pixel with a coverage-scaled alpha.
inline void FillPixelWeighted(uint32_t* p, uint32_t q, uint32_t weight)
{
    // Zero weight contributes nothing, so the pixel is left untouched.
    if (weight == 0)
        return;
    // At full weight the result is the colour's RGB with alpha 255, whatever the destination held,
    // so no blend arithmetic is needed.
    if (weight == 255) {
        *p = (q & 0x00FFFFFF) | 0xFF000000;
        return;
    }
    uint32_t outA, w;
    // OverWeights takes the destination's alpha byte and the weight and produces outA and the mix
    // weight w; the pixel is written only when it returns true.
    uint32_t d = *p;
    if (OverWeights(d >> 24, weight, outA, w))
        *p = (outA << 24) | MixShiftSum(d, q, w);
}

// Truncation toward zero of the line coordinates.
inline int Trunc(double v)
{
    // The cast truncates toward zero rather than flooring: 2.9 gives 2 but -1.5 gives -1, not -2.
    return static_cast<int>(v);
}

} // namespace

// The draw mode is ignored here, so every fill uses the over rule, including straight lines sent
// here by DrawLine in additive mode.
void MemoryImage::FillRect(const TRect<int>& rect, const Color& color, int /*drawMode*/)
{
    // The caller clips; the bounds check only keeps a stray rectangle inside the array.
    TRect<int> r = rect.Intersection(TRect<int>(0, 0, mWidth, mHeight));
    // An empty intersection returns before BitsChanged, so nothing is reported as changed.
    if (r.mWidth <= 0 || r.mHeight <= 0)
        return;
    uint32_t* bits = GetBits();
    uint32_t q = color.ToInt();
    // The alpha is clamped to a byte, and the value 255 is what selects the plain-copy path in
    // FillPixels.
    uint32_t a = static_cast<uint32_t>(ClampByte(color.mAlpha));
    // The kernel table is fetched once and reused for every row.
    const PixelKernels::Table& kernels = PixelKernels::Active();
    for (int y = r.mY; y < r.mY + r.mHeight; ++y)
        FillPixels(bits + static_cast<size_t>(y) * static_cast<size_t>(mWidth) + r.mX, r.mWidth, q, a, kernels);
    BitsChanged();
}

// Pixels become 0 with no blending, so the cleared area is fully transparent black.
void MemoryImage::ClearRect(const TRect<int>& rect)
{
    TRect<int> r = rect.Intersection(TRect<int>(0, 0, mWidth, mHeight));
    if (r.mWidth <= 0 || r.mHeight <= 0)
        return;
    uint32_t* bits = GetBits();
    for (int y = r.mY; y < r.mY + r.mHeight; ++y)
        std::memset(bits + static_cast<size_t>(y) * static_cast<size_t>(mWidth) + r.mX, 0,
                    static_cast<size_t>(r.mWidth) * sizeof(uint32_t));
    BitsChanged();
}

void MemoryImage::FillScanLinesWithCoverage(Span* spans, int count, const Color& color, int /*drawMode*/,
                                            const unsigned char* coverage, int coverX, int coverY, int coverWidth,
                                            int coverHeight)
{
    // A null or empty span list or a missing coverage grid draws nothing and skips BitsChanged.
    if (count <= 0 || !spans || !coverage)
        return;
    uint32_t* bits = GetBits();
    uint32_t q = color.ToInt();
    uint32_t a = static_cast<uint32_t>(ClampByte(color.mAlpha));
    for (int i = 0; i < count; ++i) {
        const Span& span = spans[i];
        int y = span.mY;
        if (y < 0 || y >= mHeight)
            continue;
        // Image row y maps to coverage row y - coverY; for example, span y 10 with coverY 8 reads
        // coverage row 2.
        int cy = y - coverY;
        if (cy < 0 || cy >= coverHeight)
            continue;
        // The span is clipped to [0, mWidth); for example, mX -3 with width 10 on a 5-wide image
        // visits x 0 to 4.
        int x0 = span.mX < 0 ? 0 : span.mX;
        int x1 = span.mX + span.mWidth;
        if (x1 > mWidth)
            x1 = mWidth;
        uint32_t* row = bits + static_cast<size_t>(y) * static_cast<size_t>(mWidth);
        // Coverage rows are coverWidth bytes apart.
        const unsigned char* coverRow = coverage + static_cast<size_t>(cy) * static_cast<size_t>(coverWidth);
        for (int x = x0; x < x1; ++x) {
            int cx = x - coverX;
            // Pixels outside the coverage grid are not covered.
            if (cx < 0 || cx >= coverWidth)
                continue;
            // The colour's alpha is scaled by the coverage byte; for example, alpha 255 with
            // coverage 255 gives weight 255, the plain-overwrite case.
            uint32_t weight = Div255(a * coverRow[cx]);
            FillPixelWeighted(row + x, q, weight);
        }
    }
    // BitsChanged is called even when every span was skipped.
    BitsChanged();
}

// ---- Lines ----

namespace {

// Horizontal and vertical lines are filled as rectangles that include both
// truncated ends. Returns false for any other line.
bool FillStraightLine(MemoryImage* image, double x1, double y1, double x2, double y2, const Color& color, int drawMode)
{
    // For a horizontal line, both ends are included after truncation; for example, x 2.7 to 7.2 at
    // y 3.5 fills x 2 to 7, a rectangle 6 wide and 1 high.
    if (y1 == y2) {
        int left = Trunc(std::min(x1, x2));
        int right = Trunc(std::max(x1, x2));
        image->FillRect(TRect<int>(left, Trunc(y1), right - left + 1, Trunc(y2 - y1 + 1.0)), color, drawMode);
        return true;
    }
    if (x1 == x2) {
        int top = Trunc(std::min(y1, y2));
        int bottom = Trunc(std::max(y1, y2));
        // A vertical line is one pixel wide, and top and bottom are both included.
        image->FillRect(TRect<int>(Trunc(x1), top, 1, bottom - top + 1), color, drawMode);
        return true;
    }
    // A diagonal line is left to the caller's own walker.
    return false;
}

} // namespace

void MemoryImage::DrawLine(double x1, double y1, double x2, double y2, const Color& color, int drawMode)
{
    // Straight lines return at once because FillRect already calls BitsChanged.
    if (FillStraightLine(this, x1, y1, x2, y2, color, drawMode))
        return;
    // A draw mode other than 0 or 1 draws no diagonal line, but BitsChanged is still called.
    if (drawMode == 0)
        NormalDrawLine(x1, y1, x2, y2, color);
    else if (drawMode == 1)
        AdditiveDrawLine(x1, y1, x2, y2, color);
    BitsChanged();
}

void MemoryImage::DrawLineAA(double x1, double y1, double x2, double y2, const Color& color, int drawMode)
{
    if (FillStraightLine(this, x1, y1, x2, y2, color, drawMode))
        return;
    // Only mode 0 has an anti-aliased diagonal; any other mode draws nothing here.
    if (drawMode == 0)
        NormalDrawLineAA(x1, y1, x2, y2, color);
    BitsChanged();
}

void MemoryImage::NormalDrawLine(double x1, double y1, double x2, double y2, const Color& color)
{
    uint32_t* bits = GetBits();
    int width = mWidth;
    // Every pixel this method writes gets alpha 255, whether the colour is opaque or not.
    uint32_t a = static_cast<uint32_t>(ClampByte(color.mAlpha));
    uint32_t k[3] = {static_cast<uint32_t>(ClampByte(color.mRed)), static_cast<uint32_t>(ClampByte(color.mGreen)),
                     static_cast<uint32_t>(ClampByte(color.mBlue))};
    if (a == 255) {
        // Each channel is scaled by 255/256 with rounding; for example, 100 gives (25500 + 127) >>
        // 8 = 100.
        uint32_t p = 0xFF000000 | (((255 * k[0] + 127) >> 8) << 16) | (((255 * k[1] + 127) >> 8) << 8) |
                     ((255 * k[2] + 127) >> 8);
        WalkLine(x1, y1, x2, y2, mWidth, mHeight,
                 [&](int x, int y) { bits[static_cast<size_t>(y) * static_cast<size_t>(width) + x] = p; });
        return;
    }
    // Premultiplied colour contribution, and the destination kept by (256 - a).
    uint32_t contribution = 0;
    for (int i = 0; i < 3; ++i) {
        // For example, alpha 128 and channel 200 give c1 (25600 + 128) >> 8 = 100, then (25500 +
        // 127) >> 8 = 100 for the contribution.
        uint32_t c1 = (a * k[i] + 128) >> 8;
        contribution |= ((255 * c1 + 127) >> 8) << (16 - 8 * i);
    }
    // At alpha 128, ia is 128, so a destination channel of 200 keeps (25600 + 127) >> 8 = 100;
    // adding the contribution of 100 gives 200.
    uint32_t ia = 256 - a;
    WalkLine(x1, y1, x2, y2, mWidth, mHeight, [&](int x, int y) {
        uint32_t& d = bits[static_cast<size_t>(y) * static_cast<size_t>(width) + x];
        uint32_t kept = (((((d >> 16) & 0xFF) * ia + 127) >> 8) << 16) | (((((d >> 8) & 0xFF) * ia + 127) >> 8) << 8) |
                        (((d & 0xFF) * ia + 127) >> 8);
        // The kept and contributed channels are added as whole words, and the alpha byte is forced
        // to 255.
        d = 0xFF000000 + kept + contribution;
    });
}

void MemoryImage::AdditiveDrawLine(double x1, double y1, double x2, double y2, const Color& color)
{
    uint32_t* bits = GetBits();
    int width = mWidth;
    uint32_t a = static_cast<uint32_t>(ClampByte(color.mAlpha));
    // Each channel adds alpha × colour / 255; for example, alpha 255 with red 100 adds 100, and a
    // destination red of 200 then clamps to 255.
    uint32_t addR = Div255(a * static_cast<uint32_t>(ClampByte(color.mRed)));
    uint32_t addG = Div255(a * static_cast<uint32_t>(ClampByte(color.mGreen)));
    uint32_t addB = Div255(a * static_cast<uint32_t>(ClampByte(color.mBlue)));
    WalkLine(x1, y1, x2, y2, mWidth, mHeight, [&](int x, int y) {
        uint32_t& d = bits[static_cast<size_t>(y) * static_cast<size_t>(width) + x];
        uint32_t r = ((d >> 16) & 0xFF) + addR;
        uint32_t g = ((d >> 8) & 0xFF) + addG;
        uint32_t b = (d & 0xFF) + addB;
        d = 0xFF000000 | ((r > 255 ? 255 : r) << 16) | ((g > 255 ? 255 : g) << 8) | (b > 255 ? 255 : b);
    });
}

void MemoryImage::NormalDrawLineAA(double x1, double y1, double x2, double y2, const Color& color)
{
    uint32_t* bits = GetBits();
    uint32_t q = color.ToInt();
    uint32_t a = static_cast<uint32_t>(ClampByte(color.mAlpha));

    // Walk toward increasing y.
    if (y1 > y2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    double dx = x2 - x1, dy = y2 - y1;
    // When |dy| equals |dx|, the line is walked as y-major.
    bool yMajor = std::fabs(dy) >= std::fabs(dx);
    int x = Trunc(x1), y = Trunc(y1);
    int xStep = dx < 0 ? -1 : 1;

    // 16.16 accumulator of the minor axis' fractional position.
    double fracX = x1 - std::floor(x1), fracY = y1 - std::floor(y1);
    // The low 16 bits hold the starting fraction; for example, start (2.5, 3.5) gives 0.25 × 65536
    // = 16384, so the first e is 64.
    uint32_t acc = static_cast<uint32_t>(fracX * fracY * 65536.0) & 0xFFFF;
    // The choice of axis keeps the slope at most 1, so inc is at most 65536, which is 1.0 in
    // 16.16.
    double slope = yMajor ? std::fabs(dx / dy) : std::fabs(dy / dx);
    double incD = slope * 65536.0;
    uint32_t inc = incD >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<uint32_t>(incD);
    // The loop runs steps + 1 times, so both ends are drawn; for example, a y-major line from y
    // 1.2 to 5.9 covers rows 1 to 5.
    int steps = yMajor ? Trunc(y2) - y : std::abs(Trunc(x2) - x);

    auto plot = [&](int px, int py, uint32_t weight) {
        // Each plotted pixel is clipped on its own, so a line partly off the image still draws its
        // visible part.
        if (px < 0 || py < 0 || px >= mWidth || py >= mHeight)
            return;
        // A translucent colour scales the coverage by its alpha.
        FillPixelWeighted(bits + static_cast<size_t>(py) * static_cast<size_t>(mWidth) + px, q,
                          a == 255 ? weight : Div255(weight * a));
    };

    for (int i = 0; i <= steps; ++i) {
        // e is the top byte of the fraction and is the neighbour's coverage; for example, an
        // accumulator of 0x8000 gives the neighbour 128 and the main pixel 127.
        uint32_t e = (acc >> 8) & 0xFF;
        if (yMajor) {
            plot(x, y, 255 - e);
            plot(x + xStep, y, e);
        } else {
            plot(x, y, 255 - e);
            // Because y only increases, an x-major line's second pixel is always the row below.
            plot(x, y + 1, e);
        }
        // The fractions are summed, and carries is inc's integer part plus any overflow; for
        // example, inc 0x8000 and acc 0xC000 give next 0x14000, one carry, and acc 0x4000.
        uint32_t next = (acc & 0xFFFF) + (inc & 0xFFFF);
        uint32_t carries = (inc >> 16) + (next >> 16);
        acc = next & 0xFFFF;
        if (yMajor) {
            ++y;
            x += xStep * static_cast<int>(carries);
        } else {
            x += xStep;
            y += static_cast<int>(carries);
        }
    }
}

void MemoryImage::AdditiveDrawLineAA(double, double, double, double, const Color&) {}

} // namespace Plix
