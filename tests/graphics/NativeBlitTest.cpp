// Pixel-exact tests of the display-format blitters on 16-bit 565/555 and
// 32-bit surfaces. Every expected value is computed here from the blend
// rules (per source kind, tint, depth and layout), independently of the
// blitters' run walking and specialisation; a few hand-worked values pin the
// rules themselves.
#include <SDL.h>

#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "support/GfxTestImages.h"
#include "support/NativeDisplayTestSupport.h"
#include "framework/graphics/NativeImage.h"
#include "framework/graphics/SDLImage.h"
#include "framework/graphics/detail/PixelKernels.h"

using namespace Plix;
using namespace PlixTest;

namespace {

// The display layout as the rules read it.
struct Fmt {
    int depth;
    uint32_t rm, gm, bm;
    int rs, gs, bs;
    int rb, gb, bb;
    bool is565, is555;
};

Fmt FmtOf(Format format)
{
    switch (format) {
    case Format::RGB565: return {16, 0xF800, 0x7E0, 0x1F, 11, 5, 0, 5, 6, 5, true, false};
    case Format::RGB555: return {16, 0x7C00, 0x3E0, 0x1F, 10, 5, 0, 5, 5, 5, false, true};
    case Format::RGB888: return {32, 0xFF0000, 0xFF00, 0xFF, 16, 8, 0, 8, 8, 8, false, false};
    case Format::BGR888: return {32, 0xFF, 0xFF00, 0xFF0000, 0, 8, 16, 8, 8, 8, false, false};
    }
    return {};
}

// The premultiplied native value of a straight ARGB pixel.
uint32_t Native(const Fmt& f, uint32_t p)
{
    uint32_t a = p >> 24, m = a + 1;
    uint32_t r = ((((p >> 16) & 255) * m) >> 8) >> (8 - f.rb);
    uint32_t g = ((((p >> 8) & 255) * m) >> 8) >> (8 - f.gb);
    uint32_t b = (((p & 255) * m) >> 8) >> (8 - f.bb);
    return (a << 24) | ((r << f.rs) & f.rm) | ((g << f.gs) & f.gm) | ((b << f.bs) & f.bm);
}

// The surface value of an opaque destination pixel.
uint32_t Surface(const Fmt& f, uint32_t p)
{
    return Native(f, p | 0xFF000000) & (f.rm | f.gm | f.bm);
}

uint32_t Spread(uint32_t v, bool is565)
{
    return (v | (v << 16)) & (is565 ? 0x07E0F81Fu : 0x03E07C1Fu);
}

uint32_t Fold(uint32_t v)
{
    return ((v >> 16) | v) & 0xFFFF;
}

uint32_t Trunc(const Fmt& f, uint32_t v)
{
    return f.depth == 16 ? (v & 0xFFFF) : v;
}

// Sums a per-channel term over the three channels of the layout.
template <class Term> uint32_t Channels(const Fmt& f, Term term)
{
    return term(f.rm, 16) + term(f.gm, 8) + term(f.bm, 0);
}

struct Tint {
    uint32_t ca, cr, cg, cb;
    bool white, grey;
    explicit Tint(const Color& c)
        : ca(c.mAlpha), cr(c.mAlpha * c.mRed / 255), cg(c.mAlpha * c.mGreen / 255), cb(c.mAlpha * c.mBlue / 255),
          white(c == Color::White), grey(cr == cg && cg == cb)
    {}
    // The multiplier of the channel whose source byte sits at bit `at` of an ARGB pixel.
    uint32_t For(const Fmt& f, uint32_t mask) const { return mask == f.rm ? cr : (mask == f.gm ? cg : cb); }
};

// ---- The rules ----

// A volatile source, blended straight from its pixels.
uint32_t Straight(const Fmt& f, bool opt, uint32_t d, uint32_t s)
{
    // ia is 256 - a, so a = 0 gives ia = 256: in the plain form the destination term is (d & m) <<
    // 8 plus a rounding term below bit 8, and the final mask leaves d's channel as it was.
    uint32_t a = s >> 24, ia = 256 - a;
    // The optimised 32-bit form blends red and blue together in the 0xFF00FF lanes and green on
    // its own, moving d toward s by a/256 of the difference; it uses neither ia nor the m >> 1
    // rounding of the plain form.
    if (opt && f.depth == 32) {
        return (((d & 0xFF00FF) + ((((s & 0xFF00FF) - (d & 0xFF00FF)) * a) >> 8)) & 0xFF00FF) |
               (((d & 0xFF00) + ((a * ((s & 0xFF00) - (d & 0xFF00))) >> 8)) & 0xFF00);
    }
    if (opt && (f.is565 || f.is555)) {
        // Builds the spread form straight from the ARGB bytes: for 565 the top 5 bits of red go to
        // bits 11 to 15, the top 6 bits of green to bits 21 to 26 and the top 5 bits of blue to
        // bits 0 to 4; 555 puts red at bits 10 to 14 and 5-bit green at bits 21 to 25.
        uint32_t S = f.is565 ? ((s >> 8) & 0xF800) + ((s & 0xFC00) << 11) + ((s >> 3) & 31)
                             : ((s & 0xF800) << 10) + ((s >> 9) & 0x7C00) + ((s >> 3) & 31);
        uint32_t D = Spread(d, f.is565);
        uint32_t mask = f.is565 ? 0x07E0F81Fu : 0x03E07C1Fu;
        // The 16-bit form cuts the alpha to its top 5 bits (s >> 27, 0 to 31), so a = 128 moves
        // each channel 16/32 of the way from D to S.
        return Fold((D + (((S - D) * (s >> 27)) >> 5)) & mask);
    }
    return Channels(f, [&](uint32_t m, int at) {
        uint32_t sch = (s >> at) & 255;
        // The 32-bit form premultiplies the source byte first and places it by multiplying with
        // the mask, while the 16-bit form multiplies by the mask before shifting, so a 5- or 6-bit
        // channel keeps the fraction of the byte; m >> 1 rounds to nearest.
        if (f.depth == 32)
            return ((((d & m) * ia) + ((sch * a) >> 8) * m + (m >> 1)) >> 8) & m;
        return ((((d & m) * ia) + ((sch * a * m) >> 8) + (m >> 1)) >> 8) & m;
    });
}

// A source with partial alpha or any tint, by alpha class.
uint32_t ByRuns(const Fmt& f, bool opt, const Tint& t, uint32_t d, uint32_t n)
{
    // A is the native alpha, the same as the source's, and 0 leaves the destination alone whatever
    // the tint or layout.
    uint32_t A = n >> 24;
    if (A == 0)
        return d;
    // The opaque class is a fully opaque pixel drawn untinted or with a tint whose alpha is 255;
    // its result never reads d.
    bool opaqueClass = A == 255 && (t.white || t.ca == 255);
    if (t.white) {
        // An untinted opaque pixel is the native value itself, so on 32-bit layouts the expected
        // value carries the 0xFF alpha byte.
        if (opaqueClass)
            return n;
        // Premultiplied over: n already holds the source's share, so only d is scaled, by (256 -
        // A) / 256; A = 128 keeps 128/256 of each destination channel. n is added whole, so on
        // 32-bit layouts its alpha byte becomes the result's top byte.
        uint32_t ia = 256 - A;
        if (f.depth == 32)
            return n + ((((d & 0xFF00FF) * ia) >> 8) & 0xFF00FF) + ((((d & 0xFF00) * ia) >> 8) & 0xFF00);
        if (opt && (f.is565 || f.is555)) {
            uint32_t mask = f.is565 ? 0x07E0F81Fu : 0x03E07C1Fu;
            // The optimised 16-bit form cuts the destination factor to 5 bits, (256 - A) >> 3, and
            // applies it to the spread destination.
            return Fold((((ia >> 3) * Spread(d, f.is565)) >> 5) & mask) + n;
        }
        return Channels(f, [&](uint32_t m, int) { return (((d & m) * ia) >> 8) & m; }) + n;
    }
    if (t.grey && f.depth == 32) {
        // k is the multiplier shared by all three channels: Color(128, 128, 128, 255) gives 128,
        // halving each channel. The lane masks below drop n's alpha byte, so these 32-bit results
        // have a zero top byte.
        uint32_t k = t.cr;
        if (opaqueClass)
            return ((((n & 0xFF00FF) * k) >> 8) & 0xFF00FF) + ((((n & 0xFF00) * k) >> 8) & 0xFF00);
        // iat is the destination's share after both alphas: Color(200, 200, 200, 100) over A = 255
        // gives 256 - 100 = 156, with k = 78.
        uint32_t iat = 256 - A * t.ca / 255;
        return ((((d & 0xFF00FF) * iat + (n & 0xFF00FF) * k) >> 8) & 0xFF00FF) +
               (((iat * (d & 0xFF00) + (n & 0xFF00) * k) >> 8) & 0xFF00);
    }
    // Only an opaque grey tint takes the 16-bit spread form, with or without opt; a translucent
    // grey on 16-bit falls through to the per-channel rule. k5 is cr cut to 5 bits.
    if (t.grey && t.ca == 255 && (f.is565 || f.is555)) {
        uint32_t k5 = t.cr >> 3;
        uint32_t mask = f.is565 ? 0x07E0F81Fu : 0x03E07C1Fu;
        // n & 0xFFFF drops the alpha byte first; otherwise its low bits would land in the spread
        // green field, which reaches bit 26 on 565.
        uint32_t sn = Spread(n & 0xFFFF, f.is565);
        if (opaqueClass)
            return Fold(((sn * k5) >> 5) & mask);
        return Fold(((Spread(d, f.is565) * ((256 - A) >> 3) + sn * k5) >> 5) & mask);
    }
    if (opaqueClass)
        return Channels(f, [&](uint32_t m, int) { return (((n & m) * t.For(f, m)) >> 8) & m; });
    uint32_t iat = 256 - A * t.ca / 255;
    // Color(10, 200, 90, 180) at A = 128 gives iat = 256 - 90 = 166 and multipliers 7, 141 and 63.
    // A tint with alpha 0 gives iat = 256 and all multipliers 0, which leaves each channel of d as
    // it was.
    return Channels(f, [&](uint32_t m, int) { return (((d & m) * iat + (n & m) * t.For(f, m)) >> 8) & m; });
}

// Additive: channel sums clamped at the channel's maximum.
uint32_t Additive(const Fmt& f, const Tint& t, uint32_t d, uint32_t n)
{
    // A source pixel with no colour bits adds nothing, and every transparent pixel is one, since
    // Native zeroes its channels. Returning d here keeps its 32-bit top byte, which the channel
    // sums below do not carry.
    if ((n & 0xFFFFFF) == 0)
        return d;
    auto channel = [&](uint32_t m, int shift) {
        // max is the channel's largest value: 31, 63 or 255. White onto white on 565 sums 31 + 31
        // and 63 + 63, and both clamp, giving 0xFFFF.
        uint32_t max = m >> shift;
        uint32_t dv = (d & m) >> shift, nv = (n & m) >> shift;
        // A tint scales only the source's contribution. The destination is added unscaled, and the
        // tint's alpha enters only through the premultiplied multipliers.
        uint32_t sum = t.white ? dv + nv : dv + ((nv * t.For(f, m)) >> 8);
        return (sum > max ? max : sum) << shift;
    };
    return channel(f.rm, f.rs) | channel(f.gm, f.gs) | channel(f.bm, f.bs);
}

// ---- Images ----

// A deterministic pixel stream.
struct Lcg {
    uint32_t state;
    uint32_t Next()
    {
        state = state * 1664525u + 1013904223u;
        // Next returns the top 24 bits of the state, so masking with 0xFFFFFF keeps every bit it
        // gives.
        return state >> 8;
    }
};

// The kinds share colours and differ in their alpha pattern and in how the source image is marked:
// volatile, or put in palette form.
enum class SourceKind { Alpha, OpaqueWithTrans, Opaque, VolatileAlpha, PaletteAlpha };

const char* KindName(SourceKind kind)
{
    switch (kind) {
    case SourceKind::Alpha: return "alpha";
    case SourceKind::OpaqueWithTrans: return "opaque+trans";
    case SourceKind::Opaque: return "opaque";
    case SourceKind::VolatileAlpha: return "volatile";
    case SourceKind::PaletteAlpha: return "palette";
    }
    return "?";
}

// The destination is 20 pixels wider than the source, so the first blit at x = 7 fits its
// 300-pixel rows whole, ending at x = 306.
const int kSrcW = 300, kSrcH = 3, kDestW = 320, kDestH = 6;

// Rows with long runs: a whole row of 300 opaque pixels, runs of every class,
// and a row of pixel-by-pixel changes. Colours come from a 180-entry palette
// so that the same pixels can be put into palette form.
std::vector<uint32_t> SourcePixels(SourceKind kind)
{
    // 60 colours, each with an alpha of 0, 64, 192 or 255, give at most 240 distinct pixels, which
    // fits the 256 colours a palette form can hold.
    Lcg colours{7};
    std::vector<uint32_t> palette;
    for (int i = 0; i < 60; ++i)
        palette.push_back(colours.Next() & 0xFFFFFF);
    // Alpha is drawn before the kind overrides and always takes the same values from lcg, so every
    // kind gets the same colours at the same positions and the kinds differ only in alpha.
    Lcg lcg{99};
    std::vector<uint32_t> pixels;
    for (int y = 0; y < kSrcH; ++y) {
        for (int x = 0; x < kSrcW; ++x) {
            uint32_t alpha;
            // Row 1 is transparent at x = 0 to 9 and 70 to 74, opaque at 10 to 39 and from 75 on,
            // and partial at 40 to 69 through 1 + (x * 37) % 254; x = 40 gives 1480 % 254 + 1 =
            // 211.
            if (y == 0)
                alpha = 255;
            else if (y == 1)
                alpha = x < 10 ? 0 : (x < 40 ? 255 : (x < 70 ? 1 + (x * 37) % 254 : (x < 75 ? 0 : 255)));
            else
                alpha = lcg.Next() % 3 == 0 ? 0 : (lcg.Next() % 2 ? 255 : 1 + lcg.Next() % 254);
            // OpaqueWithTrans keeps its transparent pixels; Opaque has none.
            if (kind == SourceKind::OpaqueWithTrans && alpha != 0)
                alpha = 255;
            if (kind == SourceKind::Opaque)
                alpha = 255;
            // Three alpha values per colour keep the distinct pixels within 256.
            uint32_t a = alpha == 0 || alpha == 255 ? alpha : (alpha < 128 ? 64 : 192);
            if (y == 1 && alpha != 0 && alpha != 255)
                a = alpha; // row 1 keeps every partial alpha (not used in palette form)
            uint32_t colour = palette[lcg.Next() % palette.size()];
            pixels.push_back((a << 24) | colour);
        }
    }
    if (kind == SourceKind::PaletteAlpha) {
        // Row 1's many partial alphas would pass 256 colours: use 64 there.
        for (int x = 0; x < kSrcW; ++x) {
            // Index kSrcW + x is row 1.
            uint32_t& p = pixels[kSrcW + x];
            uint32_t a = p >> 24;
            if (a != 0 && a != 255)
                p = (64u << 24) | (p & 0xFFFFFF);
        }
    }
    return pixels;
}

std::vector<uint32_t> DestPixels()
{
    Lcg lcg{12345};
    std::vector<uint32_t> pixels;
    // Every destination pixel is opaque, so Surface needs no premultiplication to give its start
    // value.
    for (int i = 0; i < kDestW * kDestH; ++i)
        pixels.push_back(0xFF000000 | (lcg.Next() & 0xFFFFFF));
    // A few extremes: white and black.
    pixels[0] = pixels[kDestW + 9] = 0xFFFFFFFF;
    pixels[1] = pixels[kDestW + 10] = 0xFF000000;
    return pixels;
}

struct Blit {
    int x, y;
    TRect<int> src;
};

// The first blit puts the whole 300 x 3 source at (7, 1), covering rows 1 to 3. The second takes
// source rows 1 and 2 from column 13 to 212 and puts them at (50, 3), so it starts inside row 1's
// opaque run at 10 to 39.
const Blit kBlits[] = {
    {7, 1, TRect<int>(0, 0, kSrcW, kSrcH)}, {50, 3, TRect<int>(13, 1, 200, 2)}, // runs cut by the rectangle
};

// After premultiplying, the translucent grey has multipliers of 78, and the colour with alpha 0
// has all multipliers 0.
const Color kColors[] = {
    Color::White,
    Color(128, 128, 128, 255), // grey, opaque
    Color(200, 200, 200, 100), // grey, translucent
    Color(255, 128, 64, 255),  // tint
    Color(10, 200, 90, 180),   // translucent tint
    Color(255, 255, 255, 0),   // alpha 0
};

class NativeBlitTest : public DisplayFixture {
protected:
    void TearDown() override
    {
        // Restores the global optimisation flag and the kernel level, so that each test starts
        // from the plain form at the best level.
        gOptimizeSoftwareDrawing = false;
        PixelKernels::UseLevel(PixelKernels::BestLevel());
        DisplayFixture::TearDown();
    }

