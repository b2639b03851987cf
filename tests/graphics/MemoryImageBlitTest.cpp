// Blits between software images: the run-driven copy onto opaque images, the
// per-pixel "over" blend with tints, additive mixing, stretching and its
// clipping, and the resampling blits (fractional, rotated, matrix, triangles).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "framework/foundation/Matrix.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/graphics/TriVertex.h"
#include "support/GfxTestImages.h"

using namespace Plix;
using GfxTest::AllPixels;
using GfxTest::MakeFilled;
using GfxTest::MakeImage;
using GfxTest::PixelAt;

namespace {

// ---- The rules, written out from their statements ----

// Onto an opaque destination with a white colour: a partial source pixel is
// blended with its own alpha and the result is opaque.
uint32_t RefOpaqueDestBlend(uint32_t d, uint32_t s)
{
    uint32_t sa = s >> 24;
    if (sa == 255)
        return s;
    if (sa == 0)
        return d;
    uint32_t rb = ((((d & 0x00FF00FF) * (256 - sa)) >> 8) + (((s & 0x00FF00FF) * sa) >> 8)) & 0x00FF00FF;
    uint32_t g = ((((d & 0xFF00) * (256 - sa)) >> 8) + (((s & 0xFF00) * sa) >> 8)) & 0xFF00;
    return 0xFF000000 | rb | g;
}

// The tinted source pixel and its effective alpha.
uint32_t RefTint(uint32_t s, const Color& c, uint32_t& ea)
{
    uint32_t sa = s >> 24;
    if (c == Color::White) {
        ea = sa;
        return s;
    }
    ea = (sa * static_cast<uint32_t>(c.mAlpha)) / 255;
    uint32_t r = (((s >> 16) & 0xFF) * static_cast<uint32_t>(c.mRed)) >> 8;
    uint32_t g = (((s >> 8) & 0xFF) * static_cast<uint32_t>(c.mGreen)) >> 8;
    uint32_t b = ((s & 0xFF) * static_cast<uint32_t>(c.mBlue)) >> 8;
    return (r << 16) | (g << 8) | b;
}

// Every pixel blended: outA and w from the effective alpha, each product
// shifted before the two terms are added.
uint32_t RefBlend(uint32_t d, uint32_t s, const Color& c)
{
    uint32_t ea;
    uint32_t t = RefTint(s, c, ea);
    if (ea == 0)
        return d;
    uint32_t da = d >> 24;
    uint32_t outA = da + ((255 - da) * ea) / 255;
    uint32_t w = (255 * ea) / outA;
    uint32_t rb = ((((d & 0x00FF00FF) * (256 - w)) >> 8) + (((t & 0x00FF00FF) * w) >> 8)) & 0x00FF00FF;
    uint32_t g = ((((d & 0xFF00) * (256 - w)) >> 8) + (((t & 0xFF00) * w) >> 8)) & 0xFF00;
    return (outA << 24) | rb | g;
}

// The fast stretch blend: the same outA and w, channel by channel.
uint32_t RefStretchBlend(uint32_t d, uint32_t s)
{
    uint32_t sa = s >> 24;
    if (sa == 0)
        return d;
    uint32_t da = d >> 24;
    uint32_t outA = da + ((255 - da) * sa) / 255;
    uint32_t w = (255 * sa) / outA;
    uint32_t out = outA << 24;
    for (int shift = 0; shift <= 16; shift += 8)
        out |= ((((((d >> shift) & 0xFF) * (256 - w)) >> 8) + ((((s >> shift) & 0xFF) * w) >> 8)) & 0xFF) << shift;
    return out;
}

// Additive mixing: channels gain the tinted source weighted by (ea + 1) / 256,
// alpha gains ea; all saturate at 255.
uint32_t RefAdd(uint32_t d, uint32_t s, const Color& c)
{
    uint32_t ea;
    uint32_t t = RefTint(s, c, ea);
    if (ea == 0)
        return d;
    uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        uint32_t v = ((d >> shift) & 0xFF) + ((((t >> shift) & 0xFF) * (ea + 1)) >> 8);
        out |= (v > 255 ? 255 : v) << shift;
    }
    uint32_t a = (d >> 24) + ea;
    return out | ((a > 255 ? 255 : a) << 24);
}

const std::vector<uint32_t> kSources = {0x00000000, 0x00FFFFFF, 0x01FFFFFF, 0x40FF8000, 0x7F123456,
                                        0x80FFFFFF, 0xC0808080, 0xFE010203, 0xFFFFFFFF, 0xFF3C5A78};
const std::vector<uint32_t> kOpaqueDests = {0xFF000000, 0xFFFFFFFF, 0xFF7F3F1F, 0xFF0080FF};
const std::vector<uint32_t> kAnyDests = {0x00000000, 0x00FFFFFF, 0x01808080, 0x40102030, 0x80FF00FF,
                                         0xFE7F7F7F, 0xFF000000, 0xFFFFFFFF, 0xFF3C5A78};
const std::vector<Color> kColors = {
    Color::White,         Color(128, 128, 128), Color(255, 255, 255, 128), Color(255, 0, 128, 200),
    Color(10, 20, 30, 0), Color(0, 0, 0, 255)};

class OtherImage : public Image {};

} // namespace

TEST(MemoryImageBlitTest, DrawModesAndDrawnFlag)
{
    auto source = MakeFilled(2, 2, 0xFFFFFFFF);
    auto dest = MakeFilled(2, 2, 0xFF000000);
    int count = dest->mBitsChangedCount;
    dest->Blt(source.get(), 0, 0, TRect<int>(0, 0, 2, 2), Color::White, 2);
    EXPECT_TRUE(source->mDrawn);
    EXPECT_EQ(AllPixels(*dest), std::vector<uint32_t>(4, 0xFF000000));
    EXPECT_EQ(dest->mBitsChangedCount, count);

    source->mDrawn = false;
    dest->Blt(source.get(), 0, 0, TRect<int>(0, 0, 2, 2), Color::White, 0);
    EXPECT_TRUE(source->mDrawn);
    EXPECT_EQ(AllPixels(*dest), std::vector<uint32_t>(4, 0xFFFFFFFF));
    EXPECT_EQ(dest->mBitsChangedCount, count + 1);

    // A source that is not a software image draws nothing.
    OtherImage other;
    other.mWidth = 2;
    other.mHeight = 2;
    dest->Blt(&other, 0, 0, TRect<int>(0, 0, 2, 2), Color::White, 0);
    EXPECT_TRUE(other.mDrawn);
    EXPECT_EQ(AllPixels(*dest), std::vector<uint32_t>(4, 0xFFFFFFFF));
}

