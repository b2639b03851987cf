// GetImage: the extension search order, the decoder switches and the merging
// of separate alpha images.
#include "framework/graphics/ImageLib.h"
#include "framework/graphics/MemoryImage.h"
#include "support/ImageLibTestUtil.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Plix;
using PlixTest::ImagePtr;
using PlixTest::MakeImage;
using PlixTest::Pixels;

namespace {

class GetImageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PlixTest::ResetImageLib();
        ASSERT_FALSE(mDir.Path().empty());
    }
    void TearDown() override { PlixTest::ResetImageLib(); }

    // Files told apart by their width: TGA 1, JPEG 2, PNG 3, GIF 5 pixels wide.
    void MakeFile(const std::string& name) { MakeFileIn(mDir, name); }
    static void MakeFileIn(const PlixTest::TempFolder& dir, const std::string& name)
    {
        std::string path = dir.File(name);
        std::string ext = name.substr(name.rfind('.'));
        bool ok = false;
        if (ext == ".tga")
            ok = ImageLib::WriteTGAImage(path, MakeImage(1, 1, {0xFF102030}).get());
        else if (ext == ".jpg")
            ok = ImageLib::WriteJPEGImage(path, MakeImage(2, 1, {0xFF808080, 0xFF808080}).get());
        else if (ext == ".png")
            ok = ImageLib::WritePNGImage(path, MakeImage(3, 1, {0xFF000000, 0xFFFFFFFF, 0x80123456}).get());
        else if (ext == ".gif")
            ok = PlixTest::CopyFile(PlixTest::GraphicsDataPath("gif87_plain.gif"), path);
        ASSERT_TRUE(ok) << path;
    }

    // Width of the image GetImage finds for `name`, or 0 for none.
    int FoundWidth(const std::string& name) { return FoundWidthIn(mDir, name); }
    static int FoundWidthIn(const PlixTest::TempFolder& dir, const std::string& name)
    {
        ImagePtr image(ImageLib::GetImage(dir.File(name), false));
        return image ? image->GetWidth() : 0;
    }

    // Pixels of what GetImage reads for `name` in the folder; empty for none.
    std::vector<uint32_t> Read(const std::string& name, bool lookForAlpha)
    {
        ImagePtr image(ImageLib::GetImage(mDir.File(name), lookForAlpha));
        return image ? Pixels(*image) : std::vector<uint32_t>();
    }

    PlixTest::TempFolder mDir;
};

struct SearchCase {
    std::vector<const char*> files;
    const char* name;
    int width; // of the file found, 0 for none
};

TEST_F(GetImageTest, ExtensionSearchOrder)
{
    const SearchCase cases[] = {
        // Without an extension every format is tried: .tga, .jpg, .png, .gif.
        {{"x.png"}, "x", 3},
        {{"x.tga", "x.jpg", "x.png", "x.gif"}, "x", 1},
        {{"x.jpg", "x.png", "x.gif"}, "x", 2},
        {{"x.png", "x.gif"}, "x", 3},
        {{"x.gif"}, "x", 5},
        // A given extension tries only its lower-case form.
        {{"x.tga", "x.png"}, "x.PNG", 3},
        {{"x.tga", "x.png"}, "x.Png", 3},
        {{"x.tga", "x.png"}, "x.tga", 1},
        {{"x.png"}, "x.gif", 0},
        {{"x.png"}, "x.bmp", 0},
        {{"x.png"}, "x.", 0},
        // A "." before the last separator (of either kind) is no extension.
        {{"a.b\\x.png"}, "a.b\\x", 3},
        {{"a.b\\x.png"}, "a.b\\x.png", 3},
        {{}, "x", 0},
    };
    int index = 0;
    for (const SearchCase& c : cases) {
        PlixTest::TempFolder dir;
        for (const char* file : c.files)
            MakeFileIn(dir, file);
        EXPECT_EQ(FoundWidthIn(dir, c.name), c.width) << "case " << index << ": " << c.name;
        ++index;
    }
}

