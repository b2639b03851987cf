// The application's image utilities: tinting, mirroring, flipping, hue
// rotation, HSL conversion, cross-fading, copying and cache building.
#include <gtest/gtest.h>

#include <memory>

#include "framework/graphics/ImageUtil.h"
#include "framework/graphics/MemoryImage.h"
#include "support/FontTestKit.h"

using namespace Plix;
using namespace Plix::FontTestKit;

namespace {

// A software image holding the given pixels row by row.
MemoryImage* MakePixels(int width, int height, const std::vector<uint32_t>& pixels)
{
    // The caller owns the returned image; each test here takes it straight into a std::unique_ptr.
    MemoryImage* image = new MemoryImage();
    image->SetBits(pixels.data(), width, height, true);
    return image;
}

std::vector<uint32_t> Pixels(MemoryImage* image)
{
    // Copies width x height values out of the bit buffer, row by row, so the vector is a snapshot
    // that later changes to the image do not alter.
    uint32_t* bits = image->GetBits();
    return std::vector<uint32_t>(bits, bits + image->mWidth * image->mHeight);
}

} // namespace

TEST(ImageUtilTest, TintMultipliesChannelsOrScalesOverBrightColours)
{
    struct Case {
        Color color;
        uint32_t pixel;
        uint32_t expected;
    };
    // A white tint multiplies each channel by 255 and shifts right by 8, so 255 becomes 254. A red
    // of 510 takes the over-bright path instead: red 128 * 510 / 255 = 256 is held at 255, and
    // green stays 0x40 where the multiply would give 0x3F. The third case multiplies channel by
    // channel: alpha 128 * 128 >> 8 = 64, blue 64 * 255 >> 8 = 63.
    const Case cases[] = {
        {Color(255, 255, 255, 255), 0xFFFFFFFF, 0xFEFEFEFE},
        {Color(510, 255, 255, 255), 0xFF804020, 0xFFFF4020},
        {Color(128, 64, 255, 128), 0x80FF8040, 0x407F203F},
        {Color(0, 0, 0, 0), 0xFFFFFFFF, 0x00000000},
    };
    for (const Case& c : cases) {
        std::unique_ptr<MemoryImage> image(MakePixels(1, 1, {c.pixel}));
        // The counter must rise, so tinting reports its change to the image rather than only
        // rewriting the pixels.
        int changes = image->mBitsChangedCount;
        ColorizeImage(image.get(), c.color);
        EXPECT_EQ(PixelAt(image.get(), 0, 0), c.expected) << std::hex << c.pixel;
        EXPECT_GT(image->mBitsChangedCount, changes);
    }
}

TEST(ImageUtilTest, TintOfAPaletteImageChangesOnlyTheTable)
{
    std::unique_ptr<MemoryImage> image(MakePixels(3, 1, {0xFFFFFFFF, 0xFF804020, 0xFFFFFFFF}));
    // Palletize assigns table entries in first-seen order here: white becomes entry 0 and
    // 0xFF804020 entry 1. The indices are saved so the test can show that tinting leaves them as
    // they were.
    ASSERT_TRUE(image->Palletize());
    std::vector<unsigned char> indices(image->mColorIndices, image->mColorIndices + 3);
    ColorizeImage(image.get(), Color(255, 255, 255, 255));
    ASSERT_NE(image->mColorTable, nullptr);
    EXPECT_EQ(image->mColorTable[0], 0xFEFEFEFEu);
    // Each table channel takes the same multiply as a plain pixel: 0x80, 0x40 and 0x20 become 127,
    // 63 and 31.
    EXPECT_EQ(image->mColorTable[1], 0xFE7F3F1Fu);
    EXPECT_EQ(std::vector<unsigned char>(image->mColorIndices, image->mColorIndices + 3), indices);
}

