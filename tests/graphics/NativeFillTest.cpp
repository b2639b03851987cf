// Rectangle, coverage and line drawing of the display-format image: the
// surface fill formulas per format (computed here from the rules), additive
// saturation, the routing to the software pixels or the 3D interface, and
// lines that visit exactly the software image's pixels.
#include <gtest/gtest.h>

#include "support/NativeDisplayTestSupport.h"
#include "framework/graphics/NativeImage.h"
#include "framework/graphics/SDLImage.h"

using namespace Plix;
using namespace PlixTest;

namespace {

// Per-channel layout of one display format, with each array indexed red, green, blue, as the
// display derives it from its masks and shifts.
struct Masks {
    int depth;
    uint32_t m[3];
    int shift[3];
    int bits[3];
};

// Gives the masks, shifts and widths for the four formats the fill tests use; a format not listed
// gets an all-zero layout.
Masks MasksOf(Format format)
{
    switch (format) {
    case Format::RGB565: return {16, {0xF800, 0x7E0, 0x1F}, {11, 5, 0}, {5, 6, 5}};
    case Format::RGB555: return {16, {0x7C00, 0x3E0, 0x1F}, {10, 5, 0}, {5, 5, 5}};
    case Format::RGB888: return {32, {0xFF0000, 0xFF00, 0xFF}, {16, 8, 0}, {8, 8, 8}};
    case Format::BGR888: return {32, {0xFF, 0xFF00, 0xFF0000}, {0, 8, 16}, {8, 8, 8}};
    }
    return {};
}

// Converts an image pixel to what the surface holds: each 8-bit channel is cut to its top bits and
// moved to its shift, and the alpha byte is dropped. For RGB565, 0xFFFF8040 gives red 255 >> 3 =
// 31, green 128 >> 2 = 32 and blue 64 >> 3 = 8, which is 0xF800 | 0x400 | 0x8 = 0xFC08.
uint32_t SurfaceOf(const Masks& f, uint32_t p)
{
    uint32_t out = 0;
    for (int i = 0; i < 3; ++i)
        out |= ((((p >> (16 - 8 * i)) & 255) >> (8 - f.bits[i])) << f.shift[i]) & f.m[i];
    return out;
}

// The normal fill rule of a display surface.
uint32_t FillRule(const Masks& f, uint32_t d, const Color& c)
{
    // Works on each masked field in place rather than on shifted values, so the same formula fits
    // every layout.
    const uint32_t k[3] = {uint32_t(c.mRed), uint32_t(c.mGreen), uint32_t(c.mBlue)};
    const uint32_t a = c.mAlpha;
    uint32_t out = 0;
    for (int i = 0; i < 3; ++i) {
        uint32_t m = f.m[i];
        // Opaque colours replace the field. On 16 bits white fills the whole mask: red gives
        // 0xF800 * 256 >> 8 = 0xF800. On 32 bits nothing is added, so 0xFF0000 * 255 >> 8 masks to
        // 0xFE0000, which is the 254 the opaque-white test expects.
        if (a == 255) {
            if (f.depth == 16)
                out |= (i == 1 ? (m * k[i] + m) >> 8 : (m * (k[i] + 1)) >> 8) & m;
            else
                out |= ((m * k[i]) >> 8) & m;
        } else {
            // Translucent: the colour is first scaled by alpha, with a rounding term that depends
            // on the depth, and is then spread over the mask like an opaque value.
            uint32_t c1 = (a * k[i] + (f.depth == 16 ? 128 : 127)) >> 8;
            uint32_t term = ((m * (c1 + 1)) >> 8) & m;
            // The destination field keeps (256 - alpha) / 256 of itself. On 16 bits the mask is
            // added before the shift, and this rounding differs from the 32-bit path.
            uint32_t kept = (((d & m) * (256 - a) + (f.depth == 16 ? m : 0)) >> 8) & m;
            // Each piece is already masked to its own field, so the channels are summed rather
            // than OR-ed.
            out += kept + term;
        }
    }
    return out;
}

uint32_t AddRule(const Masks& f, uint32_t d, const Color& c)
{
    const uint32_t k[3] = {uint32_t(c.mRed), uint32_t(c.mGreen), uint32_t(c.mBlue)};
    uint32_t out = 0;
    for (int i = 0; i < 3; ++i) {
        // Additive mode works on field values, not masks: the channel is shifted down, the
        // alpha-scaled colour cut to the channel width is added, and the sum stops at the field's
        // largest value. For RGB565 red from 0 plus Color(255, 0, 0, 128): 128 * 255 / 255 = 128,
        // and 128 >> 3 = 16.
        uint32_t max = (1u << f.bits[i]) - 1;
        uint32_t sum = ((d & f.m[i]) >> f.shift[i]) + ((c.mAlpha * k[i] / 255) >> (8 - f.bits[i]));
        out |= (sum > max ? max : sum) << f.shift[i];
    }
    return out;
}

class NativeFillTest : public DisplayFixture {
protected:
    // Fills count pixels with an opaque, repeatable pseudo-random colour, so every channel and
    // field boundary gets exercised without fixed data.
    std::vector<uint32_t> Pattern(int count)
    {
        std::vector<uint32_t> pixels;
        uint32_t v = 0x9E3779B9;
        for (int i = 0; i < count; ++i) {
            // A linear congruential step; the top 24 bits of the state become RGB and the alpha
            // byte is forced to 255.
            v = v * 1664525u + 1013904223u;
            pixels.push_back(0xFF000000 | (v >> 8));
        }
        return pixels;
    }
};

// Covers opaque white and black, an opaque mixed colour, half alpha, alpha 1, alpha 254 and alpha
// 0, so both FillRule branches and their rounding edges are reached.
const Color kFillColors[] = {Color(255, 255, 255),    Color(0, 0, 0),          Color(200, 100, 7),
                             Color(200, 100, 7, 128), Color(255, 255, 255, 1), Color(13, 250, 99, 254),
                             Color(60, 60, 60, 0)};

} // namespace

