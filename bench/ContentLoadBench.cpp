// Loading the groups the game loads before its main menu ("Init",
// "LoadingScreen", "LoadingThread", "Map") from the built resource folder
// through the resource manager (images, fonts and sounds, as the game does),
// against decoding the same PNG files (the groups' images and the fonts' layer
// images) with libpng alone in a plain loop.
//
// The resource folder is the build's (FLIPWICK_RESOURCE_DIR) unless the
// environment variable FLIPWICK_RESOURCES names another. While the content
// generators have not made every file, the groups cannot load whole; the
// benchmark then reports how many files are missing and measures nothing.
#include "BenchRatio.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/AppImageServices.h"
#include "app/ResourceAppServices.h"
#include "app/ResourceManager.h"
#include "app/SDLSoundManager.h"
#include "app/SharedImage.h"
#include "foundation/Common.h"
#include "graphics/GraphicsSeams.h"
#include "graphics/ImageLib.h"
#include "graphics/MemoryImage.h"
#include "graphics/NativeDisplay.h"
#include "graphics/SDLImage.h"

namespace {

const char* const kGroups[] = {"Init", "LoadingScreen", "LoadingThread", "Map"};

std::string ResourceDir()
{
    const char* dir = std::getenv("FLIPWICK_RESOURCES");
    std::string path = dir && *dir ? dir : FLIPWICK_RESOURCE_DIR;
    if (!path.empty() && path.back() != '/')
        path += '/';
    return path;
}

// ---- The manager's side: a 32-bit display, shared images and font layer images read from files ----

class BenchDisplay : public Plix::NativeDisplay {
public:
    Plix::NativeImage* GetScreenImage() override { return nullptr; }
};

class BenchLoader : public Plix::ImageLoader {
public:
    explicit BenchLoader(Plix::NativeDisplay* display) : mDisplay(display) {}
    Plix::NativeImage* CreateNativeImage() override { return new Plix::SDLImage(mDisplay); }
    Plix::NativeDisplay* mDisplay;
};

class BenchServices : public Plix::ResourceAppServices {
public:
    BenchServices(Plix::NativeDisplay* display, Plix::SoundManager* sounds)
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

// Font layer images, read from their files as the application's shared
// images would be; every PNG read is noted for the reference loop.
class FontImageServices : public Plix::GraphicsAppServices {
public:
    Plix::SharedImageHandle GetSharedImage(Plix::PlixAppBase*, const std::string& fileName, const std::string&,
                                           bool* isNew) override
    {
        if (isNew)
            *isNew = true;
        std::unique_ptr<Plix::ImageLib::Image> read(Plix::ImageLib::GetImage(fileName, true));
        if (!read)
            return Plix::SharedImageHandle();
        mFiles.insert(fileName);
        Plix::MemoryImage* image = new Plix::MemoryImage();
        image->SetBits(read->mBits, read->mWidth, read->mHeight, true);
        return Plix::SharedImageHandle(image);
    }
    std::set<std::string> mFiles;
};

struct Setup {
    BenchDisplay mDisplay;
    std::unique_ptr<Plix::AppImageServices> mImageServices;
    FontImageServices mFontImages;
    std::unique_ptr<Plix::SDLSoundManager> mSounds;
    std::vector<std::string> mPngFiles; // every PNG the groups read
    int mMissing = 0;
    std::string mError;

    Setup()
    {
        mDisplay.SetPixelFormat(32, 0xFF0000, 0xFF00, 0xFF, 16, 8, 0);
        mDisplay.PostInit();
        mImageServices.reset(new Plix::AppImageServices(nullptr));
        mImageServices->mDisplay = &mDisplay;
        Plix::SetImageAppServices(mImageServices.get());
        Plix::SetGraphicsAppServices(&mFontImages);
        Plix::ImageLib::EnableAllDecoders();
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (Plix::OpenMixerAudio())
            mSounds.reset(new Plix::SDLSoundManager());
        Plix::gPlixWorkingDir = ResourceDir();
        Survey();
    }

