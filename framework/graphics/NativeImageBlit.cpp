// The straight display-format blitters: a source image drawn into the locked
// 16- or 32-bit surface, from its premultiplied native values cut into runs of
// equal alpha class (or, for volatile sources, straight from its pixels).
// Inner loops are specialised per pixel size, per source form and per blend
// formula; the class of each run is decided once from its first pixel.
#include "graphics/NativeImage.h"

#include <cstring>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "graphics/NativeDisplay.h"
#include "graphics/NativeImageOps.h"
#include "graphics/X3DInterface.h"

namespace Plix {

using namespace NativeOps;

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

    template <class P>
    P* RowStart(int row) const {
        return SurfaceRow<P>(mBits, mPitch, mY + row) + (mMirror ? mX + mRect.mWidth - 1 : mX);
    }
    size_t SrcIndex(int row) const {
        return static_cast<size_t>(mRect.mY + row) * static_cast<size_t>(mSrcWidth) + static_cast<size_t>(mRect.mX);
    }
    ptrdiff_t Step() const { return mMirror ? -1 : 1; }

    // The drawn position and source rectangle, cut to both images; false when nothing is left.
    bool Place(int x, int y, const TRect<int>& srcRect, const MemoryImage* source, int destWidth, int destHeight,
               bool mirror) {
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
// and mOpaqueRuns telling whether runs of alpha 255 may be handled as opaque.

#if defined(__SSE2__)
// Four pixels' 8-bit channels widened to 16 bits: pixels 0-1 and 2-3.
inline __m128i Low16(__m128i v) {
    return _mm_unpacklo_epi8(v, _mm_setzero_si128());
}
inline __m128i High16(__m128i v) {
    return _mm_unpackhi_epi8(v, _mm_setzero_si128());
}
// The low 16 bits of each pixel's 32-bit lane copied to both of its halves,
// then spread over the pixel's four channel lanes: pixels 0-1 and 2-3.
inline __m128i Pair16(__m128i v) {
    return _mm_or_si128(v, _mm_slli_epi32(v, 16));
}
inline __m128i LowLanes(__m128i pairs) {
    return _mm_unpacklo_epi32(pairs, pairs);
}
inline __m128i HighLanes(__m128i pairs) {
    return _mm_unpackhi_epi32(pairs, pairs);
}
#endif

// No tint, 32-bit: fixed 8-bit channels; the source alpha lands in the top byte.
// Each channel of d is scaled by (256 - A) >> 8 on its own (no carries between
// channels), then the native value is added as a whole word.
struct NoTint32 {
    static constexpr bool kSpans = true;
    bool mOpaqueRuns = true;
    uint32_t Opaque(uint32_t n) const { return n; }
    uint32_t Blend(uint32_t d, uint32_t n) const {
        uint32_t ia = 256 - (n >> 24);
        return n + ((((d & 0xFF00FF) * ia) >> 8) & 0xFF00FF) + ((((d & 0xFF00) * ia) >> 8) & 0xFF00);
    }
    void OpaqueSpan(uint32_t* d, const uint32_t* n, int count) const {
        std::memcpy(d, n, static_cast<size_t>(count) * sizeof(uint32_t));
    }
    void BlendSpan(uint32_t* d, const uint32_t* n, int count) const {
        int k = 0;
#if defined(__SSE2__)
        const __m128i k256 = _mm_set1_epi16(256);
        const __m128i colour = _mm_set1_epi32(0x00FFFFFF);
        for (; k + 4 <= count; k += 4) {
            __m128i nv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(n + k));
            __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + k));
            __m128i ia = _mm_sub_epi16(k256, Pair16(_mm_srli_epi32(nv, 24)));
            __m128i lo = _mm_srli_epi16(_mm_mullo_epi16(Low16(dv), LowLanes(ia)), 8);
            __m128i hi = _mm_srli_epi16(_mm_mullo_epi16(High16(dv), HighLanes(ia)), 8);
            __m128i scaled = _mm_and_si128(_mm_packus_epi16(lo, hi), colour);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + k), _mm_add_epi32(nv, scaled));
        }