TEST_F(GetImageTest, DamagedFileMakesTheSearchGoOn)
{
    ASSERT_TRUE(PlixTest::WriteFileBytes(mDir.File("x.tga"), {0, 0, 2, 0, 0}));
    MakeFile("x.png");
    EXPECT_EQ(FoundWidth("x"), 3);
    // The failed attempt is still on record.
    EXPECT_NE(ImageLib::GetLastError().find("x.tga: "), std::string::npos);
}

TEST_F(GetImageTest, DecoderSwitches)
{
    MakeFile("x.png");
    MakeFile("x.jpg");
    EXPECT_EQ(FoundWidth("x"), 2);

    // With the JPEG reader off, the PNG file is next.
    ImageLib::gJPEGDecoder = nullptr;
    EXPECT_EQ(FoundWidth("x"), 3);
    EXPECT_EQ(FoundWidth("x.jpg"), 0);

    // The reduced JPEG reader reads nothing.
    ImageLib::EnableJPGSmallDecoder();
    EXPECT_EQ(FoundWidth("x.jpg"), 0);
    ImageLib::EnableJPGDecoder();
    EXPECT_EQ(FoundWidth("x.jpg"), 2);

    ImageLib::gPNGDecoder = nullptr;
    EXPECT_EQ(FoundWidth("x.png"), 0);
    ImageLib::EnablePNGDecoder();
    EXPECT_EQ(FoundWidth("x.png"), 3);

    // JPEG 2000 is a stub: even an existing file gives nothing.
    ASSERT_TRUE(PlixTest::CopyFile(mDir.File("x.jpg"), mDir.File("y.j2k")));
    ASSERT_TRUE(PlixTest::CopyFile(mDir.File("x.jpg"), mDir.File("y.jp2")));
    EXPECT_EQ(FoundWidth("y"), 0);
    EXPECT_EQ(FoundWidth("y.jp2"), 0);
}

// Colour pixels of every kind (the colour file's own alpha is replaced).
const std::vector<uint32_t> kColor = {0xFF112233, 0x80445566, 0x00778899, 0xFFAABBCC, 0x01DDEEFF, 0xFF000000};
// Alpha files: only the blue channel counts.
const std::vector<uint32_t> kAlpha = {0xFF0000FF, 0x12345680, 0xFFFFFF00, 0x00000001, 0xFF7F7F7F, 0xFFFFFFFE};

std::vector<uint32_t> Merged(const std::vector<uint32_t>& color, const std::vector<uint32_t>& alpha)
{
    std::vector<uint32_t> out;
    for (size_t i = 0; i < color.size(); ++i)
        out.push_back((color[i] & 0xFFFFFF) | ((alpha[i] & 0xFF) << 24));
    return out;
}

TEST_F(GetImageTest, AlphaImageBesideTheColourImage)
{
    ASSERT_TRUE(ImageLib::WritePNGImage(mDir.File("x.png"), MakeImage(3, 2, kColor).get()));
    ASSERT_TRUE(ImageLib::WriteTGAImage(mDir.File("_x.tga"), MakeImage(3, 2, kAlpha).get()));
    EXPECT_EQ(Read("x", true), Merged(kColor, kAlpha));

    // With an extension given, the alpha file is looked for with that extension only.
    EXPECT_EQ(Read("x.png", true), kColor);
    ASSERT_TRUE(ImageLib::WritePNGImage(mDir.File("_x.png"), MakeImage(3, 2, kAlpha).get()));
    EXPECT_EQ(Read("x.png", true), Merged(kColor, kAlpha));
}