    // The plain form and every vector form this processor runs.
    static std::vector<PixelKernels::Level> KernelLevels()
    {
        std::vector<PixelKernels::Level> levels;
        // Lists every level from kPlain up to BestLevel, so each test run covers all the forms
        // this processor can use.
        for (int l = PixelKernels::kPlain; l <= PixelKernels::BestLevel(); ++l)
            levels.push_back(static_cast<PixelKernels::Level>(l));
        return levels;
    }
    static const char* KernelLevelName(PixelKernels::Level level)
    {
        static const char* const kNames[] = {"plain", "SSE2", "AVX2", "AVX-512"};
        // kNames is indexed by the level's value.
        return kNames[level];
    }

    void SheetCelsFollowTheRules(PixelKernels::Level level);

    SDLImage* MakeSource(SourceKind kind)
    {
        SDLImage* src = MakeImage(kSrcW, kSrcH, SourcePixels(kind));
        if (kind == SourceKind::VolatileAlpha)
            src->SetVolatile(true);
        if (kind == SourceKind::PaletteAlpha) {
            // Palette form has to succeed here, which relies on SourcePixels keeping this kind
            // within 256 distinct pixels.
            EXPECT_TRUE(src->Palletize());
        }
        return src;
    }

    // Runs one blit and checks every destination pixel against the rules.
    void Check(Format format, bool opt, SourceKind kind, const Color& color, int drawMode, bool mirror)
    {
        SCOPED_TRACE(testing::Message() << FormatName(format) << " opt " << opt << " " << KindName(kind) << " colour "
                                        << color.mRed << "," << color.mGreen << "," << color.mBlue << ","
                                        << color.mAlpha << " mode " << drawMode << " mirror " << mirror);
        UseDisplay(format);
        gOptimizeSoftwareDrawing = opt;
        const Fmt f = FmtOf(format);
        const std::vector<uint32_t> srcPixels = SourcePixels(kind);
        const std::vector<uint32_t> destPixels = DestPixels();
        const Tint tint(color);
        const bool hasAlpha =
            kind == SourceKind::Alpha || kind == SourceKind::VolatileAlpha || kind == SourceKind::PaletteAlpha;
        const bool hasTrans = kind != SourceKind::Opaque;

        // Each blit gets a fresh destination and source, so the second blit never sees the first
        // one's pixels or any data derived from the source.
        for (const Blit& blit : kBlits) {
            SDLImage* dest = MakeImage(kDestW, kDestH, destPixels);
            SDLImage* src = MakeSource(kind);
            if (mirror)
                dest->BltMirror(src, blit.x, blit.y, blit.src, color, drawMode);
            else
                dest->Blt(src, blit.x, blit.y, blit.src, color, drawMode);
            // After a blit the destination must hold a display surface, keep no software bits and
            // leave no lock open.
            ASSERT_TRUE(dest->HasSurface());
            EXPECT_EQ(dest->mBits, nullptr);
            EXPECT_EQ(dest->mLockCount, 0);
            int mismatches = 0;
            for (int y = 0; y < kDestH; ++y) {
                for (int x = 0; x < kDestW; ++x) {
                    // d is the start pixel's surface value, with no alpha byte, and it is the
                    // expected value of every pixel outside the rectangle.
                    uint32_t d = Surface(f, destPixels[y * kDestW + x]);
                    uint32_t expected = d;
                    int col = x - blit.x, row = y - blit.y;
                    if (col >= 0 && col < blit.src.mWidth && row >= 0 && row < blit.src.mHeight) {
                        // Mirrored, col 0 reads the rectangle's last column: for the second blit,
                        // 200 wide from x = 13, col 0 reads source column 212.
                        int sx = blit.src.mX + (mirror ? blit.src.mWidth - 1 - col : col);
                        uint32_t s = srcPixels[(blit.src.mY + row) * kSrcW + sx];
                        uint32_t n = Native(f, s);
                        // Mode 1 is additive, and any other non-zero mode must leave the pixel
                        // alone. In mode 0 only an untinted, unmirrored volatile source follows
                        // the straight rule; a tinted or mirrored volatile source follows ByRuns
                        // like an alpha source. Untinted sources without partial alpha copy n or
                        // skip transparent pixels.
                        if (drawMode == 1)
                            expected = Additive(f, tint, d, n);
                        else if (drawMode != 0)
                            expected = d;
                        else if (kind == SourceKind::VolatileAlpha && !mirror && tint.white)
                            expected = Straight(f, opt, d, s);
                        else if (!hasAlpha && tint.white)
                            expected = hasTrans && (s >> 24) == 0 ? d : n;
                        else
                            expected = ByRuns(f, opt, tint, d, n);
                        // Every expected value inside the rectangle is cut to the surface depth,
                        // whichever rule produced it.
                        expected = Trunc(f, expected);
                    }
                    uint32_t actual = SurfacePixel(dest, x, y);
                    // Only the first five mismatches are reported, but every one is counted.
                    if (actual != expected && ++mismatches <= 5)
                        ADD_FAILURE() << "at (" << x << "," << y << ") expected 0x" << std::hex << expected << " got 0x"
                                      << actual << " dest 0x" << d;
                }
            }
            EXPECT_EQ(mismatches, 0);
        }
    }
};

} // namespace

