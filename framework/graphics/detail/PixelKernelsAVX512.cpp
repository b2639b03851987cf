// The span kernels on 512-bit AVX-512 vectors (foundation, byte and word,
// doubleword and quadword, and vector length instructions): sixteen 32-bit
// or thirty-two 16-bit pixels at a time. This file alone is compiled for
// AVX-512; its code runs only where the processor has it (see PixelKernels.cpp).
#include "framework/graphics/detail/PixelKernels.h"

#if defined(__AVX512F__) && defined(__AVX512BW__) && defined(__AVX512DQ__) && defined(__AVX512VL__)

// The compiler's AVX-512 header leaves the "undefined" lanes of some of its
// intrinsics uninitialised on purpose, which some compilers warn of.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <immintrin.h>

#include <cstddef>

namespace Plix {
namespace PixelKernels {
namespace {

struct V512 {
    typedef __m512i T;
    static const int kWidth = 16;
    static const bool kMaskedParts = true;

    static inline T Load(const void* p) { return _mm512_loadu_si512(p); }
    static inline void Store(void* p, T v) { _mm512_storeu_si512(p, v); }
    // The first n lanes (n at most 16 of 32-bit lanes, 32 of 16-bit lanes);
    // the processor touches no memory of the lanes left out.
    static inline T LoadPart32(const void* p, int n) { return _mm512_maskz_loadu_epi32(Lanes16(n), p); }
    static inline void StorePart32(void* p, T v, int n) { _mm512_mask_storeu_epi32(p, Lanes16(n), v); }
    static inline T LoadPart16(const void* p, int n) { return _mm512_maskz_loadu_epi16(Lanes32(n), p); }
    static inline void StorePart16(void* p, T v, int n) { _mm512_mask_storeu_epi16(p, Lanes32(n), v); }
    static inline __mmask16 Lanes16(int n) { return static_cast<__mmask16>((1u << n) - 1u); }
    static inline __mmask32 Lanes32(int n) { return static_cast<__mmask32>((uint64_t(1) << n) - 1u); }
    static inline T Set32(uint32_t v) { return _mm512_set1_epi32(static_cast<int>(v)); }
    static inline T Set16(uint16_t v) { return _mm512_set1_epi16(static_cast<short>(v)); }
    static inline T Zero() { return _mm512_setzero_si512(); }
    static inline T And(T a, T b) { return _mm512_and_si512(a, b); }
    static inline T Or(T a, T b) { return _mm512_or_si512(a, b); }
    static inline T AndNot(T a, T b) { return _mm512_andnot_si512(a, b); }
    static inline T Add32(T a, T b) { return _mm512_add_epi32(a, b); }
    static inline T Sub32(T a, T b) { return _mm512_sub_epi32(a, b); }
    static inline T Add16(T a, T b) { return _mm512_add_epi16(a, b); }
    static inline T Sub16(T a, T b) { return _mm512_sub_epi16(a, b); }
    static inline T Mullo16(T a, T b) { return _mm512_mullo_epi16(a, b); }
    static inline T MulhiU16(T a, T b) { return _mm512_mulhi_epu16(a, b); }
    static inline T Min16(T a, T b) { return _mm512_min_epi16(a, b); }
    static inline T AddsU8(T a, T b) { return _mm512_adds_epu8(a, b); }
    template <int N> static inline T Srli32(T v) { return _mm512_srli_epi32(v, N); }
    template <int N> static inline T Slli32(T v) { return _mm512_slli_epi32(v, N); }
    template <int N> static inline T Srli16(T v) { return _mm512_srli_epi16(v, N); }
    template <int N> static inline T Slli16(T v) { return _mm512_slli_epi16(v, N); }
    static inline T CmpEq32(T a, T b) { return _mm512_movm_epi32(_mm512_cmpeq_epi32_mask(a, b)); }
    static inline T CmpEq16(T a, T b) { return _mm512_movm_epi16(_mm512_cmpeq_epi16_mask(a, b)); }
    // Masks are set or clear by whole 16- or 32-bit lanes: every 16-bit lane set.
    static inline bool AllSet(T mask) { return _mm512_test_epi16_mask(mask, mask) == ~static_cast<__mmask32>(0); }
    // Every 32-bit lane of a equal to b's: one comparison into a mask register.
    static inline bool AllEq32(T a, T b) { return _mm512_cmpeq_epi32_mask(a, b) == static_cast<__mmask16>(0xFFFF); }
    // Bitwise: the mask's bits pick yes, its clear bits no.
    static inline T Select(T mask, T yes, T no) { return _mm512_ternarylogic_epi32(mask, yes, no, 0xCA); }
    // The low 16 bits of each 32-bit lane of a, then of b, in order.
    static inline T Narrow32To16(T a, T b)
    {
        return _mm512_inserti64x4(_mm512_castsi256_si512(_mm512_cvtepi32_epi16(a)), _mm512_cvtepi32_epi16(b), 1);
    }
};

#include "framework/graphics/detail/VectorKernels.inl"

constexpr Table kTable = VectorKernels<V512>::MakeTable();

} // namespace

const Table* AVX512Table()
{
    return &kTable;
}

} // namespace PixelKernels
} // namespace Plix

#else

namespace Plix {
namespace PixelKernels {

const Table* AVX512Table()
{
    return nullptr;
}

} // namespace PixelKernels
} // namespace Plix

#endif
