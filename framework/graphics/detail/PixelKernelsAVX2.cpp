// The span kernels on 256-bit AVX2 vectors: eight 32-bit or sixteen 16-bit
// pixels at a time. This file alone is compiled for AVX2; its code runs only
// where the processor has AVX2 (see PixelKernels.cpp).
#include "framework/graphics/detail/PixelKernels.h"

#if defined(__AVX2__)

#include <immintrin.h>

#include <cstddef>

namespace Plix {
namespace PixelKernels {
namespace {

struct V256 {
    typedef __m256i T;
    static const int kWidth = 8;
    static const bool kMaskedParts = false;

    static inline T Load(const void* p) { return _mm256_loadu_si256(static_cast<const __m256i*>(p)); }
    static inline void Store(void* p, T v) { _mm256_storeu_si256(static_cast<__m256i*>(p), v); }
    static inline T Set32(uint32_t v) { return _mm256_set1_epi32(static_cast<int>(v)); }
    static inline T Set16(uint16_t v) { return _mm256_set1_epi16(static_cast<short>(v)); }
    static inline T Zero() { return _mm256_setzero_si256(); }
    static inline T And(T a, T b) { return _mm256_and_si256(a, b); }
    static inline T Or(T a, T b) { return _mm256_or_si256(a, b); }
    static inline T AndNot(T a, T b) { return _mm256_andnot_si256(a, b); }
    static inline T Add32(T a, T b) { return _mm256_add_epi32(a, b); }
    static inline T Sub32(T a, T b) { return _mm256_sub_epi32(a, b); }
    static inline T Add16(T a, T b) { return _mm256_add_epi16(a, b); }
    static inline T Sub16(T a, T b) { return _mm256_sub_epi16(a, b); }
    static inline T Mullo16(T a, T b) { return _mm256_mullo_epi16(a, b); }
    static inline T MulhiU16(T a, T b) { return _mm256_mulhi_epu16(a, b); }
    static inline T Min16(T a, T b) { return _mm256_min_epi16(a, b); }
    static inline T AddsU8(T a, T b) { return _mm256_adds_epu8(a, b); }
    template <int N> static inline T Srli32(T v) { return _mm256_srli_epi32(v, N); }
    template <int N> static inline T Slli32(T v) { return _mm256_slli_epi32(v, N); }
    template <int N> static inline T Srli16(T v) { return _mm256_srli_epi16(v, N); }
    template <int N> static inline T Slli16(T v) { return _mm256_slli_epi16(v, N); }
    static inline T CmpEq32(T a, T b) { return _mm256_cmpeq_epi32(a, b); }
    static inline T CmpEq16(T a, T b) { return _mm256_cmpeq_epi16(a, b); }
    static inline bool AllSet(T mask) { return _mm256_movemask_epi8(mask) == -1; }
    static inline bool AllEq32(T a, T b) { return AllSet(CmpEq32(a, b)); }
    static inline T Select(T mask, T yes, T no) { return _mm256_blendv_epi8(no, yes, mask); }
    // The low 16 bits of each 32-bit lane of a, then of b: the pack works on
    // each 128-bit half, the permutation puts the four quarters in order.
    static inline T Narrow32To16(T a, T b)
    {
        T packed = _mm256_packs_epi32(_mm256_srai_epi32(_mm256_slli_epi32(a, 16), 16),
                                      _mm256_srai_epi32(_mm256_slli_epi32(b, 16), 16));
        return _mm256_permute4x64_epi64(packed, 0xD8);
    }
};

#include "framework/graphics/detail/VectorKernels.inl"

constexpr Table kTable = VectorKernels<V256>::MakeTable();

} // namespace

const Table* AVX2Table()
{
    return &kTable;
}

} // namespace PixelKernels
} // namespace Plix

#else

namespace Plix {
namespace PixelKernels {

const Table* AVX2Table()
{
    return nullptr;
}

} // namespace PixelKernels
} // namespace Plix

#endif