TEST_F(NativeBlitTest, NormalBltFollowsTheRulesForEverySourceKindTintAndFormat)
{
    // 4 formats x 2 opt settings x 5 kinds x 6 colours gives 240 checks, each made of two blits.
    for (Format format : {Format::RGB565, Format::RGB555, Format::RGB888, Format::BGR888})
        for (bool opt : {false, true})
            for (SourceKind kind : {SourceKind::Alpha, SourceKind::OpaqueWithTrans, SourceKind::Opaque,
                                    SourceKind::VolatileAlpha, SourceKind::PaletteAlpha})
                for (const Color& color : kColors)
                    Check(format, opt, kind, color, 0, false);
}

TEST_F(NativeBlitTest, MirroredBltFollowsTheSameRulesWithoutTheVolatilePath)
{
    // 2 x 2 x 4 x 3 = 48 mirrored checks, using white, opaque grey and the translucent tint.
    for (Format format : {Format::RGB565, Format::RGB888})
        for (bool opt : {false, true})
            for (SourceKind kind :
                 {SourceKind::Alpha, SourceKind::OpaqueWithTrans, SourceKind::VolatileAlpha, SourceKind::PaletteAlpha})
                for (const Color& color : {kColors[0], kColors[1], kColors[4]})
                    Check(format, opt, kind, color, 0, true);
}

