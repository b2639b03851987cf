// The PNG, JPEG, GIF and TGA readers against files encoded independently of
// them (tools/make_image_fixtures.py) and against damaged and hostile files.
#include "framework/graphics/ImageLib.h"
#include "support/ImageLibTestUtil.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace Plix;
using PlixTest::ExpectedPixels;
using PlixTest::GraphicsDataPath;
using PlixTest::ImagePtr;

namespace {

// Every reader takes a path and returns a new image, or null when it refuses the file; the tests
// hand the result straight to an ImagePtr.
typedef ImageLib::Image* (*Reader)(const std::string&);

struct ValidCase {
    const char* file;
    Reader reader;
    // Zero asks for exact equality of every pixel. Any other value bounds the largest difference
    // in any one channel between the decoded and the expected pixels.
    int tolerance; // largest channel difference allowed (JPEG is lossy)
};

// The expected pixels for each entry are loaded by LoadExpectedPixels under the same file name, so
// a fixture added here also needs its reference pixels.
const ValidCase kValidCases[] = {
    {"rgba8.png", ImageLib::GetPNGImage, 0},
    {"rgb8.png", ImageLib::GetPNGImage, 0},
    {"rgba16.png", ImageLib::GetPNGImage, 0},
    {"grey16.png", ImageLib::GetPNGImage, 0},
    {"grey1.png", ImageLib::GetPNGImage, 0},
    {"greyalpha8.png", ImageLib::GetPNGImage, 0},
    {"grey8_trns.png", ImageLib::GetPNGImage, 0},
    {"palette2_trns.png", ImageLib::GetPNGImage, 0},
    {"palette8_outofrange.png", ImageLib::GetPNGImage, 0},
    {"interlaced_rgb8.png", ImageLib::GetPNGImage, 0},
    {"interlaced_grey2.png", ImageLib::GetPNGImage, 0},
    {"interlaced_rgba16.png", ImageLib::GetPNGImage, 0},
    {"gif87_plain.gif", ImageLib::GetGIFImage, 0},
    {"gif89_transparent.gif", ImageLib::GetGIFImage, 0},
    {"gif_interlaced.gif", ImageLib::GetGIFImage, 0},
    {"gif_local_palette.gif", ImageLib::GetGIFImage, 0},
    {"gif_full_table_clear.gif", ImageLib::GetGIFImage, 0},
    {"gif_full_table_noclear.gif", ImageLib::GetGIFImage, 0},
    {"gif_frequent_clear.gif", ImageLib::GetGIFImage, 0},
    {"gif_runs.gif", ImageLib::GetGIFImage, 0},
    {"gif_extensions.gif", ImageLib::GetGIFImage, 0},
    {"tga32.tga", ImageLib::GetTGAImage, 0},
    {"tga32_id.tga", ImageLib::GetTGAImage, 0},
    {"tga32_colormap.tga", ImageLib::GetTGAImage, 0},
    // Quantisation steps of 1: only rounding separates the result from the source.
    {"jpeg_grey.jpg", ImageLib::GetJPEGImage, 2},
    {"jpeg_rgb.jpg", ImageLib::GetJPEGImage, 4},
    {"jpeg_rgb_restart.jpg", ImageLib::GetJPEGImage, 4},
};

// Parameterised suite: gtest creates one DecodesToTheSourcePixels test per kValidCases entry,
// named by CaseName.
class ValidFileTest : public ::testing::TestWithParam<ValidCase> {};

TEST_P(ValidFileTest, DecodesToTheSourcePixels)
{
    const ValidCase& c = GetParam();
    ExpectedPixels expected;
    // ASSERT stops the test when the reference is missing, so nothing is compared against an empty
    // ExpectedPixels.
    ASSERT_TRUE(PlixTest::LoadExpectedPixels(c.file, &expected)) << c.file;
    ImagePtr image(c.reader(GraphicsDataPath(c.file)));
    // On a refusal the reader's own error text is printed, showing why the file was rejected.
    ASSERT_NE(image, nullptr) << c.file << ": " << ImageLib::GetLastError();
    EXPECT_EQ(image->GetWidth(), expected.width);
    EXPECT_EQ(image->GetHeight(), expected.height);
    std::vector<uint32_t> pixels = PlixTest::Pixels(*image);
    // With tolerance 4, a source channel of 0x80 decoded as 0x83 passes and 0x85 fails; with
    // tolerance 0 the vectors must match exactly, length included.
    if (c.tolerance == 0) {
        EXPECT_EQ(pixels, expected.pixels) << c.file;
    } else {
        EXPECT_LE(PlixTest::MaxChannelDiff(pixels, expected.pixels), c.tolerance) << c.file;
        // Only the tolerant (JPEG) cases reach here: every pixel's top byte must be 0xFF, i.e.
        // fully opaque, as JPEG carries no alpha.
        for (uint32_t p : pixels)
            ASSERT_EQ(p >> 24, 0xFFu) << c.file;
    }
}

// Test names from the fixture's file name.
template <class Case> std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    // gtest accepts only letters, digits and underscores in parameter names, so "rgba8.png"
    // becomes "rgba8_png".
    std::string name = info.param.file;
    for (char& ch : name) {
        // The cast to unsigned char keeps isalnum defined for bytes above 127.
        if (!isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ValidFileTest, ::testing::ValuesIn(kValidCases), CaseName<ValidCase>);

struct BadCase {
    const char* file;
    Reader reader;
    // Matched as a substring, so the message may carry more detail around it.
    const char* error; // part of the error text
};

// Each entry must give a null image and an error naming the file and containing the listed text.
const BadCase kBadCases[] = {
    {"png_badsig.png", ImageLib::GetPNGImage, "Not a PNG file"},
    {"png_badcrc.png", ImageLib::GetPNGImage, "IHDR: CRC error"},
    {"png_truncated.png", ImageLib::GetPNGImage, "Read Error"},
    {"png_huge.png", ImageLib::GetPNGImage, "Image size 5000x5000 needs more data than the file holds"},
    {"png_toolarge.png", ImageLib::GetPNGImage, "Image too large: 30000x30000"},
    {"png_toowide.png", ImageLib::GetPNGImage, "Invalid IHDR data"},
    {"png16_short.png", ImageLib::GetPNGImage, "Not enough image data"},
    // A text chunk that declares 2 GB in a file of 577 bytes: refused before
    // anything of that size is allocated.
    {"png_hugechunk.png", ImageLib::GetPNGImage, "chunk data is too large"},
    {"gif_badsig.gif", ImageLib::GetGIFImage, "Not a GIF file"},
    {"gif_noimage.gif", ImageLib::GetGIFImage, "No image in file"},
    {"gif_codesize0.gif", ImageLib::GetGIFImage, "Bad LZW code size 0"},
    {"gif_codesize1.gif", ImageLib::GetGIFImage, "Bad LZW code size 1"},
    {"gif_codesize12.gif", ImageLib::GetGIFImage, "Bad LZW code size 12"},
    {"gif_truncated.gif", ImageLib::GetGIFImage, "Unexpected end of file in the image data"},
    {"gif_zero_width.gif", ImageLib::GetGIFImage, "Bad image size 0x3"},
    {"gif_huge.gif", ImageLib::GetGIFImage, "Image size 8000x8000 needs more data than the file holds"},
    {"tga24.tga", ImageLib::GetTGAImage, "24 bits per pixel"},
    {"tga_rle.tga", ImageLib::GetTGAImage, "type 10"},
    {"tga_bottomleft.tga", ImageLib::GetTGAImage, "descriptor 0x08"},
    {"tga_truncated.tga", ImageLib::GetTGAImage, "needs more data than the file holds"},
    {"tga_huge.tga", ImageLib::GetTGAImage, "Image size 8000x8000 needs more data"},
    {"tga_short_header.tga", ImageLib::GetTGAImage, "header too short"},
    {"jpeg_empty.jpg", ImageLib::GetJPEGImage, "Empty input file"},
    {"jpeg_garbage.jpg", ImageLib::GetJPEGImage, "Not a JPEG file"},
    {"jpeg_cmyk.jpg", ImageLib::GetJPEGImage, "Unsupported JPEG image with 4 colour components"},
    {"jpeg_huge.jpg", ImageLib::GetJPEGImage, "Image size 8000x8000 needs more data"},
};

class BadFileTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadFileTest, GivesNoImageAndSaysWhy)
{
    const BadCase& c = GetParam();
    // Cleared first so an error left by an earlier test cannot satisfy the checks below.
    ImageLib::ClearLastError();
    std::string path = GraphicsDataPath(c.file);
    ImagePtr image(c.reader(path));
    EXPECT_EQ(image, nullptr) << c.file;
    std::string error = ImageLib::GetLastError();
    // rfind with position 0 is a prefix test: the error must begin with the full path, then ": ",
    // e.g. "…/png_badsig.png: Not a PNG file".
    EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << error;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.file << " said: " << error;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, BadFileTest, ::testing::ValuesIn(kBadCases), CaseName<BadCase>);

TEST(ImageReaders, MissingFileGivesNoImageAndNoError)
{
    const Reader readers[] = {ImageLib::GetPNGImage, ImageLib::GetJPEGImage, ImageLib::GetGIFImage,
                              ImageLib::GetTGAImage};
    // The error is cleared before each reader, so a non-empty error is pinned on the reader just
    // called.
    for (Reader reader : readers) {
        ImageLib::ClearLastError();
        EXPECT_EQ(reader(GraphicsDataPath("no_such_file")), nullptr);
        EXPECT_EQ(ImageLib::GetLastError(), "");
    }
}

TEST(ImageReaders, EveryReaderRefusesTheOtherFormats)
{
    // Files and readers are listed in the same order, so of the 16 pairs only the four with r == f
    // may give an image.
    const char* files[] = {"rgba8.png", "jpeg_rgb.jpg", "gif87_plain.gif", "tga32.tga"};
    const Reader readers[] = {ImageLib::GetPNGImage, ImageLib::GetJPEGImage, ImageLib::GetGIFImage,
                              ImageLib::GetTGAImage};
    for (int r = 0; r < 4; ++r) {
        for (int f = 0; f < 4; ++f) {
            ImagePtr image(readers[r](GraphicsDataPath(files[f])));
            EXPECT_EQ(image != nullptr, r == f) << "reader " << r << " on " << files[f];
        }
    }
}

// A code above the next free code ends the decoding: the pixels decoded
// before it stay, the rest are transparent black.
TEST(GifReader, CodeBeyondTheTableStopsDecoding)
{
    ImagePtr image(ImageLib::GetGIFImage(GraphicsDataPath("gif_badcode.gif")));
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->GetWidth(), 3);
    ASSERT_EQ(image->GetHeight(), 1);
    // Comparing the whole vector checks the pixel count as well as each value.
    EXPECT_EQ(PlixTest::Pixels(*image), (std::vector<uint32_t>{0xFF00FF00u, 0, 0}));
}

