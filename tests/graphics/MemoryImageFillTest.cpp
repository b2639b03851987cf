// Rectangle fills, clears, lines and coverage fills on the software image,
// checked against the compositing rules written out independently here.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "framework/graphics/MemoryImage.h"
#include "support/GfxTestImages.h"

using namespace Plix;
using GfxTest::AllPixels;
using GfxTest::MakeFilled;
using GfxTest::MakeImage;
using GfxTest::PixelAt;

namespace {

// The fill's "over" rule, as stated: outA = da + a (255 - da) / 255,
// w = 255 a / outA, channel pairs weighted and summed, then shifted.
uint32_t RefFill(uint32_t d, uint32_t q, uint32_t a)
{
    // An opaque fill returns the colour word unchanged, its own alpha byte included, without
    // looking at the destination.
    if (a == 255)
        return q;
    uint32_t da = d >> 24;
    // Combined alpha of the fill over the destination. For example, da = 0x40 (64) and a = 128
    // gives 64 + 128 * 191 / 255 = 64 + 95 = 159. Since the integer division only rounds down a *
    // (255 - da) / 255, outA never falls below a.
    uint32_t outA = da + (a * (255 - da)) / 255;
    // outA is zero only when both the destination alpha and the fill alpha are zero; the pixel is
    // then returned as it was, which also avoids dividing by zero below.
    if (outA == 0)
        return d;
    // Because outA >= a, w is at most 255, so (256 - w) is at least 1. With outA = 159 and a =
    // 128, w = 32640 / 159 = 205.
    uint32_t w = (255 * a) / outA;
    // Red and blue are blended together in one word. Each product is at most 255 * 256, so it
    // stays inside its own 16-bit half without carrying into the other channel. The destination's
    // alpha byte is masked out here and replaced by outA.
    uint32_t rb = (((d & 0x00FF00FF) * (256 - w) + (q & 0x00FF00FF) * w) >> 8) & 0x00FF00FF;
    uint32_t g = (((d & 0x0000FF00) * (256 - w) + (q & 0x0000FF00) * w) >> 8) & 0x0000FF00;
    // Trace for d = 0xFF808080, fill 0x80FFFFFF, a = 128: outA = 255, w = 128, each channel (128 *
    // 128 + 255 * 128) >> 8 = 191, giving 0xFFBFBFBF.
    return (outA << 24) | rb | g;
}

using PixelSet = std::set<std::pair<int, int>>;

// The pixels of an image that differ from the background value.
PixelSet Changed(MemoryImage& image, uint32_t background)
{
    // Coordinates are stored as (x, y) pairs. Comparing sets makes the checks independent of the
    // order in which a line is drawn.
    PixelSet changed;
    for (int y = 0; y < image.mHeight; ++y)
        for (int x = 0; x < image.mWidth; ++x)
            if (PixelAt(image, x, y) != background)
                changed.insert({x, y});
    return changed;
}

// Destination alphas cover 0, 1, mid values, 0xFE and 0xFF, so every branch of RefFill is reached.
const std::vector<uint32_t> kDestinations = {0x00000000, 0x00FFFFFF, 0x01808080, 0x40102030, 0x80FF00FF,
                                             0xC0123456, 0xFE7F7F7F, 0xFF000000, 0xFFFFFFFF, 0xFF3C5A78};
// Fill alphas include 255 (the early return), 0, 1 and 254, alongside mid values.
const std::vector<Color> kFillColors = {Color(255, 0, 0, 255),  Color(255, 255, 255, 128), Color(12, 34, 56, 1),
                                        Color(200, 100, 50, 0), Color(0, 0, 0, 200),       Color(90, 180, 255, 254)};

} // namespace

TEST(MemoryImageFillTest, FillRectMatchesTheOverRule)
{
    for (uint32_t d : kDestinations) {
        for (const Color& c : kFillColors) {
            auto image = MakeFilled(4, 3, d);
            // As the inside test below reads it, the rectangle is 2 x 2 with its top-left corner
            // at (1, 1).
            image->FillRect(TRect<int>(1, 1, 2, 2), c, 0);
            uint32_t expected = RefFill(d, c.ToInt(), static_cast<uint32_t>(c.mAlpha));
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 4; ++x) {
                    // y >= 1 is enough, because the rectangle's two rows reach the last row of the
                    // 3-row image.
                    bool inside = x >= 1 && x < 3 && y >= 1;
                    EXPECT_EQ(PixelAt(*image, x, y), inside ? expected : d)
                        << std::hex << "dest " << d << " colour " << c.ToInt() << " at " << x << "," << y;
                }
        }
    }
}