TEST_F(NativeBlitTest, AdditiveBltSaturatesEachChannel)
{
    // Additive checks run with opt off only, mirrored and not, on 4 x 3 x 3 x 2 = 72 combinations.
    for (Format format : {Format::RGB565, Format::RGB555, Format::RGB888, Format::BGR888})
        for (SourceKind kind : {SourceKind::Alpha, SourceKind::Opaque, SourceKind::PaletteAlpha})
            for (const Color& color : {kColors[0], kColors[3], kColors[4]})
                for (bool mirror : {false, true})
                    Check(format, false, kind, color, 1, mirror);
}

TEST_F(NativeBlitTest, MirroredBltWithModeTwoDrawsNothingButDropsTheSoftwareForms)
{
    // Check expects every pixel to be unchanged and the destination to keep no software bits.
    Check(Format::RGB555, false, SourceKind::Alpha, Color::White, 2, true);
}

// ---- Hand-worked values ----

TEST_F(NativeBlitTest, GreyTintOf128HalvesOpaquePixelsOn565)
{
    UseDisplay(Format::RGB565);
    SDLImage* dest = MakeImage(1, 1, {0xFF000000});
    SDLImage* src = MakeImage(1, 1, {0xFFFFFFFF});
    dest->Blt(src, 0, 0, TRect<int>(0, 0, 1, 1), Color(128, 128, 128, 255), 0);
    // k5 = 16: 31 -> 15, 63 -> 31, 31 -> 15.
    EXPECT_EQ(SurfacePixel(dest, 0, 0), (15u << 11) | (31u << 5) | 15u);
}