TEST(MemoryImageBlitTest, OpaqueDestinationCopiesRuns)
{
    for (uint32_t d : kOpaqueDests) {
        auto source = MakeImage(static_cast<int>(kSources.size()), 1, kSources);
        auto dest = MakeFilled(static_cast<int>(kSources.size()), 1, d);
        ASSERT_FALSE(dest->mHasTrans || dest->mHasAlpha);
        dest->Blt(source.get(), 0, 0, TRect<int>(0, 0, source->mWidth, 1), Color::White, 0);
        for (size_t i = 0; i < kSources.size(); ++i)
            EXPECT_EQ(PixelAt(*dest, static_cast<int>(i), 0), RefOpaqueDestBlend(d, kSources[i]))
                << std::hex << "dest " << d << " source " << kSources[i];
    }
}

TEST(MemoryImageBlitTest, LongRunsGiveTheSameResult)
{
    // 300 opaque, 300 transparent and 300 partial pixels in one row.
    std::vector<uint32_t> row;
    for (int i = 0; i < 900; ++i)
        row.push_back(i < 300 ? (0xFF000000 | static_cast<uint32_t>(i)) : (i < 600 ? 0x00FFFFFF : 0x80FF0000));
    auto source = MakeImage(900, 1, row);
    auto dest = MakeFilled(900, 1, 0xFF00FF00);
    dest->Blt(source.get(), 0, 0, TRect<int>(0, 0, 900, 1), Color::White, 0);
    for (int i = 0; i < 900; ++i)
        ASSERT_EQ(PixelAt(*dest, i, 0), RefOpaqueDestBlend(0xFF00FF00, row[static_cast<size_t>(i)])) << i;
    // A source rectangle starting inside a run cuts the run.
    auto part = MakeFilled(10, 1, 0xFF00FF00);
    part->Blt(source.get(), 0, 0, TRect<int>(295, 0, 10, 1), Color::White, 0);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(PixelAt(*part, i, 0), RefOpaqueDestBlend(0xFF00FF00, row[static_cast<size_t>(295 + i)])) << i;
}

TEST(MemoryImageBlitTest, BlendWithTintsMatchesTheOverRule)
{
    for (const Color& c : kColors) {
        for (uint32_t d : kAnyDests) {
            auto source = MakeImage(static_cast<int>(kSources.size()), 1, kSources);
            auto dest = MakeFilled(static_cast<int>(kSources.size()), 1, d);
            dest->Blt(source.get(), 0, 0, TRect<int>(0, 0, source->mWidth, 1), c, 0);
            // A white blit onto an opaque destination takes the run copy instead.
            bool runCopy = c == Color::White && (d >> 24) == 255;
            for (size_t i = 0; i < kSources.size(); ++i)
                EXPECT_EQ(PixelAt(*dest, static_cast<int>(i), 0),
                          runCopy ? RefOpaqueDestBlend(d, kSources[i]) : RefBlend(d, kSources[i], c))
                    << std::hex << "dest " << d << " source " << kSources[i] << " colour " << c.ToInt();
        }
    }
}

TEST(MemoryImageBlitTest, BlendAnchors)
{
    // Onto a destination with alpha an opaque white pixel lands as 254 per channel.
    auto white = MakeFilled(1, 1, 0xFFFFFFFF);
    auto dest = MakeFilled(2, 1, 0x80000000);
    dest->Blt(white.get(), 0, 0, TRect<int>(0, 0, 1, 1), Color::White, 0);
    EXPECT_EQ(PixelAt(*dest, 0, 0), 0xFFFEFEFEu);
    // A transparent source pixel leaves any destination exactly as it was.
    auto clear = MakeImage(1, 1, {0x00FFFFFF});
    for (uint32_t d : {0x00000000u, 0x12345678u, 0xFF000000u}) {
        auto target = MakeFilled(1, 1, d);
        target->Blt(clear.get(), 0, 0, TRect<int>(0, 0, 1, 1), Color::White, 0);
        target->Blt(clear.get(), 0, 0, TRect<int>(0, 0, 1, 1), Color(1, 2, 3, 200), 0);
        EXPECT_EQ(PixelAt(*target, 0, 0), d);
    }
    // The destination's flags decide the path: forced opaque takes the run copy.
    auto forced = MakeFilled(1, 1, 0x80000000);
    forced->SetImageMode(false, false);
    forced->Blt(white.get(), 0, 0, TRect<int>(0, 0, 1, 1), Color::White, 0);
    EXPECT_EQ(PixelAt(*forced, 0, 0), 0xFFFFFFFFu);
}

TEST(MemoryImageBlitTest, PaletteSourceDrawsLikeItsPixels)
{
    std::vector<uint32_t> pixels;
    for (int i = 0; i < 24; ++i)
        pixels.push_back(kSources[static_cast<size_t>(i) % kSources.size()]);
    auto plain = MakeImage(6, 4, pixels);
    auto palette = MakeImage(6, 4, pixels);
    ASSERT_TRUE(palette->Palletize());
    for (const Color& c : {Color::White, Color(255, 0, 128, 200)}) {
        for (uint32_t d : {0xFF336699u, 0x40336699u}) {
            auto a = MakeFilled(6, 4, d);
            auto b = MakeFilled(6, 4, d);
            a->Blt(plain.get(), 0, 0, TRect<int>(1, 1, 5, 3), c, 0);
            b->Blt(palette.get(), 0, 0, TRect<int>(1, 1, 5, 3), c, 0);
            EXPECT_EQ(AllPixels(*a), AllPixels(*b));
            a->Blt(plain.get(), 1, 0, TRect<int>(0, 0, 5, 4), c, 1);
            b->Blt(palette.get(), 1, 0, TRect<int>(0, 0, 5, 4), c, 1);
            EXPECT_EQ(AllPixels(*a), AllPixels(*b));
        }
    }
    // Drawing does not take the source out of palette form.
    EXPECT_EQ(palette->mBits, nullptr);
    EXPECT_NE(palette->mColorTable, nullptr);
}