TEST_F(NativeFillTest, FillRectFollowsTheSurfaceRulesInEveryFormat)
{
    for (Format format : {Format::RGB565, Format::RGB555, Format::RGB888, Format::BGR888}) {
        const Masks f = MasksOf(format);
        for (const Color& color : kFillColors) {
            // Mode 0 is the normal fill and mode 1 the additive one. In mode 2 the expectation is
            // that no pixel changes.
            for (int mode : {0, 1, 2}) {
                SCOPED_TRACE(testing::Message() << FormatName(format) << " colour " << color.mRed << "," << color.mGreen
                                                << "," << color.mBlue << "," << color.mAlpha << " mode " << mode);
                UseDisplay(format);
                const std::vector<uint32_t> pixels = Pattern(6 * 4);
                SDLImage* image = MakeImage(6, 4, pixels);
                // Expectations treat the rectangle as x, y, width, height, so x 1..4 and y 1..2
                // are inside and everything else must keep its converted value.
                TRect<int> rect(1, 1, 4, 2);
                image->FillRect(rect, color, mode);
                ASSERT_TRUE(image->HasSurface());
                // The fill is expected to leave the image living on its surface, with no software
                // pixels kept.
                EXPECT_EQ(image->mBits, nullptr);
                for (int y = 0; y < 4; ++y)
                    for (int x = 0; x < 6; ++x) {
                        uint32_t d = SurfaceOf(f, pixels[y * 6 + x]);
                        bool inside = x >= 1 && x < 5 && y >= 1 && y < 3;
                        uint32_t expected =
                            !inside ? d : (mode == 0 ? FillRule(f, d, color) : (mode == 1 ? AddRule(f, d, color) : d));
                        // A 16-bit surface pixel holds only the low 16 bits, so the expected value
                        // is cut to them before comparing.
                        if (f.depth == 16)
                            expected &= 0xFFFF;
                        EXPECT_EQ(SurfacePixel(image, x, y), expected) << x << "," << y;
                    }
            }
        }
    }
}

TEST_F(NativeFillTest, OpaqueWhiteFillsLandAs254On32BitAnd31On16Bit)
{
    UseDisplay(Format::RGB888);
    SDLImage* wide = MakeImage(1, 1, {0xFF000000});
    wide->FillRect(TRect<int>(0, 0, 1, 1), Color(255, 255, 255), 0);
    EXPECT_EQ(SurfacePixel(wide, 0, 0), 0xFEFEFEu);
    UseDisplay(Format::RGB565);
    SDLImage* narrow = MakeImage(1, 1, {0xFF000000});
    narrow->FillRect(TRect<int>(0, 0, 1, 1), Color(255, 255, 255), 0);
    EXPECT_EQ(SurfacePixel(narrow, 0, 0), 0xFFFFu);
}