// A folder untouched for a while is listed once and its listing used for
// the search; a file added (or removed) later changes the folder and is
// seen at once.
TEST_F(GetImageTest, SettledFolderListingFollowsChanges)
{
    // Each change is dated a minute back, each a second after the one before.
    int changes = 0;
    const auto settle = [this, &changes] {
        struct timespec times[2] = {{0, UTIME_OMIT}, {time(nullptr) - 60 + changes++, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, mDir.Path().c_str(), times, 0), 0);
    };
    ASSERT_TRUE(ImageLib::WritePNGImage(mDir.File("s.png"), MakeImage(3, 2, kColor).get()));
    ASSERT_TRUE(ImageLib::WriteTGAImage(mDir.File("_s.tga"), MakeImage(3, 2, kAlpha).get()));
    settle();
    EXPECT_EQ(Read("s", true), Merged(kColor, kAlpha));
    EXPECT_EQ(FoundWidth("s.jpg"), 0);
    EXPECT_EQ(FoundWidth("t"), 0);
    // Added: found, listed again, whether the folder is settled again or not.
    MakeFile("t.jpg");
    EXPECT_EQ(FoundWidth("t"), 2);
    settle();
    EXPECT_EQ(FoundWidth("t"), 2);
    MakeFile("t.tga");
    settle();
    EXPECT_EQ(FoundWidth("t"), 1);
    // Removed: the next format in the search order.
    ASSERT_EQ(unlink(mDir.File("t.tga").c_str()), 0);
    settle();
    EXPECT_EQ(FoundWidth("t"), 2);
    ASSERT_EQ(unlink(mDir.File("_s.tga").c_str()), 0);
    settle();
    EXPECT_EQ(Read("s", true), kColor);
}

// Pixel arrays of every size, their pages asked for at once when large: a
// cleared one reads all zero, each of them takes a write in every pixel,
// and the spare word after the pixels is there.
TEST(AllocImageTest, ClearedAndPlainArraysOfEverySize)
{
    for (const auto& size : {std::make_pair(1, 1), std::make_pair(63, 65), std::make_pair(700, 500),
                             std::make_pair(2048, 1031)}) {
        // The plain one first: the cleared one may get its memory back.
        for (bool clear : {false, true}) {
            std::unique_ptr<ImageLib::Image> image(ImageLib::AllocImage(size.first, size.second, clear));
            ASSERT_NE(image, nullptr);
            ASSERT_TRUE(image->mSpareWord);
            const size_t count = static_cast<size_t>(size.first) * size.second + 1;
            size_t nonZero = 0;
            for (size_t i = 0; clear && i < count; ++i)
                nonZero += image->mBits[i] != 0;
            EXPECT_EQ(nonZero, 0u) << size.first << "x" << size.second;
            for (size_t i = 0; i < count; ++i)
                image->mBits[i] = static_cast<uint32_t>(i * 2654435761u);
            EXPECT_EQ(image->mBits[count - 1], static_cast<uint32_t>((count - 1) * 2654435761u));
        }
    }
}

TEST_F(GetImageTest, AlphaImageNamedAfterTheBase)
{
    ASSERT_TRUE(ImageLib::WriteTGAImage(mDir.File("x.tga"), MakeImage(3, 2, kColor).get()));
    ASSERT_TRUE(ImageLib::WritePNGImage(mDir.File("x_.png"), MakeImage(3, 2, kAlpha).get()));
    EXPECT_EQ(Read("x.tga", true), Merged(kColor, kAlpha));

    // "_" before the file name is looked for first.
    std::vector<uint32_t> other(6, 0xFF000010);
    ASSERT_TRUE(ImageLib::WriteTGAImage(mDir.File("_x.tga"), MakeImage(3, 2, other).get()));
    EXPECT_EQ(Read("x", true), Merged(kColor, other));
}

// The alpha search asks the folder about each name; names without a folder
// are looked for in the working folder, and a backslash is part of a name.
TEST_F(GetImageTest, AlphaImageFoundWithoutFolderAndWithBackslashInTheName)
{
    ASSERT_TRUE(ImageLib::WritePNGImage(mDir.File("y.png"), MakeImage(3, 2, kColor).get()));
    ASSERT_TRUE(ImageLib::WritePNGImage(mDir.File("y_.png"), MakeImage(3, 2, kAlpha).get()));
    char* before = getcwd(nullptr, 0);
    ASSERT_NE(before, nullptr);
    ASSERT_EQ(chdir(mDir.Path().c_str()), 0);
    ImagePtr plain(ImageLib::GetImage("y", true));
    EXPECT_EQ(chdir(before), 0);
    free(before);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(Pixels(*plain), Merged(kColor, kAlpha));

    ASSERT_TRUE(ImageLib::WritePNGImage(mDir.File("a\\z.png"), MakeImage(3, 2, kColor).get()));
    ASSERT_TRUE(ImageLib::WritePNGImage(mDir.File("a\\_z.png"), MakeImage(3, 2, kAlpha).get()));
    EXPECT_EQ(Read("a\\z", true), Merged(kColor, kAlpha));
    // A name in a folder that is not there finds nothing.
    EXPECT_EQ(Read("missing/y", true), std::vector<uint32_t>());
}