TEST_F(NativeBlitTest, TintWithAlphaZeroLeavesTheDestination)
{
    for (Format format : {Format::RGB565, Format::RGB888}) {
        UseDisplay(format);
        SDLImage* dest = MakeImage(2, 1, {0xFF123456, 0xFFABCDEF});
        SDLImage* src = MakeImage(2, 1, {0x80FFFFFF, 0xFF00FF00});
        // The display surface is made first, so the before values are read back from the surface.
        ASSERT_TRUE(dest->GenerateDDSurface());
        uint32_t before0 = SurfacePixel(dest, 0, 0), before1 = SurfacePixel(dest, 1, 0);
        // This tint's multipliers are all 0 and iat is 256, so both the half-alpha pixel and the
        // opaque green one must stay as they were.
        dest->Blt(src, 0, 0, TRect<int>(0, 0, 2, 1), Color(90, 90, 90, 0), 0);
        EXPECT_EQ(SurfacePixel(dest, 0, 0), before0);
        EXPECT_EQ(SurfacePixel(dest, 1, 0), before1);
    }
}

TEST_F(NativeBlitTest, AdditiveWhiteOntoWhiteStaysAtTheMaximum)
{
    for (Format format : {Format::RGB565, Format::RGB555, Format::RGB888}) {
        UseDisplay(format);
        SDLImage* dest = MakeImage(1, 1, {0xFFFFFFFF});
        SDLImage* src = MakeImage(1, 1, {0xFFFFFFFF});
        dest->Blt(src, 0, 0, TRect<int>(0, 0, 1, 1), Color::White, 1);
        // Each value sets every channel bit of the layout at its maximum.
        uint32_t all = format == Format::RGB565 ? 0xFFFFu : (format == Format::RGB555 ? 0x7FFFu : 0xFFFFFFu);
        EXPECT_EQ(SurfacePixel(dest, 0, 0), all) << FormatName(format);
    }
}

