// The abstract display: the screen's pixel format (depth, channel masks,
// shifts and widths), the saturation tables of additive drawing, the refresh
// rate, the 3D interface and the text of the last error. The SDL display
// derives from it and fills the format from its video surface.
#pragma once

#include <cstdint>
#include <string>

#include "framework/graphics/GraphicsServices.h"

namespace Plix {

class PlixAppBase;
class X3DInterface;
class MemoryImage;
class NativeImage;

class NativeDisplay {
public:
    // Result codes of display initialisation.
    enum {
        RESULT_OK = 0,
        RESULT_FAIL = 1,
        RESULT_DD_CREATE_FAIL = 2,
        RESULT_SURFACE_FAIL = 3,
        RESULT_EXCLUSIVE_FAIL = 4,
        RESULT_DISPCHANGE_FAIL = 5,
        RESULT_INVALID_COLORDEPTH = 6,
        RESULT_3D_FAIL = 7 // a failed 3D start; it has no name of its own
    };

    PlixAppBase* mApp;
    X3DInterface* m3DInterface; // owned
    bool mIs3D;                 // drawing goes through the 3D interface
    int mRGBBits;               // bits per pixel of the screen
    uint32_t mRedMask;
    uint32_t mGreenMask;
    uint32_t mBlueMask;
    int mRedBits;
    int mGreenBits;
    int mBlueBits;
    int mRedShift;
    int mGreenShift;
    int mBlueShift;
    // Saturation tables, one per channel: entry i is min(i, channel maximum),
    // 2 x maximum + 1 entries (the clamped sum of two channel values).
    int* mRedAddTable;
    int* mGreenAddTable;
    int* mBlueAddTable;
    int mRefreshRate;
    int mMillisecondsPerFrame;
    std::string mErrorString;
    // Vertical sync is unusable: the refresh rate was outside 60..100 and was
    // clamped. PostInit sets it; the application reads it as its own flag.
    bool mVSyncBroken;

public:
    explicit NativeDisplay(PlixAppBase* app = nullptr);
    NativeDisplay(const NativeDisplay&) = delete;
    NativeDisplay& operator=(const NativeDisplay&) = delete;
    // Frees the three tables and deletes the 3D interface.
    virtual ~NativeDisplay();

    virtual bool Is3DSupported() { return false; }
    virtual bool Is3DRecommended() { return false; }
    virtual void UpdateViewport() {}
    virtual NativeImage* GetScreenImage() = 0;
    virtual bool IsDesktopResolution() { return false; }

    // Takes depth, masks and shifts of the screen and works out each
    // channel's bit count from its mask and shift.
    void SetPixelFormat(int rgbBits, uint32_t redMask, uint32_t greenMask, uint32_t blueMask, int redShift,
                        int greenShift, int blueShift);
    // The highest i + 1 (i from 0 to 31) for which shift + i is below 32 and
    // the mask shifted right by shift + i is not zero; 0 when there is none.
    static int ChannelBits(uint32_t mask, int shift);

    // Builds the saturation tables and fixes the refresh rate.
    void PostInit();
    // Asks the 3D interface, when there is one, to drop the image's textures.
    void Remove3DData(MemoryImage* image);
    // The layout as the software image conversions take it.
    DisplayFormat GetDisplayFormat() const;

    static std::string ResultToString(int result);
    // What a failed result means, in words a player can read.
    static std::string ResultDescription(int result);
};

} // namespace Plix