TEST_F(NativeFillTest, FillRectIntoAnImageWithAlphaUsesTheSoftwarePixels)
{
    UseDisplay(Format::RGB565);
    // The first source pixel has alpha 0, so the image carries alpha. Its fill must then run on
    // the software pixels and match a MemoryImage given the same data and colour.
    SDLImage* image = MakeImage(2, 1, {0x00000000, 0xFF000000});
    image->FillRect(TRect<int>(0, 0, 2, 1), Color(255, 0, 0, 128), 0);
    EXPECT_FALSE(image->HasSurface());
    ASSERT_NE(image->mBits, nullptr);
    MemoryImage software;
    const uint32_t pixels[2] = {0x00000000, 0xFF000000};
    software.SetBits(pixels, 2, 1, true);
    software.FillRect(TRect<int>(0, 0, 2, 1), Color(255, 0, 0, 128), 0);
    EXPECT_EQ(image->mBits[0], software.GetBits()[0]);
    EXPECT_EQ(image->mBits[1], software.GetBits()[1]);
    // The transparent pixel takes on the fill colour's alpha.
    EXPECT_EQ(image->mBits[0] >> 24, 128u);
}

TEST_F(NativeFillTest, A3DScreenHandsFillsAndLinesToThe3DInterface)
{
    UseDisplay(Format::RGB888);
    Spy3DInterface* gl = new Spy3DInterface(mDisplay.get());
    mDisplay->m3DInterface = gl;
    SDLImage* screen = MakeImage(4, 4, std::vector<uint32_t>(16, 0xFF000000));
    // Making the display 3D with this image as its screen sends its drawing to the spy interface
    // instead of the surface.
    mDisplay->mScreen = screen;
    mDisplay->mIs3D = true;
    screen->FillRect(TRect<int>(0, 0, 2, 2), Color::White, 0);
    screen->DrawLine(0, 0, 3, 2, Color::White, 0);
    screen->DrawLineAA(0, 0, 3, 2, Color::White, 0);
    EXPECT_EQ(gl->mFillRects, 1);
    EXPECT_EQ(gl->mLines, 2);
    // Span fields are y, x and width, so this span covers row 0 from x = 1, three pixels wide.
    Span span = {1, 0, 3};
    unsigned char coverage[4] = {255, 255, 255, 255};
    // The coverage grid is 4 by 1 at (0, 1). The fill is expected to build a temporary image and
    // draw it with one Blt.
    screen->FillScanLinesWithCoverage(&span, 1, Color::White, 0, coverage, 0, 1, 4, 1);
    EXPECT_EQ(gl->mBlts, 1); // the temporary coverage image, drawn by Blt
    EXPECT_EQ(span.mX, 0);   // the caller's spans come back unchanged
    EXPECT_EQ(span.mY, 1);
    EXPECT_FALSE(screen->HasSurface());
}

TEST_F(NativeFillTest, CoverageFillsScaleTheColoursAlpha)
{
    UseDisplay(Format::RGB565);
    const Masks f = MasksOf(Format::RGB565);
    const std::vector<uint32_t> pixels = Pattern(8 * 3);
    SDLImage* image = MakeImage(8, 3, pixels);
    // Row 1 from x = 1, six wide, and all of row 2. The last four arguments place a 6 by 2
    // coverage grid at (2, 1).
    Span spans[2] = {{1, 1, 6}, {2, 0, 8}};
    // The coverage grid starts at (2, 1): pixels left of x = 2 are not covered.
    const unsigned char coverage[2 * 6] = {255, 128, 0, 64, 255, 1, 10, 20, 30, 40, 50, 60};
    const Color color(240, 120, 60, 200);
    image->FillScanLinesWithCoverage(spans, 2, color, 0, coverage, 2, 1, 6, 2);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 8; ++x) {
            uint32_t d = SurfaceOf(f, pixels[y * 8 + x]);
            uint32_t expected = d;
            bool onSpan = (y == 1 && x >= 1 && x < 7) || (y == 2);
            if (onSpan && x >= 2) {
                // Coverage scales the colour's alpha: coverage 128 gives 200 * 128 / 255 = 100.
                // Coverage 0 or 1 gives weight 0, which leaves the pixel as it was.
                uint32_t weight = 200u * coverage[(y - 1) * 6 + (x - 2)] / 255;
                if (weight != 0)
                    expected = FillRule(f, d, Color(240, 120, 60, weight)) & 0xFFFF;
            }
            EXPECT_EQ(SurfacePixel(image, x, y), expected) << x << "," << y;
        }
}