// A JPEG file that ends inside its scan: libjpeg warns, the reader supplies
// an end marker, and the image comes back with its first rows intact.
TEST(JpegReader, TruncatedScanGivesThePartialImage)
{
    ExpectedPixels expected;
    ASSERT_TRUE(PlixTest::LoadExpectedPixels("jpeg_rgb.jpg", &expected));
    ImagePtr image(ImageLib::GetJPEGImage(GraphicsDataPath("jpeg_truncated.jpg")));
    ASSERT_NE(image, nullptr) << ImageLib::GetLastError();
    ASSERT_EQ(image->GetWidth(), expected.width);
    ASSERT_EQ(image->GetHeight(), expected.height);
    std::vector<uint32_t> pixels = PlixTest::Pixels(*image);
    // Only the first 8 rows (width × 8 pixels) are compared; the rows after them are not checked.
    std::vector<uint32_t> firstRows(pixels.begin(), pixels.begin() + expected.width * 8);
    std::vector<uint32_t> expectedRows(expected.pixels.begin(), expected.pixels.begin() + expected.width * 8);
    // Same tolerance as the complete jpeg_rgb.jpg case, so the rows that were decoded must be as
    // accurate as in the full file.
    EXPECT_LE(PlixTest::MaxChannelDiff(firstRows, expectedRows), 4);
}