TEST_F(GetImageTest, AlphaImageOfAnotherSizeIsIgnored)
{
    ASSERT_TRUE(ImageLib::WritePNGImage(mDir.File("x.png"), MakeImage(3, 2, kColor).get()));
    ASSERT_TRUE(ImageLib::WritePNGImage(mDir.File("_x.png"), MakeImage(2, 3, kAlpha).get()));
    EXPECT_EQ(Read("x", true), kColor);
}

TEST_F(GetImageTest, AlphaSearchCanBeTurnedOff)
{
    ASSERT_TRUE(ImageLib::WritePNGImage(mDir.File("x.png"), MakeImage(3, 2, kColor).get()));
    ASSERT_TRUE(ImageLib::WritePNGImage(mDir.File("_x.png"), MakeImage(3, 2, kAlpha).get()));
    EXPECT_EQ(Read("x", false), kColor);

    ImageLib::gAutoLoadAlpha = false;
    EXPECT_EQ(Read("x", true), kColor);
}

TEST_F(GetImageTest, AlphaImageAloneGivesTheComposeColour)
{
    // Only base + "_" with a known extension exists.
    ASSERT_TRUE(ImageLib::WritePNGImage(mDir.File("x_.png"), MakeImage(3, 2, kAlpha).get()));
    std::vector<uint32_t> white;
    std::vector<uint32_t> composed;
    for (uint32_t a : kAlpha) {
        white.push_back(((a & 0xFF) << 24) | 0xFFFFFF);
        composed.push_back(((a & 0xFF) << 24) | 0x123456);
    }
    EXPECT_EQ(Read("x", true), white);
    ImageLib::gAlphaComposeColor = 0x00123456;
    EXPECT_EQ(Read("x.png", true), composed);
    // Without the alpha search the alpha file is not looked for at all.
    EXPECT_EQ(Read("x", false), std::vector<uint32_t>());
}

// A JPEG colour file and a JPEG file of the same size with "_" before its name:
// the colour file's pixels with the second file's blue channel as alpha.
TEST_F(GetImageTest, JpegColourWithJpegAlpha)
{
    std::vector<uint32_t> color;
    std::vector<uint32_t> alpha;
    for (int i = 0; i < 16 * 8; ++i) {
        color.push_back(0xFF000000u | uint32_t(i * 2) << 16 | uint32_t(255 - i) << 8 | uint32_t(i));
        alpha.push_back(0xFF000000u | uint32_t((i % 16) * 16));
    }
    ASSERT_TRUE(ImageLib::WriteJPEGImage(mDir.File("pic.jpg"), MakeImage(16, 8, color).get()));
    ASSERT_TRUE(ImageLib::WriteJPEGImage(mDir.File("_pic.jpg"), MakeImage(16, 8, alpha).get()));
    std::vector<uint32_t> colorOnly = Read("pic.jpg", false);
    std::vector<uint32_t> alphaOnly = Read("_pic.jpg", false);
    ASSERT_EQ(colorOnly.size(), color.size());
    ASSERT_EQ(alphaOnly.size(), alpha.size());
    std::vector<uint32_t> merged = Read("pic.jpg", true);
    EXPECT_EQ(merged, Merged(colorOnly, alphaOnly));
    // The alpha really varies: the merge is not a no-op.
    EXPECT_NE(merged, colorOnly);
}

TEST_F(GetImageTest, NothingFoundLeavesNoError)
{
    // An earlier failure is forgotten at the next search.
    EXPECT_EQ(ImagePtr(ImageLib::GetImage(PlixTest::GraphicsDataPath("tga24.tga"), true)), nullptr);
    EXPECT_NE(ImageLib::GetLastError(), "");
    for (bool lookForAlpha : {true, false}) {
        EXPECT_EQ(ImagePtr(ImageLib::GetImage(mDir.File("nothing"), lookForAlpha)), nullptr);
        EXPECT_EQ(ImageLib::GetLastError(), "");
    }
}