TEST_F(NativeBlitTest, VolatileHalfAlphaRedOverBlueOn888)
{
    UseDisplay(Format::RGB888);
    SDLImage* dest = MakeImage(1, 1, {0xFF0000FF});
    SDLImage* src = MakeImage(1, 1, {0x80FF0000});
    src->SetVolatile(true);
    dest->Blt(src, 0, 0, TRect<int>(0, 0, 1, 1), Color::White, 0);
    // Red: (127 x 0xFF0000 + 0x7F8000) >> 8 & 0xFF0000 = 0x7F0000; blue: (255 x 128 + 127) >> 8 = 0x7F.
    EXPECT_EQ(SurfacePixel(dest, 0, 0), 0x7F007Fu);
    // The source gets no native or run-length alpha data after being drawn.
    EXPECT_EQ(src->mNativeAlphaData, nullptr); // no derived data for a volatile source
    EXPECT_EQ(src->mRLAlphaData, nullptr);
}

TEST_F(NativeBlitTest, OpaqueSourceWithTransparentPixelsOn16BitCopiesExactly)
{
    UseDisplay(Format::RGB555);
    SDLImage* dest = MakeImage(3, 1, {0xFF102030, 0xFF102030, 0xFF102030});
    SDLImage* src = MakeImage(3, 1, {0x00FFFFFF, 0xFFF8F8F8, 0xFF081018});
    // With only alpha 0 and 255 and no tint, this is the copy path, which skips the transparent
    // pixel.
    dest->Blt(src, 0, 0, TRect<int>(0, 0, 3, 1), Color::White, 0);
    EXPECT_EQ(SurfacePixel(dest, 0, 0), (2u << 10) | (4u << 5) | 6u); // unchanged
    // 0xF8 >> 3 = 31 in each 5-bit channel.
    EXPECT_EQ(SurfacePixel(dest, 1, 0), 0x7FFFu);
    // The bytes 0x08, 0x10 and 0x18 shift down to 1, 2 and 3.
    EXPECT_EQ(SurfacePixel(dest, 2, 0), (1u << 10) | (2u << 5) | 3u);
}

TEST_F(NativeBlitTest, ARunOf300OpaquePixelsDrawsLikeThePixelsOneByOne)
{
    for (Format format : {Format::RGB565, Format::RGB888}) {
        UseDisplay(format);
        std::vector<uint32_t> row;
        for (int x = 0; x < 300; ++x)
            row.push_back(0xFF000000 | (x * 0x10203));
        // One partial pixel gives the source alpha, so the tinted blit takes the by-runs path.
        row[299] = 0x80FFFFFF; // partial alpha: the runs path
        std::vector<uint32_t> black(300, 0xFF000000);
        SDLImage* whole = MakeImage(300, 1, black);
        SDLImage* single = MakeImage(300, 1, black);
        SDLImage* src = MakeImage(300, 1, row);
        whole->Blt(src, 0, 0, TRect<int>(0, 0, 300, 1), Color(200, 100, 50, 255), 0);
        // Three hundred one-pixel blits must produce the same pixels as the whole-row blit.
        for (int x = 0; x < 300; ++x)
            single->Blt(src, x, 0, TRect<int>(x, 0, 1, 1), Color(200, 100, 50, 255), 0);
        for (int x = 0; x < 300; ++x)
            ASSERT_EQ(SurfacePixel(whole, x, 0), SurfacePixel(single, x, 0)) << FormatName(format) << " x " << x;
        // 299 opaque pixels: 45 bytes of 255, then 254 down to 1; the last pixel its own run.
        ASSERT_NE(src->mRLAlphaData, nullptr);
        // The asserted bytes match the pixels left in the run from each position, capped at 255: x
        // = 0 has 299 left, which is capped to 255; x = 45 has 254; x = 298 has 1; and x = 299
        // starts its own run of 1.
        EXPECT_EQ(src->mRLAlphaData[0], 255);
        EXPECT_EQ(src->mRLAlphaData[44], 255);
        EXPECT_EQ(src->mRLAlphaData[45], 254);
        EXPECT_EQ(src->mRLAlphaData[298], 1);
        EXPECT_EQ(src->mRLAlphaData[299], 1);
    }
}

TEST_F(NativeBlitTest, BlitsAreCutToBothImages)
{
    UseDisplay(Format::RGB888);
    SDLImage* dest = MakeImage(3, 3, std::vector<uint32_t>(9, 0xFF000000));
    SDLImage* src = MakeImage(2, 2, {0xFF0000FF, 0xFF00FF00, 0xFFFF0000, 0xFFFFFFFF});
    // Half outside on the left and top, and a source rectangle larger than the source.
    dest->Blt(src, -1, -1, TRect<int>(0, 0, 4, 4), Color::White, 0);
    // Opaque copies write the native value whole, alpha byte included.
    EXPECT_EQ(SurfacePixel(dest, 0, 0), 0xFFFFFFFFu);
    // Untouched black pixels read back 0, because their surface value carries no alpha byte.
    EXPECT_EQ(SurfacePixel(dest, 1, 0), 0u);
    EXPECT_EQ(SurfacePixel(dest, 0, 1), 0u);
    // Mirrored at the right edge: the source's left column lands at x + width - 1 = 3, outside.
    dest->BltMirror(src, 2, 1, TRect<int>(0, 0, 2, 2), Color::White, 0);
    // Mirrored, column 0 at x = 2 takes source column 1, which is green in row 0 and white in row
    // 1.
    EXPECT_EQ(SurfacePixel(dest, 2, 1), 0xFF00FF00u);
    EXPECT_EQ(SurfacePixel(dest, 2, 2), 0xFFFFFFFFu);
    EXPECT_EQ(SurfacePixel(dest, 1, 1), 0u);
}

