// Stretched, fractional, rotated, matrix and triangle blits of the
// display-format image: the 16.16 nearest-sample stretch, the bilinear
// rotation's footprint and values, agreement with the software image where
// both draw the same thing, and the hand-over to the 3D interface.
#include <cmath>

#include <SDL.h>

#include <gtest/gtest.h>

#include "support/NativeDisplayTestSupport.h"
#include "framework/foundation/Matrix.h"
#include "framework/graphics/NativeImage.h"
#include "framework/graphics/SDLImage.h"

using namespace Plix;
using namespace PlixTest;

namespace {

// Fixture for the display-format transform blits, adding a software reference drawer.
class NativeTransformTest : public DisplayFixture {
protected:
    // The native 8-bit-per-channel value of an opaque pixel on a 32-bit RGB display.
    static uint32_t Opaque888(uint32_t p) { return p | 0xFF000000; }

    // The pixels of a software image of the given pixels after fn draws into it.
    template <class Fn>
    std::vector<uint32_t> SoftwareResult(int width, int height, const std::vector<uint32_t>& pixels, Fn fn)
    {
        // A plain MemoryImage, with no display or surface, gives the reference result.
        MemoryImage image;
        image.SetBits(pixels.data(), width, height, true);
        fn(&image);
        // Copies exactly width x height pixels and nothing past the end.
        return std::vector<uint32_t>(image.GetBits(), image.GetBits() + width * height);
    }
};

// Red, green, blue and white, all opaque, so each source column is easy to tell apart.
const std::vector<uint32_t> kFour = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};

} // namespace

TEST_F(NativeTransformTest, FastStretchSamplesEachColumnByFixedPointSteps)
{
    UseDisplay(Format::RGB888);
    // A 4 x 1 source is stretched into the first destWidth pixels of an 8-wide destination.
    SDLImage* src = MakeImage(4, 1, kFour);
    struct Case {
        bool mirror;
        int destWidth;
        int expectedColumns[8];
    } cases[] = {
        {false, 8, {0, 0, 1, 1, 2, 2, 3, 3}},
        {true, 8, {3, 3, 2, 2, 1, 1, 0, 0}},
        {false, 4, {0, 1, 2, 3}},
        {false, 2, {0, 2}},
    };
    // Each expected column is floor(x × 4 / destWidth). With width 8 the 16.16 step is 0x8000, so
    // x = 3 gives 0x18000 >> 16 = 1; with width 2 the step is 0x20000, so x = 1 gives column 2.
    // Mirroring reverses the order.
    for (const Case& c : cases) {
        // A fresh black destination per case, so earlier draws cannot show.
        SDLImage* dest = MakeImage(8, 1, std::vector<uint32_t>(8, 0xFF000000));
        TRect<int> destRect(0, 0, c.destWidth, 1);
        if (c.mirror)
            dest->StretchBltMirror(src, destRect, TRect<int>(0, 0, 4, 1), TRect<int>(0, 0, 8, 1), Color::White, 0,
                                   true);
        else
            dest->StretchBlt(src, destRect, TRect<int>(0, 0, 4, 1), TRect<int>(0, 0, 8, 1), Color::White, 0, true);
        EXPECT_TRUE(src->mDrawn);
        // The fast stretch works on the destination's surface and frees its software pixels.
        EXPECT_EQ(dest->mBits, nullptr);
        for (int x = 0; x < 8; ++x) {
            // An opaque sample: out = n, whose alpha byte lands in the surface's top byte.
            uint32_t expected = x < c.destWidth ? Opaque888(kFour[c.expectedColumns[x]]) : 0u;
            EXPECT_EQ(SurfacePixel(dest, x, 0), expected)
                << "mirror " << c.mirror << " width " << c.destWidth << " x " << x;
        }
    }
}

