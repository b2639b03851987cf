// Rectangle and coverage fills of the display-format image: into the locked
// 16- or 32-bit surface with the display's channel masks, through the 3D
// interface for a 3D screen, or into the software pixels when the image
// cannot hold a surface.
#include <algorithm>
#include <cmath>

#include "framework/graphics/NativeDisplay.h"
#include "framework/graphics/NativeImage.h"
#include "framework/graphics/detail/NativeImageOps.h"
#include "framework/graphics/detail/PixelKernels.h"
#include "framework/graphics/X3DInterface.h"

namespace Plix {

using namespace NativeOps;

namespace {

// The colour of a normal fill in the surface's format: the value written by
// an opaque fill, or the colour term added to the kept part of a translucent one.
struct FillColour {
    uint32_t mAlpha;  // 0..255
    uint32_t mOpaque; // the pixel of an opaque fill
    uint32_t mTerm;   // the colour term of a translucent fill
    uint32_t mKeep;   // 256 - alpha
    uint32_t mRound;  // 16-bit surfaces round the kept part by adding the mask
};

inline uint32_t ChannelTerm(uint32_t mask, uint32_t c1)
{
    return ((mask * (c1 + 1)) >> 8) & mask;
}

FillColour MakeFillColour(const Layout& l, uint32_t r, uint32_t g, uint32_t b, uint32_t a)
{
    FillColour f;
    f.mAlpha = a;
    f.mKeep = 256 - a;
    f.mRound = l.mDepth == 16 ? 1 : 0;
    if (l.mDepth == 16) {
        f.mOpaque = (((l.mRm * (r + 1)) >> 8) & l.mRm) | (((l.mGm * g + l.mGm) >> 8) & l.mGm) |
                    (((l.mBm * (b + 1)) >> 8) & l.mBm);
        f.mTerm = ChannelTerm(l.mRm, (a * r + 128) >> 8) + ChannelTerm(l.mGm, (a * g + 128) >> 8) +
                  ChannelTerm(l.mBm, (a * b + 128) >> 8);
    } else {
        f.mOpaque = (((l.mRm * r) >> 8) & l.mRm) | (((l.mGm * g) >> 8) & l.mGm) | (((l.mBm * b) >> 8) & l.mBm);
        f.mTerm = ChannelTerm(l.mRm, (a * r + 127) >> 8) + ChannelTerm(l.mGm, (a * g + 127) >> 8) +
                  ChannelTerm(l.mBm, (a * b + 127) >> 8);
    }
    return f;
}

// One pixel of a normal fill.
inline uint32_t FillPixel(const Layout& l, const FillColour& f, uint32_t d)
{
    if (f.mAlpha == 255)
        return f.mOpaque;
    uint32_t k = f.mKeep;
    uint32_t rr = f.mRound ? l.mRm : 0, rg = f.mRound ? l.mGm : 0, rb = f.mRound ? l.mBm : 0;
    return (((((d & l.mRm) * k) + rr) >> 8) & l.mRm) + (((((d & l.mGm) * k) + rg) >> 8) & l.mGm) +
           (((((d & l.mBm) * k) + rb) >> 8) & l.mBm) + f.mTerm;
}

template <class P> void FillRows(void* bits, int pitch, const TRect<int>& r, const Layout& l, const FillColour& f)
{
    // A translucent fill of a 32-bit surface with byte channels: by the
    // active span kernel.
    const bool bytes32 = sizeof(P) == 4 && IsByteLayout32(l) && !f.mRound;
    for (int y = r.mY; y < r.mY + r.mHeight; ++y) {
        P* d = SurfaceRow<P>(bits, pitch, y) + r.mX;
        if (bytes32 && f.mAlpha != 255) {
            PixelKernels::Active().mFill8888(reinterpret_cast<uint32_t*>(d), r.mWidth, f.mKeep, f.mTerm);
            continue;
        }
        if (f.mAlpha == 255) {
            const P value = static_cast<P>(f.mOpaque);
            for (int x = 0; x < r.mWidth; ++x)
                d[x] = value;
        } else {
            for (int x = 0; x < r.mWidth; ++x)
                d[x] = static_cast<P>(FillPixel(l, f, d[x]));
        }
    }
}

// The additive fill's per-channel addends: (a x k) / 255 shifted down to the channel's width.
struct Addends {
    uint32_t mR, mG, mB;
    Addends(const Layout& l, const Color& color)
    {
        const uint32_t a = TintFactors::Clamp(color.mAlpha);
        mR = (a * TintFactors::Clamp(color.mRed) / 255) >> (8 - l.mRBits);
        mG = (a * TintFactors::Clamp(color.mGreen) / 255) >> (8 - l.mGBits);
        mB = (a * TintFactors::Clamp(color.mBlue) / 255) >> (8 - l.mBBits);
    }
};

// One pixel of an additive fill: each channel plus its addend, through the saturation table.
inline uint32_t AddPixel(const Layout& l, uint32_t v, const Addends& add)
{
    return (static_cast<uint32_t>(l.mSatR[((v & l.mRm) >> l.mRs) + add.mR]) << l.mRs) |
           (static_cast<uint32_t>(l.mSatG[((v & l.mGm) >> l.mGs) + add.mG]) << l.mGs) |
           (static_cast<uint32_t>(l.mSatB[((v & l.mBm) >> l.mBs) + add.mB]) << l.mBs);
}

template <class P> void AddRows(void* bits, int pitch, const TRect<int>& r, const Layout& l, const Addends& add)
{
    for (int y = r.mY; y < r.mY + r.mHeight; ++y) {
        P* d = SurfaceRow<P>(bits, pitch, y) + r.mX;
        for (int x = 0; x < r.mWidth; ++x)
            d[x] = static_cast<P>(AddPixel(l, d[x], add));
    }
}

template <class P>
void FillSpans(void* bits, int pitch, int width, int height, const Span* spans, int count, const Layout& l, uint32_t r,
               uint32_t g, uint32_t b, uint32_t a, const unsigned char* coverage, int coverX, int coverY,
               int coverWidth, int coverHeight)
{
    for (int i = 0; i < count; ++i) {
        const Span& span = spans[i];
        int y = span.mY, cy = span.mY - coverY;
        if (y < 0 || y >= height || cy < 0 || cy >= coverHeight)
            continue;
        int x0 = span.mX < 0 ? 0 : span.mX;
        int x1 = span.mX + span.mWidth > width ? width : span.mX + span.mWidth;
        P* row = SurfaceRow<P>(bits, pitch, y);
        const unsigned char* coverRow = coverage + static_cast<size_t>(cy) * static_cast<size_t>(coverWidth);
        for (int x = x0; x < x1; ++x) {
            int cx = x - coverX;
            if (cx < 0 || cx >= coverWidth)
                continue;
            // The colour's alpha scaled by the pixel's coverage.
            uint32_t weight = a * coverRow[cx] / 255;
            if (weight == 0)
                continue;
            row[x] = static_cast<P>(FillPixel(l, MakeFillColour(l, r, g, b, weight), row[x]));
        }
    }
}

// The pixels a line visits, with their coverage weights (255 for a plain
// line). A plain line walks the same pixels as the software image's line.
// An anti-aliased line is drawn by the software image's own line body into a
// temporary image over the line's bounding box (plus a pixel around it for
// the anti-aliased neighbours); the weights come back as that image's alphas.
// The walk is invariant under the whole-pixel shift into the box, so the
// surface gets exactly the software image's pixels.
template <class Visit>
void VisitLinePixels(PlixAppBase* app, int width, int height, double x1, double y1, double x2, double y2,
                     bool antiAliased, Visit visit)
{
    if (!antiAliased) {
        if (x1 > -1e9 && x1 < 1e9 && x2 > -1e9 && x2 < 1e9 && y1 > -1e9 && y1 < 1e9 && y2 > -1e9 && y2 < 1e9)
            BlendOps::WalkLine(x1, y1, x2, y2, width, height, [&](int x, int y) { visit(x, y, 255u); });
        return;
    }
    double lowX = std::min(x1, x2), lowY = std::min(y1, y2);
    double highX = std::max(x1, x2), highY = std::max(y1, y2);
    if (!(lowX > -1e9 && highX < 1e9 && lowY > -1e9 && highY < 1e9))
        return;
    int left = std::max(0, static_cast<int>(std::floor(lowX)) - 1);
    int top = std::max(0, static_cast<int>(std::floor(lowY)) - 1);
    int right = std::min(width, static_cast<int>(std::floor(highX)) + 2);
    int bottom = std::min(height, static_cast<int>(std::floor(highY)) + 2);
    if (right <= left || bottom <= top)
        return;
    MemoryImage marks(app);
    marks.Create(right - left, bottom - top);
    const uint32_t* bits = marks.GetBits();
    marks.NormalDrawLineAA(x1 - left, y1 - top, x2 - left, y2 - top, Color::White);
    bits = marks.GetBits();
    for (int y = 0; y < marks.mHeight; ++y) {
        for (int x = 0; x < marks.mWidth; ++x) {
            uint32_t weight = bits[static_cast<size_t>(y) * static_cast<size_t>(marks.mWidth) + x] >> 24;
            if (weight != 0)
                visit(left + x, top + y, weight);
        }
    }
}

// Normal line pixels: the fill formulas with the colour's alpha scaled by the pixel's weight.
template <class P>
void NormalLinePixels(PlixAppBase* app, void* bits, int pitch, int width, int height, const Layout& l, double x1,
                      double y1, double x2, double y2, const Color& color, bool antiAliased)
{
    const uint32_t r = TintFactors::Clamp(color.mRed), g = TintFactors::Clamp(color.mGreen),
                   b = TintFactors::Clamp(color.mBlue), a = TintFactors::Clamp(color.mAlpha);
    const FillColour full = MakeFillColour(l, r, g, b, a);
    VisitLinePixels(app, width, height, x1, y1, x2, y2, antiAliased, [&](int x, int y, uint32_t weight) {
        P* d = SurfaceRow<P>(bits, pitch, y) + x;
        if (weight == 255) {
            *d = static_cast<P>(FillPixel(l, full, *d));
            return;
        }
        uint32_t scaled = a * weight / 255;
        if (scaled != 0)
            *d = static_cast<P>(FillPixel(l, MakeFillColour(l, r, g, b, scaled), *d));
    });
}

// A normal line (plain or anti-aliased) into the image's locked surface.
void NormalLineOnSurface(NativeImage& image, double x1, double y1, double x2, double y2, const Color& color,
                         bool antiAliased)
{
    const Layout l(image.mDisplay);
    if (!l.Drawable() || !image.LockSurface())
        return;
    if (l.mDepth == 32)
        NormalLinePixels<uint32_t>(image.mApp, image.mLockedBits, image.mLockedPitch, image.mWidth, image.mHeight, l,
                                   x1, y1, x2, y2, color, antiAliased);
    else
        NormalLinePixels<uint16_t>(image.mApp, image.mLockedBits, image.mLockedPitch, image.mWidth, image.mHeight, l,
                                   x1, y1, x2, y2, color, antiAliased);
    image.UnlockSurface();
}

template <class P>
void AdditiveLinePixels(PlixAppBase* app, void* bits, int pitch, int width, int height, const Layout& l, double x1,
                        double y1, double x2, double y2, const Addends& add)
{
    VisitLinePixels(app, width, height, x1, y1, x2, y2, false, [&](int x, int y, uint32_t) {
        P* d = SurfaceRow<P>(bits, pitch, y) + x;
        *d = static_cast<P>(AddPixel(l, *d, add));
    });
}

} // namespace

void NativeImage::FillRect(const TRect<int>& rect, const Color& color, int drawMode)
{
    if (Is3D()) {
        if (X3DInterface* gl = Get3DInterface())
            gl->FillRect(rect, color, drawMode);
        return;
    }
    // Like the blits, a fill makes the surface first; an image that cannot
    // have one is filled in its software pixels.
    if (!SurfaceDrawable()) {
        MemoryImage::FillRect(rect, color, drawMode);
        return;
    }
    if (drawMode == 0)
        NormalFillRect(rect, color);
    else if (drawMode == 1)
        AdditiveFillRect(rect, color);
    DeleteAllNonSurfaceData();
}

void NativeImage::DrawLine(double startX, double startY, double endX, double endY, const Color& color, int drawMode)
{
    DrawLineBody(startX, startY, endX, endY, color, drawMode, false);
}

void NativeImage::DrawLineAA(double startX, double startY, double endX, double endY, const Color& color, int drawMode)
{
    DrawLineBody(startX, startY, endX, endY, color, drawMode, true);
}

void NativeImage::DrawLineBody(double startX, double startY, double endX, double endY, const Color& color, int drawMode,
                               bool antiAliased)
{
    if (Is3D()) {
        if (X3DInterface* gl = Get3DInterface())
            gl->DrawLine(startX, startY, endX, endY, color, drawMode);
        return;
    }
    CommitBits();
    // Horizontal and vertical lines are fills with both ends included.
    if (!mHasTrans && !mHasAlpha && !(DisplayIs3D() && !HasSurface()) && (startY == endY || startX == endX)) {
        int left = static_cast<int>(std::min(startX, endX)), right = static_cast<int>(std::max(startX, endX));
        int top = static_cast<int>(std::min(startY, endY)), bottom = static_cast<int>(std::max(startY, endY));
        FillRect(TRect<int>(left, top, right - left + 1, bottom - top + 1), color, drawMode);
        return;
    }
    // The software pixels take the plain line (not anti-aliased).
    if (!SurfaceDrawable()) {
        MemoryImage::DrawLine(startX, startY, endX, endY, color, drawMode);
        return;
    }
    if (drawMode == 0 && antiAliased)
        NormalDrawLineAA(startX, startY, endX, endY, color);
    else if (drawMode == 0)
        NormalDrawLine(startX, startY, endX, endY, color);
    else if (drawMode == 1 && antiAliased)
        AdditiveDrawLineAA(startX, startY, endX, endY, color);
    else if (drawMode == 1)
        AdditiveDrawLine(startX, startY, endX, endY, color);
    DeleteAllNonSurfaceData();
}

void NativeImage::NormalDrawLine(double startX, double startY, double endX, double endY, const Color& color)
{
    NormalLineOnSurface(*this, startX, startY, endX, endY, color, false);
}

void NativeImage::NormalDrawLineAA(double startX, double startY, double endX, double endY, const Color& color)
{
    NormalLineOnSurface(*this, startX, startY, endX, endY, color, true);
}

void NativeImage::AdditiveDrawLine(double startX, double startY, double endX, double endY, const Color& color)
{
    const Layout l(mDisplay);
    if (!l.Drawable() || !l.HasSatTables() || !LockSurface())
        return;
    const Addends add(l, color);
    if (l.mDepth == 32)
        AdditiveLinePixels<uint32_t>(mApp, mLockedBits, mLockedPitch, mWidth, mHeight, l, startX, startY, endX, endY,
                                     add);
    else
        AdditiveLinePixels<uint16_t>(mApp, mLockedBits, mLockedPitch, mWidth, mHeight, l, startX, startY, endX, endY,
                                     add);
    UnlockSurface();
}

// Additive anti-aliased lines draw nothing, on every image.
void NativeImage::AdditiveDrawLineAA(double, double, double, double, const Color&) {}

void NativeImage::NormalFillRect(const TRect<int>& rect, const Color& color)
{
    const Layout l(mDisplay);
    TRect<int> r = rect.Intersection(TRect<int>(0, 0, mWidth, mHeight));
    if (!l.Drawable() || r.mWidth <= 0 || r.mHeight <= 0 || !LockSurface())
        return;
    const TintFactors c(color);
    FillColour f = MakeFillColour(l, TintFactors::Clamp(color.mRed), TintFactors::Clamp(color.mGreen),
                                  TintFactors::Clamp(color.mBlue), c.mCa);
    if (l.mDepth == 32)
        FillRows<uint32_t>(mLockedBits, mLockedPitch, r, l, f);
    else
        FillRows<uint16_t>(mLockedBits, mLockedPitch, r, l, f);
    UnlockSurface();
}

void NativeImage::AdditiveFillRect(const TRect<int>& rect, const Color& color)
{
    const Layout l(mDisplay);
    TRect<int> r = rect.Intersection(TRect<int>(0, 0, mWidth, mHeight));
    if (!l.Drawable() || !l.HasSatTables() || r.mWidth <= 0 || r.mHeight <= 0 || !LockSurface())
        return;
    const Addends add(l, color);
    if (l.mDepth == 32)
        AddRows<uint32_t>(mLockedBits, mLockedPitch, r, l, add);
    else
        AddRows<uint16_t>(mLockedBits, mLockedPitch, r, l, add);
    UnlockSurface();
}

void NativeImage::FillScanLinesWithCoverage(Span* spans, int count, const Color& color, int drawMode,
                                            const unsigned char* coverage, int coverX, int coverY, int coverWidth,
                                            int coverHeight)
{
    if (count <= 0 || !spans || !coverage)
        return;
    if (Is3D()) {
        // Fill a temporary image of the spans' bounding box and draw that.
        int left = spans[0].mX, top = spans[0].mY, right = spans[0].mX + spans[0].mWidth - 1, bottom = spans[0].mY;
        for (int i = 1; i < count; ++i) {
            left = spans[i].mX < left ? spans[i].mX : left;
            top = spans[i].mY < top ? spans[i].mY : top;
            int spanRight = spans[i].mX + spans[i].mWidth - 1;
            right = spanRight > right ? spanRight : right;
            bottom = spans[i].mY > bottom ? spans[i].mY : bottom;
        }
        int width = right - left + 1, height = bottom - top + 1;
        if (width <= 0 || height <= 0)
            return;
        for (int i = 0; i < count; ++i) {
            spans[i].mX -= left;
            spans[i].mY -= top;
        }
        MemoryImage temp(mApp);
        temp.Create(width, height);
        temp.MemoryImage::FillScanLinesWithCoverage(spans, count, color, drawMode, coverage, coverX - left,
                                                    coverY - top, coverWidth, coverHeight);
        Blt(&temp, left, top, TRect<int>(0, 0, width, height), Color::White, drawMode);
        // The caller's spans are given back as they came.
        for (int i = 0; i < count; ++i) {
            spans[i].mX += left;
            spans[i].mY += top;
        }
        return;
    }
    if (!SurfaceDrawable()) {
        MemoryImage::FillScanLinesWithCoverage(spans, count, color, drawMode, coverage, coverX, coverY, coverWidth,
                                               coverHeight);
        return;
    }
    const Layout l(mDisplay);
    if (l.Drawable() && LockSurface()) {
        const uint32_t r = TintFactors::Clamp(color.mRed), g = TintFactors::Clamp(color.mGreen),
                       b = TintFactors::Clamp(color.mBlue), a = TintFactors::Clamp(color.mAlpha);
        if (l.mDepth == 32)
            FillSpans<uint32_t>(mLockedBits, mLockedPitch, mWidth, mHeight, spans, count, l, r, g, b, a, coverage,
                                coverX, coverY, coverWidth, coverHeight);
        else
            FillSpans<uint16_t>(mLockedBits, mLockedPitch, mWidth, mHeight, spans, count, l, r, g, b, a, coverage,
                                coverX, coverY, coverWidth, coverHeight);
        UnlockSurface();
    }
    DeleteAllNonSurfaceData();
}

} // namespace Plix
