// The PNG, JPEG and TGA writers: byte layout of what they write, round trips
// through the readers, and failures reported as failures.
#include "framework/graphics/ImageLib.h"
#include "support/ImageLibTestUtil.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace Plix;
using PlixTest::ImagePtr;
using PlixTest::MakeImage;
using PlixTest::Pixels;

namespace {

// 7 x 5 pixels of every kind: alpha 0 with colour, half alpha, opaque.
std::vector<uint32_t> TestPixels()
{
    // Alpha is (x * 40 + y * 13) & 0xFF, so the 35 pixels take many alpha levels. Red (x * 36) and
    // green (y * 60) stay below 256 for x < 7 and y < 5; blue is masked.
    std::vector<uint32_t> pixels;
    for (uint32_t y = 0; y < 5; ++y) {
        for (uint32_t x = 0; x < 7; ++x) {
            uint32_t a = (x * 40 + y * 13) & 0xFF;
            pixels.push_back(a << 24 | (x * 36) << 16 | (y * 60) << 8 | ((x * y * 11) & 0xFF));
        }
    }
    // The first pixel is transparent but keeps its colour, so the exact round trips below show
    // that the writers keep the colour of fully transparent pixels. The next two are opaque black
    // and opaque white.
    pixels[0] = 0x00FF8040;
    pixels[1] = 0xFF000000;
    pixels[2] = 0xFFFFFFFF;
    return pixels;
}

uint32_t BigEndian32(const std::vector<uint8_t>& b, size_t i)
{
    // Assembles four bytes most significant first, the order PNG stores integers in. At offsets 16
    // and 20 that gives the IHDR width and height.
    return uint32_t(b[i]) << 24 | uint32_t(b[i + 1]) << 16 | uint32_t(b[i + 2]) << 8 | b[i + 3];
}

TEST(ImageWriter, TgaBytes)
{
    PlixTest::TempFolder dir;
    ImagePtr image = MakeImage(2, 1, {0x80112233, 0xFF445566});
    ASSERT_TRUE(ImageLib::WriteTGAImage(dir.File("a.tga"), image.get()));
    // The 18-byte header has image type 2 (uncompressed true colour) and no colour map. Width 2
    // and height 1 follow as little-endian 16-bit values, then 32 bits per pixel and descriptor
    // 0x28 (8 alpha bits and a top-left origin). Each pixel follows as blue, green, red, alpha.
    std::vector<uint8_t> expected = {0, 0, 2, 0,  0,    0,    0,    0,    0,    0,    0,    0,    2,
                                     0, 1, 0, 32, 0x28, 0x33, 0x22, 0x11, 0x80, 0x66, 0x55, 0x44, 0xFF};
    EXPECT_EQ(PlixTest::ReadFileBytes(dir.File("a.tga")), expected);
}

TEST(ImageWriter, TgaRoundTrip)
{
    PlixTest::TempFolder dir;
    std::vector<uint32_t> pixels = TestPixels();
    ImagePtr image = MakeImage(7, 5, pixels);
    ASSERT_TRUE(ImageLib::WriteTGAImage(dir.File("a.tga"), image.get()));
    ImagePtr back(ImageLib::GetTGAImage(dir.File("a.tga")));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetWidth(), 7);
    EXPECT_EQ(back->GetHeight(), 5);
    EXPECT_EQ(Pixels(*back), pixels);
}

TEST(ImageWriter, PngRoundTripIsExact)
{
    PlixTest::TempFolder dir;
    std::vector<uint32_t> pixels = TestPixels();
    ImagePtr image = MakeImage(7, 5, pixels);
    ASSERT_TRUE(ImageLib::WritePNGImage(dir.File("a.png"), image.get()));
    // Writing leaves the image as it was.
    EXPECT_EQ(Pixels(*image), pixels);

    std::vector<uint8_t> bytes = PlixTest::ReadFileBytes(dir.File("a.png"));
    // The 33 bytes are the 8-byte signature plus the whole IHDR chunk: 4 length bytes, 4 type
    // bytes, 13 data bytes and a 4-byte CRC. The chunk type therefore starts at offset 12.
    ASSERT_GE(bytes.size(), 33u);
    EXPECT_EQ(std::memcmp(bytes.data(), "\x89PNG\r\n\x1a\n", 8), 0);
    EXPECT_EQ(std::memcmp(bytes.data() + 12, "IHDR", 4), 0);
    EXPECT_EQ(BigEndian32(bytes, 16), 7u);
    EXPECT_EQ(BigEndian32(bytes, 20), 5u);
    EXPECT_EQ(bytes[24], 8); // bits per channel
    EXPECT_EQ(bytes[25], 6); // RGB with alpha
    EXPECT_EQ(bytes[28], 0); // not interlaced

    ImagePtr back(ImageLib::GetPNGImage(dir.File("a.png")));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetWidth(), 7);
    EXPECT_EQ(back->GetHeight(), 5);
    EXPECT_EQ(Pixels(*back), pixels);
}