#endif
        for (; k < count; ++k)
            d[k] = Blend(d[k], n[k]);
    }
};

// Any tint on a 32-bit surface whose channels are the bytes at 16, 8 and 0:
// TintGeneric's formulas with those masks. Each channel's sum is kept to 16
// bits by its mask, which is what the span form's 16-bit lanes keep too.
struct Tint32 {
    static constexpr bool kSpans = true;
    bool mOpaqueRuns;
    uint32_t mCr, mCg, mCb, mCa;
    uint32_t Opaque(uint32_t n) const {
        return ((((n & 0xFF0000) * mCr) >> 8) & 0xFF0000) + ((((n & 0xFF00) * mCg) >> 8) & 0xFF00) +
               ((((n & 0xFF) * mCb) >> 8) & 0xFF);
    }
    uint32_t Blend(uint32_t d, uint32_t n) const {
        uint32_t iat = 256 - (n >> 24) * mCa / 255;
        return (((((d & 0xFF0000) * iat) + (n & 0xFF0000) * mCr) >> 8) & 0xFF0000) +
               (((((d & 0xFF00) * iat) + (n & 0xFF00) * mCg) >> 8) & 0xFF00) +
               (((((d & 0xFF) * iat) + (n & 0xFF) * mCb) >> 8) & 0xFF);
    }
#if defined(__SSE2__)
    // The multipliers of the blue, green, red and alpha lanes of two pixels (alpha's is 0).
    __m128i Multipliers() const {
        short r = static_cast<short>(mCr), g = static_cast<short>(mCg), b = static_cast<short>(mCb);
        return _mm_set_epi16(0, r, g, b, 0, r, g, b);
    }
#endif
    void OpaqueSpan(uint32_t* d, const uint32_t* n, int count) const {
        int k = 0;
#if defined(__SSE2__)
        const __m128i mult = Multipliers();
        for (; k + 4 <= count; k += 4) {
            __m128i nv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(n + k));
            __m128i lo = _mm_srli_epi16(_mm_mullo_epi16(Low16(nv), mult), 8);
            __m128i hi = _mm_srli_epi16(_mm_mullo_epi16(High16(nv), mult), 8);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + k), _mm_packus_epi16(lo, hi));
        }
#endif
        for (; k < count; ++k)
            d[k] = Opaque(n[k]);
    }
    void BlendSpan(uint32_t* d, const uint32_t* n, int count) const {
        int k = 0;
#if defined(__SSE2__)
        const __m128i mult = Multipliers();
        const __m128i ca = _mm_set1_epi16(static_cast<short>(mCa));
        const __m128i by255 = _mm_set1_epi16(static_cast<short>(0x8081));
        const __m128i k256 = _mm_set1_epi16(256);
        const __m128i colour = _mm_set1_epi32(0x00FFFFFF);
        for (; k + 4 <= count; k += 4) {
            __m128i nv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(n + k));
            __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + k));
            // A x ca / 255 for A x ca below 65536: (x * 0x8081) >> 23.
            __m128i x = _mm_mullo_epi16(Pair16(_mm_srli_epi32(nv, 24)), ca);
            __m128i iat = _mm_sub_epi16(k256, _mm_srli_epi16(_mm_mulhi_epu16(x, by255), 7));
            __m128i lo = _mm_add_epi16(_mm_mullo_epi16(Low16(dv), LowLanes(iat)), _mm_mullo_epi16(Low16(nv), mult));
            __m128i hi = _mm_add_epi16(_mm_mullo_epi16(High16(dv), HighLanes(iat)), _mm_mullo_epi16(High16(nv), mult));
            __m128i out = _mm_packus_epi16(_mm_srli_epi16(lo, 8), _mm_srli_epi16(hi, 8));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + k), _mm_and_si128(out, colour));
        }
#endif
        for (; k < count; ++k)
            d[k] = Blend(d[k], n[k]);
    }
};