TEST_F(NativeBlitTest, SourceThatIsNotASoftwareImageDrawsNothing)
{
    UseDisplay(Format::RGB888);
    SDLImage* dest = MakeImage(1, 1, {0xFF000000});
    ASSERT_TRUE(dest->GenerateDDSurface());
    // The source is a bare Image with only a size set.
    Image plain;
    plain.mWidth = plain.mHeight = 1;
    dest->NormalBlt(&plain, 0, 0, TRect<int>(0, 0, 1, 1), Color::White);
    dest->AdditiveBlt(&plain, 0, 0, TRect<int>(0, 0, 1, 1), Color::White);
    // The destination keeps its black pixel and is left without an open lock.
    EXPECT_EQ(SurfacePixel(dest, 0, 0), 0u);
    EXPECT_EQ(dest->mLockCount, 0);
}

// Sprites and the cels of a sprite sheet, whose rows are drawn a chunk of
// rows at a time over their visible part: cels side by side with transparent
// borders of every width, rectangles that take one cel (its row's visible
// pixels reaching past it on both sides) or cut into one, transparent gaps
// and black pixels inside the cels (which the additive blit leaves alone),
// sources taller than a chunk, blits cut by the destination's edges; every
// layout, colour and both modes. 32-bit destination values carry a top byte,
// which the pixels left alone keep. The same cases are drawn by every form
// of the span kernels this processor runs.
TEST_F(NativeBlitTest, SheetCelsAndTallSpritesFollowTheRules)
{
    for (PixelKernels::Level level : KernelLevels())
        SheetCelsFollowTheRules(level);
}

void NativeBlitTest::SheetCelsFollowTheRules(PixelKernels::Level level)
{
    // UseLevel has to accept every level that KernelLevels lists.
    ASSERT_EQ(PixelKernels::UseLevel(level), level);
    // The fixed seed makes every round reproducible from the round number reported on failure.
    std::mt19937 rng(808);
    for (Format format : {Format::RGB565, Format::RGB555, Format::RGB888, Format::BGR888}) {
        UseDisplay(format);
        const Fmt f = FmtOf(format);
        for (int round = 0; round < 48; ++round) {
            // Sources have 1 to 3 cels of 17 to 128 pixels each; every third round is up to 150
            // rows tall, and the others up to 20.
            const int cels = 1 + static_cast<int>(rng() % 3);
            const int celWidth = 17 + static_cast<int>(rng() % 112);
            const int sw = cels * celWidth;
            const int sh = 1 + static_cast<int>(rng() % (round % 3 == 0 ? 150 : 20));
            std::vector<uint32_t> pixels;
            for (int y = 0; y < sh; ++y) {
                for (int cel = 0; cel < cels; ++cel) {
                    // Each row of each cel draws fresh border widths of up to half the cel (0 to 8
                    // for a 17-pixel cel), so the borders change from row to row and can meet in
                    // the middle.
                    const int left = static_cast<int>(rng() % static_cast<uint32_t>(celWidth / 2 + 1));
                    const int right = static_cast<int>(rng() % static_cast<uint32_t>(celWidth / 2 + 1));
                    for (int x = 0; x < celWidth; ++x) {
                        uint32_t alpha = rng() % 2 ? 255 : 1 + rng() % 254;
                        // One colour in nine is black, which the additive rule leaves alone.
                        uint32_t colour = rng() % 9 == 0 ? 0 : rng() & 0xFFFFFF;
                        if (x < left || x >= celWidth - right || rng() % 13 == 0)
                            alpha = 0;
                        pixels.push_back(alpha << 24 | colour);
                    }
                }
            }
            SDLImage* src = MakeImage(sw, sh, pixels);
            // The destination is 1 to 300 by 1 to 170 pixels, often smaller than the rectangle.
            const int dw = 1 + static_cast<int>(rng() % 300), dh = 1 + static_cast<int>(rng() % 170);
            std::vector<uint32_t> destPixels(static_cast<size_t>(dw) * dh);
            for (uint32_t& p : destPixels)
                p = static_cast<uint32_t>(rng()) | 0xFF000000;
            SDLImage* dest = MakeImage(dw, dh, destPixels);
            ASSERT_TRUE(dest->GenerateDDSurface());
            std::vector<uint32_t> start;
            // On 32-bit layouts each pixel gets a random top byte, written back and recorded, so
            // the expected values show which pixels keep it.
            for (int y = 0; y < dh; ++y)
                for (int x = 0; x < dw; ++x) {
                    uint32_t value = SurfacePixel(dest, x, y);
                    if (f.depth == 32)
                        value |= static_cast<uint32_t>(rng()) & 0xFF000000;
                    SetSurfacePixel(dest, x, y, value);
                    start.push_back(value);
                }
            const TRect<int> rect = GfxTest::SheetCelRect(rng, cels, celWidth, sh, round);
            // The blit position runs from -40 up to one less than the destination's size, so blits
            // can be cut on any side.
            const int x0 = static_cast<int>(rng() % static_cast<uint32_t>(dw + 40)) - 40;
            const int y0 = static_cast<int>(rng() % static_cast<uint32_t>(dh + 40)) - 40;
            const Color color = kColors[rng() % (sizeof(kColors) / sizeof(kColors[0]))];
            const int mode = static_cast<int>(rng() % 2);
            dest->Blt(src, x0, y0, rect, color, mode);

            const Tint tint(color);
            int mismatches = 0;
            for (int y = 0; y < dh; ++y) {
                for (int x = 0; x < dw; ++x) {
                    const uint32_t d = start[static_cast<size_t>(y) * dw + x];
                    uint32_t expected = d;
                    const int col = x - x0, row = y - y0;
                    if (col >= 0 && col < rect.mWidth && row >= 0 && row < rect.mHeight) {
                        const uint32_t n = Native(f, pixels[static_cast<size_t>(rect.mY + row) * sw + rect.mX + col]);
                        // ByRuns is always used with opt false, since the source is a plain alpha
                        // image and nothing in this test sets gOptimizeSoftwareDrawing.
                        expected = Trunc(f, mode == 1 ? Additive(f, tint, d, n) : ByRuns(f, false, tint, d, n));
                    }
                    const uint32_t actual = SurfacePixel(dest, x, y);
                    if (actual != expected && ++mismatches <= 3)
                        ADD_FAILURE() << "at (" << x << "," << y << ") expected 0x" << std::hex << expected << " got 0x"
                                      << actual << " dest 0x" << d;
                }
            }
            // The assertion stops at the first failing round and reports its level, layout, source
            // size, rectangle and mode.
            ASSERT_EQ(mismatches, 0) << KernelLevelName(level) << " " << FormatName(format) << " round " << round
                                     << " source " << sw << "x" << sh << " cel " << rect.mX << "+" << rect.mWidth
                                     << " mode " << mode;
        }
    }
}

