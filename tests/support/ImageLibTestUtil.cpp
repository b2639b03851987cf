/*
 * Gives the image file tests their file and pixel plumbing: paths under the test data folder,
 * whole-file reads and writes, expected-pixel files decoded from little-endian words, images built
 * from pixel lists and compared channel by channel, a self-removing temporary folder, and a reset
 * of the image library's global settings. LoadExpectedPixels and CopyFile rest on ReadFileBytes
 * and WriteFileBytes; the other helpers stand alone.
 */
#include "support/ImageLibTestUtil.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <unistd.h>

namespace PlixTest {

std::string GraphicsDataPath(const std::string& name)
{
    return std::string(PLIX_TEST_DATA_DIR) + "/graphics/" + name;
}

std::vector<uint8_t> ReadFileBytes(const std::string& path)
{
    std::vector<uint8_t> bytes;
    FILE* fp = fopen(path.c_str(), "rb");
    // A file that cannot be opened gives an empty result, the same as an empty file.
    if (fp == nullptr)
        return bytes;
    uint8_t buffer[4096];
    size_t count;
    while ((count = fread(buffer, 1, sizeof(buffer), fp)) > 0)
        bytes.insert(bytes.end(), buffer, buffer + count);
    fclose(fp);
    return bytes;
}

bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    FILE* fp = fopen(path.c_str(), "wb");
    if (fp == nullptr)
        return false;
    // An empty list skips fwrite. The result counts as good only when fclose also succeeds, since
    // buffered bytes reach the file there.
    bool ok = bytes.empty() || fwrite(bytes.data(), 1, bytes.size(), fp) == bytes.size();
    return fclose(fp) == 0 && ok;
}

bool CopyFile(const std::string& from, const std::string& to)
{
    FILE* fp = fopen(from.c_str(), "rb");
    // Opening the source first keeps a missing source from turning into an empty target file,
    // because ReadFileBytes would return nothing for it.
    if (fp == nullptr)
        return false;
    fclose(fp);
    return WriteFileBytes(to, ReadFileBytes(from));
}

bool LoadExpectedPixels(const std::string& name, ExpectedPixels* out)
{
    std::vector<uint8_t> bytes = ReadFileBytes(GraphicsDataPath(name + ".argb"));
    auto word = [&bytes](size_t i) {
        return uint32_t(bytes[i]) | (uint32_t(bytes[i + 1]) << 8) | (uint32_t(bytes[i + 2]) << 16) |
               (uint32_t(bytes[i + 3]) << 24);
    };
    if (bytes.size() < 8)
        return false;
    out->width = int(word(0));
    out->height = int(word(4));
    size_t count = size_t(out->width) * size_t(out->height);
    // The size must match exactly. A 2 x 3 image needs 8 + 6 * 4 = 32 bytes, so truncated or
    // padded files are refused before any word past the header is read.
    if (bytes.size() != 8 + count * 4)
        return false;
    out->pixels.resize(count);
    for (size_t i = 0; i < count; ++i)
        out->pixels[i] = word(8 + i * 4);
    return true;
}

ImagePtr MakeImage(int width, int height, const std::vector<uint32_t>& pixels)
{
    ImagePtr image(new Plix::ImageLib::Image);
    image->mWidth = width;
    image->mHeight = height;
    // The buffer takes pixels.size() words, so callers pass exactly width * height pixels for
    // Pixels to read back.
    image->mBits = new uint32_t[pixels.size()];
    std::memcpy(image->mBits, pixels.data(), pixels.size() * sizeof(uint32_t));
    return image;
}

std::vector<uint32_t> Pixels(const Plix::ImageLib::Image& image)
{
    return std::vector<uint32_t>(image.mBits, image.mBits + size_t(image.mWidth) * size_t(image.mHeight));
}

int MaxChannelDiff(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    // 256 lies beyond any channel difference (at most 255), so a length mismatch never passes a
    // tolerance check. Two empty lists give 0.
    if (a.size() != b.size())
        return 256;
    int most = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        // Each of the four bytes is compared. For 0xFF102030 against 0xFF102235 the differences
        // are 5 (lowest byte), 2, 0 and 0, so the result is 5.
        for (int shift = 0; shift < 32; shift += 8) {
            int d = std::abs(int((a[i] >> shift) & 0xFF) - int((b[i] >> shift) & 0xFF));
            if (d > most)
                most = d;
        }
    }
    return most;
}

TempFolder::TempFolder()
{
    const char* base = getenv("TMPDIR");
    // An unset or empty TMPDIR falls back to /tmp.
    std::string pattern = std::string(base != nullptr && *base != 0 ? base : "/tmp") + "/plix-images-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back(0);
    // mkdtemp fills in the XXXXXX in place, so it needs this writable, null-ended copy. On failure
    // mPath stays empty and the destructor does nothing.
    if (mkdtemp(name.data()) != nullptr)
        mPath = std::string(name.data()) + "/";
}

TempFolder::~TempFolder()
{
    if (mPath.empty())
        return;
    // The tests create plain files only, one level deep.
    if (DIR* dir = opendir(mPath.c_str())) {
        while (dirent* entry = readdir(dir)) {
            if (strcmp(entry->d_name, ".") != 0 && strcmp(entry->d_name, "..") != 0)
                unlink((mPath + entry->d_name).c_str());
        }
        closedir(dir);
    }
    // rmdir removes only an empty folder, which is why the files are unlinked first.
    rmdir(mPath.c_str());
}

void ResetImageLib()
{
    Plix::ImageLib::EnableAllDecoders();
    Plix::ImageLib::gAutoLoadAlpha = true;
    Plix::ImageLib::gAlphaComposeColor = 0xFFFFFF;
    Plix::ImageLib::ClearLastError();
}

} // namespace PlixTest
