// The straight display-format blitters: a source image drawn into the locked
// 16- or 32-bit surface, from its premultiplied native values cut into runs of
// equal alpha class (or, for volatile sources, straight from its pixels).
// Inner loops are specialised per pixel size, per source form and per blend
// formula; the class of each run is decided once from its first pixel.
#include "framework/graphics/NativeImage.h"

#include <cstring>
#include <type_traits>

#include "framework/graphics/NativeDisplay.h"
#include "framework/graphics/detail/BlitRows.h"
#include "framework/graphics/detail/NativeImageOps.h"
#include "framework/graphics/detail/NativeImageSpans.h"
#include "framework/graphics/detail/PixelKernels.h"
#include "framework/graphics/X3DInterface.h"

namespace Plix {

using namespace NativeOps;
using BlendOps::DrawRowSpans;
using BlendOps::kTrimmedRow;

namespace {

// Where a blit lands: the locked surface, the drawn position, the (clipped)
// source rectangle and the source's row length. With mMirror the source's
// left column lands at mX + width - 1 and rows are written right to left.
struct Target {
    void* mBits;
    int mPitch;
    int mX;
    int mY;
    TRect<int> mRect;
    int mSrcWidth;
    bool mMirror;
    // The source's row extents, where its rows may be drawn by DrawRowSpans
    // (null: row by row).
    const unsigned char* mExtents = nullptr;

    template <class P> P* RowStart(int row) const
    {
        return SurfaceRow<P>(mBits, mPitch, mY + row) + (mMirror ? mX + mRect.mWidth - 1 : mX);
    }
    // The bytes from one surface row to the next.
    template <class P> ptrdiff_t RowBytes() const
    {
        return static_cast<ptrdiff_t>(mPitch / static_cast<int>(sizeof(P))) * static_cast<ptrdiff_t>(sizeof(P));
    }
    size_t SrcIndex(int row) const
    {
        return static_cast<size_t>(mRect.mY + row) * static_cast<size_t>(mSrcWidth) + static_cast<size_t>(mRect.mX);
    }
    ptrdiff_t Step() const { return mMirror ? -1 : 1; }

    // Asks for the destination pixels of the row kPrefetchRows ahead to be
    // brought into the cache (at the first row, those of the rows before it
    // too): rows lie a whole pitch apart, which the hardware does not
    // foresee, and blending would stall on each row's first read.
    static const int kPrefetchRows = 4;
    template <class P> void PrefetchRow(int row) const
    {
        for (int r = row == 0 ? 0 : row + kPrefetchRows; r <= row + kPrefetchRows && r < mRect.mHeight; ++r) {
            const char* start = reinterpret_cast<const char*>(SurfaceRow<P>(mBits, mPitch, mY + r) + mX);
            const size_t bytes = static_cast<size_t>(mRect.mWidth) * sizeof(P);
            for (size_t at = 0; at < bytes; at += 64)
                BlendOps::PrefetchLine(start + at);
            BlendOps::PrefetchLine(start + bytes - 1);
        }
    }

