// Image files read on worker threads ahead of GetImage: what GetImage takes
// from them equals what it reads itself, pixel for pixel and error for
// error, for every kind of file; images are taken in any order, passed-over
// ones are dropped, flags must match, and the workers stay within their
// window.
#include "framework/graphics/ImageLib.h"
#include "framework/graphics/ImageReadAhead.h"
#include "support/ImageLibTestUtil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace Plix;
using PlixTest::ImagePtr;

namespace {

// Every image fixture: PNG of each colour type and depth (palette, grey,
// grey with alpha, 16-bit, interlaced), JPEG, GIF, TGA, and damaged files.
const char* const kFixtures[] = {
    "rgba8.png",
    "rgb8.png",
    "rgba16.png",
    "grey16.png",
    "grey1.png",
    "greyalpha8.png",
    "grey8_trns.png",
    "palette2_trns.png",
    "palette8_outofrange.png",
    "interlaced_rgb8.png",
    "interlaced_grey2.png",
    "interlaced_rgba16.png",
    "jpeg_grey.jpg",
    "jpeg_rgb.jpg",
    "jpeg_rgb_restart.jpg",
    "gif89_transparent.gif",
    "tga32.tga",
    "png_badsig.png",
    "png_badcrc.png",
    "png_truncated.png",
    "png16_short.png",
    "png_hugechunk.png",
    "jpeg_garbage.jpg",
    "jpeg_truncated.jpg",
    "gif_truncated.gif",
    "tga_truncated.tga",
};

// A read-ahead installed for GetImage on this thread while it lives.
class Installed {
public:
    explicit Installed(ImageLib::ReadAheadSource* source) : mBefore(ImageLib::SetThreadReadAhead(source)) {}
    ~Installed() { ImageLib::SetThreadReadAhead(mBefore); }

private:
    ImageLib::ReadAheadSource* mBefore;
};

// Waits (a few seconds at most) until the workers have read `count` images.
bool WaitForWorkers(const ImageReadAhead& reader, int count)
{
    for (int i = 0; i < 1000 && reader.ReadByWorkers() < count; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return reader.ReadByWorkers() >= count;
}

struct Read {
    ImagePtr mImage;
    std::string mError;
};

Read GetImageNow(const std::string& path)
{
    Read read;
    read.mImage.reset(ImageLib::GetImage(path, true));
    read.mError = ImageLib::GetLastError();
    return read;
}

void ExpectSame(const Read& taken, const Read& own, const std::string& what)
{
    ASSERT_EQ(taken.mImage == nullptr, own.mImage == nullptr) << what;
    EXPECT_EQ(taken.mError, own.mError) << what;
    if (!own.mImage)
        return;
    EXPECT_EQ(taken.mImage->mWidth, own.mImage->mWidth) << what;
    EXPECT_EQ(taken.mImage->mHeight, own.mImage->mHeight) << what;
    EXPECT_EQ(PlixTest::Pixels(*taken.mImage), PlixTest::Pixels(*own.mImage)) << what;
}

uint32_t Grey(int value)
{
    return 0xFF000000u | static_cast<uint32_t>(value) * 0x010101u;
}

class ImageReadAheadTest : public ::testing::Test {
protected:
    void SetUp() override { PlixTest::ResetImageLib(); }
    void TearDown() override { PlixTest::ResetImageLib(); }

    // Writes a PNG of one colour.
    std::string WriteFlat(const std::string& name, int width, int height, uint32_t pixel)
    {
        PlixTest::ImagePtr image = PlixTest::MakeImage(width, height, std::vector<uint32_t>(width * height, pixel));
        const std::string path = mFolder.File(name);
        EXPECT_TRUE(ImageLib::WritePNGImage(path, image.get()));
        return path;
    }

    PlixTest::TempFolder mFolder;
};

TEST_F(ImageReadAheadTest, TakenImagesEqualTheirOwnReadingForEveryKindOfFile)
{
    std::vector<std::string> paths;
    for (const char* fixture : kFixtures) {
        paths.push_back(mFolder.File(fixture));
        ASSERT_TRUE(PlixTest::CopyFile(PlixTest::GraphicsDataPath(fixture), paths.back())) << fixture;
    }
    // A colour image with its separate alpha image, and an alpha image alone
    // (composed over the compose colour of its turn).
    paths.push_back(WriteFlat("pair.png", 5, 3, 0xFF336699u));
    WriteFlat("_pair.png", 5, 3, Grey(0x80));
    WriteFlat("_glow.png", 4, 2, Grey(0x40));
    paths.push_back(mFolder.File("glow.png"));
    const uint32_t glowColor = 0xFF8000;

    ImageReadAhead reader(3, static_cast<int>(paths.size()));
    for (const std::string& path : paths)
        reader.Queue(path, true, path == paths.back() ? glowColor : ImageLib::gAlphaComposeColor);
    // Every image read by a worker before it is asked for.
    ASSERT_TRUE(WaitForWorkers(reader, static_cast<int>(paths.size())));

    for (const std::string& path : paths) {
        ImageLib::gAlphaComposeColor = path == paths.back() ? glowColor : 0xFFFFFF;
        Read taken;
        {
            Installed installed(&reader);
            taken = GetImageNow(path);
        }
        ExpectSame(taken, GetImageNow(path), path);
    }
    ImageLib::gAlphaComposeColor = 0xFFFFFF;
    // The alpha pair merged, the alpha alone composed over its colour.
    EXPECT_EQ(PlixTest::Pixels(*GetImageNow(paths[paths.size() - 2]).mImage)[0], 0x80336699u);
    ImageLib::gAlphaComposeColor = glowColor;
    EXPECT_EQ(PlixTest::Pixels(*GetImageNow(paths.back()).mImage)[0], 0x40FF8000u);
}

TEST_F(ImageReadAheadTest, TakesInAnyOrderAndDropsThoseItPassedOver)
{
    // Each file is rewritten once the workers have read it: GetImage then
    // shows the old pixels when it took the image read ahead, the new ones
    // when it read the file itself.
    std::vector<std::string> paths;
    for (int i = 0; i < 4; ++i)
        paths.push_back(WriteFlat("file" + std::to_string(i) + ".png", 3, 2, Grey(10 + i)));
    ImageReadAhead reader(2, 8);
    for (const std::string& path : paths)
        reader.Queue(path, true, 0xFFFFFF);
    ASSERT_TRUE(WaitForWorkers(reader, 4));
    for (int i = 0; i < 4; ++i)
        WriteFlat("file" + std::to_string(i) + ".png", 3, 2, Grey(200 + i));

    Installed installed(&reader);
    auto firstPixel = [](const std::string& path) { return PlixTest::Pixels(*GetImageNow(path).mImage)[0]; };
    EXPECT_EQ(firstPixel(paths[2]), Grey(12));  // read ahead, taken out of order
    EXPECT_EQ(firstPixel(paths[0]), Grey(200)); // passed over: read from the file
    EXPECT_EQ(firstPixel(paths[1]), Grey(201));
    EXPECT_EQ(firstPixel(paths[3]), Grey(13));  // still waiting after the one taken
    EXPECT_EQ(firstPixel(paths[3]), Grey(203)); // each queued image is taken once
    // Not queued at all: read from the file.
    const std::string other = WriteFlat("other.png", 1, 1, Grey(77));
    EXPECT_EQ(firstPixel(other), Grey(77));
}

TEST_F(ImageReadAheadTest, FlagsOtherThanQueuedAreReadFromTheFile)
{
    WriteFlat("_glow.png", 2, 2, Grey(0x40));
    const std::string glow = mFolder.File("glow.png");
    const std::string pair = WriteFlat("pair.png", 2, 2, 0xFF102030u);
    WriteFlat("_pair.png", 2, 2, Grey(0x80));
    ImageReadAhead reader(1, 4);
    reader.Queue(glow, true, 0x0000FF);
    reader.Queue(pair, true, 0xFFFFFF);
    ASSERT_TRUE(WaitForWorkers(reader, 2));

    Installed installed(&reader);
    ImageLib::gAlphaComposeColor = 0x00FF00; // not the colour queued
    EXPECT_EQ(PlixTest::Pixels(*GetImageNow(glow).mImage)[0], 0x4000FF00u);
    ImageLib::gAlphaComposeColor = 0xFFFFFF;
    ImageLib::gAutoLoadAlpha = false; // the alpha image not wanted now
    EXPECT_EQ(PlixTest::Pixels(*GetImageNow(pair).mImage)[0], 0xFF102030u);
    ImageLib::gAutoLoadAlpha = true;
}

TEST_F(ImageReadAheadTest, WorkersStayWithinTheirWindow)
{
    std::vector<std::string> paths;
    for (int i = 0; i < 6; ++i)
        paths.push_back(WriteFlat("w" + std::to_string(i) + ".png", 2, 2, Grey(i)));
    ImageReadAhead reader(2, 2);
    for (const std::string& path : paths)
        reader.Queue(path, true, 0xFFFFFF);
    ASSERT_TRUE(WaitForWorkers(reader, 2));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(reader.ReadByWorkers(), 2);
    {
        Installed installed(&reader);
        EXPECT_EQ(PlixTest::Pixels(*GetImageNow(paths[0]).mImage)[0], Grey(0));
    }
    // One taken: one more may be read.
    ASSERT_TRUE(WaitForWorkers(reader, 3));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(reader.ReadByWorkers(), 3);
    // The reader goes with images read and not taken (the leak check sees them freed).
}

TEST_F(ImageReadAheadTest, AnImageNoWorkerBeganIsReadByTheTaker)
{
    const std::string first = WriteFlat("a.png", 2, 2, Grey(1));
    const std::string far = WriteFlat("b.png", 2, 2, Grey(2));
    ImageReadAhead reader(1, 1);
    reader.Queue(first, true, 0xFFFFFF);
    reader.Queue(far, true, 0xFFFFFF);
    ASSERT_TRUE(WaitForWorkers(reader, 1));
    Installed installed(&reader);
    // The second is beyond the window when asked for: taken and read here.
    EXPECT_EQ(PlixTest::Pixels(*GetImageNow(far).mImage)[0], Grey(2));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(reader.ReadByWorkers(), 1);
}

} // namespace
