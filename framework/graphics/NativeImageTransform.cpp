// The resampling blits of the display-format image: stretched (nearest
// sample in 16.16 fixed point, or filtered through a temporary software
// image), fractional and rotated (bilinear in 16.16 fixed point), and the
// matrix and triangle blits, which run the software image's routines on the
// locked surface. A destination drawn through the 3D interface hands every
// call to it.
#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/graphics/NativeDisplay.h"
#include "framework/graphics/NativeImage.h"
#include "framework/graphics/detail/NativeImageOps.h"
#include "framework/graphics/detail/PixelKernels.h"
#include "framework/graphics/X3DInterface.h"

namespace Plix {

using namespace NativeOps;

namespace {

// Converts an 8-bit channel value (0..255) to its place in the display's layout.
inline uint32_t ToNativeChannel(uint32_t v, int bits, int shift, uint32_t mask)
{
    // Keeps the top bits of the 8-bit value and moves them to the channel's place. For example, v
    // = 200 into a 5-bit channel gives 200 >> 3 = 25 before the shift; the mask drops anything
    // that spills past the channel.
    return ((v >> (8 - bits)) << shift) & mask;
}

// One destination pixel of the nearest-sample stretch: normal blend (with or
// without tint) or additive mixing of the native value n.
template <class P> inline void DrawSample(P* d, uint32_t n, const Layout& l, const TintFactors& tint, int drawMode)
{
    // The top byte of a native value is its alpha; a zero alpha leaves the destination unchanged
    // in every mode.
    uint32_t a = n >> 24;
    if (a == 0)
        return;
    // Mode 0 blends; every other mode takes the additive branch, so callers admit only modes 0 and
    // 1 before reaching here.
    if (drawMode == 0) {
        if (tint.mWhite) {
            *d = static_cast<P>(BlendNative(l, *d, n));
        } else {
            // The sample's alpha scaled by the tint's alpha, e.g. a = 128 and mCa = 100 give 128 *
            // 100 / 255 = 50; a product that rounds to 0 draws nothing.
            uint32_t p = a * tint.mCa / 255;
            if (p == 0)
                return;
            *d = static_cast<P>(BlendNativeTint(l, *d, n, p, tint.mCr, tint.mCg, tint.mCb));
        }
    } else {
        // An additive sample with no colour bits adds nothing, so it is skipped whatever its
        // alpha.
        if ((n & 0xFFFFFF) == 0)
            return;
        if (tint.mWhite)
            *d = static_cast<P>(AddNative(l, *d, n));
        else
            *d = static_cast<P>(AddNativeTint(l, *d, n, tint.mCr, tint.mCg, tint.mCb));
    }
}

// The span kernel that draws native values by DrawSample's formulas, where
// the layout, tint and mode have one: the resampling blits take a row of
// values first, then hand each stretch of drawn ones to it.
class SampleSpans {
public:
    // Picks a kernel for the layout, tint and mode. mKind stays kNone for any other layout, or for
    // an additive mode whose saturation tables fail TablesClamp; Usable is then false and callers
    // draw each pixel with DrawSample.
    SampleSpans(const Layout& l, const TintFactors& tint, int drawMode)
        : mKernels(&PixelKernels::Active()), mTint{tint.mCr, tint.mCg, tint.mCb, tint.mCa, false}, mWhite(tint.mWhite),
          mDrawMode(drawMode)
    {
        // A 32-bit layout with byte channels uses the 8888 kernels; the additive ones need tables
        // that clamp at 8 bits in every channel.
        if (IsByteLayout32(l)) {
            if (drawMode == 0)
                mKind = mWhite ? kBlend8888 : kTint8888;
            else if (TablesClamp(l, 8, 8, 8))
                mKind = mWhite ? kAdd8888 : kAddTint8888;
        } else if (IsLayout565(l)) {
            // A 5-6-5 layout uses the 565 kernels, with the additive ones gated on 5-, 6- and
            // 5-bit clamping tables.
            if (drawMode == 0)
                mKind = mWhite ? kBlend565 : kTint565;
            else if (TablesClamp(l, 5, 6, 5))
                mKind = mWhite ? kAdd565 : kAddTint565;
        }
    }

    // False when no kernel matched, which sends callers back to per-pixel drawing.
    bool Usable() const { return mKind != kNone; }