TEST_F(NativeFillTest, HorizontalLineIsAFillWithBothEndsIncluded)
{
    UseDisplay(Format::RGB888);
    SDLImage* image = MakeImage(12, 8, std::vector<uint32_t>(96, 0xFF000000));
    // The ends 2.7 and 8.2 land on pixels 2 and 8, both drawn. Opaque blue on RGB888 gives 0xFF *
    // 255 >> 8 = 0xFE.
    image->DrawLine(2.7, 5, 8.2, 5, Color(0, 0, 255), 0);
    for (int x = 0; x < 12; ++x)
        EXPECT_EQ(SurfacePixel(image, x, 5), x >= 2 && x <= 8 ? 0xFEu : 0u) << x;
    EXPECT_EQ(SurfacePixel(image, 5, 4), 0u);
}

TEST_F(NativeFillTest, LinesVisitTheSoftwareImagesPixels)
{
    struct Line {
        double x1, y1, x2, y2;
    } lines[] = {
        {1, 1, 17, 9}, {3.5, 18.2, 15.9, 0.4}, {0, 0, 19, 19}, {10.3, 2.2, 11.7, 17.9}, {18, 3, 2, 6.5},
    };
    for (Format format : {Format::RGB565, Format::RGB888}) {
        for (bool antiAliased : {false, true}) {
            for (const Line& line : lines) {
                SCOPED_TRACE(testing::Message() << FormatName(format) << " aa " << antiAliased << " line " << line.x1
                                                << "," << line.y1 << " " << line.x2 << "," << line.y2);
                UseDisplay(format);
                const std::vector<uint32_t> black(400, 0xFF000000);
                SDLImage* image = MakeImage(20, 20, black);
                MemoryImage software;
                // The same black start, but with alpha kept, gives the reference whose drawn
                // pixels the surface must reproduce exactly.
                software.SetBits(black.data(), 20, 20, true);
                if (antiAliased) {
                    image->DrawLineAA(line.x1, line.y1, line.x2, line.y2, Color::White, 0);
                    software.DrawLineAA(line.x1, line.y1, line.x2, line.y2, Color::White, 0);
                } else {
                    image->DrawLine(line.x1, line.y1, line.x2, line.y2, Color::White, 0);
                    software.DrawLine(line.x1, line.y1, line.x2, line.y2, Color::White, 0);
                }
                ASSERT_TRUE(image->HasSurface());
                int drawn = 0;
                for (int i = 0; i < 400; ++i) {
                    uint32_t s = software.GetBits()[i];
                    bool softwareDrawn = (s & 0xFFFFFF) != 0;
                    bool surfaceDrawn = SurfacePixel(image, i % 20, i / 20) != 0;
                    EXPECT_EQ(surfaceDrawn, softwareDrawn) << "pixel " << i % 20 << "," << i / 20;
                    drawn += surfaceDrawn;
                    // Fully covered pixels of an opaque white line take the opaque fill value.
                    if (!antiAliased && surfaceDrawn) {
                        EXPECT_EQ(SurfacePixel(image, i % 20, i / 20), format == Format::RGB888 ? 0xFEFEFEu : 0xFFFFu);
                    }
                }
                // Guards against both images drawing nothing, which would still satisfy the
                // per-pixel match.
                EXPECT_GE(drawn, 10);
            }
        }
    }
}

TEST_F(NativeFillTest, AdditiveLinesSaturateAndAdditiveAntiAliasedLinesDrawNothing)
{
    UseDisplay(Format::RGB565);
    // Adding white to white saturates every channel, so the whole 16-bit image stays 0xFFFF.
    SDLImage* image = MakeImage(10, 10, std::vector<uint32_t>(100, 0xFFFFFFFF));
    image->DrawLine(0, 0, 9, 6, Color(255, 255, 255), 1);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(SurfacePixel(image, i % 10, i / 10), 0xFFFFu);
    SDLImage* dark = MakeImage(10, 10, std::vector<uint32_t>(100, 0xFF000000));
    // An additive anti-aliased line leaves a black surface untouched.
    dark->DrawLineAA(0, 0, 9, 6, Color(255, 255, 255), 1);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(SurfacePixel(dark, i % 10, i / 10), 0u);
    dark->DrawLine(0, 0, 9, 6, Color(255, 0, 0, 128), 1);
    EXPECT_EQ(SurfacePixel(dark, 0, 0), 16u << 11); // (128 x 255 / 255) >> 3
}