TEST(MemoryImageBlitTest, SourceRectanglePositionAndBounds)
{
    std::vector<uint32_t> pixels;
    for (uint32_t i = 0; i < 16; ++i)
        pixels.push_back(0xFF000000 | (i + 1));
    auto source = MakeImage(4, 4, pixels);
    auto dest = MakeFilled(5, 5, 0xFF000000);
    dest->Blt(source.get(), 2, 3, TRect<int>(1, 2, 2, 2), Color::White, 0);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            uint32_t expected = 0xFF000000;
            if (x >= 2 && x < 4 && y >= 3 && y < 5)
                expected = pixels[static_cast<size_t>((y - 3 + 2) * 4 + (x - 2 + 1))];
            EXPECT_EQ(PixelAt(*dest, x, y), expected) << x << "," << y;
        }

    // Positions partly outside the destination draw the part that is inside.
    auto edge = MakeFilled(3, 3, 0xFF000000);
    edge->Blt(source.get(), -2, 2, TRect<int>(0, 0, 4, 4), Color(255, 255, 255, 254), 0);
    EXPECT_EQ(PixelAt(*edge, 0, 2), RefBlend(0xFF000000, pixels[2], Color(255, 255, 255, 254)));
    EXPECT_EQ(PixelAt(*edge, 1, 2), RefBlend(0xFF000000, pixels[3], Color(255, 255, 255, 254)));
    EXPECT_EQ(PixelAt(*edge, 2, 2), 0xFF000000u);
    EXPECT_EQ(PixelAt(*edge, 0, 1), 0xFF000000u);
    EXPECT_EQ(edge->mBits[9], 0x4BEEFADEu);
    // A source rectangle reaching outside the source is trimmed to it.
    auto trimmed = MakeFilled(6, 6, 0xFF000000);
    trimmed->Blt(source.get(), 0, 0, TRect<int>(2, 2, 10, 10), Color::White, 0);
    EXPECT_EQ(PixelAt(*trimmed, 1, 1), pixels[15]);
    EXPECT_EQ(PixelAt(*trimmed, 2, 2), 0xFF000000u);
}

TEST(MemoryImageBlitTest, AdditiveSaturatesWithTints)
{
    auto whiteOnWhite = MakeFilled(1, 1, 0xFFFFFFFF);
    auto white = MakeFilled(1, 1, 0xFFFFFFFF);
    whiteOnWhite->Blt(white.get(), 0, 0, TRect<int>(0, 0, 1, 1), Color::White, 1);
    EXPECT_EQ(PixelAt(*whiteOnWhite, 0, 0), 0xFFFFFFFFu);

    for (const Color& c : kColors) {
        for (uint32_t d : kAnyDests) {
            auto source = MakeImage(static_cast<int>(kSources.size()), 1, kSources);
            auto dest = MakeFilled(static_cast<int>(kSources.size()), 1, d);
            dest->Blt(source.get(), 0, 0, TRect<int>(0, 0, source->mWidth, 1), c, 1);
            for (size_t i = 0; i < kSources.size(); ++i)
                EXPECT_EQ(PixelAt(*dest, static_cast<int>(i), 0), RefAdd(d, kSources[i], c))
                    << std::hex << "dest " << d << " source " << kSources[i] << " colour " << c.ToInt();
        }
    }
}

namespace {

// A row of runs of random lengths (1 to 80, a few of 200 or more) of
// transparent, partial and opaque pixels, or one kind only.
std::vector<uint32_t> RunRow(std::mt19937& rng, int width, int kind)
{
    std::vector<uint32_t> row;
    while (static_cast<int>(row.size()) < width) {
        uint32_t pick = rng();
        int n = pick % 16 == 0 ? 200 + static_cast<int>(rng() % 120) : 1 + static_cast<int>(rng() % 80);
        int cls = kind >= 0 ? kind : static_cast<int>(rng() % 3);
        for (int i = 0; i < n && static_cast<int>(row.size()) < width; ++i) {
            uint32_t colour = rng() & 0xFFFFFF;
            uint32_t alpha = cls == 0 ? 0 : (cls == 2 ? 255 : 1 + rng() % 254);
            row.push_back(alpha << 24 | colour);
        }
    }
    return row;
}

// The pixels of dest that differ from the rules after srcRect of the source
// (sw x sh pixels) was drawn at (x, y) onto a destination that held start;
// the first few are reported.
int Mismatches(MemoryImage& dest, const std::vector<uint32_t>& start, const std::vector<uint32_t>& pixels, int sw,
               int sh, int x, int y, const TRect<int>& rect, const Color& c, int mode, bool opaqueDest)
{
    const int dw = dest.mWidth, dh = dest.mHeight;
    std::vector<uint32_t> want = start;
    const bool runCopy = mode == 0 && opaqueDest && c == Color::White;
    for (int sy = std::max(rect.mY, 0); sy < std::min(rect.mY + rect.mHeight, sh); ++sy)
        for (int sx = std::max(rect.mX, 0); sx < std::min(rect.mX + rect.mWidth, sw); ++sx) {
            const int dx = x + sx - rect.mX, dy = y + sy - rect.mY;
            if (dx < 0 || dy < 0 || dx >= dw || dy >= dh)
                continue;
            uint32_t& d = want[static_cast<size_t>(dy) * dw + dx];
            const uint32_t s = pixels[static_cast<size_t>(sy) * sw + sx];
            d = mode == 1 ? RefAdd(d, s, c) : (runCopy ? RefOpaqueDestBlend(d, s) : RefBlend(d, s, c));
        }
    const std::vector<uint32_t> got = AllPixels(dest);
    int wrong = 0;
    for (size_t i = 0; i < got.size(); ++i)
        if (got[i] != want[i] && ++wrong <= 3)
            ADD_FAILURE() << "pixel " << i << std::hex << ": 0x" << got[i] << ", want 0x" << want[i];
    return wrong;
}

} // namespace