    // The row's values n drawn onto d; values DrawSample leaves out are stepped over.
    template <class P> void Row(P* d, const uint32_t* n, int count) const
    {
        // Alternates a run of skipped values with a run of drawn ones, so each drawn run costs one
        // kernel call. For example, n = [0, A, B, 0, C] gives the runs (1, 2) and (4, 1).
        int i = 0;
        while (i < count) {
            // Skips has to agree with DrawSample's early returns, so that the kernel path and the
            // per-pixel path touch the same pixels.
            while (i < count && Skips(n[i]))
                ++i;
            const int start = i;
            while (i < count && !Skips(n[i]))
                ++i;
            // A zero-length run happens only at the end of the row and calls no kernel.
            if (i > start)
                Span(d + start, n + start, i - start);
        }
    }

private:
    enum Kind { kNone, kBlend8888, kTint8888, kAdd8888, kAddTint8888, kBlend565, kTint565, kAdd565, kAddTint565 };

    // Mirrors DrawSample's tests: zero alpha, a tinted alpha that scales to 0 in mode 0, or zero
    // colour bits in additive mode.
    bool Skips(uint32_t n) const
    {
        const uint32_t a = n >> 24;
        if (a == 0)
            return true;
        if (mDrawMode == 0)
            return !mWhite && a * mTint.mCa / 255 == 0;
        return (n & 0xFFFFFF) == 0;
    }
    // The 32-bit overload dispatches only the 8888 kinds; a 565 kind reaching it falls to default
    // and draws nothing.
    void Span(uint32_t* d, const uint32_t* n, int count) const
    {
        switch (mKind) {
        case kBlend8888: mKernels->mBlend8888(d, n, count); break;
        case kTint8888: mKernels->mTint8888(d, n, count, mTint); break;
        case kAdd8888: mKernels->mAddSat8888(d, n, count); break;
        case kAddTint8888: mKernels->mAddSatTint8888(d, n, count, mTint); break;
        default: break;
        }
    }
    // The 16-bit overload dispatches only the 565 kinds, so a kind chosen for a byte layout draws
    // nothing here.
    void Span(uint16_t* d, const uint32_t* n, int count) const
    {
        switch (mKind) {
        case kBlend565: mKernels->mBlend565(d, n, count); break;
        case kTint565: mKernels->mTint565(d, n, count, mTint); break;
        case kAdd565: mKernels->mAddSat565(d, n, count); break;
        case kAddTint565: mKernels->mAddSatTint565(d, n, count, mTint); break;
        default: break;
        }
    }

