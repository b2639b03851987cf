// Straight and stretching blits from a software image into the software
// image's 32-bit pixels.
#include <cstring>
#include <vector>

#include "framework/graphics/detail/BlendOps.h"
#include "framework/graphics/detail/BlitRows.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/graphics/detail/PixelKernels.h"
#include "framework/graphics/detail/SourceView.h"

namespace Plix {

using namespace BlendOps;

namespace {

// Palette-form rows: read through the table, pixel by pixel.
struct PaletteRow {
    const unsigned char* mIndices;
    const uint32_t* mTable;
    inline uint32_t operator[](int i) const { return mTable[mIndices[i]]; }
    inline void CopyTo(uint32_t* dest, int start, int n) const
    {
        for (int i = 0; i < n; ++i)
            dest[i] = mTable[mIndices[start + i]];
    }
};

// Walks one row by the source's alpha runs: each run's class comes from its
// first pixel. Opaque runs go to opaqueRun(start, count), partial runs to
// blend(index) pixel by pixel; transparent runs are skipped whole (they leave
// the destination unchanged).
template <class Row, class OpaqueRun, class Blend>
inline void WalkRuns(const Row& s, const unsigned char* runs, int width, OpaqueRun opaqueRun, Blend blend)
{
    int i = 0;
    while (i < width) {
        int n = runs[i];
        if (n > width - i)
            n = width - i;
        if (n < 1)
            n = 1;
        uint32_t a = s[i] >> 24;
        if (a == 255)
            opaqueRun(i, n);
        else if (a != 0)
            for (int j = i; j < i + n; ++j)
                blend(j);
        i += n;
    }
}

// A tint prepared for a whole blit: the effective alpha of every source
// alpha is looked up instead of divided per pixel.
struct BlitTint {
    Tint mTint;
    unsigned char mAlpha[256];