// A run of glyphs drawn by BltGlyphs gives the bytes of one Blt a glyph in
// their order: every layout, source kind (the volatile, opaque-copy and
// by-runs paths), colour and mode, glyphs that overlap each other (each one
// blended over the ones before it), glyphs cut by the destination's edges or
// wholly outside it, and a run whose every glyph is outside.
TEST_F(NativeBlitTest, GlyphRunsGiveTheBytesOfOneBlitEach)
{
    std::mt19937 rng(4242);
    const SourceKind kinds[] = {SourceKind::Alpha, SourceKind::OpaqueWithTrans, SourceKind::Opaque,
                                SourceKind::VolatileAlpha, SourceKind::PaletteAlpha};
    for (Format format : {Format::RGB565, Format::RGB555, Format::RGB888, Format::BGR888}) {
        UseDisplay(format);
        for (int round = 0; round < 40; ++round) {
            // The kind follows round % 5 and opt follows round % 2, so every ten rounds cover all
            // ten pairs.
            const SourceKind kind = kinds[round % 5];
            gOptimizeSoftwareDrawing = round % 2 == 1;
            const Color color = kColors[rng() % (sizeof(kColors) / sizeof(kColors[0]))];
            // Rounds 12, 25 and 38 use mode 2; the others draw mode 0 or 1.
            const int mode = round % 13 == 12 ? 2 : static_cast<int>(rng() % 2);
            std::vector<GlyphBlit> glyphs;
            const int count = 1 + static_cast<int>(rng() % 30);
            for (int i = 0; i < count; ++i) {
                const int w = 1 + static_cast<int>(rng() % 40), h = 1 + static_cast<int>(rng() % kSrcH);
                // Glyph rectangles, 1 to 40 wide and 1 to 3 tall, always lie inside the 300 x 3
                // source.
                const TRect<int> rect(static_cast<int>(rng() % (kSrcW - w + 1)), static_cast<int>(rng() % (kSrcH - h + 1)),
                                      w, h);
                // Rounds 16 and 33 put every glyph at x = 325, past the 320-pixel destination.
                const bool outside = round % 17 == 16;
                // Otherwise x runs from -30 to 329 and y from -3 to 6, so glyphs can be cut on
                // every edge.
                const int x = outside ? kDestW + 5 : static_cast<int>(rng() % (kDestW + 40)) - 30;
                const int y = static_cast<int>(rng() % (kDestH + 4)) - 3;
                glyphs.push_back({x, y, rect});
            }
            SCOPED_TRACE(testing::Message() << FormatName(format) << " round " << round << " " << KindName(kind)
                                            << " mode " << mode << " glyphs " << count);
            SDLImage* src = MakeSource(kind);
            // Both destinations start from the same pixels, and byGlyph draws one Blt per glyph in
            // order, so overlapping glyphs blend over the earlier ones in both.
            SDLImage* byRun = MakeImage(kDestW, kDestH, DestPixels());
            SDLImage* byGlyph = MakeImage(kDestW, kDestH, DestPixels());
            byRun->BltGlyphs(src, glyphs.data(), count, color, mode);
            for (const GlyphBlit& g : glyphs)
                byGlyph->Blt(src, g.mX, g.mY, g.mSrcRect, color, mode);
            EXPECT_EQ(byRun->mLockCount, 0);
            // The run and the single blits must agree on whether a display surface was made.
            EXPECT_EQ(byRun->HasSurface(), byGlyph->HasSurface());
            int mismatches = 0;
            for (int y = 0; y < kDestH; ++y)
                for (int x = 0; x < kDestW; ++x) {
                    const uint32_t run = SurfacePixel(byRun, x, y), each = SurfacePixel(byGlyph, x, y);
                    if (run != each && ++mismatches <= 3)
                        ADD_FAILURE() << "at (" << x << "," << y << ") one blit a glyph gave 0x" << std::hex << each
                                      << ", the run 0x" << run;
                }
            ASSERT_EQ(mismatches, 0);
        }
    }
}