    // Stays kNone unless the constructor matched a layout and mode.
    Kind mKind = kNone;
    const PixelKernels::Table* mKernels;
    PixelKernels::NativeTint mTint;
    bool mWhite;
    int mDrawMode;
};

// Nearest-sample stretch of srcRectD into dest (already inside the surface),
// in 16.16 fixed point; with mirror the destination columns run right to left.
// With spans, each row's values are taken first and drawn by them.
template <class P>
void StretchNearest(void* bits, int pitch, const TRect<int>& dest, const TRect<double>& srcRectD, MemoryImage* src,
                    const uint32_t* native, const unsigned char* indices, const Layout& l, const TintFactors& tint,
                    int drawMode, bool mirror, const SampleSpans* spans)
{
    // The row buffer is allocated only when span kernels are used; the per-pixel path leaves it
    // empty.
    std::vector<uint32_t> values(spans ? static_cast<size_t>(dest.mWidth) : 0);
    // Source start and steps are in 16.16 fixed point. Stretching a 100-pixel-wide source into 50
    // columns gives stepX = 100 * 65536 / 50 = 131072, so the columns sample source x = 0, 2, 4,
    // and so on.
    const int64_t startX = static_cast<int64_t>(srcRectD.mX * 65536.0);
    const int64_t startY = static_cast<int64_t>(srcRectD.mY * 65536.0);
    const int64_t stepX = static_cast<int64_t>(srcRectD.mWidth * 65536.0 / dest.mWidth);
    const int64_t stepY = static_cast<int64_t>(srcRectD.mHeight * 65536.0 / dest.mHeight);
    // Samples are clamped to the source's last column and row, so rounding in the steps can never
    // read past the source.
    const int maxX = src->mWidth - 1, maxY = src->mHeight - 1;
    int64_t fy = startY;
    // fy advances once per destination row; each row's source row is its integer part.
    for (int row = 0; row < dest.mHeight; ++row, fy += stepY) {
        int sy = static_cast<int>(fy >> 16);
        // Clamped on both sides, so a negative fy still reads row 0.
        sy = sy < 0 ? 0 : (sy > maxY ? maxY : sy);
        const size_t srcRow = static_cast<size_t>(sy) * static_cast<size_t>(src->mWidth);
        // With mirror the destination pointer starts at the rectangle's right edge and steps left.
        P* d = SurfaceRow<P>(bits, pitch, dest.mY + row) + (mirror ? dest.mX + dest.mWidth - 1 : dest.mX);
        const ptrdiff_t step = mirror ? -1 : 1;
        int64_t fx = startX;
        for (int col = 0; col < dest.mWidth; ++col, fx += stepX, d += step) {
            int sx = static_cast<int>(fx >> 16);
            sx = sx < 0 ? 0 : (sx > maxX ? maxX : sx);
            size_t i = srcRow + static_cast<size_t>(sx);
            // A palette-only source looks its value up through its indices; otherwise native holds
            // one value per source pixel.
            uint32_t n = indices ? native[indices[i]] : native[i];
            // With mirror, col counts from the right edge, so the value is stored at dest.mWidth -
            // 1 - col to keep the buffer in left-to-right screen order.
            if (spans)
                values[static_cast<size_t>(mirror ? dest.mWidth - 1 - col : col)] = n;
            else
                DrawSample(d, n, l, tint, drawMode);
        }
        // The buffer is drawn from the rectangle's left edge, matching the order the values were
        // stored in.
        if (spans)
            spans->Row(SurfaceRow<P>(bits, pitch, dest.mY + row) + dest.mX, values.data(), dest.mWidth);
    }
}

// Bilinear rotation into the surface. Each destination pixel centre maps back
// into the source by the inverse rotation; the position (u, v), in 16.16
// fixed point with pixel centres on whole numbers, steps along the row by
// (cos, sin). Only pixels whose sample and its right and lower neighbours lie
// inside srcRect are drawn.
template <class P>
void RotateBilinear(void* bits, int pitch, const TRect<int>& box, MemoryImage* src, const TRect<int>& srcRect, double x,
                    double y, double rot, double centerX, double centerY, const Layout& l, const TintFactors& tint,
                    int drawMode, const SampleSpans* spans)
{
    // With spans, each row's values are taken first (0 where nothing is drawn) and drawn by them.
    std::vector<uint32_t> values(spans ? static_cast<size_t>(box.mWidth) : 0);
    // Exactly one of pixels or indices is set below.
    const uint32_t* pixels = nullptr;
    const uint32_t* table = nullptr;
    const unsigned char* indices = nullptr;
    // A source with no direct bits but a colour table and indices is read through the table.
    if (!src->mBits && src->mColorTable && src->mColorIndices) {
        table = src->mColorTable;
        indices = src->mColorIndices;
    } else {
        pixels = src->GetBits();
    }
    // A source with neither form of data draws nothing.
    if (!pixels && !indices)
        return;

    // Per-column steps of the source position in 16.16 fixed point, rounded; rot = 0 gives du =
    // 65536 and dv = 0, one source pixel per column.
    const double c = std::cos(rot), s = std::sin(rot);
    const int64_t du = static_cast<int64_t>(std::floor(c * 65536.0 + 0.5));
    const int64_t dv = static_cast<int64_t>(std::floor(s * 65536.0 + 0.5));
    // The destination point that the rotation centre maps to.
    const double originX = x + centerX, originY = y + centerY;
    // Sample positions may be taken from the pixels srcRect.mX .. right - 2
    // (and likewise in y), so that the right and lower neighbours exist.
    const int64_t left = srcRect.mX, top = srcRect.mY;
    // The last usable sample column is right - 2, so that ix + 1 stays at or before right - 1;
    // lastY does the same for rows.
    const int64_t lastX = static_cast<int64_t>(srcRect.mX) + srcRect.mWidth - 2;
    const int64_t lastY = static_cast<int64_t>(srcRect.mY) + srcRect.mHeight - 2;
    // The source row stride in pixels, used for the lower neighbours.
    const size_t width = static_cast<size_t>(src->mWidth);

    // Each row's start is worked out again in double, so fixed-point rounding builds up only along
    // a row and not from row to row.
    for (int py = box.mY; py < box.mY + box.mHeight; ++py) {
        // The destination pixel centre relative to the rotation centre.
        double rx = box.mX + 0.5 - originX, ry = py + 0.5 - originY;
        // The inverse rotation back into source space; the -0.5 puts pixel centres on whole
        // numbers, so the integer part is the top-left sample and the fraction is its weight.
        double u0 = c * rx - s * ry + centerX + srcRect.mX - 0.5;
        double v0 = s * rx + c * ry + centerY + srcRect.mY - 0.5;
        int64_t u = static_cast<int64_t>(std::floor(u0 * 65536.0 + 0.5));
        int64_t v = static_cast<int64_t>(std::floor(v0 * 65536.0 + 0.5));
        P* d = SurfaceRow<P>(bits, pitch, py) + box.mX;
        // Zero has zero alpha, so Skips passes over every pixel left out below.
        if (spans)
            std::fill(values.begin(), values.end(), 0u);
        for (int px = 0; px < box.mWidth; ++px, u += du, v += dv, ++d) {
            // The shift floors negative positions, which then fail the range test.
            int64_t ix = u >> 16, iy = v >> 16;
            if (ix < left || ix > lastX || iy < top || iy > lastY)
                continue;
            // The fraction has its low bit cleared and then 1 added, so it is odd and between 1
            // and 65535. Then 65536 - fx is at most 65535 and every product below fits in 32 bits,
            // whereas a fraction of 0 would give 65536 * 65536.
            uint32_t fx = (static_cast<uint32_t>(u) & 0xFFFE) + 1;
            uint32_t fy = (static_cast<uint32_t>(v) & 0xFFFE) + 1;
            // Weights of the top-left, top-right, bottom-left and bottom-right samples, each in
            // 1/65536ths; together they come to about 65536.
            uint32_t w[4] = {((65536 - fx) * (65536 - fy)) >> 16, (fx * (65536 - fy)) >> 16, ((65536 - fx) * fy) >> 16,
                             (fx * fy) >> 16};
            size_t i0 = static_cast<size_t>(iy) * width + static_cast<size_t>(ix);
            size_t at[4] = {i0, i0 + 1, i0 + width, i0 + width + 1};
            uint32_t sumA = 0, sumR = 0, sumG = 0, sumB = 0;
            for (int k = 0; k < 4; ++k) {
                uint32_t p = indices ? table[indices[at[k]]] : pixels[at[k]];
                // Each weight times the sample's 0..255 alpha, brought back to the 0..255 scale,
                // so sumA is the interpolated alpha.
                uint32_t wa = (w[k] * (p >> 24)) >> 16;
                sumA += wa;
                // Colours are weighted by wa rather than by w, which premultiplies them by alpha.
                sumR += wa * ((p >> 16) & 0xFF);
                sumG += wa * ((p >> 8) & 0xFF);
                sumB += wa * (p & 0xFF);
            }
            // All four samples transparent: nothing is drawn.
            if (sumA == 0)
                continue;
            // The weighted sums are the premultiplied colour x 256: a native value.
            uint32_t n = (sumA << 24) | ToNativeChannel(sumR >> 8, l.mRBits, l.mRs, l.mRm) |
                         ToNativeChannel(sumG >> 8, l.mGBits, l.mGs, l.mGm) |
                         ToNativeChannel(sumB >> 8, l.mBBits, l.mBs, l.mBm);
            // With spans the value is kept for Row, and pixels left out keep the 0 written above.
            if (spans)
                values[static_cast<size_t>(px)] = n;
            else
                DrawSample(d, n, l, tint, drawMode);
        }
        // The whole row is drawn in one pass, from the box's left edge.
        if (spans)
            spans->Row(SurfaceRow<P>(bits, pitch, py) + box.mX, values.data(), box.mWidth);
    }
}

} // namespace

// ---- Stretched blits ----

void NativeImage::StretchBlt(Image* src, const TRect<int>& destRect, const TRect<int>& srcRect,
                             const TRect<int>& clipRect, const Color& color, int drawMode, bool fastStretch)
{
    // The unmirrored stretch; both entry points share StretchBltBody.
    StretchBltBody(src, destRect, srcRect, clipRect, color, drawMode, fastStretch, false);
}

void NativeImage::StretchBltMirror(Image* src, const TRect<int>& destRect, const TRect<int>& srcRect,
                                   const TRect<int>& clipRect, const Color& color, int drawMode, bool fastStretch)
{
    // The mirrored stretch, which runs the destination columns right to left.
    StretchBltBody(src, destRect, srcRect, clipRect, color, drawMode, fastStretch, true);
}

void NativeImage::StretchBltBody(Image* src, const TRect<int>& destRect, const TRect<int>& srcRect,
                                 const TRect<int>& clipRect, const Color& color, int drawMode, bool fastStretch,
                                 bool mirror)
{
    // Marks the source as drawn and commits this image's pending bits before anything reads or
    // writes pixels.
    src->mDrawn = true;
    CommitBits();
    // The 3D interface takes the clip by pointer and does all the clipping and mirroring itself.
    if (Is3D()) {
        if (X3DInterface* gl = Get3DInterface())
            gl->StretchBlt(src, destRect, srcRect, &clipRect, color, drawMode, fastStretch, mirror);
        return;
    }

    // A destination that cannot hold a surface draws into its software pixels
    // (the software image has no mirrored stretch: that draws nothing).
    if (!SurfaceDrawable()) {
        if (mirror)
            MemoryImage::StretchBltMirror(src, destRect, srcRect, clipRect, color, drawMode, fastStretch);
        else
            MemoryImage::StretchBlt(src, destRect, srcRect, clipRect, color, drawMode, fastStretch);
        return;
    }

    TRect<double> srcRectD;
    TRect<int> dest;
    // The clip is cut to the image bounds first; the helper then returns the visible destination
    // rectangle and the matching fractional source rectangle.
    TRect<int> clip = clipRect.Intersection(TRect<int>(0, 0, mWidth, mHeight));
    bool visible = mirror ? StretchBltMirrorClipHelper(srcRect, clip, destRect, srcRectD, dest)
                          : StretchBltClipHelper(srcRect, clip, destRect, srcRectD, dest);
    if (!visible || dest.mWidth <= 0 || dest.mHeight <= 0)
        return;

    if (!fastStretch) {
        // Filtered: resample into a temporary image of the visible size, then
        // draw that with the ordinary (or mirrored) blit.
        MemoryImage resampled(mApp);
        // The resampled image is made with white and mode 0, so the caller's colour and mode are
        // applied once, by the final blit.
        resampled.Create(dest.mWidth, dest.mHeight);
        resampled.SlowStretchBlt(src, TRect<int>(0, 0, dest.mWidth, dest.mHeight), srcRectD, Color::White, 0);
        TRect<int> whole(0, 0, dest.mWidth, dest.mHeight);
        if (mirror)
            BltMirror(&resampled, dest.mX, dest.mY, whole, color, drawMode);
        else
            Blt(&resampled, dest.mX, dest.mY, whole, color, drawMode);
        // Every path that drew into the surface drops the non-surface copies of the pixels.
        DeleteAllNonSurfaceData();
        return;
    }

    // The nearest-sample path reads the source's software data, so a source that is not a memory
    // image, or has no pixels, draws nothing.
    MemoryImage* source = src ? src->AsMemoryImage() : nullptr;
    if (!source || source->mWidth <= 0 || source->mHeight <= 0)
        return;
    NativeImage* nativeSource = src ? src->AsNativeImage() : nullptr;
    // The source rectangle truncated to whole pixels; the surface copy is used only when this
    // equals srcRectD exactly.
    TRect<int> srcInt(static_cast<int>(srcRectD.mX), static_cast<int>(srcRectD.mY), static_cast<int>(srcRectD.mWidth),
                      static_cast<int>(srcRectD.mHeight));
    // The surface copy does not scale: it is taken only when nothing is
    // scaled, so that the whole destination rectangle is always covered.
    if (!mirror && nativeSource && nativeSource->HasSurface() && color == Color::White && drawMode == 0 &&
        !nativeSource->mHasAlpha && srcInt.mWidth == dest.mWidth && srcInt.mHeight == dest.mHeight &&
        srcRectD.mX == srcInt.mX && srcRectD.mY == srcInt.mY) {
        // The surface copy runs on an unlocked destination; the lock is taken again only while
        // mLockCount still shows a caller's outstanding lock.
        if (mLockCount > 0)
            UnlockSurfaceInternal();
        SurfaceBlt(nativeSource, srcInt, dest);
        if (mLockCount >= 1)
            LockSurfaceInternal();
        DeleteAllNonSurfaceData();
        return;
    }

    const Layout layout(mDisplay);
    // A mode other than 0 or 1, or an additive blit without saturation tables, draws nothing but
    // still drops the non-surface data.
    if (!layout.Drawable() || (drawMode != 0 && drawMode != 1) || (drawMode == 1 && !layout.HasSatTables())) {
        DeleteAllNonSurfaceData();
        return;
    }
    if (LockSurface()) {
        source->CommitBits();
        // Native values in the display's layout with alpha in the top byte; a palette source gives
        // one per palette entry, indexed through indices.
        const uint32_t* native = source->GetNativeAlphaData(mDisplay);
        const unsigned char* indices =
            (source->mColorTable && source->mColorIndices && !source->mBits) ? source->mColorIndices : nullptr;
        const TintFactors tint(color);
        const SampleSpans spans(layout, tint, drawMode);
        // A null pointer makes StretchNearest draw each pixel with DrawSample.
        const SampleSpans* rows = spans.Usable() ? &spans : nullptr;
        if (layout.mDepth == 32)
            StretchNearest<uint32_t>(mLockedBits, mLockedPitch, dest, srcRectD, source, native, indices, layout, tint,
                                     drawMode, mirror, rows);
        else
            StretchNearest<uint16_t>(mLockedBits, mLockedPitch, dest, srcRectD, source, native, indices, layout, tint,
                                     drawMode, mirror, rows);
        UnlockSurface();
    }
    DeleteAllNonSurfaceData();
}

// ---- Fractional and rotated blits ----

void NativeImage::BltF(Image* src, float x, float y, const TRect<int>& srcRect, const TRect<int>& clipRect,
                       const Color& color, int drawMode)
{
    // The 3D branch tests visibility on the position truncated to whole pixels: a fully visible
    // rectangle goes to the plain blit with the float position, and a partly clipped one goes to
    // the clipped fractional blit.
    src->mDrawn = true;
    if (Is3D()) {
        X3DInterface* gl = Get3DInterface();
        TRect<int> destRect(static_cast<int>(x), static_cast<int>(y), srcRect.mWidth, srcRect.mHeight);
        TRect<int> visible = destRect.Intersection(clipRect);
        if (!gl || visible.mWidth <= 0 || visible.mHeight <= 0)
            return;
        if (visible.mWidth == destRect.mWidth && visible.mHeight == destRect.mHeight)
            gl->Blt(src, x, y, srcRect, color, drawMode, true);
        else
            gl->BltClipF(src, x, y, srcRect, &clipRect, color, drawMode);
        return;
    }
    // On a surface, a fractional blit is a rotation by 0, so the bilinear path gives the sub-pixel
    // placement.
    BltRotated(src, x, y, srcRect, clipRect, color, drawMode, 0.0, 0.0f, 0.0f);
}

void NativeImage::BltRotated(Image* src, float x, float y, const TRect<int>& srcRect, const TRect<int>& clipRect,
                             const Color& color, int drawMode, double rot, float rotCenterX, float rotCenterY)
{
    // Committing this image's bits first keeps later surface writes from being overwritten.
    src->mDrawn = true;
    CommitBits();
    if (Is3D()) {
        if (X3DInterface* gl = Get3DInterface())
            gl->BltRotated(src, x, y, &clipRect, color, drawMode, rot, rotCenterX, rotCenterY, srcRect);
        return;
    }
    if (!SurfaceDrawable()) {
        MemoryImage::BltRotated(src, x, y, srcRect, clipRect, color, drawMode, rot, rotCenterX, rotCenterY);
        return;
    }

    MemoryImage* source = src ? src->AsMemoryImage() : nullptr;
    const Layout layout(mDisplay);
    TRect<int> clip = clipRect.Intersection(TRect<int>(0, 0, mWidth, mHeight));
    TRect<int> box;
    // srcRect must lie wholly inside the source; a rectangle that reaches past its edges draws
    // nothing.
    TRect<int> inside =
        srcRect.Intersection(TRect<int>(0, 0, source ? source->mWidth : 0, source ? source->mHeight : 0));
    // The helper gives the destination box the rotated rectangle covers, already cut to the clip;
    // an empty box draws nothing.
    if (source && layout.Drawable() && (drawMode == 0 || (drawMode == 1 && layout.HasSatTables())) &&
        inside == srcRect && BltRotatedClipHelper(box, clip, srcRect, x, y, rot, rotCenterX, rotCenterY)) {
        // The source's pending bits are committed before the bilinear loop reads its pixels or
        // palette.
        source->CommitBits();
        if (LockSurface()) {
            const TintFactors tint(color);
            const SampleSpans spans(layout, tint, drawMode);
            const SampleSpans* rows = spans.Usable() ? &spans : nullptr;
            if (layout.mDepth == 32)
                RotateBilinear<uint32_t>(mLockedBits, mLockedPitch, box, source, srcRect, x, y, rot, rotCenterX,
                                         rotCenterY, layout, tint, drawMode, rows);
            else
                RotateBilinear<uint16_t>(mLockedBits, mLockedPitch, box, source, srcRect, x, y, rot, rotCenterX,
                                         rotCenterY, layout, tint, drawMode, rows);
            UnlockSurface();
        }
    }
    // Reached on every non-3D surface path, including those that drew nothing.
    DeleteAllNonSurfaceData();
}

// ---- Matrix and triangle blits ----

void NativeImage::BltMatrix(Image* src, float x, float y, const PlixMatrix3& matrix, const TRect<int>& clipRect,
                            const Color& color, int drawMode, const TRect<int>& srcRect, bool blend)
{
    // Marks the source as drawn before the 3D interface or the software routine reads it.
    src->mDrawn = true;
    if (Is3D()) {
        if (X3DInterface* gl = Get3DInterface())
            gl->BltTransformed(src, &clipRect, color, drawMode, srcRect, matrix, blend, x, y, true);
        return;
    }
    // Without a surface the software image's matrix blit draws into the software pixels.
    if (!GenerateDDSurface()) {
        MemoryImage::BltMatrix(src, x, y, matrix, clipRect, color, drawMode, srcRect, blend);
        return;
    }
    // A failed lock returns without dropping the non-surface data.
    if (!LockSurface())
        return;
    TRect<int> clip = clipRect.Intersection(TRect<int>(0, 0, mWidth, mHeight));
    // The software routine writes straight into the locked bits, told their format by
    // SurfaceFormatCode.
    BltMatrixHelper(src, x, y, matrix, clip, color, drawMode, srcRect, mLockedBits, mLockedPitch, mWidth, mHeight,
                    SurfaceFormatCode(), blend);
    UnlockSurface();
    DeleteAllNonSurfaceData();
}

void NativeImage::BltTrianglesTex(Image* src, const TriVertex (*vertices)[3], int numTriangles,
                                  const TRect<int>& clipRect, const Color& color, int drawMode, float tx, float ty,
                                  bool blend)
{
    // Marks the source as drawn; the 3D interface is not given clipRect.
    src->mDrawn = true;
    if (Is3D()) {
        if (X3DInterface* gl = Get3DInterface())
            gl->DrawTrianglesTex(vertices, numTriangles, color, drawMode, src, tx, ty, blend);
        return;
    }
    // Without a surface the software image's triangle routine draws into the software pixels.
    if (!GenerateDDSurface()) {
        MemoryImage::BltTrianglesTex(src, vertices, numTriangles, clipRect, color, drawMode, tx, ty, blend);
        return;
    }
    if (!LockSurface())
        return;
    TRect<int> clip = clipRect.Intersection(TRect<int>(0, 0, mWidth, mHeight));
    // The triangles are rasterised by the software routine straight into the locked surface,
    // clipped to the image bounds.
    BltTrianglesTexHelper(src, vertices, numTriangles, clip, color, drawMode, mLockedBits, mLockedPitch, mWidth,
                          mHeight, SurfaceFormatCode(), tx, ty, blend);
    UnlockSurface();
    DeleteAllNonSurfaceData();
}

} // namespace Plix
