// Small software-image fixtures for the graphics tests.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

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

inline std::vector<int> RunBytes(const unsigned char* runs, int count)
{
    return std::vector<int>(runs, runs + count);
}

} // namespace GfxTest
