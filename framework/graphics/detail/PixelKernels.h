// The inner loops of the software blitters over spans of directly read
// pixels (used only inside framework/graphics), in a plain form and in
// vector forms chosen once at run time from what the processor has: SSE2
// (always there on x86-64), AVX2 and AVX-512 where present. Every form gives exactly
// the values of the plain one, which is written with the blend formulas
// themselves; the callers walk the rows and runs and hand each span to the
// active table.
//
// This header declares data and functions only (nothing inline): it is also
// read by the files compiled for AVX2 and AVX-512.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Plix {
namespace PixelKernels {

// A colour applied to software-image pixels (see BlendOps::Tint): white
// leaves them alone; any other colour multiplies each channel by its
// component >> 8 and the alpha by the colour's alpha / 255. Components 0..255.
// mOpaqueDest tells the blends that every destination pixel they draw over
// is opaque (the vector forms then leave out what only translucent pixels
// need; the bytes are the same); it must not be set otherwise.
struct SoftTint {
    bool mWhite;
    uint32_t mRed, mGreen, mBlue, mAlpha;
    bool mOpaqueDest = false;
};

// The tint of a display-format blit: colour alpha and channel multipliers
// (see NativeOps::TintFactors). With mOpaqueForm (the straight blits' rule)
// a value of alpha 255 under a colour of alpha 255 takes the opaque formula;
// without it (the resampling blits' rule) every value is blended.
struct NativeTint {
    uint32_t mCr, mCg, mCb, mCa;
    bool mOpaqueForm = true;
};

// The pixels [mFirst, mEnd) of one row of a rectangle, counted from the
// rectangle's left edge.
struct RowSpan {
    int mFirst;
    int mEnd;
};

// The rows of a blit drawn by one call: row r of the destination (32- or
// 16-bit pixels, as the kernel draws) starts mDestPitch bytes after row
// r - 1, of the source (32-bit values) mSourceWidth values after it; each
// row is drawn over mSpans[r] alone (an empty span draws nothing). The
// kernel asks for each row's destination pixels a few rows ahead.
struct Rows {
    void* mDest;
    ptrdiff_t mDestPitch;
    const uint32_t* mSource;
    ptrdiff_t mSourceWidth;
    const RowSpan* mSpans;
    int mCount;
};

struct Table {
    // ---- Software image (0xAARRGGBB) from a 32-bit source span ----
    // Untinted onto a destination known to be opaque: an opaque pixel is
    // copied, a transparent one leaves the destination, any other gives
    // 0xFF000000 | MixShiftEach(d, s, alpha of s).
    void (*mOverOpaqueDest)(uint32_t* d, const uint32_t* s, int count);
    // BlendOver(d, tinted s, effective alpha), any destination.
    void (*mOver)(uint32_t* d, const uint32_t* s, int count, const SoftTint& tint);
    // BlendAdd(d, tinted s, effective alpha).
    void (*mAdd)(uint32_t* d, const uint32_t* s, int count, const SoftTint& tint);
    // The resampling blitters' blend of samples that carry their effective
    // alpha in the top byte: 0 keeps the destination, 255 replaces it with
    // the sample (opaque), any other gives BlendOver (see BlendOps::BlendOverExact).
    void (*mOverExact)(uint32_t* d, const uint32_t* s, int count);
    // The fast stretch's blend of straight source pixels: the weights of
    // "over" compositing with every channel's two products shifted apart
    // (see OverEachPixel); alpha 0 keeps the destination.
    void (*mOverEach)(uint32_t* d, const uint32_t* s, int count);