// The readers also work on a file opened elsewhere, from its current position.
TEST(ImageReaders, ReadFromAnOpenFileAtItsPosition)
{
    std::vector<uint8_t> tga = PlixTest::ReadFileBytes(GraphicsDataPath("tga32.tga"));
    std::vector<uint8_t> gif = PlixTest::ReadFileBytes(GraphicsDataPath("gif87_plain.gif"));
    // TGA bytes first, then the GIF bytes, in one buffer.
    std::vector<uint8_t> both = tga;
    both.insert(both.end(), gif.begin(), gif.end());
    FILE* fp = fmemopen(both.data(), both.size(), "rb");
    ASSERT_NE(fp, nullptr);
    // The position now sits on the GIF's first byte; the reader must start from there, not from
    // the start of the stream.
    ASSERT_EQ(fseek(fp, long(tga.size()), SEEK_SET), 0);
    ImagePtr image(ImageLib::ReadGIFImage(fp, "memory"));
    // Closed before the assertions, so a failed check does not leave the stream open.
    fclose(fp);
    ASSERT_NE(image, nullptr);
    ExpectedPixels expected;
    ASSERT_TRUE(PlixTest::LoadExpectedPixels("gif87_plain.gif", &expected));
    EXPECT_EQ(PlixTest::Pixels(*image), expected.pixels);
}

// TGA's size check counts the bytes after the header: one pixel short is refused
// before anything is allocated, the exact size is read.
TEST(TgaReader, PixelDataMustBeComplete)
{
    std::vector<uint8_t> bytes = PlixTest::ReadFileBytes(GraphicsDataPath("tga32.tga"));
    // 18 header bytes plus 6 pixels of 4 bytes each give 42; pinning this makes the buffer below
    // exactly one byte short.
    ASSERT_EQ(bytes.size(), 18u + 6 * 4);
    // 41 bytes: the last pixel has only 3 of its 4 bytes, so the size check must refuse the file.
    FILE* fp = fmemopen(bytes.data(), bytes.size() - 1, "rb");
    ASSERT_NE(fp, nullptr);
    // Wrapping the result in a temporary ImagePtr frees any image returned, even when the
    // expectation fails.
    EXPECT_EQ(ImagePtr(ImageLib::ReadTGAImage(fp, "short")), nullptr);
    fclose(fp);
    // The full 42 bytes: the smallest input that the check accepts.
    fp = fmemopen(bytes.data(), bytes.size(), "rb");
    ASSERT_NE(fp, nullptr);
    EXPECT_NE(ImagePtr(ImageLib::ReadTGAImage(fp, "exact")), nullptr);
    fclose(fp);
}

} // namespace