// No tint, 16-bit, the display's masks.
struct NoTint16 {
    bool mOpaqueRuns = true;
    uint32_t mRm, mGm, mBm;
    uint32_t Opaque(uint32_t n) const { return n; }
    uint32_t Blend(uint32_t d, uint32_t n) const {
        uint32_t ia = 256 - (n >> 24);
        return ((((d & mRm) * ia) >> 8) & mRm) + ((((d & mGm) * ia) >> 8) & mGm) + ((((d & mBm) * ia) >> 8) & mBm) + n;
    }
};

// No tint, 16-bit 565 or 555, the spread form (gOptimizeSoftwareDrawing).
struct NoTint16Spread {
    bool mOpaqueRuns = true;
    uint32_t mMask;
    uint32_t Opaque(uint32_t n) const { return n; }
    uint32_t Blend(uint32_t d, uint32_t n) const {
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
    uint32_t Blend(uint32_t d, uint32_t n) const {
        uint32_t ia5 = (256 - (n >> 24)) >> 3;
        return Fold(((Spread(d, mMask) * ia5 + Spread(n & 0xFFFF, mMask) * mK5) >> 5) & mMask);
    }
};

// Grey tint k (any colour alpha) on a 32-bit surface: fixed 8-bit channels.
struct GreyTint32 {
    bool mOpaqueRuns;
    uint32_t mK;
    uint32_t mCa;
    uint32_t Opaque(uint32_t n) const {
        return ((((n & 0xFF00FF) * mK) >> 8) & 0xFF00FF) + ((((n & 0xFF00) * mK) >> 8) & 0xFF00);
    }
    uint32_t Blend(uint32_t d, uint32_t n) const {
        uint32_t iat = 256 - (n >> 24) * mCa / 255;
        return ((((d & 0xFF00FF) * iat + (n & 0xFF00FF) * mK) >> 8) & 0xFF00FF) +
               (((iat * (d & 0xFF00) + (n & 0xFF00) * mK) >> 8) & 0xFF00);
    }
};

// Any tint, either depth, the display's masks.
struct TintGeneric {
    bool mOpaqueRuns;
    uint32_t mRm, mGm, mBm;
    uint32_t mCr, mCg, mCb, mCa;
    uint32_t Opaque(uint32_t n) const {
        return ((((n & mRm) * mCr) >> 8) & mRm) + ((((n & mGm) * mCg) >> 8) & mGm) + ((((n & mBm) * mCb) >> 8) & mBm);
    }
    uint32_t Blend(uint32_t d, uint32_t n) const {
        uint32_t iat = 256 - (n >> 24) * mCa / 255;
        return (((((d & mRm) * iat) + (n & mRm) * mCr) >> 8) & mRm) +
               (((((d & mGm) * iat) + (n & mGm) * mCg) >> 8) & mGm) +
               (((((d & mBm) * iat) + (n & mBm) * mCb) >> 8) & mBm);
    }
};

// Ops with span forms (OpaqueSpan, BlendSpan, AddSpan) take whole runs of
// directly read values in one call; the span forms give exactly the values
// of the per-pixel forms, several pixels at a time.
template <class Op, class = void>
struct HasSpans : std::false_type {};
template <class Op>
struct HasSpans<Op, std::void_t<decltype(Op::kSpans)>> : std::true_type {};

template <class P, class Values, class Op>
constexpr bool UseSpans(int step) {
    return step == 1 && std::is_same<P, uint32_t>::value && std::is_same<Values, DirectValues>::value &&
           HasSpans<Op>::value;
}

// Step is +1, or -1 for mirrored rows; a constant, so that plain runs become
// straight loops the compiler can widen.
template <class P, int Step, class Values, class Op>
void BlendRowsByRuns(const Target& t, const unsigned char* runs, const Values& values, const Op& op) {
    for (int row = 0; row < t.mRect.mHeight; ++row) {
        P* d = t.RowStart<P>(row);
        size_t i = t.SrcIndex(row);
        int left = t.mRect.mWidth;
        while (left > 0) {
            int run = runs[i];
            if (run == 0)
                run = 1;
            if (run > left)
                run = left;
            uint32_t a = values[i] >> 24;
            if (a == 255 && op.mOpaqueRuns) {
                if constexpr (UseSpans<P, Values, Op>(Step)) {
                    op.OpaqueSpan(d, values.mValues + i, run);
                } else {
                    for (int k = 0; k < run; ++k)
                        d[k * Step] = static_cast<P>(op.Opaque(values[i + static_cast<size_t>(k)]));
                }
            } else if (a != 0) {
                if constexpr (UseSpans<P, Values, Op>(Step)) {
                    op.BlendSpan(d, values.mValues + i, run);
                } else {
                    for (int k = 0; k < run; ++k)
                        d[k * Step] = static_cast<P>(op.Blend(d[k * Step], values[i + static_cast<size_t>(k)]));
                }
            }
            d += Step * run;
            i += static_cast<size_t>(run);
            left -= run;
        }
    }
}

template <class P, class Values, class Op>
void BlendByRuns(const Target& t, const unsigned char* runs, const Values& values, const Op& op) {
    if (t.mMirror)
        BlendRowsByRuns<P, -1>(t, runs, values, op);
    else
        BlendRowsByRuns<P, 1>(t, runs, values, op);
}

// Copy of the native values; with skipTransparent, values of alpha 0 are skipped.
template <class P, bool skipTransparent, class Values>
void CopyNative(const Target& t, const Values& values) {
    const ptrdiff_t step = t.Step();
    for (int row = 0; row < t.mRect.mHeight; ++row) {
        P* d = t.RowStart<P>(row);
        size_t i = t.SrcIndex(row);
        for (int k = 0; k < t.mRect.mWidth; ++k, d += step, ++i) {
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

// Additive mixing on a 32-bit surface whose channels are the bytes at 16, 8
// and 0 and whose saturation tables clamp at 255: AddNative is then a
// saturating add of the colour bytes (the top byte becomes 0).
struct AddSat32 {
    static constexpr bool kSpans = true;
    static uint32_t Sat(uint32_t d, uint32_t n, int shift) {
        uint32_t sum = ((d >> shift) & 0xFF) + ((n >> shift) & 0xFF);
        return (sum > 255 ? 255 : sum) << shift;
    }
    uint32_t Add(uint32_t d, uint32_t n) const { return Sat(d, n, 16) | Sat(d, n, 8) | Sat(d, n, 0); }
    void AddSpan(uint32_t* d, const uint32_t* n, int count) const {
        int k = 0;
#if defined(__SSE2__)
        const __m128i colour = _mm_set1_epi32(0x00FFFFFF);
        for (; k + 4 <= count; k += 4) {
            __m128i nv = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(n + k)), colour);
            __m128i dv = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(d + k)), colour);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + k), _mm_adds_epu8(dv, nv));
        }