    // ---- 32-bit display with byte channels at bits 16, 8, 0, from premultiplied native values ----
    // Each value by its own alpha: 0 leaves the pixel as it was; untinted,
    // the blend (which gives the value itself at alpha 255); tinted, the
    // opaque formula at alpha 255 when the colour's alpha is 255, else the
    // blend.
    void (*mBlend8888)(uint32_t* d, const uint32_t* n, int count);
    void (*mTint8888)(uint32_t* d, const uint32_t* n, int count, const NativeTint& tint);
    // Saturating add of the colour bytes (top byte 0).
    void (*mAddSat8888)(uint32_t* d, const uint32_t* n, int count);
    // The same with each colour byte of the value first multiplied by the
    // tint's multiplier >> 8 (mCr, mCg, mCb).
    void (*mAddSatTint8888)(uint32_t* d, const uint32_t* n, int count, const NativeTint& tint);

    // ---- 16-bit 565 display, the same rules.
    void (*mBlend565)(uint16_t* d, const uint32_t* n, int count);
    void (*mTint565)(uint16_t* d, const uint32_t* n, int count, const NativeTint& tint);
    // Additive mixing whose saturation clamps each channel at its maximum.
    void (*mAddSat565)(uint16_t* d, const uint32_t* n, int count);
    void (*mAddSatTint565)(uint16_t* d, const uint32_t* n, int count, const NativeTint& tint);

    // ---- Fills of the software image ----
    // The fill's "over" rule with colour q (0xAARRGGBB) of alpha a below
    // 255, any destination (see FillOverPixel).
    void (*mFillOver)(uint32_t* d, int count, uint32_t q, uint32_t a);

    // ---- Fills of the 32-bit display with byte channels at bits 16, 8, 0 ----
    // A translucent fill: each colour byte times keep (256 - alpha) >> 8,
    // the top byte cleared, then the colour term added as one word.
    void (*mFill8888)(uint32_t* d, int count, uint32_t keep, uint32_t term);

    // ---- The blit kernels above over the rows of a rectangle, one call a blit ----
    void (*mOverOpaqueDestRows)(const Rows& rows);
    void (*mOverRows)(const Rows& rows, const SoftTint& tint);
    void (*mAddRows)(const Rows& rows, const SoftTint& tint);
    void (*mBlend8888Rows)(const Rows& rows);
    void (*mTint8888Rows)(const Rows& rows, const NativeTint& tint);
    void (*mAddSat8888Rows)(const Rows& rows);
    void (*mAddSatTint8888Rows)(const Rows& rows, const NativeTint& tint);
    void (*mBlend565Rows)(const Rows& rows);
    void (*mTint565Rows)(const Rows& rows, const NativeTint& tint);
    void (*mAddSat565Rows)(const Rows& rows);
    void (*mAddSatTint565Rows)(const Rows& rows, const NativeTint& tint);
};

enum Level { kPlain = 0, kSSE2 = 1, kAVX2 = 2, kAVX512 = 3 };

// The best level this processor (and build) runs.
Level BestLevel();
// The level in use: the best one unless a lower one was asked for.
Level ActiveLevel();
// Uses the given level, or the best one when that is higher than the best;
// returns the level now in use. For tests and benchmarks.
Level UseLevel(Level level);
// The table of the active level.
const Table& Active();

// The tables of each form; null where this build has no such form.
const Table* PlainTable();
const Table* SSE2Table();
const Table* AVX2Table();
const Table* AVX512Table();

// A row of the resampling blitters' samples (effective alpha in the top
// byte, tinted colour below) drawn onto software-image pixels: normal blends
// (drawMode 0) through mOverExact, additive ones (1) through mAdd.
// Stretches of transparent samples are stepped over.
void DrawSamples(const Table& table, uint32_t* d, const uint32_t* s, int count, int drawMode);

// One pixel of BlendOver and of the fill's rule, for the vector forms' lanes
// over a translucent destination.
uint32_t BlendOverPixel(uint32_t d, uint32_t s, uint32_t ea);
uint32_t FillOverPixel(uint32_t d, uint32_t q, uint32_t a);
uint32_t OverEachPixel(uint32_t d, uint32_t s);

} // namespace PixelKernels
} // namespace Plix
