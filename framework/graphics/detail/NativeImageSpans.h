// The blend formulas of the display-format blitters that have span kernels
// (used only inside framework/graphics): 32-bit surfaces whose channels are
// the bytes at bits 16, 8 and 0, and 16-bit surfaces by their masks. The
// plain span kernels are written with these; the vector ones give the same
// values.
#pragma once

#include <cstdint>

namespace Plix {
namespace NativeOps {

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
    // With a tint: each colour byte of n becomes (byte x multiplier) >> 8 before the add.
    static uint32_t SatTint(uint32_t d, uint32_t n, uint32_t t, int shift)
    {
        uint32_t sum = ((d >> shift) & 0xFF) + ((((n >> shift) & 0xFF) * t) >> 8);
        return (sum > 255 ? 255 : sum) << shift;
    }
    uint32_t AddTint(uint32_t d, uint32_t n, uint32_t cr, uint32_t cg, uint32_t cb) const
    {
        return SatTint(d, n, cr, 16) | SatTint(d, n, cg, 8) | SatTint(d, n, cb, 0);
    }
};

// No tint, 16-bit, the display's masks.
struct NoTint16 {
    bool mOpaqueRuns = true;
    uint32_t mRm, mGm, mBm;
    uint32_t Opaque(uint32_t n) const { return n; }
    uint32_t Blend(uint32_t d, uint32_t n) const
    {
        uint32_t ia = 256 - (n >> 24);
        return ((((d & mRm) * ia) >> 8) & mRm) + ((((d & mGm) * ia) >> 8) & mGm) + ((((d & mBm) * ia) >> 8) & mBm) + n;
    }
};

// Any tint, either depth, the display's masks.
struct TintGeneric {
    bool mOpaqueRuns;
    uint32_t mRm, mGm, mBm;
    uint32_t mCr, mCg, mCb, mCa;
    uint32_t Opaque(uint32_t n) const
    {
        return ((((n & mRm) * mCr) >> 8) & mRm) + ((((n & mGm) * mCg) >> 8) & mGm) + ((((n & mBm) * mCb) >> 8) & mBm);
    }
    uint32_t Blend(uint32_t d, uint32_t n) const
    {
        uint32_t iat = 256 - (n >> 24) * mCa / 255;
        return (((((d & mRm) * iat) + (n & mRm) * mCr) >> 8) & mRm) +
               (((((d & mGm) * iat) + (n & mGm) * mCg) >> 8) & mGm) +
               (((((d & mBm) * iat) + (n & mBm) * mCb) >> 8) & mBm);
    }
};

// Additive mixing through saturation tables that clamp each channel at its
// maximum, 16-bit: out_ch = min(((d & M) + (n & M)) >> sh, M >> sh) << sh,
// and with a tint: min(((d & M) >> sh) + ((((n & M) >> sh) x t) >> 8), M >> sh) << sh.
struct AddClamp16 {
    uint32_t mRm, mGm, mBm;
    int mRs, mGs, mBs;
    static uint32_t Sat(uint32_t sum, uint32_t m, int sh)
    {
        uint32_t top = m >> sh;
        return (sum > top ? top : sum) << sh;
    }
    uint32_t Add(uint32_t d, uint32_t n) const
    {
        return Sat(((d & mRm) + (n & mRm)) >> mRs, mRm, mRs) | Sat(((d & mGm) + (n & mGm)) >> mGs, mGm, mGs) |
               Sat(((d & mBm) + (n & mBm)) >> mBs, mBm, mBs);
    }
    uint32_t AddTint(uint32_t d, uint32_t n, uint32_t cr, uint32_t cg, uint32_t cb) const
    {
        return Sat(((d & mRm) >> mRs) + ((((n & mRm) >> mRs) * cr) >> 8), mRm, mRs) |
               Sat(((d & mGm) >> mGs) + ((((n & mGm) >> mGs) * cg) >> 8), mGm, mGs) |
               Sat(((d & mBm) >> mBs) + ((((n & mBm) >> mBs) * cb) >> 8), mBm, mBs);
    }
};

} // namespace NativeOps
} // namespace Plix