TEST(ImageUtilTest, ColorizedCopyLeavesTheOriginal)
{
    std::unique_ptr<MemoryImage> image(MakePixels(2, 1, {0xFFFFFFFF, 0x80FF0000}));
    std::unique_ptr<MemoryImage> copy(CreateColorizedImage(image.get(), Color(255, 0, 0, 255)));
    ASSERT_NE(copy, nullptr);
    // Under a red tint, green and blue go to 0, and the half-alpha pixel's alpha becomes 128 * 255
    // >> 8 = 127.
    EXPECT_EQ(Pixels(copy.get()), (std::vector<uint32_t>{0xFEFE0000, 0x7FFE0000}));
    EXPECT_EQ(Pixels(image.get()), (std::vector<uint32_t>{0xFFFFFFFF, 0x80FF0000}));

    // mCalls records what is done to this image. It stays empty, so none of these functions
    // touches an image that is not a software image, and the creating functions return null for
    // it, as they do for null.
    RecordingImage other(2, 2);
    ColorizeImage(&other, Color::White); // not a software image: nothing happens
    MirrorImage(&other);
    FlipImage(&other);
    EXPECT_EQ(CreateColorizedImage(&other, Color::White), nullptr);
    EXPECT_EQ(CreateColorizedImage(nullptr, Color::White), nullptr);
    EXPECT_TRUE(other.mCalls.empty());
}

TEST(ImageUtilTest, MirrorKeepsTheMiddleColumnAndFlipReversesRows)
{
    std::unique_ptr<MemoryImage> image(MakePixels(3, 2, {1, 2, 3, 4, 5, 6}));
    MirrorImage(image.get());
    // With an odd width, mirroring swaps the outer columns and leaves the middle one (2, 5) in
    // place. Flipping a 2 x 3 image swaps the first and last rows.
    EXPECT_EQ(Pixels(image.get()), (std::vector<uint32_t>{3, 2, 1, 6, 5, 4}));
    std::unique_ptr<MemoryImage> tall(MakePixels(2, 3, {1, 2, 3, 4, 5, 6}));
    FlipImage(tall.get());
    EXPECT_EQ(Pixels(tall.get()), (std::vector<uint32_t>{5, 6, 3, 4, 1, 2}));
}

TEST(ImageUtilTest, RGBToHSLFollowsTheIntegerRule)
{
    struct Case {
        int r, g, b;
        uint32_t hsl;
    };
    // Results pack alpha 255 and then lightness, saturation and hue from the high byte down. Red
    // gives lightness (255 + 0) / 2 = 127; green and blue give hues 85 and 170, a third of 256
    // apart. (200, 150, 100) gives lightness (200 + 100) / 2 = 150.
    const Case cases[] = {
        {100, 100, 100, 0xFF640000},                          // grey: hue and saturation 0
        {0, 0, 0, 0xFF000000},       {255, 0, 0, 0xFF7FFF00}, // saturation 256 held at 255, hue 256 wrapped to 0
        {0, 255, 0, 0xFF7FFF55},     {0, 0, 255, 0xFF7FFFAA}, {255, 128, 0, 0xFF7FFF15}, {200, 150, 100, 0xFF967815},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RGBToHSL(c.r, c.g, c.b), c.hsl) << c.r << "," << c.g << "," << c.b;
}

TEST(ImageUtilTest, HSLToRGBFollowsTheIntegerRule)
{
    struct Case {
        int h, s, l;
        uint32_t rgb;
    };
    // (21, 120, 150) is what RGBToHSL gives for (200, 150, 100). Converting it back yields (200,
    // 149, 100), so a round trip can lose one step in a channel. Full saturation at lightness 127
    // peaks at 254, not 255.
    const Case cases[] = {
        {0, 0, 100, 0xFF646464},    {0, 255, 127, 0xFFFE0000},   {85, 255, 127, 0xFF00FE00},
        {21, 120, 150, 0xFFC89564}, {170, 255, 127, 0xFF0003FE}, // sextant 3, t = 252: green 254 - 251
    };
    for (const Case& c : cases)
        EXPECT_EQ(HSLToRGB(c.h, c.s, c.l), c.rgb) << c.h << "," << c.s << "," << c.l;

    const uint32_t hsl[] = {0x80640000, 0x11550000};
    uint32_t rgb[2];
    // The array forms copy each input's alpha byte to the output and convert only the other three
    // bytes: 0x80 and 0x11 survive here, and 0x40 does below.
    HSLToRGB(hsl, rgb, 2);
    EXPECT_EQ(rgb[0], 0x80646464u);
    EXPECT_EQ(rgb[1], 0x11555555u);
    const uint32_t colours[] = {0x40FF0000};
    uint32_t packed[1];
    RGBToHSL(colours, packed, 1);
    EXPECT_EQ(packed[0], 0x407FFF00u);
}

