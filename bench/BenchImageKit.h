// Shared pieces of the image-loading benchmarks: a 32-bit display, resource
// services that read shared images from files, and the libpng-only decoder
// the resource manager is measured against.
#pragma once

#include <png.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/app/AppGraphicsServices.h"
#include "framework/app/ResourceAppServices.h"
#include "framework/app/SharedImage.h"
#include "framework/graphics/ImageLib.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/graphics/NativeDisplay.h"
#include "framework/graphics/SDLImage.h"

namespace PlixBench {

class BenchDisplay : public Plix::NativeDisplay {
public:
    Plix::NativeImage* GetScreenImage() override { return nullptr; }
};

class BenchLoader : public Plix::ResourceAppServices {
public:
    explicit BenchLoader(Plix::NativeDisplay* display) : mDisplay(display) {}
    Plix::NativeImage* CreateNativeImage() override { return new Plix::SDLImage(mDisplay); }
    Plix::NativeDisplay* mDisplay;
};

// Display-format images of the display, shared images read from files, and
// the given sound manager (none by default).
class BenchServices : public Plix::ResourceAppServices {
public:
    explicit BenchServices(Plix::NativeDisplay* display, Plix::SoundManager* sounds = nullptr)
        : mLoader(display), mSharedImages(&mLoader), mSounds(sounds)
    {}
    Plix::NativeImage* CreateNativeImage() override { return mLoader.CreateNativeImage(); }
    Plix::SharedImageRef GetSharedImage(const std::string& fileName, const std::string& variant, bool* isNew) override
    {
        return mSharedImages.GetSharedImage(fileName, variant, isNew);
    }
    Plix::NativeImage* GetImage(const std::string& fileName, bool commitBits) override
    {
        return mLoader.GetImage(fileName, commitBits);
    }
    Plix::SoundManager* GetSoundManager() override { return mSounds; }
    bool Is3DAccelerated() override { return false; }

    BenchLoader mLoader;
    Plix::SharedImageMap mSharedImages;
    Plix::SoundManager* mSounds;
};

// The graphics services over the bench's display, with font layer images
// read from their files as the application's shared images would be; every
// PNG read is noted for the reference loop.
class FontImageServices : public Plix::AppGraphicsServices {
public:
    Plix::SharedImageHandle GetSharedImage(const std::string& fileName, const std::string&, bool* isNew) override
    {
        if (isNew)
            *isNew = true;
        std::unique_ptr<Plix::ImageLib::Image> read(Plix::ImageLib::GetImage(fileName, true));
        if (!read)
            return Plix::SharedImageHandle();
        mFiles.insert(fileName);
        Plix::MemoryImage* image = new Plix::MemoryImage();
        image->TakeBits(read.get(), true);
        return Plix::SharedImageHandle(image);
    }
    std::set<std::string> mFiles;
};

struct PngRead {
    png_structp mPng = nullptr;
    png_infop mInfo = nullptr;
    FILE* mFile = nullptr;
};

// Plain locals only around setjmp: the buffer is handed in.
inline bool DecodePng(PngRead* read, std::unique_ptr<uint32_t[]>* pixels)
{
    if (setjmp(png_jmpbuf(read->mPng)))
        return false;
    png_init_io(read->mPng, read->mFile);
    png_read_info(read->mPng, read->mInfo);
    png_uint_32 width = png_get_image_width(read->mPng, read->mInfo);
    png_uint_32 height = png_get_image_height(read->mPng, read->mInfo);
    png_set_expand(read->mPng);
    png_set_strip_16(read->mPng);
    png_set_gray_to_rgb(read->mPng);
    png_set_bgr(read->mPng);
    png_set_filler(read->mPng, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(read->mPng);
    png_read_update_info(read->mPng, read->mInfo);
    // Not cleared: every row is written.
    pixels->reset(new uint32_t[static_cast<size_t>(width) * height]);
    std::vector<png_bytep> rows(height);
    for (png_uint_32 y = 0; y < height; ++y)
        rows[y] = reinterpret_cast<png_bytep>(pixels->get() + static_cast<size_t>(y) * width);
    png_read_image(read->mPng, rows.data());
    png_read_end(read->mPng, nullptr);
    return true;
}

// Decodes the PNG file into 32-bit pixels with libpng alone; false when it
// cannot be read.
inline bool DecodePngFile(const std::string& path, std::unique_ptr<uint32_t[]>* pixels)
{
    PngRead read;
    read.mFile = std::fopen(path.c_str(), "rb");
    read.mPng = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    read.mInfo = png_create_info_struct(read.mPng);
    bool ok = read.mFile && read.mInfo && DecodePng(&read, pixels);
    png_destroy_read_struct(&read.mPng, &read.mInfo, nullptr);
    if (read.mFile)
        std::fclose(read.mFile);
    return ok;
}

} // namespace PlixBench
