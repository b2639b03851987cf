// Small software-image fixtures for the graphics tests.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "framework/foundation/Rect.h"
#include "framework/graphics/MemoryImage.h"

namespace GfxTest {

// A software image holding the given pixels (row by row). Its flags are
// computed from the pixels as a loaded image's would be.
inline std::unique_ptr<Plix::MemoryImage> MakeImage(int width, int height, const std::vector<uint32_t>& pixels)
{
    std::unique_ptr<Plix::MemoryImage> image(new Plix::MemoryImage());
    image->SetBits(pixels.data(), width, height, true);
    return image;
}

// A width x height image filled with one pixel value.
inline std::unique_ptr<Plix::MemoryImage> MakeFilled(int width, int height, uint32_t pixel)
{
    return MakeImage(width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, pixel));
}

inline uint32_t PixelAt(Plix::MemoryImage& image, int x, int y)
{
    return image.GetBits()[static_cast<size_t>(y) * image.mWidth + x];
}

inline std::vector<uint32_t> AllPixels(Plix::MemoryImage& image)
{
    const uint32_t* bits = image.GetBits();
    return std::vector<uint32_t>(bits, bits + static_cast<size_t>(image.mWidth) * image.mHeight);
}

// A source rectangle of a sheet of `cels` cels of celWidth x height side by
// side, chosen by round: one whole cel; at round % 4 == 1 a part of one cut
// off at either side; at round % 4 == 2 the whole sheet if it is at most 128
// pixels wide.
inline Plix::TRect<int> SheetCelRect(std::mt19937& rng, int cels, int celWidth, int height, int round)
{
    const int cel = static_cast<int>(rng() % static_cast<uint32_t>(cels));
    Plix::TRect<int> rect(cel * celWidth, 0, celWidth, height);
    if (round % 4 == 1) {
        const int cut = 1 + static_cast<int>(rng() % static_cast<uint32_t>(celWidth - 1));
        rect = rng() % 2 ? Plix::TRect<int>(rect.mX + cut, 0, celWidth - cut, height)
                         : Plix::TRect<int>(rect.mX, 0, cut, height);
    } else if (round % 4 == 2 && cels * celWidth <= 128) {
        rect = Plix::TRect<int>(0, 0, cels * celWidth, height);
    }
    return rect;
}

inline std::vector<int> RunBytes(const unsigned char* runs, int count)
{
    return std::vector<int>(runs, runs + count);
}

} // namespace GfxTest
