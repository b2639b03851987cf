/*
 * Holds the screen's pixel layout and refresh timing for the rest of the graphics code.
 * SetPixelFormat stores the depth, masks and shifts and works out each channel's width from them.
 * PostInit must run after it, because it sizes the per-channel saturation tables from those
 * widths; it also clamps the refresh rate and derives the frame time from it. GetDisplayFormat
 * copies the stored layout out, and two static helpers turn a result code into a name or a
 * sentence a player can read.
 */
#include "framework/graphics/NativeDisplay.h"

#include "framework/graphics/X3DInterface.h"

namespace Plix {

NativeDisplay::NativeDisplay(PlixAppBase* app)
    : mApp(app), m3DInterface(nullptr), mIs3D(false), mRGBBits(0), mRedMask(0), mGreenMask(0), mBlueMask(0),
      mRedBits(0), mGreenBits(0), mBlueBits(0), mRedShift(0), mGreenShift(0), mBlueShift(0), mRedAddTable(nullptr),
      mGreenAddTable(nullptr), mBlueAddTable(nullptr), mRefreshRate(0), mMillisecondsPerFrame(0), mVSyncBroken(false)
{}

NativeDisplay::~NativeDisplay()
{
    delete[] mRedAddTable;
    delete[] mGreenAddTable;
    delete[] mBlueAddTable;
    delete m3DInterface;
}

// Worked example: mask 0xF800 with shift 11 is non-zero after shifts of 11 to 15, so i reaches 4
// and the result is 5; a zero mask gives 0.
int NativeDisplay::ChannelBits(uint32_t mask, int shift)
{
    int bits = 0;
    for (int i = 0; i < 32; ++i) {
        int total = shift + i;
        // Shifting a 32-bit value by 32 or more, or by a negative amount, is undefined, so those
        // positions are skipped rather than tested.
        if (total < 0 || total >= 32)
            continue;
        if ((mask >> total) != 0)
            bits = i + 1;
    }
    return bits;
}

void NativeDisplay::SetPixelFormat(int rgbBits, uint32_t redMask, uint32_t greenMask, uint32_t blueMask, int redShift,
                                   int greenShift, int blueShift)
{
    mRGBBits = rgbBits;
    mRedMask = redMask;
    mGreenMask = greenMask;
    mBlueMask = blueMask;
    mRedShift = redShift;
    mGreenShift = greenShift;
    mBlueShift = blueShift;
    // The widths are derived here so that the format copy and the tables PostInit builds match the
    // masks just stored.
    mRedBits = ChannelBits(redMask, redShift);
    mGreenBits = ChannelBits(greenMask, greenShift);
    mBlueBits = ChannelBits(blueMask, blueShift);
}

namespace {

// A table of 2 x max + 1 entries, entry i = min(i, max), for a channel of
// the given width (widths outside 0..16 are treated as 0).
int* MakeAddTable(int bits)
{
    // For a 5-bit channel max is 31, giving 63 entries; index 40 (for example 20 + 20) reads back
    // 31.
    int max = (bits > 0 && bits <= 16) ? (1 << bits) - 1 : 0;
    int* table = new int[2 * max + 1];
    for (int i = 0; i <= 2 * max; ++i)
        table[i] = i <= max ? i : max;
    return table;
}

} // namespace

void NativeDisplay::PostInit()
{
    // PostInit may run more than once, so the old tables are freed before new ones replace them.
    delete[] mRedAddTable;
    delete[] mGreenAddTable;
    delete[] mBlueAddTable;
    mRedAddTable = MakeAddTable(mRedBits);
    mGreenAddTable = MakeAddTable(mGreenBits);
    mBlueAddTable = MakeAddTable(mBlueBits);

    // Any rate below 60, including an unset 0, becomes 60, so the division below never divides by
    // zero; 60 gives 16 ms per frame and 100 gives 10.
    if (mRefreshRate < 60) {
        mRefreshRate = 60;
        mVSyncBroken = true;
    } else if (mRefreshRate > 100) {
        mRefreshRate = 100;
        mVSyncBroken = true;
    } else {
        mVSyncBroken = false;
    }
    mMillisecondsPerFrame = 1000 / mRefreshRate;
}

void NativeDisplay::Remove3DData(MemoryImage* image)
{
    // Without a 3D interface there are no textures to drop, so the call does nothing.
    if (m3DInterface)
        m3DInterface->RemoveMemoryImage(image);
}

DisplayFormat NativeDisplay::GetDisplayFormat() const
{
    DisplayFormat format;
    format.mRGBBits = mRGBBits;
    format.mRedMask = mRedMask;
    format.mGreenMask = mGreenMask;
    format.mBlueMask = mBlueMask;
    format.mRedBits = mRedBits;
    format.mGreenBits = mGreenBits;
    format.mBlueBits = mBlueBits;
    format.mRedShift = mRedShift;
    format.mGreenShift = mGreenShift;
    format.mBlueShift = mBlueShift;
    return format;
}

std::string NativeDisplay::ResultToString(int result)
{
    switch (result) {
    case RESULT_OK: return "RESULT_OK";
    case RESULT_FAIL: return "RESULT_FAIL";
    case RESULT_DD_CREATE_FAIL: return "RESULT_DD_CREATE_FAIL";
    case RESULT_SURFACE_FAIL: return "RESULT_SURFACE_FAIL";
    case RESULT_EXCLUSIVE_FAIL: return "RESULT_EXCLUSIVE_FAIL";
    case RESULT_DISPCHANGE_FAIL: return "RESULT_DISPCHANGE_FAIL";
    case RESULT_INVALID_COLORDEPTH: return "RESULT_INVALID_COLORDEPTH";
    // RESULT_3D_FAIL also lands here.
    default: return "RESULT_UNKNOWN";
    }
}

std::string NativeDisplay::ResultDescription(int result)
{
    switch (result) {
    case RESULT_OK: return "The display is ready";
    case RESULT_DD_CREATE_FAIL: return "No display could be opened";
    case RESULT_SURFACE_FAIL: return "The window's drawing surface could not be made";
    case RESULT_EXCLUSIVE_FAIL: return "The full screen could not be taken";
    case RESULT_DISPCHANGE_FAIL: return "The screen's mode could not be changed";
    case RESULT_INVALID_COLORDEPTH: return "The desktop's colour depth is not supported (16 or 32 bits are)";
    case RESULT_3D_FAIL: return "3D drawing could not be started";
    // RESULT_FAIL has no sentence of its own and takes this general one.
    default: return "The display could not be set up";
    }
}

} // namespace Plix
