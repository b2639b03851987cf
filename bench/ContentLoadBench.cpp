// Loading the groups the game loads before its main menu ("Init",
// "LoadingScreen", "LoadingThread", "Map") from the built resource folder
// through the resource manager (images, fonts and sounds, as the game does),
// against decoding the same PNG files (the groups' images and the fonts' layer
// images) with libpng alone in a plain loop that keeps every picture to the
// end of the pass, as the manager does. The manager loads them in turn, and
// again with threads reading the files ahead of the load, as many as the game
// takes for the cores the benchmark may run on. Each pass of
// either side starts with the memory of the pass before given back to the
// system, so that its pictures take fresh pages as a start of the game does
// (the page faults per pass are reported). The game keeps its sounds too: a
// second reference reads the groups' sound files with SDL_mixer after the
// pictures, the share of the load no picture decoder can save.
//
// The resource folder is the build's (FLIPWICK_RESOURCE_DIR) unless the
// environment variable FLIPWICK_RESOURCES names another. While the content
// generators have not made every file, the groups cannot load whole; the
// benchmark then reports how many files are missing and measures nothing.
#include "BenchImageKit.h"
#include "BenchRatio.h"


#include <SDL_mixer.h>
#include <malloc.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/app/AppGraphicsServices.h"
#include "framework/app/ResourceAppServices.h"
#include "framework/app/ResourceManager.h"
#include "framework/app/SDLSoundManager.h"
#include "framework/app/SharedImage.h"
#include "framework/foundation/Common.h"
#include "framework/graphics/GraphicsServices.h"
#include "framework/graphics/ImageLib.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/graphics/NativeDisplay.h"
#include "framework/graphics/SDLImage.h"