TEST_F(NativeTransformTest, FastStretchClippedToTheRightHalfSamplesTheSourcesRightHalf)
{
    UseDisplay(Format::RGB888);
    // Ten opaque pixels with blue i × 20, running from 0 to 180.
    std::vector<uint32_t> ten;
    for (int i = 0; i < 10; ++i)
        ten.push_back(0xFF000000 | (i * 20));
    SDLImage* src = MakeImage(10, 1, ten);
    SDLImage* dest = MakeImage(20, 1, std::vector<uint32_t>(20, 0xFF000000));
    // A destination 20 wide is drawn from 10 source pixels and clipped to x 10..19. Each drawn x
    // samples source x / 2, so x = 10 shows source pixel 5 and the left half stays 0.
    dest->StretchBlt(src, TRect<int>(0, 0, 20, 1), TRect<int>(0, 0, 10, 1), TRect<int>(10, 0, 10, 1), Color::White, 0,
                     true);
    for (int x = 0; x < 10; ++x)
        EXPECT_EQ(SurfacePixel(dest, x, 0), 0u);
    for (int x = 10; x < 20; ++x)
        EXPECT_EQ(SurfacePixel(dest, x, 0), Opaque888(ten[x / 2])) << x;
    // A destination wholly outside the clip draws nothing.
    SDLImage* other = MakeImage(4, 1, std::vector<uint32_t>(4, 0xFF000000));
    // The destination rect covers x 0..1 and the clip covers x 2..3, so they do not overlap.
    other->StretchBlt(src, TRect<int>(0, 0, 2, 1), TRect<int>(0, 0, 10, 1), TRect<int>(2, 0, 2, 1), Color::White, 0,
                      true);
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(other->GetBits()[x], 0xFF000000u);
}

TEST_F(NativeTransformTest, FastStretchBlendsTintsAndAddsWithTheDisplayMasks)
{
    UseDisplay(Format::RGB565);
    // One translucent source pixel (alpha 128) stretched over 2 pixels of a grey destination.
    SDLImage* src = MakeImage(1, 1, {0x80F0A050});
    // The source is premultiplied by (alpha + 1) / 256 = 129/256 and packed as 565 with alpha on
    // top. Red 0xF0 gives 120 >> 3 = 15, green 0xA0 gives 80 >> 2 = 20 and blue 0x50 gives 40 >> 3
    // = 5, so n = 0x80007A85.
    const uint32_t n = (0x80u << 24) | ((((0xF0u * 129) >> 8) >> 3) << 11) | ((((0xA0u * 129) >> 8) >> 2) << 5) |
                       (((0x50u * 129) >> 8) >> 3);
    const uint32_t d = (16u << 11) | (32u << 5) | 16u; // 0xFF808080 in 565
    // The field masks of the 565 layout.
    const uint32_t masks[3] = {0xF800, 0x7E0, 0x1F};

    // Plain blend: each destination field is scaled by (256 - 128) / 256, then the premultiplied
    // source is added. For red this gives 16 / 2 + 15 = 23.
    uint32_t plain = n;
    for (uint32_t m : masks)
        plain += (((d & m) * (256 - 128)) >> 8) & m;
    // Tinted blend: the tint's alpha 200 makes the effective alpha p = 128 × 200 / 255 = 100. Each
    // source field is scaled by its tint channel times 200 / 255, giving factors 200, 78 and 0.
    uint32_t tinted = 0;
    const uint32_t ca = 200, t[3] = {200 * 255 / 255, 200 * 100 / 255, 200 * 0 / 255};
    const uint32_t p = 128 * ca / 255;
    for (int i = 0; i < 3; ++i)
        tinted += ((((d & masks[i]) * (256 - p)) + (n & masks[i]) * t[i]) >> 8) & masks[i];
    // Additive: each field is unpacked, summed and clamped to its width. Red 16 + 15 = 31 just
    // reaches the cap, green is 32 + 20 = 52 and blue is 16 + 5 = 21, giving 0xFE95.
    uint32_t added = 0;
    const int shifts[3] = {11, 5, 0};
    const uint32_t maxes[3] = {31, 63, 31};
    for (int i = 0; i < 3; ++i) {
        uint32_t sum = ((d & masks[i]) >> shifts[i]) + ((n & masks[i]) >> shifts[i]);
        added |= (sum > maxes[i] ? maxes[i] : sum) << shifts[i];
    }
    struct Case {
        Color color;
        int mode;
        uint32_t expected;
    } cases[] = {
        {Color::White, 0, plain & 0xFFFF},
        {Color(255, 100, 0, 200), 0, tinted & 0xFFFF},
        {Color::White, 1, added},
        {Color::White, 2, d},
    };
    // The surface is 16-bit, so plain, whose sum includes n's alpha byte, is compared through &
    // 0xFFFF; mode 2 leaves the destination at d.
    for (const Case& c : cases) {
        SDLImage* dest = MakeImage(2, 1, {0xFF808080, 0xFF808080});
        dest->StretchBlt(src, TRect<int>(0, 0, 2, 1), TRect<int>(0, 0, 1, 1), TRect<int>(0, 0, 2, 1), c.color, c.mode,
                         true);
        // Both destination pixels sample the single source pixel, so they must agree.
        EXPECT_EQ(SurfacePixel(dest, 0, 0), c.expected) << "mode " << c.mode;
        EXPECT_EQ(SurfacePixel(dest, 1, 0), c.expected) << "mode " << c.mode;
    }
}

