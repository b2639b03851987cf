// Test displays of chosen pixel formats for the display-format image tests,
// and a fixture that installs the application's image services over one.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "framework/app/AppGraphicsServices.h"
#include "framework/graphics/NativeDisplay.h"
#include "framework/graphics/SDLImage.h"
#include "framework/graphics/X3DInterface.h"

namespace PlixTest {

// A display with a fixed pixel format; its screen image is whatever the test sets.
class TestDisplay : public Plix::NativeDisplay {
public:
    Plix::NativeImage* mScreen = nullptr;
    Plix::NativeImage* GetScreenImage() override { return mScreen; }
};

enum class Format { RGB565, RGB555, RGB888, BGR888 };
const char* FormatName(Format format);

// A display of the format with its saturation tables built.
std::unique_ptr<TestDisplay> MakeDisplay(Format format);

// Records what the 3D interface was asked to do.
class Spy3DInterface : public Plix::X3DInterface {
public:
    explicit Spy3DInterface(Plix::NativeDisplay* display) : X3DInterface(display) {}
    int mBlts = 0;
    int mBltMirrors = 0;
    int mStretchBlts = 0;
    bool mLastStretchMirror = false;
    int mRotated = 0;
    int mTransformed = 0;
    int mTriangles = 0;
    int mFillRects = 0;
    int mLines = 0;
    int mPolys = 0;
    int mClipF = 0;
    std::vector<Plix::MemoryImage*> mRemoved;
    void Blt(Plix::Image*, float, float, const Plix::TRect<int>&, const Plix::Color&, int, bool) override { ++mBlts; }
    void BltClipF(Plix::Image*, float, float, const Plix::TRect<int>&, const Plix::TRect<int>*, const Plix::Color&,
                  int) override
    {
        ++mClipF;
    }
    void BltMirror(Plix::Image*, float, float, const Plix::TRect<int>&, const Plix::Color&, int, bool) override
    {
        ++mBltMirrors;
    }
    void StretchBlt(Plix::Image*, const Plix::TRect<int>&, const Plix::TRect<int>&, const Plix::TRect<int>*,
                    const Plix::Color&, int, bool, bool mirror) override
    {
        ++mStretchBlts;
        mLastStretchMirror = mirror;
    }
    void BltRotated(Plix::Image*, float, float, const Plix::TRect<int>*, const Plix::Color&, int, double, float, float,
                    const Plix::TRect<int>&) override
    {
        ++mRotated;
    }
    void BltTransformed(Plix::Image*, const Plix::TRect<int>*, const Plix::Color&, int, const Plix::TRect<int>&,
                        const Plix::PlixMatrix3&, bool, float, float, bool) override
    {
        ++mTransformed;
    }
    void DrawTrianglesTex(const Plix::TriVertex (*)[3], int, const Plix::Color&, int, Plix::Image*, float, float,
                          bool) override
    {
        ++mTriangles;
    }
    void FillRect(const Plix::TRect<int>&, const Plix::Color&, int) override { ++mFillRects; }
    void DrawLine(double, double, double, double, const Plix::Color&, int) override { ++mLines; }
    void FillPoly(const Plix::TPoint<int>*, int, const Plix::TRect<int>*, const Plix::Color&, int, int, int) override
    {
        ++mPolys;
    }
    void RemoveMemoryImage(Plix::MemoryImage* image) override { mRemoved.push_back(image); }
};

// Installs image services whose display is the given one for the fixture's
// life (images made in the test register with them), and restores the
// default services afterwards.
class DisplayFixture : public ::testing::Test {
protected:
    void UseDisplay(Format format);
    void TearDown() override;

    // A new opaque-or-not display-format image of the given pixels (rows from the top).
    Plix::SDLImage* MakeImage(int width, int height, const std::vector<uint32_t>& pixels);
    // The surface value at (x, y) of a locked-or-not SDL image (16- or 32-bit).
    static uint32_t SurfacePixel(Plix::SDLImage* image, int x, int y);
    static void SetSurfacePixel(Plix::SDLImage* image, int x, int y, uint32_t value);

    std::unique_ptr<TestDisplay> mDisplay;
    std::unique_ptr<Plix::AppGraphicsServices> mServices;
    std::vector<std::unique_ptr<Plix::MemoryImage>> mImages;
};

} // namespace PlixTest