    explicit BlitTint(const Color& color) : mTint(color)
    {
        for (uint32_t a = 0; a < 256; ++a)
            mAlpha[a] = static_cast<unsigned char>(mTint.Alpha(a));
    }
    inline uint32_t Apply(uint32_t s, uint32_t& ea) const
    {
        ea = mAlpha[s >> 24];
        if (mTint.mWhite)
            return s & 0x00FFFFFF;
        uint32_t r = (((s >> 16) & 0xFF) * mTint.mRed) >> 8;
        uint32_t g = (((s >> 8) & 0xFF) * mTint.mGreen) >> 8;
        uint32_t b = ((s & 0xFF) * mTint.mBlue) >> 8;
        return (r << 16) | (g << 8) | b;
    }
};

// One row onto an opaque destination with a white colour: opaque runs are
// copied, the rest blended with each pixel's own alpha (the result is opaque).
template <class Row> inline void OpaqueDestRow(uint32_t* d, const Row& s, const unsigned char* runs, int width)
{
    WalkRuns(
        s, runs, width, [&](int start, int n) { s.CopyTo(d + start, start, n); },
        [&](int j) {
            uint32_t p = s[j];
            d[j] = 0xFF000000 | MixShiftEach(d[j], p, p >> 24);
        });
}

// One row mixed pixel by pixel through mix(destination, colour, effective alpha).
template <class Row, class Mix>
inline void MixRow(uint32_t* d, const Row& s, const unsigned char* runs, int width, const BlitTint& tint, Mix mix)
{
    if (tint.mTint.mWhite) {
        auto each = [&](int j) {
            uint32_t p = s[j];
            d[j] = mix(d[j], p, p >> 24);
        };
        WalkRuns(
            s, runs, width,
            [&](int start, int n) {
                for (int j = start; j < start + n; ++j)
                    each(j);
            },
            each);
    } else {
        auto each = [&](int j) {
            uint32_t ea;
            uint32_t p = tint.Apply(s[j], ea);
            d[j] = mix(d[j], p, ea);
        };
        WalkRuns(
            s, runs, width,
            [&](int start, int n) {
                for (int j = start; j < start + n; ++j)
                    each(j);
            },
            each);
    }
}

enum class RowKind { OpaqueDest, Blend, Add };

// Runs the row body of the given kind over the clipped rectangle.
template <RowKind Kind, class MakeRow>
void BlitRows(uint32_t* dest, int destWidth, int x, int y, const TRect<int>& src, int srcWidth,
              const unsigned char* runs, const BlitTint& tint, MakeRow makeRow)
{
    for (int row = 0; row < src.mHeight; ++row) {
        size_t srcStart = static_cast<size_t>(src.mY + row) * static_cast<size_t>(srcWidth) + src.mX;
        uint32_t* d = dest + static_cast<size_t>(y + row) * static_cast<size_t>(destWidth) + x;
        auto s = makeRow(srcStart);
        const unsigned char* r = runs + srcStart;
        if (Kind == RowKind::OpaqueDest)
            OpaqueDestRow(d, s, r, src.mWidth);
        else if (Kind == RowKind::Blend)
            MixRow(d, s, r, src.mWidth, tint,
                   [](uint32_t dp, uint32_t sp, uint32_t ea) { return BlendOver(dp, sp, ea); });
        else
            MixRow(d, s, r, src.mWidth, tint,
                   [](uint32_t dp, uint32_t sp, uint32_t ea) { return BlendAdd(dp, sp, ea); });
    }
}

// The run length at i, kept within the row.
inline int RunAt(const unsigned char* runs, int i, int width)
{
    int n = runs[i];
    if (n > width - i)
        n = width - i;
    return n < 1 ? 1 : n;
}

// One row of directly read pixels through the span kernels: each stretch of
// runs that are not transparent is one span. The kernels treat every pixel
// by its own alpha as the runs class it (a pixel of alpha 0 is left as it
// was), so spans may cross runs freely, short transparent ones included:
// only transparent runs of kSkipRun pixels or more are stepped over, a row
// of at most kWholeRow pixels (a glyph's) goes to the kernel whole without
// reading its runs, and one of at most kTrimmedRow pixels less its
// transparent ends. Long opaque runs of wider rows onto an opaque
// destination are copied whole. (Blits of other images draw their rows of
// at most kTrimmedRow pixels by DrawRowSpans, with the same spans.)
template <RowKind Kind>
inline void KernelRow(uint32_t* d, const uint32_t* s, const unsigned char* runs, int width,
                      const PixelKernels::Table& kernels, const PixelKernels::SoftTint& tint)
{
    const int kCopyRun = 64;
    const int kSkipRun = 8;
    auto span = [&](int start, int n) {
        if (Kind == RowKind::OpaqueDest)
            kernels.mOverOpaqueDest(d + start, s + start, n);
        else if (Kind == RowKind::Blend)
            kernels.mOver(d + start, s + start, n, tint);
        else
            kernels.mAdd(d + start, s + start, n, tint);
    };
    if (width <= kWholeRow) {
        span(0, width);
        return;
    }
    // A row of a sprite: one span from its first to its last pixel that is
    // not transparent.
    if (width <= kTrimmedRow) {
        int left = (s[0] >> 24) == 0 ? RunAt(runs, 0, width) : 0;
        int right = TrimTransparentEnd(s, left, width);
        if (right > left)
            span(left, right - left);
        return;
    }
    int i = 0;
    while (i < width) {
        int n = RunAt(runs, i, width);
        uint32_t a = s[i] >> 24;
        if (a == 0 && n >= kSkipRun) {
            i += n;
            continue;
        }
        if (Kind == RowKind::OpaqueDest && a == 255 && n >= kCopyRun) {
            std::memmove(d + i, s + i, static_cast<size_t>(n) * sizeof(uint32_t));
            i += n;
            continue;
        }
        int start = i;
        i += n;
        while (i < width) {
            int next = RunAt(runs, i, width);
            uint32_t b = s[i] >> 24;
            if (b == 0 && next >= kSkipRun)
                break;
            if (Kind == RowKind::OpaqueDest && b == 255 && next >= kCopyRun)
                break;
            i += next;
        }
        span(start, i - start);
    }
}

const int kPrefetchRows = 4;

// The blits of one source image in one colour and kind into a software
// image: what does not change from one rectangle to the next (the source's
// form, runs and row extents, the kernel table, the tint) is worked out once,
// then Draw puts each clipped rectangle.
template <RowKind Kind> class SpriteBlitter {
public:
    SpriteBlitter(MemoryImage* destImage, MemoryImage* srcImage, const Color& color)
        : mDestImage(destImage), mView(srcImage),
          mDest(destImage->GetBits()), mDestWidth(static_cast<size_t>(destImage->mWidth)), mColor(color),
          // An image drawn onto itself is read as it is written: one pixel at a time.
          mKernels(srcImage == destImage ? *PixelKernels::PlainTable() : PixelKernels::Active()),
          mSoftTint(SoftTintOf(Tint(color), !destImage->mHasTrans && !destImage->mHasAlpha))
    {
        srcImage->CommitBits();
        // A source whose pixels are all opaque (as found by committing them,
        // not as forced) onto an opaque destination: every row is a copy, and
        // the runs need not be built nor read.
        mCopies = Kind == RowKind::OpaqueDest && !mView.IsPalette() && !srcImage->mForcedMode &&
                  !srcImage->mHasTrans && !srcImage->mHasAlpha;
        if (mCopies)
            return;
        mRuns = srcImage->GetRLAlphaData();
        if (!mView.IsPalette() && srcImage != destImage)
            mExtents = srcImage->GetRowExtents();
    }

    void Draw(int x, int y, const TRect<int>& src) const
    {
        uint32_t* dest = mDest;
        const size_t destWidth = mDestWidth;
        if (mCopies) {
            const size_t bytes = static_cast<size_t>(src.mWidth) * sizeof(uint32_t);
            for (int row = 0; row < src.mHeight; ++row)
                std::memmove(dest + static_cast<size_t>(y + row) * destWidth + x,
                             mView.mBits + static_cast<size_t>(src.mY + row) * static_cast<size_t>(mView.mWidth) +
                                 src.mX,
                             bytes);
            return;
        }
        if (mView.IsPalette()) {
            // The effective alphas looked up: only the palette form reads them.
            const BlitTint tint(mColor);
            BlitRows<Kind>(dest, mDestImage->mWidth, x, y, src, mView.mWidth, mRuns, tint, [&](size_t start) {
                return PaletteRow{mView.mIndices + start, mView.mTable};
            });
            return;
        }
        // The rows of a sprite or a glyph of another image: one kernel call a
        // chunk of rows, each row over its visible part known from the image.
        if (src.mWidth <= kTrimmedRow && mExtents) {
            DrawRowSpans(dest + static_cast<size_t>(y) * destWidth + static_cast<size_t>(x),
                         static_cast<ptrdiff_t>(destWidth * sizeof(uint32_t)), mView.mBits, mView.mWidth, src, mRuns,
                         mExtents, [&](const PixelKernels::Rows& rows) {
                             if (Kind == RowKind::OpaqueDest)
                                 mKernels.mOverOpaqueDestRows(rows);
                             else if (Kind == RowKind::Blend)
                                 mKernels.mOverRows(rows, mSoftTint);
                             else
                                 mKernels.mAddRows(rows, mSoftTint);
                         });
            return;
        }
        for (int row = 0; row < src.mHeight; ++row) {
            size_t srcStart = static_cast<size_t>(src.mY + row) * static_cast<size_t>(mView.mWidth) + src.mX;
            uint32_t* d = dest + static_cast<size_t>(y + row) * destWidth + x;
            // Rows lie a whole image width apart, which the processor does not
            // foresee: the destination row a few rows on is asked for now.
            if (row + kPrefetchRows < src.mHeight) {
                const char* ahead = reinterpret_cast<const char*>(d + kPrefetchRows * destWidth);
                for (size_t at = 0; at < static_cast<size_t>(src.mWidth) * sizeof(uint32_t); at += 64)
                    __builtin_prefetch(ahead + at, 1);
            }
            KernelRow<Kind>(d, mView.mBits + srcStart, mRuns + srcStart, src.mWidth, mKernels, mSoftTint);
        }
    }

private:
    static PixelKernels::SoftTint SoftTintOf(const Tint& t, bool opaqueDest)
    {
        return PixelKernels::SoftTint{t.mWhite, t.mRed, t.mGreen, t.mBlue, t.mAlpha, opaqueDest};
    }

    MemoryImage* mDestImage;
    SourceView mView;
    uint32_t* mDest;
    size_t mDestWidth;
    Color mColor;
    const PixelKernels::Table& mKernels;
    PixelKernels::SoftTint mSoftTint;
    bool mCopies = false;
    const unsigned char* mRuns = nullptr;
    const unsigned char* mExtents = nullptr;
};

template <RowKind Kind>
void BlitAnyForm(MemoryImage* destImage, MemoryImage* srcImage, int x, int y, const TRect<int>& src,
                 const Color& color)
{
    SpriteBlitter<Kind>(destImage, srcImage, color).Draw(x, y, src);
}

// Each glyph clipped to the destination and drawn by one blitter.
template <RowKind Kind>
void BlitGlyphs(MemoryImage* destImage, MemoryImage* srcImage, const GlyphBlit* glyphs, int count, const Color& color)
{
    const SpriteBlitter<Kind> blitter(destImage, srcImage, color);
    PrefetchGlyphArea(destImage->mBits, static_cast<ptrdiff_t>(destImage->mWidth) * 4, 4, destImage->mWidth,
                      destImage->mHeight, glyphs, count);
    for (int i = 0; i < count; ++i) {
        int x = glyphs[i].mX, y = glyphs[i].mY;
        TRect<int> clipped = glyphs[i].mSrcRect;
        if (ClipBlit(x, y, clipped, srcImage->mWidth, srcImage->mHeight, destImage->mWidth, destImage->mHeight, false))
            blitter.Draw(x, y, clipped);
    }
}

} // namespace

void MemoryImage::Blt(Image* source, int x, int y, const TRect<int>& srcRect, const Color& color, int drawMode)
{
    if (!source)
        return;
    source->mDrawn = true;
    if (drawMode == 0)
        NormalBlt(source, x, y, srcRect, color);
    else if (drawMode == 1)
        AdditiveBlt(source, x, y, srcRect, color);
}

void MemoryImage::NormalBlt(Image* source, int x, int y, const TRect<int>& srcRect, const Color& color)
{
    MemoryImage* src = source ? source->AsMemoryImage() : nullptr;
    if (!src)
        return;
    TRect<int> clipped = srcRect;
    if (ClipBlit(x, y, clipped, src->mWidth, src->mHeight, mWidth, mHeight, false)) {
        if (!mHasTrans && !mHasAlpha && color == Color::White)
            BlitAnyForm<RowKind::OpaqueDest>(this, src, x, y, clipped, color);
        else
            BlitAnyForm<RowKind::Blend>(this, src, x, y, clipped, color);
    }
    BitsChanged();
}

void MemoryImage::AdditiveBlt(Image* source, int x, int y, const TRect<int>& srcRect, const Color& color)
{
    MemoryImage* src = source ? source->AsMemoryImage() : nullptr;
    if (!src)
        return;
    TRect<int> clipped = srcRect;
    if (ClipBlit(x, y, clipped, src->mWidth, src->mHeight, mWidth, mHeight, false))
        BlitAnyForm<RowKind::Add>(this, src, x, y, clipped, color);
    BitsChanged();
}

void MemoryImage::BltGlyphs(Image* source, const GlyphBlit* glyphs, int count, const Color& color, int drawMode)
{
    MemoryImage* src = source ? source->AsMemoryImage() : nullptr;
    // Images of other kinds (display-format ones among them) draw each glyph
    // by their own Blt, and so does an image drawn onto itself.
    if (!src || src == this || AsNativeImage() || (drawMode != 0 && drawMode != 1)) {
        Image::BltGlyphs(source, glyphs, count, color, drawMode);
        return;
    }
    source->mDrawn = true;
    if (count <= 0)
        return;
    if (drawMode == 1)
        BlitGlyphs<RowKind::Add>(this, src, glyphs, count, color);
    else if (!mHasTrans && !mHasAlpha && color == Color::White)
        BlitGlyphs<RowKind::OpaqueDest>(this, src, glyphs, count, color);
    else
        BlitGlyphs<RowKind::Blend>(this, src, glyphs, count, color);
    BitsChanged();
}

// ---- Stretching ----

namespace {

// The visible part of destRect and the source rectangle (doubles) that maps
// onto it. Mirrored, the part cut off the destination's right side is taken
// off the source's left side.
bool StretchClip(const TRect<int>& srcRect, const TRect<int>& clipRect, const TRect<int>& destRect,
                 TRect<double>& srcRectD, TRect<int>& clippedDestRect, bool mirror)
{
    clippedDestRect = destRect.Intersection(clipRect);
    if (destRect.mWidth <= 0 || destRect.mHeight <= 0)
        return false;
    double scaleX = static_cast<double>(srcRect.mWidth) / destRect.mWidth;
    double scaleY = static_cast<double>(srcRect.mHeight) / destRect.mHeight;
    int cutLeft = clippedDestRect.mX - destRect.mX;
    int cutRight = (destRect.mX + destRect.mWidth) - (clippedDestRect.mX + clippedDestRect.mWidth);
    srcRectD = TRect<double>(srcRect.mX + (mirror ? cutRight : cutLeft) * scaleX,
                             srcRect.mY + (clippedDestRect.mY - destRect.mY) * scaleY,
                             srcRect.mWidth + (clippedDestRect.mWidth - destRect.mWidth) * scaleX,
                             srcRect.mHeight + (clippedDestRect.mHeight - destRect.mHeight) * scaleY);
    return srcRectD.mWidth > 0 && srcRectD.mHeight > 0;
}

} // namespace

bool MemoryImage::StretchBltClipHelper(const TRect<int>& srcRect, const TRect<int>& clipRect,
                                       const TRect<int>& destRect, TRect<double>& srcRectD, TRect<int>& clippedDestRect)
{
    return StretchClip(srcRect, clipRect, destRect, srcRectD, clippedDestRect, false);
}

bool MemoryImage::StretchBltMirrorClipHelper(const TRect<int>& srcRect, const TRect<int>& clipRect,
                                             const TRect<int>& destRect, TRect<double>& srcRectD,
                                             TRect<int>& clippedDestRect)
{
    return StretchClip(srcRect, clipRect, destRect, srcRectD, clippedDestRect, true);
}

void MemoryImage::StretchBlt(Image* source, const TRect<int>& destRect, const TRect<int>& srcRect,
                             const TRect<int>& clipRect, const Color& color, int drawMode, bool fastStretch)
{
    if (!source)
        return;
    source->mDrawn = true;
    TRect<double> srcRectD;
    TRect<int> clippedDestRect;
    // The clip never reaches outside this image.
    TRect<int> clip = clipRect.Intersection(TRect<int>(0, 0, mWidth, mHeight));
    if (!StretchBltClipHelper(srcRect, clip, destRect, srcRectD, clippedDestRect))
        return;
    if (fastStretch)
        FastStretchBlt(source, clippedDestRect, srcRectD, color, drawMode);
    else
        SlowStretchBlt(source, clippedDestRect, srcRectD, color, drawMode);
}

void MemoryImage::FastStretchBlt(Image* source, const TRect<int>& clippedDestRect, const TRect<double>& srcRectD,
                                 const Color& color, int /*drawMode*/)
{
    if (!source)
        return;
    source->mDrawn = true;
    MemoryImage* src = source ? source->AsMemoryImage() : nullptr;
    if (!src)
        return;
    TRect<int> dest = clippedDestRect.Intersection(TRect<int>(0, 0, mWidth, mHeight));
    if (color == Color::White && dest.mWidth > 0 && dest.mHeight > 0 && src->mWidth > 0 && src->mHeight > 0) {
        SourceView view(src);
        uint32_t* bits = GetBits();
        double stepX = srcRectD.mWidth / clippedDestRect.mWidth;
        double stepY = srcRectD.mHeight / clippedDestRect.mHeight;
        // Start where the (possibly bounds-trimmed) destination begins.
        double sy = srcRectD.mY + (dest.mY - clippedDestRect.mY) * stepY;
        double sx0 = srcRectD.mX + (dest.mX - clippedDestRect.mX) * stepX;
        // Each row's samples are taken first, then drawn by the span kernels;
        // from this image itself, each pixel is drawn before the next is read.
        const bool wholeRows = src != this;
        const PixelKernels::Table& kernels = wholeRows ? PixelKernels::Active() : *PixelKernels::PlainTable();
        std::vector<uint32_t> samples(static_cast<size_t>(dest.mWidth));
        for (int dy = 0; dy < dest.mHeight; ++dy, sy += stepY) {
            int row = static_cast<int>(sy);
            row = row < 0 ? 0 : (row >= src->mHeight ? src->mHeight - 1 : row);
            uint32_t* d = bits + static_cast<size_t>(dest.mY + dy) * static_cast<size_t>(mWidth) + dest.mX;
            double sx = sx0;
            for (int dx = 0; dx < dest.mWidth; ++dx, sx += stepX) {
                int col = static_cast<int>(sx);
                col = col < 0 ? 0 : (col >= src->mWidth ? src->mWidth - 1 : col);
                samples[static_cast<size_t>(dx)] = view.At(col, row);
                if (!wholeRows)
                    kernels.mOverEach(d + dx, &samples[static_cast<size_t>(dx)], 1);
            }
            if (wholeRows)
                kernels.mOverEach(d, samples.data(), dest.mWidth);
        }
    }
    BitsChanged();
}

void MemoryImage::SlowStretchBlt(Image* source, const TRect<int>& clippedDestRect, const TRect<double>& srcRectD,
                                 const Color& color, int drawMode)
{
    MemoryImage* src = ResamplingSource(source, drawMode);
    if (!src)
        return;
    TRect<int> dest = clippedDestRect.Intersection(TRect<int>(0, 0, mWidth, mHeight));
    if (dest.mWidth > 0 && dest.mHeight > 0 && src->mWidth > 0 && src->mHeight > 0) {
        SourceView view(src);
        uint32_t* bits = GetBits();
        double stepX = srcRectD.mWidth / clippedDestRect.mWidth;
        double stepY = srcRectD.mHeight / clippedDestRect.mHeight;
        // Neighbours are taken from the source rectangle only, its edges repeated.
        int left = static_cast<int>(std::floor(srcRectD.mX));
        int top = static_cast<int>(std::floor(srcRectD.mY));
        int right = static_cast<int>(std::ceil(srcRectD.mX + srcRectD.mWidth));
        int bottom = static_cast<int>(std::ceil(srcRectD.mY + srcRectD.mHeight));
        SampleBounds bounds = SourceBounds(TRect<int>(left, top, right - left, bottom - top), src, true);
        if (bounds.mRight > bounds.mLeft && bounds.mBottom > bounds.mTop) {
            Tint tint(color);
            // As in the fast stretch: rows of samples, or pixel by pixel from this image itself.
            const bool wholeRows = src != this;
            const PixelKernels::Table& kernels = wholeRows ? PixelKernels::Active() : *PixelKernels::PlainTable();
            std::vector<uint32_t> samples(static_cast<size_t>(dest.mWidth));
            for (int dy = 0; dy < dest.mHeight; ++dy) {
                double v = srcRectD.mY + (dest.mY - clippedDestRect.mY + dy + 0.5) * stepY;
                uint32_t* d = bits + static_cast<size_t>(dest.mY + dy) * static_cast<size_t>(mWidth) + dest.mX;
                for (int dx = 0; dx < dest.mWidth; ++dx) {
                    double u = srcRectD.mX + (dest.mX - clippedDestRect.mX + dx + 0.5) * stepX;
                    uint32_t ea;
                    uint32_t s = tint.Apply(SampleBilinear(view, u, v, bounds), ea);
                    samples[static_cast<size_t>(dx)] = (ea << 24) | s;
                    if (!wholeRows)
                        PixelKernels::DrawSamples(kernels, d + dx, &samples[static_cast<size_t>(dx)], 1, drawMode);
                }
                if (wholeRows)
                    PixelKernels::DrawSamples(kernels, d, samples.data(), dest.mWidth, drawMode);
            }
        }
    }
    BitsChanged();
}

} // namespace Plix