namespace {

using PlixBench::BenchDisplay;
using PlixBench::BenchServices;

const char* const kGroups[] = {"Init", "LoadingScreen", "LoadingThread", "Map"};

std::string ResourceDir()
{
    const char* dir = std::getenv("FLIPWICK_RESOURCES");
    std::string path = dir && *dir ? dir : FLIPWICK_RESOURCE_DIR;
    if (!path.empty() && path.back() != '/')
        path += '/';
    return path;
}

// Page faults of this process that took no disk read so far.
long MinorFaults()
{
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// ---- The manager's side ----

struct Setup {
    BenchDisplay mDisplay;
    PlixBench::FontImageServices mFontImages;
    std::unique_ptr<Plix::SDLSoundManager> mSounds;
    std::vector<std::string> mPngFiles;   // every PNG the groups read
    std::vector<std::string> mSoundFiles; // every sound file the groups read
    int mMissing = 0;
    std::string mError;

    Setup()
    {
        mDisplay.SetPixelFormat(32, 0xFF0000, 0xFF00, 0xFF, 16, 8, 0);
        mDisplay.PostInit();
        mFontImages.mDisplay = &mDisplay;
        Plix::SetGraphicsServices(&mFontImages);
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
                else if (res->mType == Plix::ResType_Sound)
                    mSoundFiles.push_back(file);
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

// The groups loaded in turn by the manager; with read-ahead threads, the
// image and sound files are read by that many threads ahead of the load (as
// the game's loading thread does).
void LoadGroups(benchmark::State& state, int readAheadThreads)
{
    Setup* ready = PlixBench::ReadyOrSkip<Setup>(state);
    if (!ready)
        return;
    Setup& setup = *ready;
    BenchServices services(&setup.mDisplay, setup.mSounds.get());
    Plix::ResourceManager manager(nullptr, &services);
    if (!manager.ParseResourcesFile("properties/resources.xml")) {
        state.SkipWithError(manager.GetErrorText().c_str());
        return;
    }
    manager.SetReadAheadThreads(readAheadThreads);
    long faults = 0;
    int passes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        malloc_trim(0);
        const long faultsBefore = MinorFaults();
        state.ResumeTiming();
        for (const char* group : kGroups) {
            if (!manager.LoadResources(group)) {
                state.SkipWithError(manager.GetErrorText().c_str());
                return;
            }
        }
        faults += MinorFaults() - faultsBefore;
        ++passes;
        // The next pass reads the files again.
        state.PauseTiming();
        for (const char* group : kGroups)
            manager.DeleteResources(group);
        services.mSharedImages.CleanSharedImages();
        state.ResumeTiming();
    }
    state.counters["png_files"] = static_cast<double>(setup.mPngFiles.size());
    if (passes > 0)
        state.counters["page_faults"] = static_cast<double>(faults) / passes;
}

void BM_ResourceManagerLoadGroups(benchmark::State& state)
{
    LoadGroups(state, 0);
}

// As many read-ahead threads as the game's loading thread takes on the cores
// the benchmark may run on (none on one core).
void BM_ResourceManagerLoadGroupsReadAhead(benchmark::State& state)
{
    const int threads = Plix::ResourceManager::ReadAheadThreadsForCores(Plix::ResourceManager::UsableCores());
    state.counters["read_ahead_threads"] = threads;
    LoadGroups(state, threads);
}

// ---- The reference: libpng alone, each file into 32-bit pixels ----

// Every picture decoded into memory of its own, kept to the end of the pass;
// with `sounds`, the groups' sound files then read by SDL_mixer into the
// mixer's format (mono samples made stereo), as the sound manager reads them,
// and kept likewise.
void DecodeLoop(benchmark::State& state, bool sounds)
{
    Setup* ready = PlixBench::ReadyOrSkip<Setup>(state);
    if (!ready)
        return;
    Setup& setup = *ready;
    if (sounds && !setup.mSounds) {
        state.SkipWithError("no audio");
        return;
    }
    std::vector<std::unique_ptr<uint32_t[]>> images(setup.mPngFiles.size());
    std::vector<Mix_Chunk*> chunks(sounds ? setup.mSoundFiles.size() : 0, nullptr);
    auto release = [&images, &chunks] {
        for (std::unique_ptr<uint32_t[]>& image : images)
            image.reset();
        for (Mix_Chunk*& chunk : chunks) {
            if (chunk)
                Mix_FreeChunk(chunk);
            chunk = nullptr;
        }
    };
    std::string error;
    long faults = 0;
    int passes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        malloc_trim(0);
        const long faultsBefore = MinorFaults();
        state.ResumeTiming();
        for (size_t i = 0; i < images.size() && error.empty(); ++i) {
            if (!PlixBench::DecodePngFile(setup.mPngFiles[i], &images[i]))
                error = "libpng could not read " + setup.mPngFiles[i];
            benchmark::DoNotOptimize(images[i].get());
        }
        for (size_t i = 0; i < chunks.size() && error.empty(); ++i) {
            chunks[i] = Mix_LoadWAV(setup.mSoundFiles[i].c_str());
            if (!chunks[i])
                error = "SDL_mixer could not read " + setup.mSoundFiles[i];
        }
        faults += MinorFaults() - faultsBefore;
        ++passes;
        state.PauseTiming();
        release();
        state.ResumeTiming();
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    state.counters["png_files"] = static_cast<double>(setup.mPngFiles.size());
    if (sounds)
        state.counters["sound_files"] = static_cast<double>(setup.mSoundFiles.size());
    if (passes > 0)
        state.counters["page_faults"] = static_cast<double>(faults) / passes;
}

void BM_LibpngDecodeLoop(benchmark::State& state)
{
    DecodeLoop(state, false);
}

// The reference with the sounds the game keeps besides its pictures: the
// pictures alone leave this work out.
void BM_LibpngDecodeLoopAndSounds(benchmark::State& state)
{
    DecodeLoop(state, true);
}

BENCHMARK(BM_ResourceManagerLoadGroups)->Unit(benchmark::kMillisecond);
// Timed by the clock: the work is on other threads.
BENCHMARK(BM_ResourceManagerLoadGroupsReadAhead)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibpngDecodeLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibpngDecodeLoopAndSounds)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    Setup& setup = PlixBench::SharedSetup<Setup>();
    if (!setup.mError.empty())
        std::printf("ContentLoadBench: %s\n", setup.mError.c_str());
    else
        std::printf("ContentLoadBench: %zu PNG files in groups Init, LoadingScreen, LoadingThread, Map\n",
                    setup.mPngFiles.size());
    const int result =
        PlixBench::RunWithRatios(argc, argv,
                                 {{"BM_ResourceManagerLoadGroups", "BM_LibpngDecodeLoop"},
                                  {"BM_ResourceManagerLoadGroupsReadAhead/real_time", "BM_LibpngDecodeLoop"},
                                  {"BM_ResourceManagerLoadGroups", "BM_LibpngDecodeLoopAndSounds"}});
    Plix::SetGraphicsServices(nullptr);
    return result;
}