// Every blit of a software image follows its rule pixel by pixel, whatever
// the runs of the source: short and long transparent, partial and opaque
// runs, rows narrow enough to be drawn whole, wholly opaque sources (copied
// row by row), source rectangles reaching past the source and positions past
// the destination, opaque and translucent destinations, every colour and both
// modes.
TEST(MemoryImageBlitTest, RowsOfEveryRunFollowTheRules)
{
    std::mt19937 rng(29);
    for (int round = 0; round < 240; ++round) {
        const int sw = 1 + static_cast<int>(rng() % (round % 3 == 0 ? 16 : (round % 3 == 1 ? 160 : 700)));
        const int sh = 1 + static_cast<int>(rng() % 9);
        const int kind = round % 5 == 0 ? 2 : (round % 7 == 0 ? 0 : -1);
        std::vector<uint32_t> pixels;
        for (int y = 0; y < sh; ++y) {
            std::vector<uint32_t> row = RunRow(rng, sw, kind);
            pixels.insert(pixels.end(), row.begin(), row.end());
        }
        auto source = MakeImage(sw, sh, pixels);
        const bool opaqueDest = round % 2 == 0;
        const int dw = 1 + static_cast<int>(rng() % 720), dh = 1 + static_cast<int>(rng() % 12);
        std::vector<uint32_t> start(static_cast<size_t>(dw) * dh);
        for (uint32_t& p : start)
            p = opaqueDest ? (rng() | 0xFF000000) : static_cast<uint32_t>(rng());
        auto dest = MakeImage(dw, dh, start);
        const TRect<int> rect(static_cast<int>(rng() % 11) - 5, static_cast<int>(rng() % 5) - 2,
                              1 + static_cast<int>(rng() % static_cast<uint32_t>(sw + 8)),
                              1 + static_cast<int>(rng() % static_cast<uint32_t>(sh + 3)));
        const int x = static_cast<int>(rng() % static_cast<uint32_t>(dw + 20)) - 20;
        const int y = static_cast<int>(rng() % static_cast<uint32_t>(dh + 4)) - 4;
        const Color c = kColors[rng() % kColors.size()];
        const int mode = static_cast<int>(rng() % 2);
        dest->Blt(source.get(), x, y, rect, c, mode);
        ASSERT_EQ(Mismatches(*dest, start, pixels, sw, sh, x, y, rect, c, mode, opaqueDest), 0)
            << "round " << round << " source " << sw << "x" << sh << " mode " << mode;
    }
}

// The cels of a sprite sheet and whole sprites, whose rows are drawn a chunk
// of rows at a time over their visible part: cels side by side with
// transparent borders of every width, rectangles that take one cel (its
// row's visible pixels reaching past it on both sides) or cut into one,
// transparent gaps inside the cels, sources taller than a chunk of rows,
// blits cut by the destination's edges; every colour, both modes, opaque and
// translucent destinations.
TEST(MemoryImageBlitTest, SheetCelsAndTallSpritesFollowTheRules)
{
    std::mt19937 rng(4711);
    for (int round = 0; round < 160; ++round) {
        const int cels = 1 + static_cast<int>(rng() % 4);
        const int celWidth = 17 + static_cast<int>(rng() % 112);
        const int sw = cels * celWidth;
        const int sh = 1 + static_cast<int>(rng() % (round % 3 == 0 ? 150 : 24));
        std::vector<uint32_t> pixels;
        for (int y = 0; y < sh; ++y) {
            for (int cel = 0; cel < cels; ++cel) {
                const int left = static_cast<int>(rng() % static_cast<uint32_t>(celWidth / 2 + 1));
                const int right = static_cast<int>(rng() % static_cast<uint32_t>(celWidth / 2 + 1));
                std::vector<uint32_t> body = RunRow(rng, celWidth, -1);
                for (int x = 0; x < celWidth; ++x)
                    pixels.push_back(x < left || x >= celWidth - right || y % 11 == 5 ? body[x] & 0x00FFFFFF
                                                                                      : body[x]);
            }
        }
        auto source = MakeImage(sw, sh, pixels);
        const bool opaqueDest = round % 2 == 0;
        const int dw = 1 + static_cast<int>(rng() % 300), dh = 1 + static_cast<int>(rng() % 170);
        std::vector<uint32_t> start(static_cast<size_t>(dw) * dh);
        for (uint32_t& p : start)
            p = opaqueDest ? (rng() | 0xFF000000) : static_cast<uint32_t>(rng());
        auto dest = MakeImage(dw, dh, start);
        const TRect<int> rect = GfxTest::SheetCelRect(rng, cels, celWidth, sh, round);
        const int x = static_cast<int>(rng() % static_cast<uint32_t>(dw + 40)) - 40;
        const int y = static_cast<int>(rng() % static_cast<uint32_t>(dh + 40)) - 40;
        const Color c = kColors[rng() % kColors.size()];
        const int mode = static_cast<int>(rng() % 2);
        dest->Blt(source.get(), x, y, rect, c, mode);
        ASSERT_EQ(Mismatches(*dest, start, pixels, sw, sh, x, y, rect, c, mode, opaqueDest), 0)
            << "round " << round << " source " << sw << "x" << sh << " cel " << rect.mX << "+" << rect.mWidth
            << " mode " << mode;
    }
}

// ---- Runs of glyphs ----

// A glyph sheet of cells with blank rows and columns round their marks, and
// the glyphs of a line: cells of every width (a cut one among them), some
// overlapping the one before, some off the destination's edges.
struct GlyphLine {
    std::vector<uint32_t> sheet;
    int sheetWidth, sheetHeight;
    std::vector<GlyphBlit> glyphs;
};

GlyphLine RandomGlyphLine(std::mt19937& rng, int destWidth, int destHeight)
{
    GlyphLine line;
    const int cell = 1 + static_cast<int>(rng() % 30);
    const int cells = 1 + static_cast<int>(rng() % 6);
    line.sheetWidth = cell * cells;
    line.sheetHeight = 1 + static_cast<int>(rng() % 24);
    for (int y = 0; y < line.sheetHeight; ++y)
        for (int x = 0; x < line.sheetWidth; ++x) {
            const bool blank = y == 0 || y % 7 == 6 || x % cell == 0 || rng() % 5 == 0;
            const uint32_t alpha = blank ? 0 : (rng() % 2 ? 255 : 1 + rng() % 254);
            line.sheet.push_back(alpha << 24 | (rng() & 0xFFFFFF));
        }
    const int count = static_cast<int>(rng() % 40);
    int x = static_cast<int>(rng() % 40) - 20;
    const int y = static_cast<int>(rng() % static_cast<uint32_t>(destHeight + 20)) - 10;
    for (int i = 0; i < count; ++i) {
        const int c = static_cast<int>(rng() % static_cast<uint32_t>(cells));
        TRect<int> rect(c * cell, 0, cell, line.sheetHeight);
        if (rng() % 6 == 0)
            rect = TRect<int>(rect.mX + 1, 1, cell - 1, line.sheetHeight - 1);
        line.glyphs.push_back({x, y + static_cast<int>(rng() % 5) - 2, rect});
        x += cell - static_cast<int>(rng() % 4);
        if (x > destWidth + 10)
            x = static_cast<int>(rng() % 20) - 20;
    }
    return line;
}