TEST_F(NativeTransformTest, FastStretchOfASurfaceCoversTheWholeDestination)
{
    UseDisplay(Format::RGB888);
    SDLImage* src = MakeImage(2, 1, {0xFF112233, 0xFF445566});
    // Giving the source a surface routes the unscaled case through a surface copy.
    ASSERT_TRUE(src->GenerateDDSurface());
    // Unscaled: the surface copy.
    SDLImage* same = MakeImage(2, 1, {0xFF000000, 0xFF000000});
    same->StretchBlt(src, TRect<int>(0, 0, 2, 1), TRect<int>(0, 0, 2, 1), TRect<int>(0, 0, 2, 1), Color::White, 0,
                     true);
    // The copy writes the native 0x112233 without an alpha byte.
    EXPECT_EQ(SurfacePixel(same, 0, 0), 0x112233u);
    EXPECT_EQ(SurfacePixel(same, 1, 0), 0x445566u);
    // Scaled: every destination pixel is sampled, not only the source's size.
    SDLImage* wide = MakeImage(4, 1, std::vector<uint32_t>(4, 0xFF000000));
    wide->StretchBlt(src, TRect<int>(0, 0, 4, 1), TRect<int>(0, 0, 2, 1), TRect<int>(0, 0, 4, 1), Color::White, 0,
                     true);
    // Only the low 24 bits are compared in the scaled case.
    EXPECT_EQ(SurfacePixel(wide, 0, 0) & 0xFFFFFF, 0x112233u);
    EXPECT_EQ(SurfacePixel(wide, 1, 0) & 0xFFFFFF, 0x112233u);
    EXPECT_EQ(SurfacePixel(wide, 2, 0) & 0xFFFFFF, 0x445566u);
    EXPECT_EQ(SurfacePixel(wide, 3, 0) & 0xFFFFFF, 0x445566u);
}