// The loader hands a read image over to a software image without copying its
// pixels: the software image keeps the array (and its guard word after the
// pixels); an array made elsewhere, without room for the guard, is copied.
TEST_F(GetImageTest, ReadImageIsTakenOverWithoutACopy)
{
    ImagePtr read(ImageLib::GetImage(PlixTest::GraphicsDataPath("rgba8.png"), true));
    ASSERT_NE(read, nullptr);
    const std::vector<uint32_t> pixels = Pixels(*read);
    const uint32_t* array = read->GetBits();
    MemoryImage image;
    image.TakeBits(read.get(), true);
    EXPECT_EQ(read->GetBits(), nullptr);
    ASSERT_EQ(image.mBits, array);
    EXPECT_EQ(std::vector<uint32_t>(image.mBits, image.mBits + pixels.size()), pixels);
    EXPECT_EQ(image.mBits[pixels.size()], MEMORYIMAGE_GUARD);
    EXPECT_TRUE(image.mHasTrans);
    EXPECT_TRUE(image.mHasAlpha);

    ImageLib::Image made;
    made.mWidth = 2;
    made.mHeight = 1;
    made.mBits = new uint32_t[2]{0xFF010203, 0xFF040506};
    MemoryImage copy;
    copy.TakeBits(&made, true);
    ASSERT_NE(made.GetBits(), nullptr);
    ASSERT_NE(copy.mBits, made.GetBits());
    EXPECT_EQ(copy.mBits[0], 0xFF010203u);
    EXPECT_EQ(copy.mBits[1], 0xFF040506u);
    EXPECT_EQ(copy.mBits[2], MEMORYIMAGE_GUARD);
    EXPECT_FALSE(copy.mHasAlpha);
}

// The application hands a read image to a software image with SetBits: the
// pixel layout (0xAARRGGBB, rows from the top) is the same on both sides, so
// the software image's flags see the alpha the file had.
TEST_F(GetImageTest, ReadImageBecomesASoftwareImage)
{
    ImagePtr read(ImageLib::GetImage(PlixTest::GraphicsDataPath("rgba8.png"), true));
    ASSERT_NE(read, nullptr);
    PlixTest::ExpectedPixels expected;
    ASSERT_TRUE(PlixTest::LoadExpectedPixels("rgba8.png", &expected));

    MemoryImage image;
    image.SetBits(read->GetBits(), read->GetWidth(), read->GetHeight(), true);
    ASSERT_EQ(image.mWidth, expected.width);
    ASSERT_EQ(image.mHeight, expected.height);
    uint32_t* bits = image.GetBits();
    ASSERT_NE(bits, nullptr);
    EXPECT_EQ(std::vector<uint32_t>(bits, bits + expected.pixels.size()), expected.pixels);
    EXPECT_EQ(bits[expected.pixels.size()], MEMORYIMAGE_GUARD);
    // The file has alpha 0 and alpha 128 pixels.
    EXPECT_TRUE(image.mHasTrans);
    EXPECT_TRUE(image.mHasAlpha);
}

TEST(ImageLibStubs, BmpWriterAndJpeg2000)
{
    PlixTest::TempFolder dir;
    ImagePtr image = MakeImage(1, 1, {0xFFFFFFFF});
    EXPECT_FALSE(ImageLib::WriteBMPImage(dir.File("x.bmp"), image.get()));
    EXPECT_TRUE(PlixTest::ReadFileBytes(dir.File("x.bmp")).empty());
    ImageLib::InitJPEG2000();
    EXPECT_EQ(ImageLib::GetJPEG2000Image(PlixTest::GraphicsDataPath("jpeg_rgb.jpg")), nullptr);
    EXPECT_EQ(ImageLib::GetJPEGSmallImage(PlixTest::GraphicsDataPath("jpeg_rgb.jpg")), nullptr);
    ImageLib::CloseJPEG2000();
}

} // namespace