// A run of glyphs gives the bytes of one Blt a glyph in their order: every
// colour, both modes, opaque and translucent destinations, straight and
// palette-form sheets, and a sheet drawn onto itself.
TEST(MemoryImageBlitTest, GlyphRunsGiveTheBytesOfOneBlitEach)
{
    std::mt19937 rng(2718);
    for (int round = 0; round < 200; ++round) {
        const int dw = 1 + static_cast<int>(rng() % 200), dh = 1 + static_cast<int>(rng() % 40);
        const GlyphLine line = RandomGlyphLine(rng, dw, dh);
        const bool opaqueDest = round % 2 == 0;
        std::vector<uint32_t> start(static_cast<size_t>(dw) * dh);
        for (uint32_t& p : start)
            p = opaqueDest ? (rng() | 0xFF000000) : static_cast<uint32_t>(rng());
        const Color c = kColors[rng() % kColors.size()];
        const int mode = static_cast<int>(rng() % 2);
        // A palette-form sheet: few enough values for a table.
        const bool palette = round % 10 == 3;
        std::vector<uint32_t> sheetPixels = line.sheet;
        if (palette)
            for (uint32_t& p : sheetPixels)
                p = (p >> 24 == 0 ? 0u : (p >> 24 == 255 ? 0xFF000000u : 0x80000000u)) | (p & 0x3) * 0x3F2A15;
        auto sheet = MakeImage(line.sheetWidth, line.sheetHeight, sheetPixels);
        if (palette) {
            ASSERT_TRUE(sheet->Palletize());
        }
        auto byRun = MakeImage(dw, dh, start);
        auto byGlyph = MakeImage(dw, dh, start);
        const int changes = byRun->mBitsChangedCount;
        byRun->BltGlyphs(sheet.get(), line.glyphs.data(), static_cast<int>(line.glyphs.size()), c, mode);
        for (const GlyphBlit& g : line.glyphs)
            byGlyph->Blt(sheet.get(), g.mX, g.mY, g.mSrcRect, c, mode);
        ASSERT_EQ(AllPixels(*byRun), AllPixels(*byGlyph))
            << "round " << round << " glyphs " << line.glyphs.size() << " mode " << mode;
        EXPECT_EQ(byRun->mBitsChangedCount > changes, !line.glyphs.empty()) << "round " << round;
    }
    // Onto itself: each glyph reads what the ones before it wrote.
    for (int round = 0; round < 20; ++round) {
        const GlyphLine line = RandomGlyphLine(rng, 60, 20);
        auto byRun = MakeImage(line.sheetWidth, line.sheetHeight, line.sheet);
        auto byGlyph = MakeImage(line.sheetWidth, line.sheetHeight, line.sheet);
        std::vector<GlyphBlit> glyphs = line.glyphs;
        for (GlyphBlit& g : glyphs)
            g.mX = g.mX % 7;
        byRun->BltGlyphs(byRun.get(), glyphs.data(), static_cast<int>(glyphs.size()), Color::White, 0);
        for (const GlyphBlit& g : glyphs)
            byGlyph->Blt(byGlyph.get(), g.mX, g.mY, g.mSrcRect, Color::White, 0);
        ASSERT_EQ(AllPixels(*byRun), AllPixels(*byGlyph)) << "onto itself, round " << round;
    }
}

// ---- Stretching ----