TEST_F(NativeTransformTest, FilteredStretchAtOneToOneCopiesTheSource)
{
    UseDisplay(Format::RGB565);
    SDLImage* src = MakeImage(4, 1, kFour);
    SDLImage* dest = MakeImage(6, 1, std::vector<uint32_t>(6, 0xFF000000));
    // The final false selects the filtered stretch. A 4-wide source into a 4-wide rect at x = 1 is
    // one to one.
    dest->StretchBlt(src, TRect<int>(1, 0, 4, 1), TRect<int>(0, 0, 4, 1), TRect<int>(0, 0, 6, 1), Color::White, 0,
                     false);
    EXPECT_EQ(dest->mBits, nullptr);
    // 565 red, green, blue and white fill x 1..4; x = 0 and x = 5 lie outside the rect and stay 0.
    const uint32_t expected[6] = {0, 0xF800, 0x07E0, 0x001F, 0xFFFF, 0};
    for (int x = 0; x < 6; ++x)
        EXPECT_EQ(SurfacePixel(dest, x, 0), expected[x]) << x;
    // Mirrored.
    SDLImage* mirrored = MakeImage(4, 1, std::vector<uint32_t>(4, 0xFF000000));
    mirrored->StretchBltMirror(src, TRect<int>(0, 0, 4, 1), TRect<int>(0, 0, 4, 1), TRect<int>(0, 0, 4, 1),
                               Color::White, 0, false);
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(SurfacePixel(mirrored, x, 0), expected[4 - x]) << x;
}

TEST_F(NativeTransformTest, StretchIntoAnImageWithAlphaUsesTheSoftwareStretch)
{
    UseDisplay(Format::RGB888);
    SDLImage* src = MakeImage(4, 1, kFour);
    // Alpha 0x80 in the destination keeps it off a surface.
    const std::vector<uint32_t> destPixels(8, 0x80000000);
    SDLImage* dest = MakeImage(8, 1, destPixels);
    dest->StretchBlt(src, TRect<int>(0, 0, 8, 1), TRect<int>(0, 0, 4, 1), TRect<int>(0, 0, 8, 1), Color::White, 0,
                     true);
    EXPECT_FALSE(dest->HasSurface());
    // The native image's pixels must exactly match MemoryImage's stretch of the same pixels.
    std::vector<uint32_t> software = SoftwareResult(8, 1, destPixels, [&](MemoryImage* image) {
        image->StretchBlt(src, TRect<int>(0, 0, 8, 1), TRect<int>(0, 0, 4, 1), TRect<int>(0, 0, 8, 1), Color::White, 0,
                          true);
    });
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(dest->GetBits()[x], software[x]) << x;
}

TEST_F(NativeTransformTest, UnrotatedBltAtAWholePositionDrawsWhereTheNeighbourhoodIsInside)
{
    UseDisplay(Format::RGB888);
    SDLImage* src = MakeImage(4, 4, std::vector<uint32_t>(16, 0xFFFFFFFF));
    SDLImage* dest = MakeImage(8, 8, std::vector<uint32_t>(64, 0xFF000000));
    // A 4 x 4 source is drawn at (2, 2) within an 8 x 8 clip.
    dest->BltF(src, 2.0f, 2.0f, TRect<int>(0, 0, 4, 4), TRect<int>(0, 0, 8, 8), Color::White, 0);
    EXPECT_TRUE(src->mDrawn);
    // Weights with fx = fy = 1: 65534 on the sample itself; alpha (65534 x 255) >> 16 = 254;
    // colour (254 x 255) >> 8 = 253 per channel; the alpha lands in the top byte.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // Only source samples 0..2 keep their right and lower neighbours inside the 4-wide
            // source. So destination 2..4 is drawn, while column and row 5, which would use sample
            // 3, stay black.
            bool inside = x >= 2 && x <= 4 && y >= 2 && y <= 4;
            EXPECT_EQ(SurfacePixel(dest, x, y), inside ? 0xFEFDFDFDu : 0u) << x << "," << y;
        }
}

TEST_F(NativeTransformTest, FractionalBltDrawsOnlyWhereAllFourSamplesAreInside)
{
    UseDisplay(Format::RGB565);
    SDLImage* src = MakeImage(4, 3, std::vector<uint32_t>(12, 0xFFFFFFFF));
    SDLImage* dest = MakeImage(10, 8, std::vector<uint32_t>(80, 0xFF000000));
    // A 4 x 3 white source is drawn at a fractional position in a 565 destination.
    dest->BltF(src, 2.5f, 1.25f, TRect<int>(0, 0, 4, 3), TRect<int>(0, 0, 10, 8), Color::White, 0);
    // Columns: the sample x = px - 2.5 must lie in [0, 2]: px 3..5. Rows: py - 1.25 in [0, 1]: py 2..3.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x) {
            bool inside = x >= 3 && x <= 5 && y >= 2 && y <= 3;
            // 0xF79E is 565 red 30, green 60, blue 30.
            uint32_t v = SurfacePixel(dest, x, y);
            if (inside)
                EXPECT_GE(v, 0xF79Eu) << x << "," << y; // nearly white in every channel
            else
                EXPECT_EQ(v, 0u) << x << "," << y;
        }
}

