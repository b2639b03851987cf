// The span kernels on 128-bit SSE2 vectors: four 32-bit or eight 16-bit
// pixels at a time. SSE2 is part of every x86-64 processor.
#include "framework/graphics/detail/PixelKernels.h"

#if defined(__SSE2__)

#include <emmintrin.h>

#include <cstddef>

namespace Plix {
namespace PixelKernels {
namespace {

// The vector adapter handed to VectorKernels: kWidth is four 32-bit lanes per register.
// kMaskedParts is false and, unlike V512, this form has no LoadPart or StorePart members.
struct V128 {
    typedef __m128i T;
    static const int kWidth = 4;
    static const bool kMaskedParts = false;

    static inline T Load(const void* p) { return _mm_loadu_si128(static_cast<const __m128i*>(p)); }
    static inline void Store(void* p, T v) { _mm_storeu_si128(static_cast<__m128i*>(p), v); }
    static inline T Set32(uint32_t v) { return _mm_set1_epi32(static_cast<int>(v)); }
    static inline T Set16(uint16_t v) { return _mm_set1_epi16(static_cast<short>(v)); }
    static inline T Zero() { return _mm_setzero_si128(); }
    static inline T And(T a, T b) { return _mm_and_si128(a, b); }
    static inline T Or(T a, T b) { return _mm_or_si128(a, b); }
    static inline T AndNot(T a, T b) { return _mm_andnot_si128(a, b); }
    static inline T Add32(T a, T b) { return _mm_add_epi32(a, b); }
    static inline T Sub32(T a, T b) { return _mm_sub_epi32(a, b); }
    static inline T Add16(T a, T b) { return _mm_add_epi16(a, b); }
    static inline T Sub16(T a, T b) { return _mm_sub_epi16(a, b); }
    static inline T Mullo16(T a, T b) { return _mm_mullo_epi16(a, b); }
    static inline T MulhiU16(T a, T b) { return _mm_mulhi_epu16(a, b); }
    // Min16 compares as signed 16-bit values, as _mm_min_epi16 does.
    static inline T Min16(T a, T b) { return _mm_min_epi16(a, b); }
    static inline T AddsU8(T a, T b) { return _mm_adds_epu8(a, b); }
    template <int N> static inline T Srli32(T v) { return _mm_srli_epi32(v, N); }
    template <int N> static inline T Slli32(T v) { return _mm_slli_epi32(v, N); }
    template <int N> static inline T Srli16(T v) { return _mm_srli_epi16(v, N); }
    template <int N> static inline T Slli16(T v) { return _mm_slli_epi16(v, N); }
    static inline T CmpEq32(T a, T b) { return _mm_cmpeq_epi32(a, b); }
    static inline T CmpEq16(T a, T b) { return _mm_cmpeq_epi16(a, b); }
    // movemask collects the top bit of each of the 16 bytes, so 0xFFFF only when every byte is
    // set. The masks from CmpEq32 and CmpEq16 set or clear whole lanes, so this means every lane
    // matched.
    static inline bool AllSet(T mask) { return _mm_movemask_epi8(mask) == 0xFFFF; }
    static inline bool AllEq32(T a, T b) { return AllSet(CmpEq32(a, b)); }
    // SSE2 has no byte blend instruction, so the choice is made bit by bit: mask bits take yes and
    // clear bits take no.
    static inline T Select(T mask, T yes, T no)
    {
        return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
    }
    // The low 16 bits of each 32-bit lane of a, then of b.
    static inline T Narrow32To16(T a, T b)
    {
        // Shifting left 16 and then arithmetically right 16 sign-extends each lane's low half, so
        // the signed saturating pack keeps it unchanged. For example 0x0000F800 becomes 0xFFFFF800
        // (-2048), which packs to 0xF800.
        return _mm_packs_epi32(_mm_srai_epi32(_mm_slli_epi32(a, 16), 16), _mm_srai_epi32(_mm_slli_epi32(b, 16), 16));
    }
};

#include "framework/graphics/detail/VectorKernels.inl"

// Built at compile time from the shared template, so no setup call is needed before SSE2Table is
// read.
constexpr Table kTable = VectorKernels<V128>::MakeTable();

} // namespace

const Table* SSE2Table()
{
    return &kTable;
}

} // namespace PixelKernels
} // namespace Plix

#else

namespace Plix {
namespace PixelKernels {

// A build without SSE2 has no such form, and the header's rule gives null.
const Table* SSE2Table()
{
    return nullptr;
}

} // namespace PixelKernels
} // namespace Plix

#endif
