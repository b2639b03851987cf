// The blend formulas of the display-format blitters for 32-bit surfaces whose
// channels are the bytes at bits 16, 8 and 0 (used only inside
// framework/graphics), each with a four-pixel form on SSE2: the four-pixel
// forms give exactly the values of the one-pixel forms. On top of them, the
// span loops that take a whole run of directly read values at once.
#pragma once

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Plix {
namespace NativeOps {

#if defined(__SSE2__)

// Four 32-bit pixels.
typedef __m128i Quad;

inline Quad LoadQuad(const uint32_t* p)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

inline void StoreQuad(uint32_t* p, Quad v)
{
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}

// The bytes of pixels 0-1 (Low16) or 2-3 (High16) widened to 16-bit lanes.
inline __m128i Low16(Quad v)
{
    return _mm_unpacklo_epi8(v, _mm_setzero_si128());
}

inline __m128i High16(Quad v)
{
    return _mm_unpackhi_epi8(v, _mm_setzero_si128());
}

// A value below 65536 in each pixel's lane, copied to all four 16-bit
// channel lanes of its pixel: pixels 0-1 (LowLanes) or 2-3 (HighLanes).
inline __m128i LowLanes(Quad v)
{
    __m128i pairs = _mm_or_si128(v, _mm_slli_epi32(v, 16));
    return _mm_unpacklo_epi32(pairs, pairs);
}

inline __m128i HighLanes(Quad v)
{
    __m128i pairs = _mm_or_si128(v, _mm_slli_epi32(v, 16));
    return _mm_unpackhi_epi32(pairs, pairs);
}

#endif

// No tint: out = n on opaque runs; on blended runs each channel of d is
// scaled by (256 - A) / 256 on its own (d's top byte drops out, no carries
// between channels), and the native value, alpha included, is added as a
// whole word.
struct NoTint32 {
    bool mOpaqueRuns = true;
    uint32_t Opaque(uint32_t n) const { return n; }
    uint32_t Blend(uint32_t d, uint32_t n) const
    {
        uint32_t ia = 256 - (n >> 24);
        return n + ((((d & 0xFF00FF) * ia) >> 8) & 0xFF00FF) + ((((d & 0xFF00) * ia) >> 8) & 0xFF00);
    }
#if defined(__SSE2__)
    static constexpr bool kSpans = true;
    Quad Opaque4(Quad n) const
    {
        return n;
    }
    Quad Blend4(Quad d, Quad n) const
    {
        Quad ia = _mm_sub_epi32(_mm_set1_epi32(256), _mm_srli_epi32(n, 24));
        __m128i lo = _mm_srli_epi16(_mm_mullo_epi16(Low16(d), LowLanes(ia)), 8);
        __m128i hi = _mm_srli_epi16(_mm_mullo_epi16(High16(d), HighLanes(ia)), 8);
        Quad scaled = _mm_and_si128(_mm_packus_epi16(lo, hi), _mm_set1_epi32(0x00FFFFFF));
        return _mm_add_epi32(n, scaled);
    }
#endif
};

// Any tint with multipliers cr, cg, cb and colour alpha ca: the general
// tinted formulas with the byte masks. Each channel's sum is kept to its low
// 16 bits by the mask, as the four-pixel form's 16-bit lanes keep it.
struct Tint32 {
    bool mOpaqueRuns;
    uint32_t mCr, mCg, mCb, mCa;

    Tint32(bool opaqueRuns, uint32_t cr, uint32_t cg, uint32_t cb, uint32_t ca)
        : mOpaqueRuns(opaqueRuns), mCr(cr), mCg(cg), mCb(cb), mCa(ca)
    {}

    uint32_t Opaque(uint32_t n) const
    {
        return ((((n & 0xFF0000) * mCr) >> 8) & 0xFF0000) + ((((n & 0xFF00) * mCg) >> 8) & 0xFF00) +
               ((((n & 0xFF) * mCb) >> 8) & 0xFF);
    }
    uint32_t Blend(uint32_t d, uint32_t n) const
    {
        uint32_t iat = 256 - (n >> 24) * mCa / 255;
        return (((((d & 0xFF0000) * iat) + (n & 0xFF0000) * mCr) >> 8) & 0xFF0000) +
               (((((d & 0xFF00) * iat) + (n & 0xFF00) * mCg) >> 8) & 0xFF00) +
               (((((d & 0xFF) * iat) + (n & 0xFF) * mCb) >> 8) & 0xFF);
    }
#if defined(__SSE2__)
    static constexpr bool kSpans = true;
    // The multipliers of the blue, green, red and alpha lanes of two pixels (alpha's is 0).
    __m128i Multipliers() const
    {
        short r = static_cast<short>(mCr), g = static_cast<short>(mCg), b = static_cast<short>(mCb);
        return _mm_set_epi16(0, r, g, b, 0, r, g, b);
    }
    Quad Opaque4(Quad n) const
    {
        __m128i mult = Multipliers();
        __m128i lo = _mm_srli_epi16(_mm_mullo_epi16(Low16(n), mult), 8);
        __m128i hi = _mm_srli_epi16(_mm_mullo_epi16(High16(n), mult), 8);
        return _mm_packus_epi16(lo, hi);
    }
    Quad Blend4(Quad d, Quad n) const
    {
        __m128i mult = Multipliers();
        // A x ca / 255 for A x ca below 65536 is (A x ca x 0x8081) >> 23.
        Quad x = _mm_mullo_epi16(_mm_srli_epi32(n, 24), _mm_set1_epi32(static_cast<int>(mCa)));
        Quad q = _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi32(0x8081)), 7);
        Quad iat = _mm_sub_epi32(_mm_set1_epi32(256), q);
        __m128i lo = _mm_add_epi16(_mm_mullo_epi16(Low16(d), LowLanes(iat)), _mm_mullo_epi16(Low16(n), mult));
        __m128i hi = _mm_add_epi16(_mm_mullo_epi16(High16(d), HighLanes(iat)), _mm_mullo_epi16(High16(n), mult));
        Quad out = _mm_packus_epi16(_mm_srli_epi16(lo, 8), _mm_srli_epi16(hi, 8));
        return _mm_and_si128(out, _mm_set1_epi32(0x00FFFFFF));
    }
#endif
};