TEST_F(NativeTransformTest, RotationTurnsTheSameWayAsTheSoftwareImage)
{
    UseDisplay(Format::RGB888);
    // Left half red, right half blue.
    std::vector<uint32_t> halves;
    // A 6 x 6 source split into red and blue halves, so a turn shows up as a change in which side
    // is red.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            halves.push_back(x < 3 ? 0xFFFF0000 : 0xFF0000FF);
    SDLImage* src = MakeImage(6, 6, halves);
    const std::vector<uint32_t> black(144, 0xFF000000);
    SDLImage* dest = MakeImage(12, 12, black);
    const double quarter = 3.14159265358979 / 2;
    // A quarter turn about (3, 3) of the source, drawn at (3, 3) in a 12 x 12 black destination;
    // the software image draws the same thing.
    dest->BltRotated(src, 3.0f, 3.0f, TRect<int>(0, 0, 6, 6), TRect<int>(0, 0, 12, 12), Color::White, 0, quarter, 3.0f,
                     3.0f);
    std::vector<uint32_t> software = SoftwareResult(12, 12, black, [&](MemoryImage* image) {
        image->BltRotated(src, 3.0f, 3.0f, TRect<int>(0, 0, 6, 6), TRect<int>(0, 0, 12, 12), Color::White, 0, quarter,
                          3.0f, 3.0f);
    });
    int compared = 0;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            // Surface value 0 is an undrawn black pixel and is skipped.
            uint32_t v = SurfacePixel(dest, x, y) & 0xFFFFFF;
            if (v == 0)
                continue;
            uint32_t s = software[y * 12 + x];
            // A pixel counts as red when its red channel exceeds its blue channel.
            bool nativeRed = ((v >> 16) & 255) > (v & 255);
            bool softwareRed = ((s >> 16) & 255) > (s & 255);
            if (((v >> 16) & 255) == (v & 255))
                continue; // on the seam
            EXPECT_EQ(nativeRed, softwareRed) << x << "," << y;
            ++compared;
        }
    // At least 12 clearly coloured pixels must be compared, so an empty draw cannot pass.
    EXPECT_GE(compared, 12);
}

TEST_F(NativeTransformTest, RotatedAdditiveWhiteOntoWhiteStaysWhite)
{
    UseDisplay(Format::RGB565);
    SDLImage* src = MakeImage(4, 4, std::vector<uint32_t>(16, 0xFFFFFFFF));
    SDLImage* dest = MakeImage(6, 6, std::vector<uint32_t>(36, 0xFFFFFFFF));
    // Additive white over white saturates each 565 field at its maximum, so every pixel stays
    // 0xFFFF, inside the rotated footprint or not.
    dest->BltRotated(src, 1.0f, 1.0f, TRect<int>(0, 0, 4, 4), TRect<int>(0, 0, 6, 6), Color::White, 1, 0.3, 2.0f, 2.0f);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(SurfacePixel(dest, x, y), 0xFFFFu);
}

