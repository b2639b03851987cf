#include "support/ResourceTestKit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "framework/foundation/Common.h"
#include "framework/graphics/ImageLib.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/graphics/SDLImage.h"

namespace Plix {
namespace ResourceTestKit {

namespace fs = std::filesystem;

// ---- Working folder ----

WorkDir::WorkDir() : mOldWorkingDir(gPlixWorkingDir)
{
    char pattern[] = "/tmp/plixresXXXXXX";
    const char* made = mkdtemp(pattern);
    // A failed mkdtemp marks the test failed but still sets a path, falling back to /tmp/.
    if (made == nullptr)
        ADD_FAILURE() << "no scratch folder";
    mPath = std::string(made != nullptr ? made : "/tmp") + "/";
    gPlixWorkingDir = mPath;
}

WorkDir::~WorkDir()
{
    // The old working folder comes back before the scratch one is removed.
    gPlixWorkingDir = mOldWorkingDir;
    std::error_code error;
    fs::remove_all(mPath, error);
}

std::string WorkDir::Write(const std::string& relPath, const std::string& bytes)
{
    std::string path = mPath + relPath;
    std::error_code error;
    // Parent folders are made first and errors are ignored. A folder that could not be made shows
    // up as the failed write below.
    fs::create_directories(fs::path(path).parent_path(), error);
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        ADD_FAILURE() << "cannot write " << path;
    return path;
}

void WorkDir::CopyData(const std::string& dataRelPath, const std::string& relPath)
{
    std::string source = std::string(PLIX_TEST_DATA_DIR) + "/" + dataRelPath;
    std::string bytes = ReadFile(source);
    // An empty data file is reported the same as a missing one, since ReadFile gives empty text
    // for both.
    if (bytes.empty())
        ADD_FAILURE() << "missing test data " << source;
    Write(relPath, bytes);
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    // A file that cannot be opened yields an empty string.
    bytes << in.rdbuf();
    return bytes.str();
}

// ---- Files ----

void WritePng(const std::string& path, int width, int height, const PixelFunc& pixel)
{
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    ImageLib::Image image;
    image.mWidth = width;
    image.mHeight = height;
    // Pixels are stored row by row at index y * width + x, with pixel(x, y) asked once per pixel.
    image.mBits = new uint32_t[static_cast<size_t>(width) * height];
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.mBits[y * width + x] = pixel(x, y);
    if (!ImageLib::WritePNGImage(path, &image))
        ADD_FAILURE() << "cannot write " << path;
}

uint32_t PositionPixel(int x, int y)
{
    // Red carries x and green carries y, each kept to its low 8 bits, over full alpha and a blue
    // of 0x40. (3, 2) gives 0xFF030240, and x = 259 gives the same red as x = 3.
    return 0xFF000040u | (static_cast<uint32_t>(x & 0xFF) << 16) | (static_cast<uint32_t>(y & 0xFF) << 8);
}

namespace {

void PutLE(std::string& out, uint32_t value, int bytes)
{
    // The least significant byte comes first: 0x1234 in 2 bytes gives 0x34 then 0x12.
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

void WriteWav(const std::string& path, int samples)
{
    std::string data;
    for (int i = 0; i < samples; ++i)
        PutLE(data, static_cast<uint16_t>((i % 50) * 400 - 10000), 2);
    std::string wav = "RIFF";
    // The RIFF size counts everything after its own field: the 36 header bytes up to the data plus
    // the samples. The file therefore totals 44 + 2 * samples bytes.
    PutLE(wav, static_cast<uint32_t>(36 + data.size()), 4);
    wav += "WAVEfmt ";
    PutLE(wav, 16, 4);        // format chunk size
    PutLE(wav, 1, 2);         // PCM
    PutLE(wav, 1, 2);         // mono
    PutLE(wav, 22050, 4);     // sample rate
    PutLE(wav, 22050 * 2, 4); // bytes per second
    PutLE(wav, 2, 2);         // block align
    PutLE(wav, 16, 2);        // bits per sample
    wav += "data";
    PutLE(wav, static_cast<uint32_t>(data.size()), 4);
    wav += data;
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    std::ofstream out(path, std::ios::binary);
    out.write(wav.data(), static_cast<std::streamsize>(wav.size()));
}

void WriteGlyphPng(const std::string& path)
{
    // 15 x 8 matches the image map in kFontDescriptor, whose cels span 5 + 4 + 6 = 15 columns of
    // height 8. Every third diagonal is opaque white, so each cel holds visible pixels.
    WritePng(path, 15, 8, [](int x, int y) -> uint32_t { return (x + y) % 3 == 0 ? 0xFFFFFFFFu : 0x00000000u; });
}

// Big is made from Main and requires the tag BIG. It widens the advances of A, B and C by 10 each
// (6, 5, 7 become 16, 15, 17).
const char* const kFontDescriptor = "# Three letters, and wider advances with the tag BIG\n"
                                    "Define Letters ('A' 'B' 'C');\n"
                                    "CreateLayer Main;\n"
                                    "LayerSetImage Main 'glyphs.png';\n"
                                    "LayerSetImageMap Main Letters ((0 0 5 8) (5 0 4 8) (9 0 6 8));\n"
                                    "LayerSetCharWidths Main Letters (6 5 7);\n"
                                    "LayerSetCharWidths Main (' ') (3);\n"
                                    "LayerSetAscent Main 7;\n"
                                    "LayerSetHeight Main 10;\n"
                                    "CreateLayerFrom Big Main;\n"
                                    "LayerRequireTags Big ('BIG');\n"
                                    "LayerSetCharWidths Big Letters (16 15 17);\n"
                                    "SetDefaultPointSize 10;\n";

const char* const kFontWidthFile = "3 8\nA 5\nB 4\nC 6\n";

// ---- Sound manager ----

bool RecordingSoundManager::LoadSound(unsigned int id, const std::string& name)
{
    // The call is logged before the file check, so failed loads appear in mCalls too.
    mCalls.push_back("Load " + std::to_string(id) + " " + name);
    std::string bytes = ReadFile(gPlixWorkingDir + name + ".wav");
    // 44 bytes is the header size WriteWav writes. The file must also carry RIFF at offset 0 and
    // WAVE at offset 8.
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return false;
    mLoaded.insert(id);
    return true;
}

void RecordingSoundManager::ReleaseSound(unsigned int id)
{
    mCalls.push_back("Release " + std::to_string(id));
    mLoaded.erase(id);
}

bool RecordingSoundManager::SetBaseVolume(unsigned int id, double volume)
{
    // The volume logs with two decimals, e.g. "Volume 3 0.50".
    mCalls.push_back("Volume " + std::to_string(id) + " " + StrFormat("%.2f", volume));
    return true;
}

bool RecordingSoundManager::SetBasePan(unsigned int id, int pan)
{
    mCalls.push_back("Pan " + std::to_string(id) + " " + std::to_string(pan));
    return true;
}

int RecordingSoundManager::GetFreeSoundId()
{
    // Answers the lowest id below mMaxSounds with no loaded sound. With 0 and 1 loaded and
    // mMaxSounds 4 that is 2; the answer is -1 when all ids are taken.
    for (int id = 0; id < mMaxSounds; ++id)
        if (mLoaded.find(static_cast<unsigned int>(id)) == mLoaded.end())
            return id;
    return -1;
}

// ---- Application services ----

NativeImage* DisplayImageLoader::CreateNativeImage()
{
    return new SDLImage(mDisplay);
}

// The shared image store is given the loader's address, so shared images are loaded through the
// same display.
TestResourceServices::TestResourceServices(NativeDisplay* display) : mLoader(display), mSharedImages(&mLoader) {}

NativeImage* TestResourceServices::CreateNativeImage()
{
    // Clearing mCanCreateImages makes image creation fail with null.
    return mCanCreateImages ? mLoader.CreateNativeImage() : nullptr;
}

SharedImageRef TestResourceServices::GetSharedImage(const std::string& fileName, const std::string& variant,
                                                    bool* isNew)
{
    mSharedRequests.push_back(fileName);
    // The compose colour is taken at request time, letting a test check which colour was in force
    // during a shared load.
    mComposeColorSeen = ImageLib::gAlphaComposeColor;
    return mSharedImages.GetSharedImage(fileName, variant, isNew);
}

NativeImage* TestResourceServices::GetImage(const std::string& fileName, bool commitBits)
{
    mImageRequests.push_back(fileName);
    return mLoader.GetImage(fileName, commitBits);
}

// ---- Font layer images ----

SharedImageHandle FileGraphicsServices::GetSharedImage(const std::string& fileName, const std::string& /*variant*/,
                                                       bool* isNew)
{
    // Every request reports a new image, since nothing is cached here; the variant is ignored.
    if (isNew)
        *isNew = true;
    std::unique_ptr<ImageLib::Image> read(ImageLib::GetImage(fileName, true));
    // A file that cannot be read gives an empty handle.
    if (!read)
        return SharedImageHandle();
    MemoryImage* image = new MemoryImage();
    image->SetBits(read->mBits, read->mWidth, read->mHeight, true);
    return SharedImageHandle(image);
}

} // namespace ResourceTestKit
} // namespace Plix