// Additive mixing without a tint through saturation tables that clamp at
// 255: each colour byte is the saturated sum, the top byte becomes 0.
struct AddSat32 {
    static uint32_t Sat(uint32_t d, uint32_t n, int shift)
    {
        uint32_t sum = ((d >> shift) & 0xFF) + ((n >> shift) & 0xFF);
        return (sum > 255 ? 255 : sum) << shift;
    }
    uint32_t Add(uint32_t d, uint32_t n) const { return Sat(d, n, 16) | Sat(d, n, 8) | Sat(d, n, 0); }
#if defined(__SSE2__)
    static constexpr bool kSpans = true;
    Quad Add4(Quad d, Quad n) const
    {
        Quad colour = _mm_set1_epi32(0x00FFFFFF);
        return _mm_adds_epu8(_mm_and_si128(d, colour), _mm_and_si128(n, colour));
    }
#endif
};

#if defined(__SSE2__)

// ---- Runs of directly read values, four pixels at a time, the rest one by one ----

template <class Op> void OpaqueSpan(const Op& op, uint32_t* d, const uint32_t* n, int count)
{
    int k = 0;
    for (; k + 4 <= count; k += 4)
        StoreQuad(d + k, op.Opaque4(LoadQuad(n + k)));
    for (; k < count; ++k)
        d[k] = op.Opaque(n[k]);
}

template <class Op> void BlendSpan(const Op& op, uint32_t* d, const uint32_t* n, int count)
{
    int k = 0;
    for (; k + 4 <= count; k += 4)
        StoreQuad(d + k, op.Blend4(LoadQuad(d + k), LoadQuad(n + k)));
    for (; k < count; ++k)
        d[k] = op.Blend(d[k], n[k]);
}

template <class Op> void AddSpan(const Op& op, uint32_t* d, const uint32_t* n, int count)
{
    int k = 0;
    for (; k + 4 <= count; k += 4)
        StoreQuad(d + k, op.Add4(LoadQuad(d + k), LoadQuad(n + k)));
    for (; k < count; ++k)
        d[k] = op.Add(d[k], n[k]);
}

#endif

} // namespace NativeOps
} // namespace Plix
