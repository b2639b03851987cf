// The plain span kernels, written with the blend formulas one pixel at a
// time, and the choice of the active table.
#include "framework/graphics/detail/PixelKernels.h"

#include <atomic>

#include "framework/graphics/detail/BlendOps.h"
#include "framework/graphics/detail/NativeImageSpans.h"

namespace Plix {
namespace PixelKernels {

using namespace BlendOps;
using namespace NativeOps;

uint32_t BlendOverPixel(uint32_t d, uint32_t s, uint32_t ea)
{
    return BlendOver(d, s, ea);
}

// Lays colour q with alpha a over d. OverWeights yields the result alpha and q's weight; when it
// returns false, d comes back unchanged, otherwise MixShiftSum mixes the colour bytes by that
// weight.
uint32_t FillOverPixel(uint32_t d, uint32_t q, uint32_t a)
{
    uint32_t outA, w;
    if (!OverWeights(d >> 24, a, outA, w))
        return d;
    return (outA << 24) | MixShiftSum(d, q, w);
}

// Same as FillOverPixel but with the source's own alpha, mixing each colour byte on its own: (d x
// (256 - w) >> 8) + (s x w >> 8). E.g. w = 128, d byte 200, s byte 100: 100 + 50 = 150. A
// transparent source leaves d as it is.
uint32_t OverEachPixel(uint32_t d, uint32_t s)
{
    uint32_t outA, w;
    const uint32_t sa = s >> 24;
    if (sa == 0 || !OverWeights(d >> 24, sa, outA, w))
        return d;
    const uint32_t iw = 256 - w;
    const uint32_t b = ((((d & 0xFF) * iw) >> 8) + (((s & 0xFF) * w) >> 8)) & 0xFF;
    const uint32_t g = (((((d >> 8) & 0xFF) * iw) >> 8) + ((((s >> 8) & 0xFF) * w) >> 8)) & 0xFF;
    const uint32_t r = (((((d >> 16) & 0xFF) * iw) >> 8) + ((((s >> 16) & 0xFF) * w) >> 8)) & 0xFF;
    return (outA << 24) | (r << 16) | (g << 8) | b;
}

namespace {

// Packs the soft tint's components into one word (alpha at bits 24-31, then red, green and blue)
// for Tint, and carries the white flag over.
Tint TintOf(const SoftTint& t)
{
    Tint tint((t.mAlpha << 24) | (t.mRed << 16) | (t.mGreen << 8) | t.mBlue);
    tint.mWhite = t.mWhite;
    return tint;
}

// Alpha 255 copies the source and alpha 0 leaves d alone. Any other alpha mixes the colour bytes
// by a, and the written alpha is always 255.
void PlainOverOpaqueDest(uint32_t* d, const uint32_t* s, int count)
{
    for (int i = 0; i < count; ++i) {
        uint32_t a = s[i] >> 24;
        if (a == 255)
            d[i] = s[i];
        else if (a != 0)
            d[i] = 0xFF000000 | MixShiftEach(d[i], s[i], a);
    }
}

// BlendOver or BlendAdd of each tinted source pixel.
template <uint32_t (*Mix)(uint32_t, uint32_t, uint32_t)>
void PlainTinted(uint32_t* d, const uint32_t* s, int count, const SoftTint& softTint)
{
    // Apply gives the tinted pixel and its effective alpha ea, which Mix then uses for that pixel.
    const Tint tint = TintOf(softTint);
    for (int i = 0; i < count; ++i) {
        uint32_t ea;
        uint32_t p = tint.Apply(s[i], ea);
        d[i] = Mix(d[i], p, ea);
    }
}

// The source is split into its colour bytes and its alpha for BlendOverExact.
void PlainOverExact(uint32_t* d, const uint32_t* s, int count)
{
    for (int i = 0; i < count; ++i)
        d[i] = BlendOverExact(d[i], s[i] & 0x00FFFFFF, s[i] >> 24);
}

void PlainOverEach(uint32_t* d, const uint32_t* s, int count)
{
    for (int i = 0; i < count; ++i)
        d[i] = OverEachPixel(d[i], s[i]);
}

// Pixels with native alpha 0 are skipped. The others go through NoTint32, which adds n as a whole
// word, alpha included.
void PlainBlend8888(uint32_t* d, const uint32_t* n, int count)
{
    const NoTint32 op;
    for (int i = 0; i < count; ++i)
        if ((n[i] >> 24) != 0)
            d[i] = op.Blend(d[i], n[i]);
}

// Opaque runs take the Opaque shortcut only with the opaque form and full colour alpha. With ca =
// 128, an alpha-255 pixel still blends: iat = 256 - 128 = 128, so d keeps half its weight.
Tint32 Tint32Of(const NativeTint& t)
{
    return Tint32(t.mOpaqueForm && t.mCa == 255, t.mCr, t.mCg, t.mCb, t.mCa);
}

void PlainTint8888(uint32_t* d, const uint32_t* n, int count, const NativeTint& tint)
{
    const Tint32 op = Tint32Of(tint);
    // Alpha 0 is skipped. Alpha 255 uses Opaque only when opaque runs are allowed; every other
    // pixel blends.
    for (int i = 0; i < count; ++i)
        if ((n[i] >> 24) != 0)
            d[i] = (op.mOpaqueRuns && (n[i] >> 24) == 255) ? op.Opaque(n[i]) : op.Blend(d[i], n[i]);
}

// Unlike the blend kernels, every pixel is processed, transparent ones included. AddSat32 zeroes
// the result's top byte.
void PlainAddSat8888(uint32_t* d, const uint32_t* n, int count)
{
    const AddSat32 op;
    for (int i = 0; i < count; ++i)
        d[i] = op.Add(d[i], n[i]);
}

void PlainAddSatTint8888(uint32_t* d, const uint32_t* n, int count, const NativeTint& tint)
{
    const AddSat32 op;
    for (int i = 0; i < count; ++i)
        d[i] = op.AddTint(d[i], n[i], tint.mCr, tint.mCg, tint.mCb);
}

// Red at bits 11-15, green at 5-10 and blue at 0-4.
const uint32_t kR565 = 0xF800, kG565 = 0x7E0, kB565 = 0x1F;

void PlainBlend565(uint16_t* d, const uint32_t* n, int count)
{
    // The cast keeps only the low 16 bits, so the alpha byte of n that Blend adds in is dropped.
    const NoTint16 op{true, kR565, kG565, kB565};
    for (int i = 0; i < count; ++i)
        if ((n[i] >> 24) != 0)
            d[i] = static_cast<uint16_t>(op.Blend(d[i], n[i]));
}

TintGeneric TintGeneric565Of(const NativeTint& t)
{
    return TintGeneric{t.mOpaqueForm && t.mCa == 255, kR565, kG565, kB565, t.mCr, t.mCg, t.mCb, t.mCa};
}

void PlainTint565(uint16_t* d, const uint32_t* n, int count, const NativeTint& tint)
{
    const TintGeneric op = TintGeneric565Of(tint);
    for (int i = 0; i < count; ++i)
        if ((n[i] >> 24) != 0)
            d[i] =
                static_cast<uint16_t>((op.mOpaqueRuns && (n[i] >> 24) == 255) ? op.Opaque(n[i]) : op.Blend(d[i], n[i]));
}

// Shifts 11, 5 and 0 match the masks, so the sums clamp at 31, 63 and 31.
const AddClamp16 kAdd565{kR565, kG565, kB565, 11, 5, 0};

void PlainAddSat565(uint16_t* d, const uint32_t* n, int count)
{
    for (int i = 0; i < count; ++i)
        d[i] = static_cast<uint16_t>(kAdd565.Add(d[i], n[i]));
}

void PlainAddSatTint565(uint16_t* d, const uint32_t* n, int count, const NativeTint& tint)
{
    for (int i = 0; i < count; ++i)
        d[i] = static_cast<uint16_t>(kAdd565.AddTint(d[i], n[i], tint.mCr, tint.mCg, tint.mCb));
}

void PlainFillOver(uint32_t* d, int count, uint32_t q, uint32_t a)
{
    for (int i = 0; i < count; ++i)
        d[i] = FillOverPixel(d[i], q, a);
}

// Each colour byte of d is scaled by keep / 256 and term is added; d's top byte drops out. E.g.
// keep = 128 turns a byte of 200 into 100 before term.
void PlainFill8888(uint32_t* d, int count, uint32_t keep, uint32_t term)
{
    for (int i = 0; i < count; ++i) {
        const uint32_t v = d[i];
        d[i] = ((((v & 0xFF0000) * keep) >> 8) & 0xFF0000) + ((((v & 0xFF00) * keep) >> 8) & 0xFF00) +
               ((((v & 0xFF) * keep) >> 8) & 0xFF) + term;
    }
}

// The span kernel over each row's span of a rectangle.
template <class D, class Span> void EachRow(const Rows& rows, const Span& span)
{
    // Spans with end <= first are skipped. Both pointers are moved to the span's first column.
    for (int row = 0; row < rows.mCount; ++row) {
        const RowSpan& at = rows.mSpans[row];
        if (at.mEnd <= at.mFirst)
            continue;
        // mDestPitch counts bytes, so the row is found through a char pointer. The source advances
        // by mSourceWidth values.
        D* d = reinterpret_cast<D*>(static_cast<char*>(rows.mDest) + row * rows.mDestPitch);
        span(d + at.mFirst, rows.mSource + row * rows.mSourceWidth + at.mFirst, at.mEnd - at.mFirst);
    }
}

template <class D, void (*Span)(D*, const uint32_t*, int)> void PlainRows(const Rows& rows)
{
    EachRow<D>(rows, Span);
}

template <class D, class Tint, void (*Span)(D*, const uint32_t*, int, const Tint&)>
void PlainTintedRows(const Rows& rows, const Tint& tint)
{
    EachRow<D>(rows, [&](D* d, const uint32_t* s, int count) { Span(d, s, count, tint); });
}

// Aggregate initialisation fills Table's members in declaration order, so each kernel must sit at
// the position of the member it serves.
const Table kPlainTable = {PlainOverOpaqueDest,
                           PlainTinted<BlendOver>,
                           PlainTinted<BlendAdd>,
                           PlainOverExact,
                           PlainOverEach,
                           PlainBlend8888,
                           PlainTint8888,
                           PlainAddSat8888,
                           PlainAddSatTint8888,
                           PlainBlend565,
                           PlainTint565,
                           PlainAddSat565,
                           PlainAddSatTint565,
                           PlainFillOver,
                           PlainFill8888,
                           PlainRows<uint32_t, PlainOverOpaqueDest>,
                           PlainTintedRows<uint32_t, SoftTint, PlainTinted<BlendOver>>,
                           PlainTintedRows<uint32_t, SoftTint, PlainTinted<BlendAdd>>,
                           PlainRows<uint32_t, PlainBlend8888>,
                           PlainTintedRows<uint32_t, NativeTint, PlainTint8888>,
                           PlainRows<uint32_t, PlainAddSat8888>,
                           PlainTintedRows<uint32_t, NativeTint, PlainAddSatTint8888>,
                           PlainRows<uint16_t, PlainBlend565>,
                           PlainTintedRows<uint16_t, NativeTint, PlainTint565>,
                           PlainRows<uint16_t, PlainAddSat565>,
                           PlainTintedRows<uint16_t, NativeTint, PlainAddSatTint565>};

// Picks the highest level whose table exists and whose instructions the CPU reports. AVX-512 needs
// all four of f, bw, dq and vl. Off x86 the result is always plain.
Level DetectLevel()
{
#if defined(__x86_64__) || defined(__i386__)
    if (AVX512Table() && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
        __builtin_cpu_supports("avx512dq") && __builtin_cpu_supports("avx512vl"))
        return kAVX512;
    if (AVX2Table() && __builtin_cpu_supports("avx2"))
        return kAVX2;
    if (SSE2Table() && __builtin_cpu_supports("sse2"))
        return kSSE2;
#endif
    return kPlain;
}

// kPlain and any value outside the enumerators fall through to the plain table.
const Table* TableOf(Level level)
{
    switch (level) {
    case kAVX512: return AVX512Table();
    case kAVX2: return AVX2Table();
    case kSSE2: return SSE2Table();
    case kPlain: break;
    }
    return &kPlainTable;
}

// The best level is detected once. The table and level are separate atomics stored one after the
// other with relaxed order, so they are not updated as one.
struct ActiveState {
    Level mBest;
    std::atomic<const Table*> mTable;
    std::atomic<int> mLevel;
    ActiveState() : mBest(DetectLevel()), mTable(TableOf(mBest)), mLevel(mBest) {}
};

// A function-local static: built on the first call, with C++11 thread-safe initialisation.
ActiveState& State()
{
    static ActiveState state;
    return state;
}

} // namespace

// Splits the samples into runs of visible ones. A gap of fewer than kSkip transparent samples
// stays inside the run; a longer gap ends it. E.g. alphas 0 5 0 0 7 0 0 0 0 9 draw [1, 5) and then
// [9, 10). Trailing transparent samples are never included.
void DrawSamples(const Table& table, uint32_t* d, const uint32_t* s, int count, int drawMode)
{
    // The kernels leave the destination under a transparent sample alone:
    // only stretches of a few of them are worth stepping over.
    const int kSkip = 4;
    const SoftTint white{true, 255, 255, 255, 255};
    int i = 0;
    while (i < count) {
        while (i < count && (s[i] >> 24) == 0)
            ++i;
        const int start = i;
        int end = i;
        while (i < count) {
            if ((s[i] >> 24) != 0) {
                end = ++i;
                continue;
            }
            const int gap = i;
            while (i < count && (s[i] >> 24) == 0)
                ++i;
            if (i - gap >= kSkip)
                break;
        }
        // Only happens when nothing but transparent samples was left.
        if (end == start)
            continue;
        // Mode 0 draws with the exact over kernel. Any other mode adds through the tinted add
        // kernel with a white tint.
        if (drawMode == 0)
            table.mOverExact(d + start, s + start, end - start);
        else
            table.mAdd(d + start, s + start, end - start, white);
    }
}

// Always the plain table, whatever level is active.
const Table* PlainTable()
{
    return &kPlainTable;
}

Level BestLevel()
{
    return State().mBest;
}

Level ActiveLevel()
{
    return static_cast<Level>(State().mLevel.load(std::memory_order_relaxed));
}

// A request above the detected best or below kPlain falls back to the best level, not to plain.
// The level actually set is returned.
Level UseLevel(Level level)
{
    ActiveState& state = State();
    if (level > state.mBest || level < kPlain)
        level = state.mBest;
    state.mTable.store(TableOf(level), std::memory_order_relaxed);
    state.mLevel.store(level, std::memory_order_relaxed);
    return level;
}

const Table& Active()
{
    return *State().mTable.load(std::memory_order_relaxed);
}

} // namespace PixelKernels
} // namespace Plix