#endif
        for (; k < count; ++k)
            d[k] = Add(d[k], n[k]);
    }
};

// The layout has 8-bit channels at bits 16, 8 and 0 of a 32-bit pixel.
bool IsByteLayout32(const Layout& l) {
    return l.mDepth == 32 && l.mRm == 0xFF0000 && l.mGm == 0xFF00 && l.mBm == 0xFF && l.mRs == 16 && l.mGs == 8 &&
           l.mBs == 0;
}

// The layout's saturation tables clamp each channel's sum at the channel's
// largest value (checked entry by entry: the tables are the display's).
bool TablesClamp(const Layout& l) {
    const int* tables[3] = {l.mSatR, l.mSatG, l.mSatB};
    const int bits[3] = {l.mRBits, l.mGBits, l.mBBits};
    for (int c = 0; c < 3; ++c) {
        if (!tables[c] || bits[c] != 8)
            return false;
        int mismatches = 0;
        for (int i = 0; i <= 510; ++i)
            mismatches += tables[c][i] != (i < 255 ? i : 255);
        if (mismatches)
            return false;
    }
    return true;
}

struct AddTinted {
    const Layout* mLayout;
    uint32_t mCr, mCg, mCb;
    uint32_t Add(uint32_t d, uint32_t n) const { return AddNativeTint(*mLayout, d, n, mCr, mCg, mCb); }
};