TEST(MemoryImageBlitTest, StretchClipHelper)
{
    struct Case {
        TRect<int> src, clip, dest;
        bool visible;
        TRect<double> srcD;
        TRect<int> clipped;
    };
    const std::vector<Case> cases = {
        // 10 source pixels into 20, clipped to the right half.
        {{3, 0, 10, 4}, {10, 0, 10, 4}, {0, 0, 20, 4}, true, {8, 0, 5, 4}, {10, 0, 10, 4}},
        // Unclipped.
        {{0, 0, 4, 4}, {0, 0, 100, 100}, {5, 5, 8, 2}, true, {0, 0, 4, 4}, {5, 5, 8, 2}},
        // Clipped at the top and left, shrinking 2:1.
        {{0, 0, 8, 8}, {2, 3, 100, 100}, {0, 0, 4, 4}, true, {4, 6, 4, 2}, {2, 3, 2, 1}},
        // Wholly outside.
        {{0, 0, 4, 4}, {50, 50, 10, 10}, {0, 0, 8, 8}, false, {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        TRect<double> srcD;
        TRect<int> clipped;
        EXPECT_EQ(MemoryImage::StretchBltClipHelper(c.src, c.clip, c.dest, srcD, clipped), c.visible);
        EXPECT_EQ(clipped, c.clipped);
        if (c.visible) {
            EXPECT_DOUBLE_EQ(srcD.mX, c.srcD.mX);
            EXPECT_DOUBLE_EQ(srcD.mY, c.srcD.mY);
            EXPECT_DOUBLE_EQ(srcD.mWidth, c.srcD.mWidth);
            EXPECT_DOUBLE_EQ(srcD.mHeight, c.srcD.mHeight);
        }
    }
    // Mirrored: what the clip takes off the right comes off the source's left.
    TRect<double> srcD;
    TRect<int> clipped;
    ASSERT_TRUE(MemoryImage::StretchBltMirrorClipHelper(TRect<int>(3, 0, 10, 4), TRect<int>(10, 0, 10, 4),
                                                        TRect<int>(0, 0, 20, 4), srcD, clipped));
    EXPECT_DOUBLE_EQ(srcD.mX, 3.0);
    EXPECT_DOUBLE_EQ(srcD.mWidth, 5.0);
    ASSERT_TRUE(MemoryImage::StretchBltMirrorClipHelper(TRect<int>(3, 0, 10, 4), TRect<int>(0, 0, 10, 4),
                                                        TRect<int>(0, 0, 20, 4), srcD, clipped));
    EXPECT_DOUBLE_EQ(srcD.mX, 8.0);
}

TEST(MemoryImageBlitTest, StretchOutsideClipDrawsNothing)
{
    auto source = MakeFilled(4, 4, 0xFFFFFFFF);
    auto dest = MakeFilled(8, 8, 0xFF000000);
    for (bool fast : {true, false}) {
        dest->StretchBlt(source.get(), TRect<int>(0, 0, 4, 4), TRect<int>(0, 0, 4, 4), TRect<int>(4, 4, 4, 4),
                         Color::White, 0, fast);
        EXPECT_EQ(AllPixels(*dest), std::vector<uint32_t>(64, 0xFF000000));
        EXPECT_TRUE(source->mDrawn);
    }
}

TEST(MemoryImageBlitTest, FastStretchSamplesNearest)
{
    // Distinct, partly transparent pixels over a transparent destination
    // show which column each destination pixel sampled.
    const std::vector<uint32_t> row = {0x40FF0000, 0x8000FF00, 0xC00000FF, 0xFFFFFFFF};
    auto source = MakeImage(4, 1, row);
    auto sampled = [&](const std::vector<int>& columns) {
        std::vector<uint32_t> out;
        for (int c : columns)
            out.push_back(RefStretchBlend(0, row[static_cast<size_t>(c)]));
        return out;
    };
    auto same = MakeFilled(4, 1, 0);
    same->StretchBlt(source.get(), TRect<int>(0, 0, 4, 1), TRect<int>(0, 0, 4, 1), TRect<int>(0, 0, 4, 1), Color::White,
                     0, true);
    EXPECT_EQ(AllPixels(*same), sampled({0, 1, 2, 3}));

    auto twice = MakeFilled(8, 2, 0);
    twice->StretchBlt(source.get(), TRect<int>(0, 0, 8, 2), TRect<int>(0, 0, 4, 1), TRect<int>(0, 0, 8, 2),
                      Color::White, 0, true);
    EXPECT_EQ(AllPixels(*twice), sampled({0, 0, 1, 1, 2, 2, 3, 3, 0, 0, 1, 1, 2, 2, 3, 3}));

    // Shrinking takes every other column from the left.
    auto half = MakeFilled(2, 1, 0);
    half->StretchBlt(source.get(), TRect<int>(0, 0, 2, 1), TRect<int>(0, 0, 4, 1), TRect<int>(0, 0, 2, 1), Color::White,
                     0, true);
    EXPECT_EQ(AllPixels(*half), sampled({0, 2}));

    // Clipped to the right half of a doubling: the samples continue from the clipped start.
    auto right = MakeFilled(8, 1, 0);
    right->StretchBlt(source.get(), TRect<int>(0, 0, 8, 1), TRect<int>(0, 0, 4, 1), TRect<int>(4, 0, 4, 1),
                      Color::White, 0, true);
    std::vector<uint32_t> expected(4, 0u);
    std::vector<uint32_t> tail = sampled({2, 2, 3, 3});
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(AllPixels(*right), expected);
}

TEST(MemoryImageBlitTest, FastStretchBlendsAndNeedsWhite)
{
    for (uint32_t d : kAnyDests) {
        auto source = MakeImage(static_cast<int>(kSources.size()), 1, kSources);
        auto dest = MakeFilled(static_cast<int>(kSources.size()), 1, d);
        // The draw mode is not looked at.
        dest->StretchBlt(source.get(), TRect<int>(0, 0, source->mWidth, 1), TRect<int>(0, 0, source->mWidth, 1),
                         TRect<int>(0, 0, 100, 100), Color::White, 1, true);
        for (size_t i = 0; i < kSources.size(); ++i)
            EXPECT_EQ(PixelAt(*dest, static_cast<int>(i), 0), RefStretchBlend(d, kSources[i]))
                << std::hex << d << " " << kSources[i];
    }
    auto source = MakeFilled(2, 2, 0xFFFFFFFF);
    auto dest = MakeFilled(2, 2, 0xFF000000);
    int count = dest->mBitsChangedCount;
    dest->StretchBlt(source.get(), TRect<int>(0, 0, 2, 2), TRect<int>(0, 0, 2, 2), TRect<int>(0, 0, 2, 2),
                     Color(255, 255, 255, 254), 0, true);
    EXPECT_EQ(AllPixels(*dest), std::vector<uint32_t>(4, 0xFF000000));
    EXPECT_EQ(dest->mBitsChangedCount, count + 1);
}

TEST(MemoryImageBlitTest, SlowStretchFiltersInsideTheSource)
{
    // One to one: an exact copy of opaque pixels.
    const std::vector<uint32_t> pixels = {0xFF102030, 0xFF405060, 0xFF708090, 0xFFA0B0C0};
    auto source = MakeImage(2, 2, pixels);
    auto copy = MakeFilled(2, 2, 0xFF000000);
    copy->StretchBlt(source.get(), TRect<int>(0, 0, 2, 2), TRect<int>(0, 0, 2, 2), TRect<int>(0, 0, 2, 2), Color::White,
                     0, false);
    EXPECT_EQ(AllPixels(*copy), pixels);

    // Doubling a black-to-white row: edges repeat, the middle ramps up.
    auto ramp = MakeImage(2, 1, {0xFF000000, 0xFFFFFFFF});
    auto wide = MakeFilled(4, 1, 0x00000000);
    wide->StretchBlt(ramp.get(), TRect<int>(0, 0, 4, 1), TRect<int>(0, 0, 2, 1), TRect<int>(0, 0, 4, 1), Color::White,
                     0, false);
    EXPECT_EQ(PixelAt(*wide, 0, 0), 0xFF000000u);
    EXPECT_EQ(PixelAt(*wide, 3, 0), 0xFFFFFFFFu);
    uint32_t left = PixelAt(*wide, 1, 0) & 0xFF, right = PixelAt(*wide, 2, 0) & 0xFF;
    EXPECT_NEAR(static_cast<int>(left), 64, 1);
    EXPECT_NEAR(static_cast<int>(right), 191, 1);
    EXPECT_EQ(PixelAt(*wide, 1, 0) >> 24, 255u);

    // Transparent neighbours do not darken the colour, only lower the alpha.
    auto edge = MakeImage(2, 1, {0xFFFF0000, 0x00000000});
    auto out = MakeFilled(4, 1, 0x00000000);
    out->StretchBlt(edge.get(), TRect<int>(0, 0, 4, 1), TRect<int>(0, 0, 2, 1), TRect<int>(0, 0, 4, 1), Color::White, 0,
                    false);
    // Destination pixel 2 samples a quarter red, three quarters transparent:
    // red at alpha 64, which the blend onto nothing weighs by 255/256.
    EXPECT_EQ(PixelAt(*out, 2, 0), RefBlend(0, 0x40FF0000, Color::White));
    EXPECT_EQ(PixelAt(*out, 3, 0), 0u);
}

// ---- Resampling blits ----

TEST(MemoryImageBlitTest, BltFAtWholePositionsCopiesAndBetweenBlends)
{
    const std::vector<uint32_t> pixels = {0xFF0000FF, 0xFF00FF00, 0x80FF0000};
    auto source = MakeImage(3, 1, pixels);
    auto dest = MakeFilled(5, 2, 0xFF000000);
    dest->BltF(source.get(), 1.0f, 1.0f, TRect<int>(0, 0, 3, 1), TRect<int>(0, 0, 5, 2), Color::White, 0);
    EXPECT_TRUE(source->mDrawn);
    EXPECT_EQ(PixelAt(*dest, 1, 1), pixels[0]);
    EXPECT_EQ(PixelAt(*dest, 2, 1), pixels[1]);
    EXPECT_EQ(PixelAt(*dest, 3, 1), RefBlend(0xFF000000, pixels[2], Color::White));
    EXPECT_EQ(PixelAt(*dest, 0, 1), 0xFF000000u);
    EXPECT_EQ(PixelAt(*dest, 4, 1), 0xFF000000u);

    // Half a pixel to the right: each destination pixel mixes two neighbours.
    auto pair = MakeImage(2, 1, {0xFF000000, 0xFFFFFFFF});
    auto between = MakeFilled(3, 1, 0x00000000);
    between->BltF(pair.get(), 0.5f, 0.0f, TRect<int>(0, 0, 2, 1), TRect<int>(0, 0, 3, 1), Color::White, 0);
    EXPECT_EQ(PixelAt(*between, 0, 0), RefBlend(0, 0x80000000, Color::White));
    EXPECT_EQ(PixelAt(*between, 1, 0), 0xFF808080u);
    EXPECT_EQ(PixelAt(*between, 2, 0), RefBlend(0, 0x80FFFFFF, Color::White));

    // The clip rectangle limits the drawing.
    auto clipped = MakeFilled(5, 2, 0xFF000000);
    clipped->BltF(source.get(), 1.0f, 1.0f, TRect<int>(0, 0, 3, 1), TRect<int>(0, 0, 2, 2), Color::White, 0);
    EXPECT_EQ(PixelAt(*clipped, 1, 1), pixels[0]);
    EXPECT_EQ(PixelAt(*clipped, 2, 1), 0xFF000000u);
}

TEST(MemoryImageBlitTest, RotatedByRightAngles)
{
    const uint32_t r = 0xFFFF0000, g = 0xFF00FF00, b = 0xFF0000FF;
    auto source = MakeImage(3, 1, {r, g, b});
    // A quarter turn about the centre makes the row a column, first pixel at the bottom.
    auto dest = MakeFilled(3, 4, 0xFF000000);
    dest->BltRotated(source.get(), 0.0f, 1.0f, TRect<int>(0, 0, 3, 1), TRect<int>(0, 0, 3, 4), Color::White, 0,
                     M_PI / 2, 1.5f, 0.5f);
    EXPECT_EQ(PixelAt(*dest, 1, 2), r);
    EXPECT_EQ(PixelAt(*dest, 1, 1), g);
    EXPECT_EQ(PixelAt(*dest, 1, 0), b);
    EXPECT_EQ(PixelAt(*dest, 0, 1), 0xFF000000u);
    EXPECT_EQ(PixelAt(*dest, 2, 1), 0xFF000000u);
    EXPECT_EQ(PixelAt(*dest, 1, 3), 0xFF000000u);

    // A half turn reverses the row.
    auto flipped = MakeFilled(3, 1, 0xFF000000);
    flipped->BltRotated(source.get(), 0.0f, 0.0f, TRect<int>(0, 0, 3, 1), TRect<int>(0, 0, 3, 1), Color::White, 0, M_PI,
                        1.5f, 0.5f);
    EXPECT_EQ(AllPixels(*flipped), (std::vector<uint32_t>{b, g, r}));

    // The clip helper reports the turned bounds.
    TRect<int> box;
    ASSERT_TRUE(MemoryImage::BltRotatedClipHelper(box, TRect<int>(0, 0, 100, 100), TRect<int>(0, 0, 3, 1), 10, 20,
                                                  M_PI / 2, 1.5, 0.5));
    EXPECT_EQ(box, TRect<int>(11, 19, 1, 3));
    EXPECT_FALSE(MemoryImage::BltRotatedClipHelper(box, TRect<int>(0, 0, 5, 5), TRect<int>(0, 0, 3, 1), 10, 20,
                                                   M_PI / 2, 1.5, 0.5));
}

TEST(MemoryImageBlitTest, RotatedAdditiveAndTinted)
{
    auto source = MakeFilled(2, 2, 0xFF404040);
    auto dest = MakeFilled(2, 2, 0xFF202020);
    dest->BltRotated(source.get(), 0.0f, 0.0f, TRect<int>(0, 0, 2, 2), TRect<int>(0, 0, 2, 2),
                     Color(255, 255, 255, 128), 1, 0.0, 0.0f, 0.0f);
    EXPECT_EQ(PixelAt(*dest, 1, 1), RefAdd(0xFF202020, 0xFF404040, Color(255, 255, 255, 128)));
}

TEST(MemoryImageBlitTest, MatrixBlits)
{
    std::vector<uint32_t> pixels = {0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004};
    auto source = MakeImage(2, 2, pixels);
    PlixTransform2D identity;
    // The source's centre goes to (x, y).
    for (bool blend : {false, true}) {
        auto dest = MakeFilled(4, 4, 0xFF000000);
        dest->BltMatrix(source.get(), 2.0f, 2.0f, identity, TRect<int>(0, 0, 4, 4), Color::White, 0,
                        TRect<int>(0, 0, 2, 2), blend);
        EXPECT_EQ(PixelAt(*dest, 1, 1), pixels[0]) << blend;
        EXPECT_EQ(PixelAt(*dest, 2, 1), pixels[1]) << blend;
        EXPECT_EQ(PixelAt(*dest, 1, 2), pixels[2]) << blend;
        EXPECT_EQ(PixelAt(*dest, 2, 2), pixels[3]) << blend;
        EXPECT_EQ(PixelAt(*dest, 0, 0), 0xFF000000u) << blend;
        EXPECT_EQ(PixelAt(*dest, 3, 3), 0xFF000000u) << blend;
    }
    // Doubling with nearest samples repeats each pixel.
    PlixTransform2D scale;
    scale.Scale(2.0f, 2.0f);
    auto big = MakeFilled(4, 4, 0xFF000000);
    big->BltMatrix(source.get(), 2.0f, 2.0f, scale, TRect<int>(0, 0, 4, 4), Color::White, 0, TRect<int>(0, 0, 2, 2),
                   false);
    const std::vector<uint32_t> expected = {pixels[0], pixels[0], pixels[1], pixels[1], pixels[0], pixels[0],
                                            pixels[1], pixels[1], pixels[2], pixels[2], pixels[3], pixels[3],
                                            pixels[2], pixels[2], pixels[3], pixels[3]};
    EXPECT_EQ(AllPixels(*big), expected);
    // A degenerate matrix draws nothing.
    PlixTransform2D flat;
    flat.Scale(0.0f, 1.0f);
    auto none = MakeFilled(4, 4, 0xFF000000);
    none->BltMatrix(source.get(), 2.0f, 2.0f, flat, TRect<int>(0, 0, 4, 4), Color::White, 0, TRect<int>(0, 0, 2, 2),
                    true);
    EXPECT_EQ(AllPixels(*none), std::vector<uint32_t>(16, 0xFF000000));
}

TEST(MemoryImageBlitTest, MatrixHelperWritesDisplayFormats)
{
    auto source = MakeImage(2, 1, {0xFFFF8040, 0x80FFFFFF});
    PlixTransform2D identity;
    uint16_t surface565[4] = {0, 0, 0, 0};
    MemoryImage::BltMatrixHelper(source.get(), 1.0f, 0.5f, identity, TRect<int>(0, 0, 4, 1), Color::White, 0,
                                 TRect<int>(0, 0, 2, 1), surface565, 8, 4, 1, BLT_FORMAT_RGB565, false);
    EXPECT_EQ(surface565[0], (31u << 11) | (32u << 5) | 8u);
    // Half-transparent white over black: 0x80 per channel, then cut to 5/6/5 bits.
    uint32_t half = RefBlend(0xFF000000, 0x80FFFFFF, Color::White);
    uint32_t expected = (((half >> 19) & 31) << 11) | (((half >> 10) & 63) << 5) | ((half >> 3) & 31);
    EXPECT_EQ(surface565[1], expected);
    EXPECT_EQ(surface565[2], 0u);

    uint32_t surface888[2] = {0x00000000, 0x00000000};
    MemoryImage::BltMatrixHelper(source.get(), 1.0f, 0.5f, identity, TRect<int>(0, 0, 2, 1), Color::White, 0,
                                 TRect<int>(0, 0, 2, 1), surface888, 8, 2, 1, BLT_FORMAT_RGB888, false);
    EXPECT_EQ(surface888[0] & 0xFFFFFF, 0xFF8040u);
    EXPECT_EQ(surface888[1] & 0xFFFFFF, half & 0xFFFFFF);

    // An unknown format is left alone.
    uint32_t untouched[2] = {7, 7};
    MemoryImage::BltMatrixHelper(source.get(), 1.0f, 0.5f, identity, TRect<int>(0, 0, 2, 1), Color::White, 0,
                                 TRect<int>(0, 0, 2, 1), untouched, 8, 2, 1, BLT_FORMAT_NONE, false);
    EXPECT_EQ(untouched[0], 7u);
    EXPECT_EQ(untouched[1], 7u);
}

TEST(MemoryImageBlitTest, TexturedTrianglesCoverEachPixelOnce)
{
    std::vector<uint32_t> pixels;
    for (uint32_t i = 0; i < 16; ++i)
        pixels.push_back(0xFF000000 | (i << 4));
    auto texture = MakeImage(4, 4, pixels);
    // Two triangles make a quad over the whole texture at (1, 1).
    const TriVertex quad[2][3] = {
        {TriVertex(0, 0, 0, 0), TriVertex(4, 0, 1, 0), TriVertex(0, 4, 0, 1)},
        {TriVertex(4, 0, 1, 0), TriVertex(4, 4, 1, 1), TriVertex(0, 4, 0, 1)},
    };
    auto dest = MakeFilled(6, 6, 0xFF000000);
    dest->BltTrianglesTex(texture.get(), quad, 2, TRect<int>(0, 0, 6, 6), Color::White, 0, 1.0f, 1.0f, false);
    EXPECT_TRUE(texture->mDrawn);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            bool inside = x >= 1 && x < 5 && y >= 1 && y < 5;
            uint32_t expected = inside ? pixels[static_cast<size_t>((y - 1) * 4 + (x - 1))] : 0xFF000000;
            EXPECT_EQ(PixelAt(*dest, x, y), expected) << x << "," << y;
        }

    // Additive drawing shows a pixel drawn twice: the shared edge is drawn once.
    auto faint = MakeFilled(4, 4, 0xFF010101);
    auto sum = MakeFilled(4, 4, 0xFF000000);
    sum->BltTrianglesTex(faint.get(), quad, 2, TRect<int>(0, 0, 4, 4), Color::White, 1, 0.0f, 0.0f, false);
    EXPECT_EQ(AllPixels(*sum), std::vector<uint32_t>(16, 0xFF010101));

    // Vertex colours tint; 0 means the call's colour.
    const TriVertex grey[1][3] = {
        {TriVertex(0, 0, 0, 0, 0xFF808080), TriVertex(8, 0, 1, 0, 0xFF808080), TriVertex(0, 8, 0, 1, 0xFF808080)}};
    auto white = MakeFilled(4, 4, 0xFFFFFFFF);
    auto tinted = MakeFilled(4, 4, 0xFF000000);
    tinted->BltTrianglesTex(white.get(), grey, 1, TRect<int>(0, 0, 4, 4), Color::White, 0, 0.0f, 0.0f, false);
    EXPECT_EQ(PixelAt(*tinted, 0, 0), 0xFF7F7F7Fu);
}