TEST(MemoryImageFillTest, FillRectAnchors)
{
    // Opaque: the colour exactly, alpha included.
    auto opaque = MakeFilled(2, 2, 0x80102030);
    // A three-argument Color is opaque: the expected word carries alpha 0xFF.
    opaque->FillRect(TRect<int>(0, 0, 2, 2), Color(1, 2, 3), 0);
    EXPECT_EQ(PixelAt(*opaque, 1, 1), 0xFF010203u);
    // Half alpha over nothing: the fill colour with alpha 128 (straight, not
    // premultiplied), each channel weighted by the full weight 255/256.
    auto clear = MakeFilled(1, 1, 0x00000000);
    clear->FillRect(TRect<int>(0, 0, 1, 1), Color(200, 100, 50, 128), 0);
    // Traced through RefFill: outA = 128 and w = 255, so red becomes (200 * 255) >> 8 = 199 =
    // 0xC7, green 99 = 0x63 and blue 49 = 0x31.
    EXPECT_EQ(PixelAt(*clear, 0, 0), 0x80C76331u);
    // The draw mode is not looked at: an additive fill blends normally.
    auto additive = MakeFilled(1, 1, 0xFF808080);
    // The mode argument is 1 here, the value that makes DrawLine add.
    additive->FillRect(TRect<int>(0, 0, 1, 1), Color(255, 255, 255, 128), 1);
    EXPECT_EQ(PixelAt(*additive, 0, 0), RefFill(0xFF808080, 0x80FFFFFF, 128));
    // An alpha-0 colour over an alpha-0 pixel leaves it as it was.
    auto nothing = MakeFilled(1, 1, 0x00ABCDEF);
    // This is the outA == 0 case of RefFill.
    nothing->FillRect(TRect<int>(0, 0, 1, 1), Color(1, 2, 3, 0), 0);
    EXPECT_EQ(PixelAt(*nothing, 0, 0), 0x00ABCDEFu);
}

TEST(MemoryImageFillTest, FillsStayInsideTheImage)
{
    auto image = MakeFilled(3, 3, 0xFF000000);
    int count = image->mBitsChangedCount;
    // The rectangle runs far past every edge but covers only row 2 inside the 3 x 3 image, so all
    // three columns of that row change.
    image->FillRect(TRect<int>(-5, 2, 100, 7), Color(255, 255, 255), 0);
    EXPECT_EQ(Changed(*image, 0xFF000000), (PixelSet{{0, 2}, {1, 2}, {2, 2}}));
    // Index 9 is the word just after the nine pixels. It must still hold this value, so the
    // clipped fill wrote nothing beyond the image.
    EXPECT_EQ(image->mBits[9], 0x4BEEFADEu);
    // A fill that touches pixels raises the change counter by exactly one.
    EXPECT_EQ(image->mBitsChangedCount, count + 1);
    // Wholly outside the image, so nothing may change; the pixel-level checks that follow would
    // catch any stray write.
    image->FillRect(TRect<int>(10, 10, 5, 5), Color(255, 255, 255), 0);
    // Clipped to the single pixel (0, 0); its neighbours keep the opaque black background.
    image->ClearRect(TRect<int>(-1, -1, 2, 2));
    EXPECT_EQ(PixelAt(*image, 0, 0), 0u);
    EXPECT_EQ(PixelAt(*image, 1, 0), 0xFF000000u);
    EXPECT_EQ(PixelAt(*image, 0, 1), 0xFF000000u);
}

TEST(MemoryImageFillTest, ClearRectWritesTransparentBlack)
{
    auto image = MakeFilled(4, 2, 0xFF112233);
    int count = image->mBitsChangedCount;
    image->ClearRect(TRect<int>(1, 0, 2, 2));
    // Pixels are listed row by row: the first four are row 0 and the last four are row 1.
    EXPECT_EQ(AllPixels(*image), (std::vector<uint32_t>{0xFF112233, 0, 0, 0xFF112233, 0xFF112233, 0, 0, 0xFF112233}));
    EXPECT_EQ(image->mBitsChangedCount, count + 1);
}