template <class P, int Step, class Values, class Op>
void AddRowsByRuns(const Target& t, const unsigned char* runs, const Values& values, const Op& op) {
    for (int row = 0; row < t.mRect.mHeight; ++row) {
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
                if constexpr (UseSpans<P, Values, Op>(Step)) {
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
void AddByRuns(const Target& t, const unsigned char* runs, const Values& values, const Op& op) {
    if (t.mMirror)
        AddRowsByRuns<P, -1>(t, runs, values, op);
    else
        AddRowsByRuns<P, 1>(t, runs, values, op);
}

// ---- Straight blends of volatile sources, pixel by pixel ----

struct Straight32 {
    uint32_t mRm, mGm, mBm;
    static uint32_t Channel(uint32_t d, uint32_t m, uint32_t sch, uint32_t a, uint32_t ia) {
        return ((((d & m) * ia) + ((sch * a) >> 8) * m + (m >> 1)) >> 8) & m;
    }
    uint32_t Blend(uint32_t d, uint32_t s) const {
        uint32_t a = s >> 24, ia = 256 - a;
        return Channel(d, mRm, (s >> 16) & 255, a, ia) + Channel(d, mGm, (s >> 8) & 255, a, ia) +
               Channel(d, mBm, s & 255, a, ia);
    }
};

struct Straight16 {
    uint32_t mRm, mGm, mBm;
    static uint32_t Channel(uint32_t d, uint32_t m, uint32_t sch, uint32_t a, uint32_t ia) {
        return ((((d & m) * ia) + ((sch * a * m) >> 8) + (m >> 1)) >> 8) & m;
    }
    uint32_t Blend(uint32_t d, uint32_t s) const {
        uint32_t a = s >> 24, ia = 256 - a;
        return Channel(d, mRm, (s >> 16) & 255, a, ia) + Channel(d, mGm, (s >> 8) & 255, a, ia) +
               Channel(d, mBm, s & 255, a, ia);
    }
};

// gOptimizeSoftwareDrawing, 32-bit: two channel pairs at once.
struct Straight32Pair {
    uint32_t Blend(uint32_t d, uint32_t s) const {
        uint32_t a = s >> 24;
        return (((d & 0xFF00FF) + ((((s & 0xFF00FF) - (d & 0xFF00FF)) * a) >> 8)) & 0xFF00FF) |
               (((d & 0xFF00) + ((a * ((s & 0xFF00) - (d & 0xFF00))) >> 8)) & 0xFF00);
    }
};

// gOptimizeSoftwareDrawing, 16-bit 565.
struct Straight565 {
    uint32_t Blend(uint32_t d, uint32_t s) const {
        uint32_t S = ((s >> 8) & 0xF800) + ((s & 0xFC00) << 11) + ((s >> 3) & 31);
        uint32_t D = Spread(d, kSpread565);
        return Fold((D + (((S - D) * (s >> 27)) >> 5)) & kSpread565);
    }
};

// gOptimizeSoftwareDrawing, 16-bit 555.
struct Straight555 {
    uint32_t Blend(uint32_t d, uint32_t s) const {
        uint32_t S = ((s & 0xF800) << 10) + ((s >> 9) & 0x7C00) + ((s >> 3) & 31);
        uint32_t D = Spread(d, kSpread555);
        return Fold((D + (((S - D) * (s >> 27)) >> 5)) & kSpread555);
    }
};

template <class P, class Values, class Op>
void BlendStraight(const Target& t, const Values& values, const Op& op) {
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
void RunsAnyForm(const Target& t, const unsigned char* runs, const SourceValues& sv, const Op& op) {
    if (sv.mIndices)
        BlendByRuns<P>(t, runs, PaletteValues{sv.mValues, sv.mIndices}, op);
    else
        BlendByRuns<P>(t, runs, DirectValues{sv.mValues}, op);
}

template <class P, class Op>
void AddAnyForm(const Target& t, const unsigned char* runs, const SourceValues& sv, const Op& op) {
    if (sv.mIndices)
        AddByRuns<P>(t, runs, PaletteValues{sv.mValues, sv.mIndices}, op);
    else
        AddByRuns<P>(t, runs, DirectValues{sv.mValues}, op);
}

template <class P, class Op>
void StraightAnyForm(const Target& t, const SourceValues& sv, const Op& op) {
    if (sv.mIndices)
        BlendStraight<P>(t, PaletteValues{sv.mValues, sv.mIndices}, op);
    else
        BlendStraight<P>(t, DirectValues{sv.mValues}, op);
}

template <class P>
void CopyAnyForm(const Target& t, const SourceValues& sv, bool skipTransparent) {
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
SourceValues NativeValuesOf(MemoryImage* src, NativeDisplay* display) {
    SourceValues sv;
    sv.mValues = src->GetNativeAlphaData(display);
    if (src->mColorTable && src->mColorIndices && !src->mBits)
        sv.mIndices = src->mColorIndices;
    return sv;
}

} // namespace

// ---- NormalBlt and its mirror twin ----

void NativeImage::NormalBlt(Image* src, int x, int y, const TRect<int>& srcRect, const Color& color) {
    NormalBltBody(src, x, y, srcRect, color, false);
}

void NativeImage::NormalBltMirror(Image* src, int x, int y, const TRect<int>& srcRect, const Color& color) {
    NormalBltBody(src, x, y, srcRect, color, true);
}

void NativeImage::NormalBltBody(Image* src, int x, int y, const TRect<int>& srcRect, const Color& color,
                                bool mirror) {
    MemoryImage* source = dynamic_cast<MemoryImage*>(src);
    if (!source)
        return;
    src->mDrawn = true;
    source->CommitBits();
    const Layout layout(mDisplay);
    if (!layout.Drawable())
        return;

    Target t;
    if (!t.Place(x, y, srcRect, source, mWidth, mHeight, mirror))
        return;

    NativeImage* nativeSource = dynamic_cast<NativeImage*>(src);
    const bool sourceHasSurface = nativeSource && nativeSource->HasSurface();
    const TintFactors tint(color);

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
        t.mBits = mLockedBits;
        t.mPitch = mLockedPitch;
        if (sv.mValues) {
            if (layout.mDepth == 32) {
                if (gOptimizeSoftwareDrawing)
                    StraightAnyForm<uint32_t>(t, sv, Straight32Pair());
                else
                    StraightAnyForm<uint32_t>(t, sv, Straight32{layout.mRm, layout.mGm, layout.mBm});
            } else if (gOptimizeSoftwareDrawing && layout.mSpread == kSpread565) {
                StraightAnyForm<uint16_t>(t, sv, Straight565());
            } else if (gOptimizeSoftwareDrawing && layout.mSpread == kSpread555) {
                StraightAnyForm<uint16_t>(t, sv, Straight555());
            } else {
                StraightAnyForm<uint16_t>(t, sv, Straight16{layout.mRm, layout.mGm, layout.mBm});
            }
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
            SurfaceBlt(nativeSource, t.mRect, TRect<int>(t.mX, t.mY, t.mRect.mWidth, t.mRect.mHeight));
            if (mLockCount >= 1)
                LockSurfaceInternal();
            return;
        }
        GenerateDDSurface();
        if (!LockSurface())
            return;
        SourceValues sv = NativeValuesOf(source, mDisplay);
        t.mBits = mLockedBits;
        t.mPitch = mLockedPitch;
        // Nothing is copied when the source's pixels could not be read.
        if (sv.mValues && layout.mDepth == 32)
            CopyAnyForm<uint32_t>(t, sv, source->mHasTrans);
        else if (sv.mValues)
            CopyAnyForm<uint16_t>(t, sv, source->mHasTrans);
        UnlockSurface();
        return;
    }

    // A source with partial alpha, or any tinted source: by runs.
    GenerateDDSurface();
    if (!LockSurface())
        return;
    SourceValues sv = NativeValuesOf(source, mDisplay);
    const unsigned char* runs = source->GetRLAlphaData();
    t.mBits = mLockedBits;
    t.mPitch = mLockedPitch;

    if (!sv.mValues || !runs) {
        // the source's pixels could not be read
    } else if (tint.mWhite) {
        if (layout.mDepth == 32)
            RunsAnyForm<uint32_t>(t, runs, sv, NoTint32());
        else if (gOptimizeSoftwareDrawing && layout.mSpread)
            RunsAnyForm<uint16_t>(t, runs, sv, NoTint16Spread{true, layout.mSpread});
        else
            RunsAnyForm<uint16_t>(t, runs, sv, NoTint16{true, layout.mRm, layout.mGm, layout.mBm});
    } else if (tint.mGrey && layout.mDepth == 32) {
        RunsAnyForm<uint32_t>(t, runs, sv, GreyTint32{tint.mCa == 255, tint.mCr, tint.mCa});
    } else if (IsByteLayout32(layout)) {
        RunsAnyForm<uint32_t>(t, runs, sv, Tint32{tint.mCa == 255, tint.mCr, tint.mCg, tint.mCb, tint.mCa});
    } else if (tint.mGrey && tint.mCa == 255 && layout.mSpread) {
        RunsAnyForm<uint16_t>(t, runs, sv, GreyTint16Spread{true, layout.mSpread, tint.mCr >> 3});
    } else {
        TintGeneric op{tint.mCa == 255, layout.mRm, layout.mGm, layout.mBm, tint.mCr, tint.mCg, tint.mCb, tint.mCa};
        if (layout.mDepth == 32)
            RunsAnyForm<uint32_t>(t, runs, sv, op);
        else
            RunsAnyForm<uint16_t>(t, runs, sv, op);
    }
    UnlockSurface();
}

// ---- AdditiveBlt and its mirror twin ----

void NativeImage::AdditiveBlt(Image* src, int x, int y, const TRect<int>& srcRect, const Color& color) {
    AdditiveBltBody(src, x, y, srcRect, color, false);
}

void NativeImage::AdditiveBltMirror(Image* src, int x, int y, const TRect<int>& srcRect, const Color& color) {
    AdditiveBltBody(src, x, y, srcRect, color, true);
}

void NativeImage::AdditiveBltBody(Image* src, int x, int y, const TRect<int>& srcRect, const Color& color,
                                  bool mirror) {
    MemoryImage* source = dynamic_cast<MemoryImage*>(src);
    if (!source)
        return;
    src->mDrawn = true;
    const Layout layout(mDisplay);
    if (!layout.Drawable() || !layout.HasSatTables())
        return;

    Target t;
    if (!t.Place(x, y, srcRect, source, mWidth, mHeight, mirror))
        return;

    if (!LockSurface())
        return;
    SourceValues sv = NativeValuesOf(source, mDisplay);
    source->CommitBits();
    const unsigned char* runs = source->GetRLAdditiveData(mDisplay);
    t.mBits = mLockedBits;
    t.mPitch = mLockedPitch;

    const TintFactors tint(color);
    if (!sv.mValues || !runs) {
        // the source's pixels could not be read
    } else if (tint.mWhite && IsByteLayout32(layout) && TablesClamp(layout)) {
        AddAnyForm<uint32_t>(t, runs, sv, AddSat32());
    } else if (tint.mWhite) {
        AddPlain op{&layout};
        if (layout.mDepth == 32)
            AddAnyForm<uint32_t>(t, runs, sv, op);
        else
            AddAnyForm<uint16_t>(t, runs, sv, op);
    } else {
        AddTinted op{&layout, tint.mCr, tint.mCg, tint.mCb};
        if (layout.mDepth == 32)
            AddAnyForm<uint32_t>(t, runs, sv, op);
        else
            AddAnyForm<uint16_t>(t, runs, sv, op);
    }
    UnlockSurface();
}

// ---- BltMirror ----

void NativeImage::BltMirror(Image* src, int x, int y, const TRect<int>& srcRect, const Color& color, int drawMode) {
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