    // Counts the files the four groups name that are not there, and loads
    // the groups once to learn which PNG files they read.
    void Survey()
    {
        BenchServices services(&mDisplay, mSounds.get());
        Plix::ResourceManager manager(nullptr, &services);
        if (!manager.ParseResourcesFile("properties/resources.xml")) {
            mError = manager.GetErrorText();
            return;
        }
        std::set<std::string> wanted(std::begin(kGroups), std::end(kGroups));
        std::set<std::string> images;
        for (const char* group : kGroups) {
            for (Plix::ResourceManager::BaseRes* res : manager.mResGroupMap[group]) {
                if (res->mPath.empty() || res->mPath[0] == '!')
                    continue;
                std::string file = Plix::gPlixWorkingDir + res->mPath;
                if (res->mType == Plix::ResType_Sound)
                    file += std::filesystem::exists(file + ".ogg") ? ".ogg" : ".wav";
                if (!std::filesystem::exists(file))
                    ++mMissing;
                else if (res->mType == Plix::ResType_Image)
                    images.insert(file);
            }
        }
        if (mMissing > 0) {
            mError = std::to_string(mMissing) + " files of the groups are not in " + Plix::gPlixWorkingDir +
                     " yet; build the content first";
            return;
        }
        for (const char* group : kGroups) {
            if (!manager.LoadResources(group)) {
                mError = manager.GetErrorText();
                return;
            }
        }
        images.insert(mFontImages.mFiles.begin(), mFontImages.mFiles.end());
        mPngFiles.assign(images.begin(), images.end());
    }
};

Setup& TheSetup()
{
    static Setup setup;
    return setup;
}

void BM_ResourceManagerLoadGroups(benchmark::State& state)
{
    Setup& setup = TheSetup();
    if (!setup.mError.empty()) {
        state.SkipWithError(setup.mError.c_str());
        return;
    }
    BenchServices services(&setup.mDisplay, setup.mSounds.get());
    Plix::ResourceManager manager(nullptr, &services);
    if (!manager.ParseResourcesFile("properties/resources.xml")) {
        state.SkipWithError(manager.GetErrorText().c_str());
        return;
    }
    for (auto _ : state) {
        for (const char* group : kGroups) {
            if (!manager.LoadResources(group)) {
                state.SkipWithError(manager.GetErrorText().c_str());
                return;
            }
        }
        // The next pass reads the files again.
        state.PauseTiming();
        for (const char* group : kGroups)
            manager.DeleteResources(group);
        services.mSharedImages.CleanSharedImages();
        state.ResumeTiming();
    }
    state.counters["png_files"] = static_cast<double>(setup.mPngFiles.size());
}

// ---- The reference: libpng alone, each file into 32-bit pixels ----

struct PngRead {
    png_structp mPng = nullptr;
    png_infop mInfo = nullptr;
    FILE* mFile = nullptr;
};

// Plain locals only around setjmp: the buffer is handed in.
bool DecodePng(PngRead* read, std::unique_ptr<uint32_t[]>* pixels)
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
    pixels->reset(new uint32_t[static_cast<size_t>(width) * height]);
    std::vector<png_bytep> rows(height);
    for (png_uint_32 y = 0; y < height; ++y)
        rows[y] = reinterpret_cast<png_bytep>(pixels->get() + static_cast<size_t>(y) * width);
    png_read_image(read->mPng, rows.data());
    png_read_end(read->mPng, nullptr);
    return true;
}

void BM_LibpngDecodeLoop(benchmark::State& state)
{
    Setup& setup = TheSetup();
    if (!setup.mError.empty()) {
        state.SkipWithError(setup.mError.c_str());
        return;
    }
    std::vector<std::unique_ptr<uint32_t[]>> images(setup.mPngFiles.size());
    for (auto _ : state) {
        for (size_t i = 0; i < setup.mPngFiles.size(); ++i) {
            PngRead read;
            read.mFile = std::fopen(setup.mPngFiles[i].c_str(), "rb");
            read.mPng = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
            read.mInfo = png_create_info_struct(read.mPng);
            bool ok = read.mFile && read.mInfo && DecodePng(&read, &images[i]);
            png_destroy_read_struct(&read.mPng, &read.mInfo, nullptr);
            if (read.mFile)
                std::fclose(read.mFile);
            if (!ok) {
                state.SkipWithError(("libpng could not read " + setup.mPngFiles[i]).c_str());
                return;
            }
            benchmark::DoNotOptimize(images[i].get());
        }
        state.PauseTiming();
        for (std::unique_ptr<uint32_t[]>& image : images)
            image.reset();
        state.ResumeTiming();
    }
    state.counters["png_files"] = static_cast<double>(setup.mPngFiles.size());
}

BENCHMARK(BM_ResourceManagerLoadGroups)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibpngDecodeLoop)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    Setup& setup = TheSetup();
    if (!setup.mError.empty())
        std::printf("ContentLoadBench: %s\n", setup.mError.c_str());
    else
        std::printf("ContentLoadBench: %zu PNG files in groups Init, LoadingScreen, LoadingThread, Map\n",
                    setup.mPngFiles.size());
    const int result = PlixBench::RunWithRatios(argc, argv, {{"BM_ResourceManagerLoadGroups", "BM_LibpngDecodeLoop"}});
    Plix::SetGraphicsAppServices(nullptr);
    Plix::SetImageAppServices(nullptr);
    return result;
}