TEST(MemoryImageFillTest, StraightLinesIncludeBothTruncatedEnds)
{
    struct Case {
        double x1, y1, x2, y2;
        PixelSet pixels;
    };
    // The fractions are dropped from both ends and both end pixels are drawn, so 2.7 to 8.2 covers
    // columns 2 through 8. Swapping the ends gives the same set, and a zero-length line still
    // marks one pixel.
    const std::vector<Case> cases = {
        {2.7, 5, 8.2, 5, {{2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}, {8, 5}}},
        {8.2, 5, 2.7, 5, {{2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}, {8, 5}}},
        {3.9, 6.5, 3.9, 1.2, {{3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}, {3, 6}}},
        {0, 0, 0, 0, {{0, 0}}},
    };
    for (const Case& c : cases) {
        for (bool aa : {false, true}) {
            auto image = MakeFilled(10, 8, 0xFF000000);
            if (aa)
                image->DrawLineAA(c.x1, c.y1, c.x2, c.y2, Color(255, 255, 255), 0);
            else
                image->DrawLine(c.x1, c.y1, c.x2, c.y2, Color(255, 255, 255), 0);
            // Axis-aligned lines give the same pixels with or without anti-aliasing.
            EXPECT_EQ(Changed(*image, 0xFF000000), c.pixels) << c.x1 << "," << c.y1 << " aa " << aa;
            // They go through FillRect: an opaque colour lands exactly.
            auto first = *c.pixels.begin();
            EXPECT_EQ(PixelAt(*image, first.first, first.second), 0xFFFFFFFFu);
        }
    }
}

