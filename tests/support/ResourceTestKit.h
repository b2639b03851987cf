// Test doubles and file makers for the resource manager tests: a scratch
// working folder, PNG, WAV and font files written into it, application
// services over a test display, a sound manager that checks and records what
// it is asked to load, and graphics services that read font layer images
// from files.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/app/AppGraphicsServices.h"
#include "framework/app/ResourceAppServices.h"
#include "framework/app/SharedImage.h"
#include "framework/app/SoundManager.h"
#include "framework/graphics/GraphicsServices.h"
#include "support/FontTestKit.h"

namespace Plix {

class NativeDisplay;

namespace ResourceTestKit {

// A scratch folder removed with everything in it at the end. While it lives
// it is the working folder (gPlixWorkingDir, with a trailing slash).
class WorkDir {
public:
    WorkDir();
    ~WorkDir();
    WorkDir(const WorkDir&) = delete;
    WorkDir& operator=(const WorkDir&) = delete;

    // The folder with a trailing slash.
    const std::string& Path() const { return mPath; }
    // Writes the bytes to the file (folders made as needed); returns its full path.
    std::string Write(const std::string& relPath, const std::string& bytes);
    // Copies a file of the test data folder into the working folder.
    void CopyData(const std::string& dataRelPath, const std::string& relPath);

private:
    std::string mPath;
    std::string mOldWorkingDir;
};

// The pixel at (x, y) of a generated image.
typedef std::function<uint32_t(int x, int y)> PixelFunc;

// Writes a PNG of the size whose pixels the function gives (0xAARRGGBB).
void WritePng(const std::string& path, int width, int height, const PixelFunc& pixel);
// A pixel that tells its own position: red x, green y, blue 0x40, opaque.
uint32_t PositionPixel(int x, int y);
// A short 16-bit mono PCM WAV file (22050 Hz) of the given number of samples.
void WriteWav(const std::string& path, int samples);
// The bytes of a file, empty when it cannot be read.
std::string ReadFile(const std::string& path);

// The glyph image of the descriptor font and of the width-file font:
// glyphs A (5 wide), B (4), C (6) side by side, 15 x 8.
void WriteGlyphPng(const std::string& path);
// A descriptor of one layer over "glyphs.png" (beside the descriptor):
// advances A 6, B 5, C 7, space 3; ascent 7, height 10; an extra layer
// "Big" that is active only with the tag "BIG" and widens every advance by 10.
extern const char* const kFontDescriptor;
// A width file for the glyph image: space 3, ascent 8, A 5, B 4, C 6.
extern const char* const kFontWidthFile;

// Records the sound manager calls and "loads" a sound when the working
// folder holds name + ".wav" starting with a RIFF/WAVE header.
class RecordingSoundManager : public SoundManager {
public:
    std::vector<std::string> mCalls; // "Load 3 sounds/click", "Volume 3 0.50", "Pan 3 -20", "Release 3"
    std::set<unsigned int> mLoaded;
    int mMaxSounds = 256;

    bool Initialized() override { return true; }
    bool LoadSound(unsigned int id, const std::string& name) override;
    void ReleaseSound(unsigned int id) override;
    bool SetBaseVolume(unsigned int id, double volume) override;
    bool SetBasePan(unsigned int id, int pan) override;
    int GetFreeSoundId() override;
    int GetNumSounds() override { return static_cast<int>(mLoaded.size()); }
};

// Reads image files into display-format images of a test display (the
// loader of the shared images).
class DisplayImageLoader : public ResourceAppServices {
public:
    explicit DisplayImageLoader(NativeDisplay* display) : mDisplay(display) {}
    NativeImage* CreateNativeImage() override;

    NativeDisplay* mDisplay;
};

// Application services over a display of the test: display-format images,
// shared images read through the image files, a sound manager and a 3D flag.
class TestResourceServices : public ResourceAppServices {
public:
    DisplayImageLoader mLoader;
    SharedImageMap mSharedImages;
    SoundManager* mSoundManager = nullptr; // not owned
    bool mIs3D = false;
    bool mCanCreateImages = true;             // CreateNativeImage answers null when clear
    std::vector<std::string> mSharedRequests; // file names asked of GetSharedImage
    std::vector<std::string> mImageRequests;  // file names asked of GetImage
    uint32_t mComposeColorSeen = 0;           // ImageLib's compose colour during the last shared request

    explicit TestResourceServices(NativeDisplay* display);

    NativeImage* CreateNativeImage() override;
    SharedImageRef GetSharedImage(const std::string& fileName, const std::string& variant, bool* isNew) override;
    NativeImage* GetImage(const std::string& fileName, bool commitBits) override;
    SoundManager* GetSoundManager() override { return mSoundManager; }
    bool Is3DAccelerated() override { return mIs3D; }
};

// The graphics services of a display fixture whose font layer images are read
// from files (the application's shared images do this in the program).
class FileGraphicsServices : public AppGraphicsServices {
public:
    SharedImageHandle GetSharedImage(const std::string& fileName, const std::string& variant, bool* isNew) override;
};

} // namespace ResourceTestKit
} // namespace Plix