TEST_F(NativeTransformTest, RotationIntoAnImageWithAlphaUsesTheSoftwareRotation)
{
    UseDisplay(Format::RGB888);
    SDLImage* src = MakeImage(4, 4, std::vector<uint32_t>(16, 0xFF00FF00));
    const std::vector<uint32_t> clear(36, 0x00000000);
    SDLImage* dest = MakeImage(6, 6, clear);
    // The destination is fully transparent, so the rotation takes the software path and must equal
    // MemoryImage's result pixel for pixel.
    dest->BltRotated(src, 1.0f, 1.0f, TRect<int>(0, 0, 4, 4), TRect<int>(0, 0, 6, 6), Color::White, 0, 0.5, 2.0f, 2.0f);
    EXPECT_FALSE(dest->HasSurface());
    std::vector<uint32_t> software = SoftwareResult(6, 6, clear, [&](MemoryImage* image) {
        image->BltRotated(src, 1.0f, 1.0f, TRect<int>(0, 0, 4, 4), TRect<int>(0, 0, 6, 6), Color::White, 0, 0.5, 2.0f,
                          2.0f);
    });
    for (int i = 0; i < 36; ++i)
        EXPECT_EQ(dest->GetBits()[i], software[i]) << i;
}

TEST_F(NativeTransformTest, MatrixAndTriangleBlitsMatchTheSoftwareImageInEachFormat)
{
    // Destination pixels whose channels keep only the bits a 565 surface has,
    // so that the software result converts to the surface exactly.
    std::vector<uint32_t> destPixels;
    for (int i = 0; i < 100; ++i)
        destPixels.push_back(0xFF000000 | (((i * 37) & 0xF8) << 16) | (((i * 91) & 0xFC) << 8) | ((i * 53) & 0xF8));
    std::vector<uint32_t> srcPixels;
    // Every third source pixel has alpha 0x80 and the rest have 0xFF. The colour i × 0x0F0D0B
    // stays below 0x1000000 for i up to 15, so it never reaches the alpha byte.
    for (int i = 0; i < 16; ++i)
        srcPixels.push_back(((i % 3 == 0 ? 0x80u : 0xFFu) << 24) | (i * 0x0F0D0B));

    // A rotation of 0.4 radians combined with a 1.5 x 1.2 scale.
    PlixTransform2D matrix;
    matrix.RotateRad(0.4f);
    matrix.Scale(1.5f, 1.2f);
    // Two triangles that share two vertex entries, so together they cover a quadrilateral.
    TriVertex triangles[2][3] = {
        {TriVertex(1, 1, 0, 0), TriVertex(9, 2, 1, 0), TriVertex(2, 8, 0, 1)},
        {TriVertex(9, 2, 1, 0), TriVertex(8, 9, 1, 1), TriVertex(2, 8, 0, 1)},
    };
    // One lambda draws into either image kind, so the native and software images receive identical
    // calls.
    auto draw = [&](Image* dest, Image* src, bool triangle) {
        if (triangle)
            dest->BltTrianglesTex(src, triangles, 2, TRect<int>(0, 0, 10, 10), Color(255, 200, 100, 220), 0, 0.5f,
                                  0.25f, true);
        else
            dest->BltMatrix(src, 5.0f, 5.0f, matrix, TRect<int>(1, 0, 8, 10), Color::White, 0, TRect<int>(0, 0, 4, 4),
                            true);
    };
    for (Format format : {Format::RGB888, Format::RGB565}) {
        for (bool triangle : {false, true}) {
            SCOPED_TRACE(testing::Message() << FormatName(format) << " triangle " << triangle);
            UseDisplay(format);
            SDLImage* src = MakeImage(4, 4, srcPixels);
            SDLImage* dest = MakeImage(10, 10, destPixels);
            draw(dest, src, triangle);
            // Both blits move the destination onto its surface and free mBits.
            ASSERT_TRUE(dest->HasSurface());
            EXPECT_EQ(dest->mBits, nullptr);
            std::vector<uint32_t> software =
                SoftwareResult(10, 10, destPixels, [&](MemoryImage* image) { draw(image, src, triangle); });
            int changed = 0;
            for (int i = 0; i < 100; ++i) {
                uint32_t s = software[i];
                // The software result converted to the surface: the low 24 bits for RGB888, or the
                // top 5, 6 and 5 bits of each channel packed together for RGB565.
                uint32_t expected = format == Format::RGB888
                                        ? (s & 0xFFFFFF)
                                        : ((((s >> 19) & 31) << 11) | (((s >> 10) & 63) << 5) | ((s >> 3) & 31));
                // The native alpha byte is masked off.
                uint32_t actual = SurfacePixel(dest, i % 10, i / 10) & 0xFFFFFF;
                EXPECT_EQ(actual, expected) << i;
                // Counts the pixels the software draw changed; more than 10 shows that the blit
                // covered a real area.
                changed += s != destPixels[i];
            }
            EXPECT_GT(changed, 10);
        }
    }
}

