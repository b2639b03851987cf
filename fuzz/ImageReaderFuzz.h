// Shared body of the image reader fuzz targets: the bytes are handed to a
// reader as an open file; it must give an image or null, never crash,
// over-read, hang or allocate gigabytes.
#pragma once

#include "framework/graphics/ImageLib.h"

#include <cstdint>
#include <cstdio>

// Sum of the pixels of the last image: keeps the reads of every pixel.
inline volatile uint32_t gImageReaderFuzzSum;

inline int FuzzImageReader(const uint8_t* data, size_t size,
                           Plix::ImageLib::Image* (*reader)(FILE*, const std::string&))
{
    // fmemopen wants a buffer even for an empty file.
    static uint8_t empty[1];
    FILE* fp = fmemopen(size == 0 ? empty : const_cast<uint8_t*>(data), size, "rb");
    if (fp == nullptr)
        return 0;
    Plix::ImageLib::Image* image = reader(fp, "fuzz");
    if (image != nullptr) {
        // Touch every pixel so that a short pixel array shows up.
        uint32_t sum = 0;
        size_t count = size_t(image->GetWidth()) * size_t(image->GetHeight());
        for (size_t i = 0; i < count; ++i)
            sum += image->GetBits()[i];
        gImageReaderFuzzSum = sum;
        delete image;
    }
    fclose(fp);
    return 0;
}
