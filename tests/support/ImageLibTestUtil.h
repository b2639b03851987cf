// Helpers of the image file tests: fixture paths, expected pixel files,
// temporary folders and small images built in memory.
#pragma once

#include "framework/graphics/ImageLib.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace PlixTest {

using ImagePtr = std::unique_ptr<Plix::ImageLib::Image>;

// Path of a file under tests/data/graphics/.
std::string GraphicsDataPath(const std::string& name);

// The pixels a reader must return for a fixture, from "<file>.argb" (width
// and height as 32-bit little-endian numbers, then 0xAARRGGBB words).
struct ExpectedPixels {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};
bool LoadExpectedPixels(const std::string& name, ExpectedPixels* out);

std::vector<uint8_t> ReadFileBytes(const std::string& path);
bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);
bool CopyFile(const std::string& from, const std::string& to);

// A new image of the given size and pixels (rows from the top).
ImagePtr MakeImage(int width, int height, const std::vector<uint32_t>& pixels);
std::vector<uint32_t> Pixels(const Plix::ImageLib::Image& image);

// The largest difference of any colour channel (alpha included) between two
// pixel lists of the same length, or 256 when the lengths differ.
int MaxChannelDiff(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b);

// A folder under the system's temporary folder, removed with its files at the end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder path with a final "/".
    const std::string& Path() const { return mPath; }
    std::string File(const std::string& name) const { return mPath + name; }

private:
    std::string mPath;
};

// Restores the image readers' switches and settings to the application's
// start-up state (all decoders on, alpha search on, white compose colour).
void ResetImageLib();

} // namespace PlixTest