TEST_F(NativeTransformTest, A3DScreenHandsEveryResamplingBlitToThe3DInterface)
{
    UseDisplay(Format::RGB888);
    Spy3DInterface* gl = new Spy3DInterface(mDisplay.get());
    mDisplay->m3DInterface = gl;
    SDLImage* screen = MakeImage(8, 8, std::vector<uint32_t>(64, 0xFF000000));
    mDisplay->mScreen = screen;
    mDisplay->mIs3D = true;
    SDLImage* src = MakeImage(4, 4, std::vector<uint32_t>(16, 0xFFFFFFFF));
    // whole is the 4 x 4 source and clip is the 8 x 8 screen.
    TRect<int> whole(0, 0, 4, 4), clip(0, 0, 8, 8);

    // Each resampling call on the 3D screen raises one spy counter, and the stretch counter also
    // records whether the last stretch was mirrored.
    screen->StretchBlt(src, TRect<int>(0, 0, 8, 8), whole, clip, Color::White, 0, true);
    EXPECT_EQ(gl->mStretchBlts, 1);
    EXPECT_FALSE(gl->mLastStretchMirror);
    screen->StretchBltMirror(src, TRect<int>(0, 0, 8, 8), whole, clip, Color::White, 0, false);
    EXPECT_EQ(gl->mStretchBlts, 2);
    EXPECT_TRUE(gl->mLastStretchMirror);
    screen->BltRotated(src, 1, 1, whole, clip, Color::White, 0, 1.0, 2, 2);
    EXPECT_EQ(gl->mRotated, 1);
    PlixTransform2D identity;
    screen->BltMatrix(src, 1, 1, identity, clip, Color::White, 0, whole, false);
    EXPECT_EQ(gl->mTransformed, 1);
    TriVertex tri[1][3] = {{TriVertex(0, 0, 0, 0), TriVertex(4, 0, 1, 0), TriVertex(0, 4, 0, 1)}};
    screen->BltTrianglesTex(src, tri, 1, clip, Color::White, 0, 0, 0, false);
    EXPECT_EQ(gl->mTriangles, 1);
    screen->BltMirror(src, 0, 0, whole, Color::White, 0);
    EXPECT_EQ(gl->mBltMirrors, 1);

    // BltF: inside the clip a plain blit, partly outside a clipped one, wholly outside nothing.
    screen->BltF(src, 1.5f, 1.5f, whole, clip, Color::White, 0);
    EXPECT_EQ(gl->mBlts, 1);
    // At x = 6.5 it spans to 10.5, past the clip's edge at 8, so it is a clipped blit.
    screen->BltF(src, 6.5f, 1.5f, whole, clip, Color::White, 0);
    EXPECT_EQ(gl->mClipF, 1);
    // At x = 20 it lies wholly outside the clip, and neither counter changes.
    screen->BltF(src, 20.0f, 1.5f, whole, clip, Color::White, 0);
    EXPECT_EQ(gl->mBlts, 1);
    EXPECT_EQ(gl->mClipF, 1);
    // Nothing went into the screen's software forms or surface.
    EXPECT_FALSE(screen->HasSurface());
    // The screen gained no surface, and its first pixel is still black.
    EXPECT_EQ(screen->GetBits()[0], 0xFF000000u);
}