TEST(ImageWriter, JpegIsBaselineRgbAtQuality80)
{
    PlixTest::TempFolder dir;
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 24; ++x)
            pixels.push_back(0x40000000u | uint32_t(x * 10) << 16 | uint32_t(y * 15) << 8 | uint32_t(100 + x + y));
    }
    ImagePtr image = MakeImage(24, 16, pixels);
    ASSERT_TRUE(ImageLib::WriteJPEGImage(dir.File("a.jpg"), image.get()));

    std::vector<uint8_t> bytes = PlixTest::ReadFileBytes(dir.File("a.jpg"));
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xD8);
    // Walk the markers up to the scan: a baseline frame of three components,
    // and a first quantisation table scaled for quality 80 (16 x 40% = 6).
    bool baseline = false;
    int components = 0;
    int firstQuant = -1;
    // Each segment is 0xFF, the marker byte and a big-endian length that counts its own two bytes,
    // so the next marker starts 2 + length bytes on. The walk stops at the start of scan (0xDA).
    // In SOF0 the component count sits 9 bytes after the marker's 0xFF. In DQT the first table
    // value sits at offset 5, after the table's precision and id byte.
    for (size_t i = 2; i + 4 < bytes.size() && bytes[i] == 0xFF && bytes[i + 1] != 0xDA;) {
        uint8_t marker = bytes[i + 1];
        size_t length = size_t(bytes[i + 2]) << 8 | bytes[i + 3];
        if (marker == 0xC0) {
            baseline = true;
            components = bytes[i + 9];
        }
        if (marker == 0xDB && firstQuant < 0)
            firstQuant = bytes[i + 5];
        i += 2 + length;
    }
    EXPECT_TRUE(baseline);
    EXPECT_EQ(components, 3);
    EXPECT_EQ(firstQuant, 6);

    ImagePtr back(ImageLib::GetJPEGImage(dir.File("a.jpg")));
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->GetWidth(), 24);
    ASSERT_EQ(back->GetHeight(), 16);
    // JPEG keeps no alpha: opaque on reading, colours close to the source.
    std::vector<uint32_t> opaque;
    for (uint32_t p : pixels)
        opaque.push_back(p | 0xFF000000u);
    // Lossy coding moves channels a little, so each channel may differ from the source by up to
    // 12.
    EXPECT_LE(PlixTest::MaxChannelDiff(Pixels(*back), opaque), 12);
}

// All three writers share this signature, so the failure test can loop over them.
typedef bool (*Writer)(const std::string&, ImageLib::Image*);

struct WriterCase {
    const char* name;
    Writer writer;
};

const WriterCase kWriters[] = {
    {"png", ImageLib::WritePNGImage},
    {"jpg", ImageLib::WriteJPEGImage},
    {"tga", ImageLib::WriteTGAImage},
};

TEST(ImageWriter, FailuresAreReported)
{
    PlixTest::TempFolder dir;
    ImagePtr image = MakeImage(7, 5, TestPixels());
    // A default-constructed image has no pixels, which each writer must refuse.
    ImageLib::Image empty;
    for (const WriterCase& c : kWriters) {
        SCOPED_TRACE(c.name);
        // No image, or one without pixels.
        EXPECT_FALSE(c.writer(dir.File("none"), nullptr));
        EXPECT_FALSE(c.writer(dir.File("empty"), &empty));
        // A folder that does not exist.
        ImageLib::ClearLastError();
        std::string path = dir.File("missing/a");
        EXPECT_FALSE(c.writer(path, image.get()));
        EXPECT_EQ(ImageLib::GetLastError(), path + ": Cannot open the file for writing");
        // A device that takes no data: the failing write or flush is noticed.
        FILE* full = fopen("/dev/full", "wb");
        if (full != nullptr) {
            fclose(full);
            ImageLib::ClearLastError();
            EXPECT_FALSE(c.writer("/dev/full", image.get()));
            EXPECT_NE(ImageLib::GetLastError(), "");
        }
    }
}

TEST(ImageWriter, TgaSizeBeyondItsHeader)
{
    PlixTest::TempFolder dir;
    // 70000 does not fit the 16-bit width field of the TGA header, whose largest value is 65535.
    // The writer must fail without leaving any bytes at the path.
    ImagePtr image = MakeImage(70000, 1, std::vector<uint32_t>(70000, 0xFFFFFFFF));
    EXPECT_FALSE(ImageLib::WriteTGAImage(dir.File("wide.tga"), image.get()));
    EXPECT_TRUE(PlixTest::ReadFileBytes(dir.File("wide.tga")).empty());
}

} // namespace