TEST(ImageUtilTest, HueRotationKeepsAlphaAndGreys)
{
    // -171 and 597 differ from 85 by whole turns of 256, so all three must give the same result.
    // Red moved by 85 lands on HSLToRGB(85, 255, 127). The grey has no saturation, so it comes
    // back unchanged with its alpha of 0x80.
    for (int delta : {85, 85 - 256, 85 + 512}) {
        std::unique_ptr<MemoryImage> image(MakePixels(2, 1, {0xFFFF0000, 0x80646464}));
        RotateImageHue(image.get(), delta);
        EXPECT_EQ(Pixels(image.get()), (std::vector<uint32_t>{0xFF00FE00, 0x80646464})) << delta;
    }
    // A null image must be accepted without effect.
    RotateImageHue(nullptr, 3);
}

TEST(ImageUtilTest, CrossfadeMixesTheTwoRectangles)
{
    std::unique_ptr<MemoryImage> a(MakePixels(2, 2, {0xFF000000, 0xFF0000FF, 0xFF00FF00, 0x00000000}));
    std::unique_ptr<MemoryImage> b(MakePixels(3, 2, {1, 0x00FF0000, 0xFFFFFFFF, 2, 3, 4}));
    TRect<int> rectA(0, 0, 2, 1);
    TRect<int> rectB(1, 0, 2, 2);

    // The output takes rectA's size, 2 x 1. rectB only gives the origin in b, (1, 0), from which
    // the same number of pixels is read. A fraction of 0 gives a's pixels and 1 gives b's.
    std::unique_ptr<MemoryImage> none(CreateCrossfadeImage(a.get(), rectA, b.get(), rectB, 0.0));
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->mWidth, 2);
    EXPECT_EQ(none->mHeight, 1);
    EXPECT_EQ(Pixels(none.get()), (std::vector<uint32_t>{0xFF000000, 0xFF0000FF}));

    std::unique_ptr<MemoryImage> all(CreateCrossfadeImage(a.get(), rectA, b.get(), rectB, 1.0));
    EXPECT_EQ(Pixels(all.get()), (std::vector<uint32_t>{0x00FF0000, 0xFFFFFFFF}));

    std::unique_ptr<MemoryImage> half(CreateCrossfadeImage(a.get(), rectA, b.get(), rectB, 0.5));
    // All four channels, alpha included, are mixed separately and rounded down. Black opaque
    // against transparent red gives alpha (255 + 0) / 2 = 127 and red 127, and blue against white
    // gives 0xFF7F7FFF.
    EXPECT_EQ(Pixels(half.get()), (std::vector<uint32_t>{0x7F7F0000, 0xFF7F7FFF}));
}

