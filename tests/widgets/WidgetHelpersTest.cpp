// The shared helpers: tick interpolation, the canonical angle, powers of two,
// debug-key numbers, the hue/saturation/lightness shift (also of palettised
// images), pixel reads and the two small drawing helpers.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/ImageFont.h"
#include "framework/graphics/MemoryImage.h"
#include "support/WidgetTestKit.h"
#include "framework/widgets/WidgetHelpers.h"

using namespace Plix;

namespace {

// Every row of the table runs its call while the table is built, so each row carries its own
// result beside a value worked by hand, and the loop below only compares them.
TEST(WidgetHelpersTest, IntegerInterpolation)
{
    // Worked examples: "downwards" is 100 + (0 − 100)·3/4 = 25, and "truncated" is 10·1/3 = 3 in
    // integer division. At or past the last tick the end value wins even for an empty ramp, so
    // LinearCombine(0, 1, 2, 0) gives 2. LinearRamp takes two segment lengths, so its second
    // segment runs from tick 10 to 20. LinearRamp4 takes absolute end ticks 10, 20 and 30.
    struct Case {
        const char* what;
        int got, expected;
    } cases[] = {
        {"half way", LinearCombine(5, 0, 100, 10), 50},
        {"before the start", LinearCombine(-1, 7, 9, 10), 7},
        {"at the end", LinearCombine(10, 7, 9, 10), 9},
        {"truncated", LinearCombine(1, 0, 10, 3), 3},
        {"downwards", LinearCombine(3, 100, 0, 4), 25},
        {"empty ramp", LinearCombine(0, 1, 2, 0), 2},
        {"square, half way", LinearCombineTSQR(5, 0, 100, 10), 25},
        {"square, at 0", LinearCombineTSQR(0, 4, 100, 10), 4},
        {"square, past", LinearCombineTSQR(11, 4, 100, 10), 100},
        {"ramp, second segment", LinearRamp(15, 0, 100, 0, 10, 10), 50},
        {"ramp, first segment", LinearRamp(5, 0, 100, 0, 10, 10), 50},
        {"ramp, before", LinearRamp(-3, 1, 100, 0, 10, 10), 1},
        {"ramp, after", LinearRamp(20, 0, 100, 7, 10, 10), 7},
        {"ramp, empty first segment", LinearRamp(0, 0, 100, 0, 0, 10), 100},
        {"ramp4, second segment ends at tick 20", LinearRamp4(15, 0, 100, 0, 100, 10, 20, 30), 50},
        {"ramp4, third segment", LinearRamp4(25, 0, 100, 0, 100, 10, 20, 30), 50},
        {"ramp4, first segment", LinearRamp4(5, 0, 100, 0, 100, 10, 20, 30), 50},
        {"ramp4, after", LinearRamp4(30, 0, 100, 0, 9, 10, 20, 30), 9},
        {"ramp4, empty middle segment", LinearRamp4(10, 0, 100, 60, 9, 10, 10, 30), 60},
        // Products past the int range are worked out in 64 bits.
        {"square, large ticks", LinearCombineTSQR(5000, 0, 10000, 10000), 2500},
        {"large ticks", LinearCombine(200000, 0, 30000, 400000), 15000},
        {"ramp, large ticks", LinearRamp(300000, 0, 20000, 0, 200000, 200000), 10000},
        {"ramp4, large ticks", LinearRamp4(250000, 0, 20000, 0, 9, 100000, 400000, 500000), 10000},
    };
    // The row label goes with each failure, so one bad row does not hide the others.
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.what;
}

// These are the float twins of the integer calls. They clamp the same way before the start and
// after the end.
TEST(WidgetHelpersTest, FloatInterpolation)
{
    EXPECT_FLOAT_EQ(LinearCombineF(5, 0.0f, 1.0f, 10), 0.5f);
    EXPECT_FLOAT_EQ(LinearCombineF(-1, 0.25f, 1.0f, 10), 0.25f);
    EXPECT_FLOAT_EQ(LinearCombineF(10, 0.25f, 1.0f, 10), 1.0f);
    // The second segment of a 10 + 10 ramp falls from 1 to 0, and tick 15 lies half way along it.
    EXPECT_FLOAT_EQ(LinearRampF(15, 0.0f, 1.0f, 0.0f, 10, 10), 0.5f);
    EXPECT_FLOAT_EQ(LinearRampF(2, 0.0f, 1.0f, 0.0f, 10, 10), 0.2f);
    // At tick 25 both segments of the 10 + 10 ramp are over, so the last value, 3, comes back
    // unchanged.
    EXPECT_FLOAT_EQ(LinearRampF(25, 0.0f, 1.0f, 3.0f, 10, 10), 3.0f);
}

// The angle is folded into the closed range [−π, π]. The second half checks GetPow2Index, which
// gives k for an exact power 2^k and 0 for anything else.
TEST(WidgetHelpersTest, CanonicalAngleAndPowersOfTwo)
{
    // 7 − 2π is about 0.7168, which is one turn taken off.
    EXPECT_NEAR(GetCanonicalAngle(7.0f), 0.7168145f, 1e-6f);
    // Both ends of the range are kept as they are rather than swapped for each other.
    EXPECT_EQ(GetCanonicalAngle(-3.1415927f), -3.1415927f);
    EXPECT_EQ(GetCanonicalAngle(3.1415927f), 3.1415927f);
    EXPECT_NEAR(GetCanonicalAngle(-7.0f), -0.7168145f, 1e-6f);
    // NaN and infinity come back unchanged, so the fold ends on input that no subtraction of whole
    // turns can bring into range.
    EXPECT_TRUE(std::isnan(GetCanonicalAngle(NAN))) << "returns instead of looping";
    EXPECT_EQ(GetCanonicalAngle(INFINITY), INFINITY);
    // At 1e8 the float spacing is wider than a turn, yet the result still lands inside [−π, π].
    const float huge = GetCanonicalAngle(1e8f);
    EXPECT_GE(huge, -3.1415927f) << "a huge angle comes back in one step";
    EXPECT_LE(huge, 3.1415927f);

    // INT_MIN maps to 31 because its bit pattern has only bit 31 set. Zero, negative numbers and
    // non-powers such as 3 and 1000 all give 0, the same as 1.
    struct Case {
        int n, k;
    } cases[] = {{1024, 10}, {2, 1}, {1, 0}, {0, 0}, {1000, 0}, {-2, 0}, {INT_MIN, 31}, {1 << 30, 30}, {3, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(GetPow2Index(c.n), c.k) << c.n;
}

// The digits '1' to '9' give 1 to 9 and '0' gives 10. The shifted symbols from '!' to ')' give 11
// to 20. A number above max gives 0, so '(' (19) with a max of 18 gives 0. Letters, 0, a code
// above the byte range and −1 also give 0.
TEST(WidgetHelpersTest, DebugKeyNumbers)
{
    struct Case {
        int ch, max, n;
    } cases[] = {{'1', 20, 1},  {'9', 20, 9},  {'0', 20, 10}, {'!', 20, 11},  {'@', 20, 12},
                 {'#', 20, 13}, {'$', 20, 14}, {'%', 20, 15}, {'^', 20, 16},  {'&', 20, 17},
                 {'*', 20, 18}, {'(', 20, 19}, {')', 20, 20}, {'5', 4, 0},    {'(', 18, 0},
                 {'a', 20, 0},  {'A', 20, 0},  {0, 20, 0},    {0x131, 20, 0}, {-1, 20, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(GetDebugKeyNum(c.ch, c.max), c.n) << c.ch << " max " << c.max;
}

// This wraps the array form of HSLShift for a single pixel: one source pixel in, one shifted pixel
// out.
uint32_t Shift(uint32_t p, int h, int s, int l)
{
    uint32_t out = 0;
    HSLShift(&p, &out, 1, h, s, l);
    return out;
}

// With a zero shift, greys and the blue-grey keep their exact value, while pure red and pure blue
// come back one step off, and the table records that exact result. Alpha is never shifted. A
// lightness past ±255 clamps the colour to black or white.
TEST(WidgetHelpersTest, HueSaturationLightnessShift)
{
    struct Case {
        const char* what;
        uint32_t in;
        int h, s, l;
        uint32_t out;
    } cases[] = {
        {"grey unchanged", 0xFF808080u, 0, 0, 0, 0xFF808080u},
        {"blue-grey unchanged", 0xFF336699u, 0, 0, 0, 0xFF336699u},
        {"red loses a level", 0xFFFF0000u, 0, 0, 0, 0xFFFE0000u},
        {"blue", 0xFF0000FFu, 0, 0, 0, 0xFF0002FEu},
        {"greyed red keeps one unit of saturation", 0xFFFF0000u, 0, -255, 50, 0xFFB2B0B0u},
        {"too dark: black, alpha kept", 0x80336699u, 0, 0, -300, 0x80000000u},
        {"too light: white, alpha kept", 0x40336699u, 0, 0, 300, 0x40FFFFFFu},
        {"a hue turn of a third: red to green", 0xFFFF0000u, 85, 0, 0, 0xFF00FE00u},
        {"a negative hue turn wraps", 0xFFFF0000u, -171, 0, 0, 0xFF00FE00u},
    };
    // On failure the message also prints the actual pixel in hex.
    for (const Case& c : cases)
        EXPECT_EQ(Shift(c.in, c.h, c.s, c.l), c.out) << c.what << std::hex << " got " << Shift(c.in, c.h, c.s, c.l);

    // In place: source and destination may be one array.
    uint32_t pixels[2] = {0xFFFF0000u, 0xFF808080u};
    // Greying by −255 with a lightness of +50 turns red into 0xFFB2B0B0 and grey into 0xFFB2B2B2.
    // The writes go straight back into the array being read.
    HSLShift(pixels, pixels, 2, 0, -255, 50);
    EXPECT_EQ(pixels[0], 0xFFB2B0B0u);
    EXPECT_EQ(pixels[1], 0xFFB2B2B2u);
}

// The shift makes a new image of the same size and kind and leaves the source's pixels as they
// were.
TEST(WidgetHelpersTest, ShiftingAnImageKeepsItsFormAndLeavesTheSourceAlone)
{
    MemoryImage plain;
    plain.Create(3, 2);
    uint32_t* bits = plain.GetBits();
    // Odd indices are opaque red and even ones are half-alpha grey, so (1,0) is index 1 and (2,1)
    // is index 5, both red.
    for (int i = 0; i < 6; ++i)
        bits[i] = i % 2 ? 0xFFFF0000u : 0x7F808080u;
    plain.BitsChanged();
    std::unique_ptr<MemoryImage> greyed(HSLShiftImage(&plain, 0, -255, 50));
    ASSERT_EQ(greyed->mWidth, 3);
    ASSERT_EQ(greyed->mHeight, 2);
    EXPECT_EQ(greyed->mColorIndices, nullptr);
    EXPECT_EQ(GetPixelFromImage(greyed.get(), 1, 0), 0xFFB2B0B0u);
    EXPECT_EQ(GetPixelFromImage(greyed.get(), 2, 1), 0xFFB2B0B0u);
    // Index 0 is the 0x7F grey, whose alpha survives the shift.
    EXPECT_EQ(GetPixelFromImage(greyed.get(), 0, 0), 0x7FB2B2B2u);
    EXPECT_EQ(GetPixelFromImage(&plain, 1, 0), 0xFFFF0000u) << "the source is not changed";

    MemoryImage pal;
    pal.Create(2, 2);
    // The palettised image points at a 256-entry colour table. The index bytes pick entries 0 and
    // 1.
    pal.mColorTable = new uint32_t[256]();
    pal.mColorIndices = new unsigned char[5]{0, 1, 1, 0, 0};
    pal.mColorTable[0] = 0xFF0000FFu;
    pal.mColorTable[1] = 0xFFFF0000u;
    // For a palettised source the colour table is what gets shifted. The index bytes are copied
    // into a fresh array, shown by the pointer test and the matching values below.
    std::unique_ptr<MemoryImage> shifted(HSLShiftImage(&pal, 0, -255, 50));
    ASSERT_NE(shifted->mColorIndices, nullptr) << "a palettised image stays palettised";
    ASSERT_NE(shifted->mColorIndices, pal.mColorIndices) << "with its own copy";
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(shifted->mColorIndices[i], pal.mColorIndices[i]);
    EXPECT_EQ(shifted->mColorTable[1], 0xFFB2B0B0u);
    // GetPixelFromImage goes through the palette, so index 1 reads back as the shifted table
    // entry.
    EXPECT_EQ(GetPixelFromImage(shifted.get(), 1, 0), 0xFFB2B0B0u);
    EXPECT_EQ(GetPixelFromImage(&pal, 1, 0), 0xFFFF0000u);
}

// Reads are bounds-checked on both sides. An x equal to the width, a y equal to the height, any
// negative coordinate and a null image all give 0.
TEST(WidgetHelpersTest, PixelReadsAnswerZeroOutsideTheImage)
{
    MemoryImage image;
    image.Create(4, 3);
    // Pixel (3,2) of a 4-wide image sits at offset 2·4 + 3 = 11. Every other pixel of the new
    // image reads 0.
    image.GetBits()[2 * 4 + 3] = 0x12345678u;
    image.BitsChanged();
    struct Case {
        int x, y;
        uint32_t p;
    } cases[] = {{3, 2, 0x12345678u}, {0, 0, 0u}, {4, 2, 0u}, {3, 3, 0u}, {-1, 0, 0u}, {0, -1, 0u}};
    for (const Case& c : cases)
        EXPECT_EQ(GetPixelFromImage(&image, c.x, c.y), c.p) << c.x << "," << c.y;
    EXPECT_EQ(GetPixelFromImage(nullptr, 0, 0), 0u);
}

// Both drawing helpers draw with colours of their own and then put the context's colour back as it
// was.
TEST(WidgetHelpersTest, ShadowedTextAndOutlinedRectangles)
{
    PlixTest::BoxFont font;
    MemoryImage image;
    image.Create(40, 30);
    Graphics g(&image);
    g.SetFont(&font);
    g.SetColor(Color(255, 255, 255));
    // The shadow is the string drawn in the given colour, offset 2 right and 3 down, with the text
    // then drawn over it in the current colour.
    DrawStringWithShadow(&g, "a", 5, 15, 0x0000FF, 2, 3); // alpha byte 0: opaque
    uint32_t* px = image.GetBits();
    EXPECT_EQ(px[17 * 40 + 11] & 0xFFFFFFu, 0x0000FFu) << "shadow below right";
    EXPECT_EQ(px[10 * 40 + 5] & 0xFFFFFFu, 0xFFFFFFu) << "text over it";
    EXPECT_EQ(g.GetColor(), Color(255, 255, 255));

    g.SetColor(Color(0, 255, 0));
    // The fill uses the current green. The red outline is traced at the rectangle's edges, from
    // (20,20) to (30,25).
    FillRectWithOutline(&g, 20, 20, 10, 5, 0xFFFF0000);
    EXPECT_EQ(px[22 * 40 + 25] & 0xFFFFFFu, 0x00FF00u);
    EXPECT_EQ(px[20 * 40 + 20] & 0xFFFFFFu, 0xFF0000u);
    EXPECT_EQ(px[25 * 40 + 30] & 0xFFFFFFu, 0xFF0000u) << "the outline covers x + width and y + height";
    EXPECT_EQ(g.GetColor(), Color(0, 255, 0));
}

// The first call builds the font. Each later call hands back the same pointer, which is kept in
// gUvoLibUtilFont.
TEST(WidgetHelpersTest, TheUtilityFontIsKeptInItsGlobal)
{
    // The platform's system font makes the image font (none on this platform).
    ImageFont* font = UvoLibGetUtilFont();
    EXPECT_EQ(UvoLibGetUtilFont(), font);
    EXPECT_EQ(gUvoLibUtilFont, font);
}

} // namespace