    // The drawn position and source rectangle, cut to both images; false when nothing is left.
    bool Place(int x, int y, const TRect<int>& srcRect, const MemoryImage* source, int destWidth, int destHeight,
               bool mirror)
    {
        mBits = nullptr;
        mPitch = 0;
        mX = x;
        mY = y;
        mRect = srcRect;
        mSrcWidth = source->mWidth;
        mMirror = mirror;
        return ClipBlit(mX, mY, mRect, source->mWidth, source->mHeight, destWidth, destHeight, mirror);
    }
};

// ---- Blend formulas by runs of equal alpha class ----
// Each has Opaque(n) for runs handled as opaque, Blend(d, n) for the others,
// and mOpaqueRuns telling whether runs of alpha 255 may be handled as opaque
// (those of 32-bit surfaces with byte channels are in NativeImageSpans.h).

// No tint, 16-bit 565 or 555, the spread form (gOptimizeSoftwareDrawing).
struct NoTint16Spread {
    bool mOpaqueRuns = true;
    uint32_t mMask;
    uint32_t Opaque(uint32_t n) const { return n; }
    uint32_t Blend(uint32_t d, uint32_t n) const
    {
        uint32_t ia = 256 - (n >> 24);
        return Fold((((ia >> 3) * Spread(d, mMask)) >> 5) & mMask) + n;
    }
};

// Grey tint k with colour alpha 255 on a 16-bit 565 or 555 surface. The
// spread takes the native value's 16-bit colour, without its alpha byte.
struct GreyTint16Spread {
    bool mOpaqueRuns = true;
    uint32_t mMask;
    uint32_t mK5;
    uint32_t Opaque(uint32_t n) const { return Fold(((Spread(n & 0xFFFF, mMask) * mK5) >> 5) & mMask); }
    uint32_t Blend(uint32_t d, uint32_t n) const
    {
        uint32_t ia5 = (256 - (n >> 24)) >> 3;
        return Fold(((Spread(d, mMask) * ia5 + Spread(n & 0xFFFF, mMask) * mK5) >> 5) & mMask);
    }
};

// Grey tint k (any colour alpha) on a 32-bit surface: fixed 8-bit channels.
struct GreyTint32 {
    bool mOpaqueRuns;
    uint32_t mK;
    uint32_t mCa;
    uint32_t Opaque(uint32_t n) const
    {
        return ((((n & 0xFF00FF) * mK) >> 8) & 0xFF00FF) + ((((n & 0xFF00) * mK) >> 8) & 0xFF00);
    }
    uint32_t Blend(uint32_t d, uint32_t n) const
    {
        uint32_t iat = 256 - (n >> 24) * mCa / 255;
        return ((((d & 0xFF00FF) * iat + (n & 0xFF00FF) * mK) >> 8) & 0xFF00FF) +
               (((iat * (d & 0xFF00) + (n & 0xFF00) * mK) >> 8) & 0xFF00);
    }
};

// ---- Ops whose spans go to the span kernels ----
// Whole stretches of directly read values are handed to the active kernel
// table when rows run left to right (kSpans); the one-pixel forms serve the
// rest. Without a tint the blend of a value of alpha 255 is the value
// itself, as its opaque form: one kernel serves both.

struct NoTint32Spans : NoTint32 {
    static constexpr bool kSpans = true;
    const PixelKernels::Table* mKernels;
    explicit NoTint32Spans(const PixelKernels::Table* kernels) : mKernels(kernels) {}
    void Span(uint32_t* d, const uint32_t* n, int count) const { mKernels->mBlend8888(d, n, count); }
    void Rows(const PixelKernels::Rows& rows) const { mKernels->mBlend8888Rows(rows); }
};

struct Tint32Spans : Tint32 {
    static constexpr bool kSpans = true;
    const PixelKernels::Table* mKernels;
    PixelKernels::NativeTint mTint;
    Tint32Spans(const PixelKernels::Table* kernels, const TintFactors& t)
        : Tint32(t.mCa == 255, t.mCr, t.mCg, t.mCb, t.mCa), mKernels(kernels), mTint{t.mCr, t.mCg, t.mCb, t.mCa}
    {}
    void Span(uint32_t* d, const uint32_t* n, int count) const { mKernels->mTint8888(d, n, count, mTint); }
    void Rows(const PixelKernels::Rows& rows) const { mKernels->mTint8888Rows(rows, mTint); }
};

struct AddSat32Spans : AddSat32 {
    static constexpr bool kSpans = true;
    const PixelKernels::Table* mKernels;
    explicit AddSat32Spans(const PixelKernels::Table* kernels) : mKernels(kernels) {}
    void AddSpan(uint32_t* d, const uint32_t* n, int count) const { mKernels->mAddSat8888(d, n, count); }
    void AddRows(const PixelKernels::Rows& rows) const { mKernels->mAddSat8888Rows(rows); }
};

struct AddSatTint32Spans {
    static constexpr bool kSpans = true;
    const PixelKernels::Table* mKernels;
    PixelKernels::NativeTint mTint;
    uint32_t Add(uint32_t d, uint32_t n) const { return AddSat32().AddTint(d, n, mTint.mCr, mTint.mCg, mTint.mCb); }
    void AddSpan(uint32_t* d, const uint32_t* n, int count) const { mKernels->mAddSatTint8888(d, n, count, mTint); }
    void AddRows(const PixelKernels::Rows& rows) const { mKernels->mAddSatTint8888Rows(rows, mTint); }
};

const uint32_t kR565 = 0xF800, kG565 = 0x7E0, kB565 = 0x1F;

struct NoTint565Spans : NoTint16 {
    static constexpr bool kSpans = true;
    const PixelKernels::Table* mKernels;
    explicit NoTint565Spans(const PixelKernels::Table* kernels) : NoTint16{true, kR565, kG565, kB565}, mKernels(kernels)
    {}
    void Span(uint16_t* d, const uint32_t* n, int count) const { mKernels->mBlend565(d, n, count); }
    void Rows(const PixelKernels::Rows& rows) const { mKernels->mBlend565Rows(rows); }
};

struct Tint565Spans : TintGeneric {
    static constexpr bool kSpans = true;
    const PixelKernels::Table* mKernels;
    PixelKernels::NativeTint mTint;
    Tint565Spans(const PixelKernels::Table* kernels, const TintFactors& t)
        : TintGeneric{t.mCa == 255, kR565, kG565, kB565, t.mCr, t.mCg, t.mCb, t.mCa}, mKernels(kernels),
          mTint{t.mCr, t.mCg, t.mCb, t.mCa}
    {}
    void Span(uint16_t* d, const uint32_t* n, int count) const { mKernels->mTint565(d, n, count, mTint); }
    void Rows(const PixelKernels::Rows& rows) const { mKernels->mTint565Rows(rows, mTint); }
};

const AddClamp16 kAdd565{kR565, kG565, kB565, 11, 5, 0};

struct AddClamp565Spans {
    static constexpr bool kSpans = true;
    const PixelKernels::Table* mKernels;
    uint32_t Add(uint32_t d, uint32_t n) const { return kAdd565.Add(d, n); }
    void AddSpan(uint16_t* d, const uint32_t* n, int count) const { mKernels->mAddSat565(d, n, count); }
    void AddRows(const PixelKernels::Rows& rows) const { mKernels->mAddSat565Rows(rows); }
};

struct AddClampTint565Spans {
    static constexpr bool kSpans = true;
    const PixelKernels::Table* mKernels;
    PixelKernels::NativeTint mTint;
    uint32_t Add(uint32_t d, uint32_t n) const { return kAdd565.AddTint(d, n, mTint.mCr, mTint.mCg, mTint.mCb); }
    void AddSpan(uint16_t* d, const uint32_t* n, int count) const { mKernels->mAddSatTint565(d, n, count, mTint); }
    void AddRows(const PixelKernels::Rows& rows) const { mKernels->mAddSatTint565Rows(rows, mTint); }
};

// The length of the run that starts with the given byte, within what is left of the row.
inline int RunLength(unsigned char run, int left)
{
    return run == 0 ? 1 : (run > left ? left : run);
}

template <class Op, class = void> struct HasSpans : std::false_type {};
template <class Op> struct HasSpans<Op, std::void_t<decltype(Op::kSpans)>> : std::true_type {};

template <class Values, class Op> constexpr bool UseSpans(int step)
{
    return step == 1 && std::is_same<Values, DirectValues>::value && HasSpans<Op>::value;
}

// Step is +1, or -1 for mirrored rows; a constant, so that plain runs become
// straight loops the compiler can widen.
// Rows of at most kTrimmedRow pixels (a sprite's, a glyph's) go to the span
// kernels as one span from their first to their last value that is not
// transparent, without walking their runs: the kernels leave the pixels
// under transparent values as they were. Where the source's row extents
// are at hand, all of them go to the rows kernel, one call a chunk of rows.
template <class P, int Step, class Values, class Op>
void BlendRowsByRuns(const Target& t, const unsigned char* runs, const Values& values, const Op& op)
{
    if constexpr (UseSpans<Values, Op>(Step)) {
        if (t.mRect.mWidth <= kTrimmedRow && t.mExtents) {
            DrawRowSpans(t.RowStart<P>(0), t.RowBytes<P>(), values.mValues, t.mSrcWidth, t.mRect, runs, t.mExtents,
                         [&](const PixelKernels::Rows& rows) { op.Rows(rows); });
            return;
        }
    }
    for (int row = 0; row < t.mRect.mHeight; ++row) {
        t.PrefetchRow<P>(row);
        P* d = t.RowStart<P>(row);
        size_t i = t.SrcIndex(row);
        int left = t.mRect.mWidth;
        if constexpr (UseSpans<Values, Op>(Step)) {
            if (left <= kTrimmedRow) {
                const uint32_t* v = values.mValues + i;
                int first = (v[0] >> 24) == 0 ? RunLength(runs[i], left) : 0;
                int end = BlendOps::TrimTransparentEnd(v, first, left);
                if (end > first)
                    op.Span(d + first, v + first, end - first);
                continue;
            }
        }
        while (left > 0) {
            int run = RunLength(runs[i], left);
            uint32_t a = values[i] >> 24;
            if constexpr (UseSpans<Values, Op>(Step)) {
                // Each stretch of runs that are not transparent is one span:
                // the kernels give a pixel of alpha 255 the opaque formula
                // wherever its run would.
                if (a != 0) {
                    while (run < left && (values[i + static_cast<size_t>(run)] >> 24) != 0)
                        run += RunLength(runs[i + static_cast<size_t>(run)], left - run);
                    op.Span(d, values.mValues + i, run);
                }
            } else if (a == 255 && op.mOpaqueRuns) {
                for (int k = 0; k < run; ++k)
                    d[k * Step] = static_cast<P>(op.Opaque(values[i + static_cast<size_t>(k)]));
            } else if (a != 0) {
                for (int k = 0; k < run; ++k)
                    d[k * Step] = static_cast<P>(op.Blend(d[k * Step], values[i + static_cast<size_t>(k)]));
            }
            d += Step * run;
            i += static_cast<size_t>(run);
            left -= run;
        }
    }
}

template <class P, class Values, class Op>
void BlendByRuns(const Target& t, const unsigned char* runs, const Values& values, const Op& op)
{
    if (t.mMirror)
        BlendRowsByRuns<P, -1>(t, runs, values, op);
    else
        BlendRowsByRuns<P, 1>(t, runs, values, op);
}

// Copy of the native values; with skipTransparent, values of alpha 0 are skipped.
// A 32-bit surface takes each directly read value whole: rows left to right
// are copied as they are.
template <class P, bool skipTransparent, class Values> void CopyNative(const Target& t, const Values& values)
{
    const ptrdiff_t step = t.Step();
    const int width = t.mRect.mWidth;
    const int height = t.mRect.mHeight;
    for (int row = 0; row < height; ++row) {
        P* d = t.RowStart<P>(row);
        size_t i = t.SrcIndex(row);
        if constexpr (std::is_same<P, uint32_t>::value && std::is_same<Values, DirectValues>::value &&
                      !skipTransparent) {
            if (step == 1) {
                std::memcpy(d, values.mValues + i, static_cast<size_t>(width) * sizeof(uint32_t));
                continue;
            }
        }
        for (int k = 0; k < width; ++k, d += step, ++i) {
            uint32_t n = values[i];
            if (skipTransparent && (n >> 24) == 0)
                continue;
            *d = static_cast<P>(n);
        }
    }
}

// ---- Additive formulas by runs of black versus non-black values ----

struct AddPlain {
    const Layout* mLayout;
    uint32_t Add(uint32_t d, uint32_t n) const { return AddNative(*mLayout, d, n); }
};

struct AddTinted {
    const Layout* mLayout;
    uint32_t mCr, mCg, mCb;
    uint32_t Add(uint32_t d, uint32_t n) const { return AddNativeTint(*mLayout, d, n, mCr, mCg, mCb); }
};

// Rows of at most kTrimmedRow pixels through the rows kernel: a row whose
// values that are not black make one run (a sprite's) is drawn over that run
// with the others of its chunk of rows, one call a chunk; any other row is
// drawn run by run at once (rows do not overlap: the order does not matter).
template <class P, class Values, class Op>
void AddRowsBySpans(const Target& t, const unsigned char* runs, const Values& values, const Op& op)
{
    const int kChunk = 64;
    PixelKernels::RowSpan spans[kChunk];
    const int width = t.mRect.mWidth;
    for (int top = 0; top < t.mRect.mHeight; top += kChunk) {
        const int count = t.mRect.mHeight - top < kChunk ? t.mRect.mHeight - top : kChunk;
        for (int r = 0; r < count; ++r) {
            const size_t i = t.SrcIndex(top + r);
            PixelKernels::RowSpan& span = spans[r];
            span = {0, 0};
            int found = 0;
            for (int x = 0; x < width;) {
                const int run = RunLength(runs[i + static_cast<size_t>(x)], width - x);
                if ((values[i + static_cast<size_t>(x)] & 0xFFFFFF) != 0) {
                    P* d = t.RowStart<P>(top + r);
                    if (found == 1) {
                        op.AddSpan(d + span.mFirst, values.mValues + i + span.mFirst, span.mEnd - span.mFirst);
                        span = {0, 0};
                    }
                    if (found == 0)
                        span = {x, x + run};
                    else
                        op.AddSpan(d + x, values.mValues + i + x, run);
                    ++found;
                }
                x += run;
            }
        }
        op.AddRows(PixelKernels::Rows{t.RowStart<P>(top), t.RowBytes<P>(), values.mValues + t.SrcIndex(top),
                                      t.mSrcWidth, spans, count});
    }
}

template <class P, int Step, class Values, class Op>
void AddRowsByRuns(const Target& t, const unsigned char* runs, const Values& values, const Op& op)
{
    if constexpr (UseSpans<Values, Op>(Step)) {
        if (t.mRect.mWidth <= kTrimmedRow) {
            AddRowsBySpans<P>(t, runs, values, op);
            return;
        }
    }
    for (int row = 0; row < t.mRect.mHeight; ++row) {
        t.PrefetchRow<P>(row);
        P* d = t.RowStart<P>(row);
        size_t i = t.SrcIndex(row);
        int left = t.mRect.mWidth;
        while (left > 0) {
            int run = runs[i];
            if (run == 0)
                run = 1;
            if (run > left)
                run = left;
            if ((values[i] & 0xFFFFFF) != 0) {
                if constexpr (UseSpans<Values, Op>(Step)) {
                    op.AddSpan(d, values.mValues + i, run);
                } else {
                    for (int k = 0; k < run; ++k)
                        d[k * Step] = static_cast<P>(op.Add(d[k * Step], values[i + static_cast<size_t>(k)]));
                }
            }
            d += Step * run;
            i += static_cast<size_t>(run);
            left -= run;
        }
    }
}

template <class P, class Values, class Op>
void AddByRuns(const Target& t, const unsigned char* runs, const Values& values, const Op& op)
{
    if (t.mMirror)
        AddRowsByRuns<P, -1>(t, runs, values, op);
    else
        AddRowsByRuns<P, 1>(t, runs, values, op);
}

// ---- Straight blends of volatile sources, pixel by pixel ----

struct Straight32 {
    uint32_t mRm, mGm, mBm;
    static uint32_t Channel(uint32_t d, uint32_t m, uint32_t sch, uint32_t a, uint32_t ia)
    {
        return ((((d & m) * ia) + ((sch * a) >> 8) * m + (m >> 1)) >> 8) & m;
    }
    uint32_t Blend(uint32_t d, uint32_t s) const
    {
        uint32_t a = s >> 24, ia = 256 - a;
        return Channel(d, mRm, (s >> 16) & 255, a, ia) + Channel(d, mGm, (s >> 8) & 255, a, ia) +
               Channel(d, mBm, s & 255, a, ia);
    }
};

struct Straight16 {
    uint32_t mRm, mGm, mBm;
    static uint32_t Channel(uint32_t d, uint32_t m, uint32_t sch, uint32_t a, uint32_t ia)
    {
        return ((((d & m) * ia) + ((sch * a * m) >> 8) + (m >> 1)) >> 8) & m;
    }
    uint32_t Blend(uint32_t d, uint32_t s) const
    {
        uint32_t a = s >> 24, ia = 256 - a;
        return Channel(d, mRm, (s >> 16) & 255, a, ia) + Channel(d, mGm, (s >> 8) & 255, a, ia) +
               Channel(d, mBm, s & 255, a, ia);
    }
};

// gOptimizeSoftwareDrawing, 32-bit: two channel pairs at once.
struct Straight32Pair {
    uint32_t Blend(uint32_t d, uint32_t s) const
    {
        uint32_t a = s >> 24;
        return (((d & 0xFF00FF) + ((((s & 0xFF00FF) - (d & 0xFF00FF)) * a) >> 8)) & 0xFF00FF) |
               (((d & 0xFF00) + ((a * ((s & 0xFF00) - (d & 0xFF00))) >> 8)) & 0xFF00);
    }
};

// gOptimizeSoftwareDrawing, 16-bit 565.
struct Straight565 {
    uint32_t Blend(uint32_t d, uint32_t s) const
    {
        uint32_t S = ((s >> 8) & 0xF800) + ((s & 0xFC00) << 11) + ((s >> 3) & 31);
        uint32_t D = Spread(d, kSpread565);
        return Fold((D + (((S - D) * (s >> 27)) >> 5)) & kSpread565);
    }
};

// gOptimizeSoftwareDrawing, 16-bit 555.
struct Straight555 {
    uint32_t Blend(uint32_t d, uint32_t s) const
    {
        uint32_t S = ((s & 0xF800) << 10) + ((s >> 9) & 0x7C00) + ((s >> 3) & 31);
        uint32_t D = Spread(d, kSpread555);
        return Fold((D + (((S - D) * (s >> 27)) >> 5)) & kSpread555);
    }
};

template <class P, class Values, class Op> void BlendStraight(const Target& t, const Values& values, const Op& op)
{
    for (int row = 0; row < t.mRect.mHeight; ++row) {
        P* d = t.RowStart<P>(row);
        size_t i = t.SrcIndex(row);
        for (int k = 0; k < t.mRect.mWidth; ++k, ++d, ++i)
            *d = static_cast<P>(op.Blend(*d, values[i]));
    }
}

// The source's values in either form.
struct SourceValues {
    const uint32_t* mValues = nullptr;
    const unsigned char* mIndices = nullptr;
};

template <class P, class Op>
void RunsAnyForm(const Target& t, const unsigned char* runs, const SourceValues& sv, const Op& op)
{
    if (sv.mIndices)
        BlendByRuns<P>(t, runs, PaletteValues{sv.mValues, sv.mIndices}, op);
    else
        BlendByRuns<P>(t, runs, DirectValues{sv.mValues}, op);
}

template <class P, class Op>
void AddAnyForm(const Target& t, const unsigned char* runs, const SourceValues& sv, const Op& op)
{
    if (sv.mIndices)
        AddByRuns<P>(t, runs, PaletteValues{sv.mValues, sv.mIndices}, op);
    else
        AddByRuns<P>(t, runs, DirectValues{sv.mValues}, op);
}

template <class P, class Op> void StraightAnyForm(const Target& t, const SourceValues& sv, const Op& op)
{
    if (sv.mIndices)
        BlendStraight<P>(t, PaletteValues{sv.mValues, sv.mIndices}, op);
    else
        BlendStraight<P>(t, DirectValues{sv.mValues}, op);
}

template <class P> void CopyAnyForm(const Target& t, const SourceValues& sv, bool skipTransparent)
{
    if (sv.mIndices) {
        PaletteValues v{sv.mValues, sv.mIndices};
        if (skipTransparent)
            CopyNative<P, true>(t, v);
        else
            CopyNative<P, false>(t, v);
    } else {
        DirectValues v{sv.mValues};
        if (skipTransparent)
            CopyNative<P, true>(t, v);
        else
            CopyNative<P, false>(t, v);
    }
}

// The premultiplied native values of a source for the display, and whether
// they are the 256-entry table of its palette form.
SourceValues NativeValuesOf(MemoryImage* src, NativeDisplay* display)
{
    SourceValues sv;
    sv.mValues = src->GetNativeAlphaData(display);
    if (src->mColorTable && src->mColorIndices && !src->mBits)
        sv.mIndices = src->mColorIndices;
    return sv;
}

} // namespace

// ---- NormalBlt and its mirror twin ----

void NativeImage::NormalBlt(Image* src, int x, int y, const TRect<int>& srcRect, const Color& color)
{
    const GlyphBlit blit{x, y, srcRect};
    NormalBltBody(src, &blit, 1, color, false);
}

void NativeImage::NormalBltMirror(Image* src, int x, int y, const TRect<int>& srcRect, const Color& color)
{
    const GlyphBlit blit{x, y, srcRect};
    NormalBltBody(src, &blit, 1, color, true);
}

namespace {

// The index of the first of the blits that leaves something to draw once cut
// to both images (count when none does).
int FirstVisible(Target& t, const GlyphBlit* blits, int count, const MemoryImage* source, int destWidth,
                 int destHeight, bool mirror)
{
    int i = 0;
    while (i < count && !t.Place(blits[i].mX, blits[i].mY, blits[i].mSrcRect, source, destWidth, destHeight, mirror))
        ++i;
    return i;
}

// Draws each visible blit from the first one (already placed in t) through
// draw(const Target&), on the locked surface.
template <class Draw>
void EachVisible(Target& t, int first, const GlyphBlit* blits, int count, const MemoryImage* source, int destWidth,
                 int destHeight, bool mirror, void* bits, int pitch, const unsigned char* extents, const Draw& draw)
{
    for (int i = first; i < count; ++i) {
        if (i > first &&
            !t.Place(blits[i].mX, blits[i].mY, blits[i].mSrcRect, source, destWidth, destHeight, mirror))
            continue;
        t.mBits = bits;
        t.mPitch = pitch;
        t.mExtents = extents;
        draw(t);
    }
}

} // namespace

void NativeImage::NormalBltBody(Image* src, const GlyphBlit* blits, int count, const Color& color, bool mirror)
{
    MemoryImage* source = src ? src->AsMemoryImage() : nullptr;
    if (!source)
        return;
    src->mDrawn = true;
    source->CommitBits();
    const Layout layout(mDisplay);
    if (!layout.Drawable())
        return;

    Target t;
    const int first = FirstVisible(t, blits, count, source, mWidth, mHeight, mirror);
    if (first == count)
        return;
    auto each = [&](const unsigned char* extents, const auto& draw) {
        EachVisible(t, first, blits, count, source, mWidth, mHeight, mirror, mLockedBits, mLockedPitch, extents,
                    draw);
    };

    NativeImage* nativeSource = src ? src->AsNativeImage() : nullptr;
    const bool sourceHasSurface = nativeSource && nativeSource->HasSurface();
    const TintFactors tint(color);
    const PixelKernels::Table* kernels = &PixelKernels::Active();

    // A volatile source is blended straight from its pixels: no derived data
    // is built for an image that changes all the time.
    if (!mirror && source->mIsVolatile && !sourceHasSurface && tint.mWhite) {
        GenerateDDSurface();
        if (!LockSurface())
            return;
        SourceValues sv;
        if (source->mColorTable && source->mColorIndices && !source->mBits) {
            sv.mValues = source->mColorTable;
            sv.mIndices = source->mColorIndices;
        } else {
            sv.mValues = source->GetBits();
        }
        if (sv.mValues) {
            each(nullptr, [&](const Target& at) {
                if (layout.mDepth == 32) {
                    if (gOptimizeSoftwareDrawing)
                        StraightAnyForm<uint32_t>(at, sv, Straight32Pair());
                    else
                        StraightAnyForm<uint32_t>(at, sv, Straight32{layout.mRm, layout.mGm, layout.mBm});
                } else if (gOptimizeSoftwareDrawing && layout.mSpread == kSpread565) {
                    StraightAnyForm<uint16_t>(at, sv, Straight565());
                } else if (gOptimizeSoftwareDrawing && layout.mSpread == kSpread555) {
                    StraightAnyForm<uint16_t>(at, sv, Straight555());
                } else {
                    StraightAnyForm<uint16_t>(at, sv, Straight16{layout.mRm, layout.mGm, layout.mBm});
                }
            });
        }
        UnlockSurface();
        return;
    }

    if (!source->mHasAlpha && tint.mWhite) {
        // An opaque source whose surface exists is copied surface to surface,
        // unless that would copy from video memory into system memory.
        if (!mirror && sourceHasSurface && !(!mVideoMemory && nativeSource->mVideoMemory)) {
            if (mLockCount > 0)
                UnlockSurfaceInternal();
            for (int i = first; i < count; ++i) {
                if (i > first &&
                    !t.Place(blits[i].mX, blits[i].mY, blits[i].mSrcRect, source, mWidth, mHeight, mirror))
                    continue;
                SurfaceBlt(nativeSource, t.mRect, TRect<int>(t.mX, t.mY, t.mRect.mWidth, t.mRect.mHeight));
            }
            if (mLockCount >= 1)
                LockSurfaceInternal();
            return;
        }
        GenerateDDSurface();
        if (!LockSurface())
            return;
        SourceValues sv = NativeValuesOf(source, mDisplay);
        // Nothing is copied when the source's pixels could not be read.
        if (sv.mValues) {
            each(nullptr, [&](const Target& at) {
                if (layout.mDepth == 32)
                    CopyAnyForm<uint32_t>(at, sv, source->mHasTrans);
                else
                    CopyAnyForm<uint16_t>(at, sv, source->mHasTrans);
            });
        }
        UnlockSurface();
        return;
    }

    // A source with partial alpha, or any tinted source: by runs.
    GenerateDDSurface();
    if (!LockSurface())
        return;
    SourceValues sv = NativeValuesOf(source, mDisplay);
    const unsigned char* runs = source->GetRLAlphaData();
    // The extents tell where the pixels are transparent; under a minimum
    // alpha a 16-bit display's values are transparent in more places, and
    // each row is read for itself.
    const unsigned char* extents =
        runs && !(source->mMinAlpha > 0 && layout.mDepth == 16) ? source->GetRowExtents() : nullptr;

    if (!sv.mValues || !runs) {
        // the source's pixels could not be read
    } else if (tint.mWhite) {
        if (layout.mDepth == 32)
            each(extents, [&](const Target& at) { RunsAnyForm<uint32_t>(at, runs, sv, NoTint32Spans(kernels)); });
        else if (gOptimizeSoftwareDrawing && layout.mSpread)
            each(extents, [&](const Target& at) {
                RunsAnyForm<uint16_t>(at, runs, sv, NoTint16Spread{true, layout.mSpread});
            });
        else if (IsLayout565(layout))
            each(extents, [&](const Target& at) { RunsAnyForm<uint16_t>(at, runs, sv, NoTint565Spans(kernels)); });
        else
            each(extents, [&](const Target& at) {
                RunsAnyForm<uint16_t>(at, runs, sv, NoTint16{true, layout.mRm, layout.mGm, layout.mBm});
            });
    } else if (tint.mGrey && layout.mDepth == 32) {
        each(extents, [&](const Target& at) {
            RunsAnyForm<uint32_t>(at, runs, sv, GreyTint32{tint.mCa == 255, tint.mCr, tint.mCa});
        });
    } else if (IsByteLayout32(layout)) {
        each(extents, [&](const Target& at) { RunsAnyForm<uint32_t>(at, runs, sv, Tint32Spans(kernels, tint)); });
    } else if (tint.mGrey && tint.mCa == 255 && layout.mSpread) {
        each(extents, [&](const Target& at) {
            RunsAnyForm<uint16_t>(at, runs, sv, GreyTint16Spread{true, layout.mSpread, tint.mCr >> 3});
        });
    } else if (IsLayout565(layout)) {
        each(extents, [&](const Target& at) { RunsAnyForm<uint16_t>(at, runs, sv, Tint565Spans(kernels, tint)); });
    } else {
        TintGeneric op{tint.mCa == 255, layout.mRm, layout.mGm, layout.mBm, tint.mCr, tint.mCg, tint.mCb, tint.mCa};
        if (layout.mDepth == 32)
            each(extents, [&](const Target& at) { RunsAnyForm<uint32_t>(at, runs, sv, op); });
        else
            each(extents, [&](const Target& at) { RunsAnyForm<uint16_t>(at, runs, sv, op); });
    }
    UnlockSurface();
}

// ---- AdditiveBlt and its mirror twin ----

void NativeImage::AdditiveBlt(Image* src, int x, int y, const TRect<int>& srcRect, const Color& color)
{
    const GlyphBlit blit{x, y, srcRect};
    AdditiveBltBody(src, &blit, 1, color, false);
}

void NativeImage::AdditiveBltMirror(Image* src, int x, int y, const TRect<int>& srcRect, const Color& color)
{
    const GlyphBlit blit{x, y, srcRect};
    AdditiveBltBody(src, &blit, 1, color, true);
}

void NativeImage::AdditiveBltBody(Image* src, const GlyphBlit* blits, int count, const Color& color, bool mirror)
{
    MemoryImage* source = src ? src->AsMemoryImage() : nullptr;
    if (!source)
        return;
    src->mDrawn = true;
    const Layout layout(mDisplay);
    if (!layout.Drawable() || !layout.HasSatTables())
        return;

    Target t;
    const int first = FirstVisible(t, blits, count, source, mWidth, mHeight, mirror);
    if (first == count)
        return;

    if (!LockSurface())
        return;
    SourceValues sv = NativeValuesOf(source, mDisplay);
    source->CommitBits();
    const unsigned char* runs = source->GetRLAdditiveData(mDisplay);
    auto each = [&](const auto& draw) {
        EachVisible(t, first, blits, count, source, mWidth, mHeight, mirror, mLockedBits, mLockedPitch, nullptr,
                    draw);
    };

    const TintFactors tint(color);
    const PixelKernels::Table* kernels = &PixelKernels::Active();
    if (!sv.mValues || !runs) {
        // the source's pixels could not be read
    } else if (IsByteLayout32(layout) && TablesClamp(layout, 8, 8, 8)) {
        if (tint.mWhite)
            each([&](const Target& at) { AddAnyForm<uint32_t>(at, runs, sv, AddSat32Spans(kernels)); });
        else
            each([&](const Target& at) {
                AddAnyForm<uint32_t>(at, runs, sv, AddSatTint32Spans{kernels, {tint.mCr, tint.mCg, tint.mCb, tint.mCa}});
            });
    } else if (IsLayout565(layout) && TablesClamp(layout, 5, 6, 5)) {
        if (tint.mWhite)
            each([&](const Target& at) { AddAnyForm<uint16_t>(at, runs, sv, AddClamp565Spans{kernels}); });
        else
            each([&](const Target& at) {
                AddAnyForm<uint16_t>(at, runs, sv,
                                     AddClampTint565Spans{kernels, {tint.mCr, tint.mCg, tint.mCb, tint.mCa}});
            });
    } else if (tint.mWhite) {
        AddPlain op{&layout};
        if (layout.mDepth == 32)
            each([&](const Target& at) { AddAnyForm<uint32_t>(at, runs, sv, op); });
        else
            each([&](const Target& at) { AddAnyForm<uint16_t>(at, runs, sv, op); });
    } else {
        AddTinted op{&layout, tint.mCr, tint.mCg, tint.mCb};
        if (layout.mDepth == 32)
            each([&](const Target& at) { AddAnyForm<uint32_t>(at, runs, sv, op); });
        else
            each([&](const Target& at) { AddAnyForm<uint16_t>(at, runs, sv, op); });
    }
    UnlockSurface();
}

// ---- BltMirror ----

void NativeImage::BltMirror(Image* src, int x, int y, const TRect<int>& srcRect, const Color& color, int drawMode)
{
    src->mDrawn = true;
    CommitBits();
    if (Is3D()) {
        if (X3DInterface* gl = Get3DInterface())
            gl->BltMirror(src, static_cast<float>(x), static_cast<float>(y), srcRect, color, drawMode, false);
        return;
    }
    // The software image has no mirrored blit: an image that cannot hold a
    // surface is not drawn into (and keeps its pixels).
    if (!GenerateDDSurface()) {
        MemoryImage::BltMirror(src, x, y, srcRect, color, drawMode);
        return;
    }
    if (drawMode == 0)
        NormalBltMirror(src, x, y, srcRect, color);
    else if (drawMode == 1)
        AdditiveBltMirror(src, x, y, srcRect, color);
    DeleteAllNonSurfaceData();
}

} // namespace Plix