TEST(ImageUtilTest, CrossfadeRefusesAreasOutsideEitherImage)
{
    std::unique_ptr<MemoryImage> a(MakeImage(2, 2, 0xFF000000));
    std::unique_ptr<MemoryImage> b(MakeImage(3, 2, 0xFFFFFFFF));
    RecordingImage other(4, 4);
    // rectA starting at x = 1 with width 2 passes a's width of 2, and the second call's rectB
    // starts at a negative x.
    EXPECT_EQ(CreateCrossfadeImage(a.get(), TRect<int>(1, 0, 2, 2), b.get(), TRect<int>(0, 0, 2, 2), 0.5), nullptr);
    EXPECT_EQ(CreateCrossfadeImage(a.get(), TRect<int>(0, 0, 2, 2), b.get(), TRect<int>(-1, 0, 2, 2), 0.5), nullptr);
    // rectB fits b, but a's size read from its origin would not.
    EXPECT_EQ(CreateCrossfadeImage(a.get(), TRect<int>(0, 0, 2, 2), b.get(), TRect<int>(2, 0, 1, 1), 0.5), nullptr);
    EXPECT_EQ(CreateCrossfadeImage(&other, TRect<int>(0, 0, 1, 1), b.get(), TRect<int>(0, 0, 1, 1), 0.5), nullptr);
    // Fractions outside 0..1 are held at the ends.
    std::unique_ptr<MemoryImage> over(
        CreateCrossfadeImage(a.get(), TRect<int>(0, 0, 1, 1), b.get(), TRect<int>(0, 0, 1, 1), 3.0));
    // The fraction of 3.0 acts as 1, so the result is b's white pixel.
    EXPECT_EQ(Pixels(over.get()), std::vector<uint32_t>{0xFFFFFFFF});
}

TEST(ImageUtilTest, CopyTakesTheRectangleAndTheAttributes)
{
    std::unique_ptr<MemoryImage> source(MakeImage(4, 3, 0xFF00FF00));
    // Index 2 * 4 + 2 is column 2 of row 2, the lower right pixel of the rectangle copied below.
    // BitsChanged announces the direct write before the copy is made.
    source->GetBits()[2 * 4 + 2] = 0;
    source->BitsChanged();
    source->mNumCols = 2;
    source->mAnimInfo = new AnimInfo();
    source->mAnimInfo->mFrameDelay = 7;

    std::unique_ptr<MemoryImage> copy(CopyImage(source.get(), TRect<int>(1, 1, 2, 2)));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->mWidth, 2);
    EXPECT_EQ(copy->mHeight, 2);
    EXPECT_EQ(copy->mNumCols, 2);
    ASSERT_NE(copy->mAnimInfo, nullptr);
    // The animation data is duplicated rather than shared: the copy has its own AnimInfo holding
    // the same frame delay.
    EXPECT_NE(copy->mAnimInfo, source->mAnimInfo);
    EXPECT_EQ(copy->mAnimInfo->mFrameDelay, 7);
    // Drawn through a context onto the new, transparent image: opaque
    // channels of 255 land as 254, transparent pixels stay transparent.
    EXPECT_EQ(Pixels(copy.get()), (std::vector<uint32_t>{0xFF00FE00, 0xFF00FE00, 0xFF00FE00, 0}));

    // Without a rectangle the whole 4 x 3 image is copied.
    std::unique_ptr<MemoryImage> whole(CopyImage(source.get()));
    EXPECT_EQ(whole->mWidth, 4);
    EXPECT_EQ(whole->mHeight, 3);
    RecordingImage other(2, 2);
    EXPECT_EQ(CopyImage(&other), nullptr);
    EXPECT_EQ(CopyImage(nullptr), nullptr);
}

TEST(ImageUtilTest, PrecacheBuildsTheDerivedData)
{
    std::unique_ptr<MemoryImage> image(MakePixels(2, 1, {0xFF102030, 0x00000000}));
    // The row is one opaque pixel followed by one transparent pixel. Only two bytes are checked:
    // index 0 of the alpha runs and index 1 of the additive runs, each 1. All three functions also
    // accept null.
    PrecacheAlpha(image.get());
    PrecacheNative(image.get());
    PrecacheAdditive(image.get());
    ASSERT_NE(image->mRLAlphaData, nullptr);
    ASSERT_NE(image->mNativeAlphaData, nullptr);
    ASSERT_NE(image->mRLAdditiveData, nullptr);
    EXPECT_EQ(image->mRLAlphaData[0], 1);
    EXPECT_EQ(image->mRLAdditiveData[1], 1);
    PrecacheAlpha(nullptr);
    PrecacheNative(nullptr);
    PrecacheAdditive(nullptr);
}