TEST(MemoryImageFillTest, DiagonalLinesFollowBresenham)
{
    struct Case {
        double x1, y1, x2, y2;
        PixelSet pixels;
    };
    // Where the exact line passes half-way between two rows, these cases keep the row nearer the
    // left end. From (0, 0) to (4, 2), x = 1 (y = 0.5) stays on row 0. From (4, 0) to (0, 2), x =
    // 3 (y = 0.5) goes to row 1.
    const std::vector<Case> cases = {
        {0, 0, 4, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
        {4, 2, 0, 0, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
        {0, 0, 2, 4, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}}},
        {4, 0, 0, 2, {{0, 2}, {1, 2}, {2, 1}, {3, 1}, {4, 0}}},
        {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {1, 1, 6, 2, {{1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 2}}},
        {6, 5, 5, 0, {{5, 0}, {5, 1}, {5, 2}, {6, 3}, {6, 4}, {6, 5}}},
    };
    for (const Case& c : cases) {
        auto image = MakeFilled(8, 8, 0xFF000000);
        image->DrawLine(c.x1, c.y1, c.x2, c.y2, Color(255, 255, 255), 0);
        EXPECT_EQ(Changed(*image, 0xFF000000), c.pixels) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    }
}

TEST(MemoryImageFillTest, LinesLeavingTheImageAreCut)
{
    auto image = MakeFilled(3, 3, 0xFF000000);
    // Only the three diagonal pixels inside the 3 x 3 image are drawn; the parts before and after
    // it are cut away.
    image->DrawLine(-2, -2, 5, 5, Color(255, 255, 255), 0);
    EXPECT_EQ(Changed(*image, 0xFF000000), (PixelSet{{0, 0}, {1, 1}, {2, 2}}));
    EXPECT_EQ(image->mBits[9], 0x4BEEFADEu);
}

TEST(MemoryImageFillTest, NormalLineColourRules)
{
    // Opaque: each channel (255 k + 127) >> 8, alpha 255, whatever was there.
    auto white = MakeFilled(3, 3, 0x00000000);
    // Unlike the straight lines above, which go through FillRect and land exactly, a diagonal line
    // scales each channel: (255 * 255 + 127) >> 8 = 254, so white lands as 0xFE.
    white->DrawLine(0, 0, 2, 2, Color(255, 255, 255), 0);
    EXPECT_EQ(PixelAt(*white, 1, 1), 0xFFFEFEFEu);
    auto coloured = MakeFilled(3, 3, 0x80FFFFFF);
    coloured->DrawLine(0, 0, 2, 2, Color(10, 128, 200), 0);
    uint32_t expected =
        0xFF000000 | (((255 * 10 + 127) >> 8) << 16) | (((255 * 128 + 127) >> 8) << 8) | ((255 * 200 + 127) >> 8);
    EXPECT_EQ(PixelAt(*coloured, 2, 2), expected);

    // Translucent: premultiplied colour plus the destination kept by (256 - a); alpha 255.
    const std::vector<uint32_t> dests = {0x00000000, 0xFF808080, 0x40FF0000, 0xFF0A141E};
    const std::vector<Color> colours = {Color(255, 255, 255, 128), Color(200, 100, 0, 1), Color(0, 60, 255, 254)};
    for (uint32_t d : dests) {
        for (const Color& c : colours) {
            auto image = MakeFilled(3, 3, d);
            image->DrawLine(0, 0, 2, 2, c, 0);
            uint32_t a = static_cast<uint32_t>(c.mAlpha);
            uint32_t out = 0xFF000000;
            const uint32_t k[3] = {static_cast<uint32_t>(c.mRed), static_cast<uint32_t>(c.mGreen),
                                   static_cast<uint32_t>(c.mBlue)};
            for (int i = 0; i < 3; ++i) {
                int shift = 16 - 8 * i;
                // The channel is premultiplied by alpha with rounding: a = 128 and k = 255 give
                // (32640 + 128) >> 8 = 128, whose contribution is then (255 * 128 + 127) >> 8 =
                // 127.
                uint32_t c1 = (a * k[i] + 128) >> 8;
                uint32_t contribution = (255 * c1 + 127) >> 8;
                // The destination channel is weighted by (256 - a): for 0x80 with a = 128 this
                // gives (16384 + 127) >> 8 = 64, so the total is 64 + 127 = 191.
                uint32_t kept = (((d >> shift) & 0xFF) * (256 - a) + 127) >> 8;
                // The sums stay at or below 255 for these inputs (the largest is 254 + 1), so
                // adding into out never carries into the next channel.
                out += (kept + contribution) << shift;
            }
            EXPECT_EQ(PixelAt(*image, 1, 1), out) << std::hex << d << " " << c.ToInt();
            // (2, 1) is off the diagonal and must keep the destination untouched.
            EXPECT_EQ(PixelAt(*image, 2, 1), d);
        }
    }
}

TEST(MemoryImageFillTest, AdditiveLineSaturates)
{
    auto white = MakeFilled(3, 3, 0x80FFFFFF);
    // Adding white to white saturates every channel at 0xFF, and the alpha is set to 0xFF as well.
    white->DrawLine(0, 0, 2, 2, Color(255, 255, 255), 1);
    EXPECT_EQ(PixelAt(*white, 1, 1), 0xFFFFFFFFu);
    EXPECT_EQ(PixelAt(*white, 1, 0), 0x80FFFFFFu);

    auto dark = MakeFilled(3, 3, 0x00102030);
    dark->DrawLine(0, 0, 2, 2, Color(100, 50, 25, 128), 1);
    // The colour is scaled by its alpha before it is added: 100 * 128 / 255 = 50, so red becomes
    // 0x10 + 50.
    uint32_t expected =
        0xFF000000 | ((0x10 + 100 * 128 / 255) << 16) | ((0x20 + 50 * 128 / 255) << 8) | (0x30 + 25 * 128 / 255);
    EXPECT_EQ(PixelAt(*dark, 2, 2), expected);

    auto bright = MakeFilled(3, 3, 0xFFF0F0F0);
    bright->DrawLine(0, 0, 2, 2, Color(32, 16, 8), 1);
    // 0xF0 + 32 and 0xF0 + 16 both clamp to 0xFF, while 0xF0 + 8 = 0xF8 fits.
    EXPECT_EQ(PixelAt(*bright, 0, 0), 0xFFFFFFF8u);
}

TEST(MemoryImageFillTest, OtherModesAndAdditiveAADrawNothingOnDiagonals)
{
    // Modes 2 and -1 change no pixels on a diagonal, yet the change counter still rises by one.
    for (int mode : {2, -1}) {
        auto image = MakeFilled(4, 4, 0xFF000000);
        int count = image->mBitsChangedCount;
        image->DrawLine(0, 0, 3, 2, Color(255, 255, 255), mode);
        EXPECT_TRUE(Changed(*image, 0xFF000000).empty());
        EXPECT_EQ(image->mBitsChangedCount, count + 1);
    }
    auto aa = MakeFilled(4, 4, 0xFF000000);
    // Additive mode on a diagonal anti-aliased line changes nothing.
    aa->DrawLineAA(0, 0, 3, 2, Color(255, 255, 255), 1);
    EXPECT_TRUE(Changed(*aa, 0xFF000000).empty());
    // Horizontal additive anti-aliased lines are still filled, blended normally.
    aa->DrawLineAA(0, 1, 3, 1, Color(255, 255, 255, 128), 1);
    EXPECT_EQ(PixelAt(*aa, 2, 1), RefFill(0xFF000000, 0x80FFFFFF, 128));
}

TEST(MemoryImageFillTest, AntiAliasedLineSplitsCoverage)
{
    // A 45-degree line on whole pixels covers single pixels fully.
    auto diagonal = MakeFilled(5, 5, 0x00000000);
    diagonal->DrawLineAA(0, 0, 4, 4, Color(255, 0, 0), 0);
    EXPECT_EQ(Changed(*diagonal, 0), (PixelSet{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}));
    EXPECT_EQ(PixelAt(*diagonal, 3, 3), 0xFFFF0000u);

    // A shallow line shares each column between two rows in 1/4 steps.
    auto shallow = MakeFilled(5, 3, 0x00000000);
    // From (0, 0) to (4, 1), y at column 1 is 0.25, so row 0 gets about 3/4 of the coverage (191)
    // and row 1 gets 64. Each column's two weights add up to 255.
    shallow->DrawLineAA(0, 0, 4, 1, Color(255, 255, 255), 0);
    struct Expect {
        int x, y;
        uint32_t weight;
    };
    const Expect expects[] = {{0, 0, 255}, {1, 0, 191}, {1, 1, 64},  {2, 0, 127},
                              {2, 1, 128}, {3, 0, 63},  {3, 1, 192}, {4, 1, 255}};
    for (const Expect& e : expects)
        EXPECT_EQ(PixelAt(*shallow, e.x, e.y), RefFill(0, 0xFFFFFFFF, e.weight)) << e.x << "," << e.y;
    EXPECT_EQ(PixelAt(*shallow, 0, 1), 0u);
    EXPECT_EQ(PixelAt(*shallow, 4, 2), 0u);

    // A translucent colour scales the weights by its alpha.
    auto faint = MakeFilled(5, 3, 0xFF000000);
    faint->DrawLineAA(0, 0, 4, 1, Color(255, 255, 255, 128), 0);
    // The weight is scaled by alpha: 191 * 128 / 255 = 95.
    EXPECT_EQ(PixelAt(*faint, 1, 0), RefFill(0xFF000000, 0x80FFFFFF, 191 * 128 / 255));
}

TEST(MemoryImageFillTest, CoverageFillScalesAlphaByCoverage)
{
    const uint32_t background = 0xFF204060;
    auto image = MakeFilled(6, 3, background);
    // Coverage grid of 4 x 2 at (1, 1).
    const unsigned char coverage[8] = {255, 128, 0, 1, 64, 255, 200, 10};
    // The expectations read each span as row, first column, length. Row 1 spans columns 0 to 5,
    // but only columns 1 to 4 fall inside the coverage grid; row 2 covers columns 1 and 2.
    Span spans[2] = {{1, 0, 6}, {2, 1, 2}};
    image->FillScanLinesWithCoverage(spans, 2, Color(250, 10, 130, 200), 0, coverage, 1, 1, 4, 2);
    for (int x = 0; x < 6; ++x) {
        uint32_t expected = background;
        // Coverage is indexed by column minus the grid's x. A coverage of 0 or 1 scales alpha to
        // 0, and RefFill with a = 0 over an opaque pixel gives back the same colour.
        if (x >= 1 && x <= 4)
            expected = RefFill(background, Color(250, 10, 130, 200).ToInt(), 200 * coverage[x - 1] / 255);
        EXPECT_EQ(PixelAt(*image, x, 1), expected) << x;
    }
    EXPECT_EQ(PixelAt(*image, 1, 2), RefFill(background, Color(250, 10, 130, 200).ToInt(), 200 * 64 / 255));
    EXPECT_EQ(PixelAt(*image, 2, 2), RefFill(background, Color(250, 10, 130, 200).ToInt(), 200));
    // Column 3 of row 2 lies inside the grid but outside the second span, so it is left as it was.
    EXPECT_EQ(PixelAt(*image, 3, 2), background);
    // Full coverage of an opaque colour is that colour.
    auto solid = MakeFilled(1, 1, 0x00000000);
    Span one = {0, 0, 1};
    const unsigned char full = 255;
    // A single pixel with full coverage and an opaque colour reproduces the opaque FillRect result
    // exactly.
    solid->FillScanLinesWithCoverage(&one, 1, Color(1, 2, 3), 0, &full, 0, 0, 1, 1);
    EXPECT_EQ(PixelAt(*solid, 0, 0), 0xFF010203u);
}
