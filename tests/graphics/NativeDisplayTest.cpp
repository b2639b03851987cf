// The display's pixel format: channel widths from masks and shifts, the
// saturation tables, the refresh-rate rule, result names, and the 3D
// interface base (which draws nothing but keeps a transform stack).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/NativeDisplayTestSupport.h"
#include "framework/graphics/NativeDisplay.h"
#include "framework/graphics/X3DInterface.h"

using namespace Plix;
using namespace PlixTest;

TEST(NativeDisplayTest, StartsEmpty)
{
    TestDisplay display;
    EXPECT_EQ(display.mApp, nullptr);
    EXPECT_EQ(display.m3DInterface, nullptr);
    EXPECT_FALSE(display.mIs3D);
    EXPECT_EQ(display.mRGBBits, 0);
    EXPECT_EQ(display.mRedAddTable, nullptr);
    EXPECT_EQ(display.mRefreshRate, 0);
    EXPECT_EQ(display.mMillisecondsPerFrame, 0);
    EXPECT_TRUE(display.mErrorString.empty());
    EXPECT_FALSE(display.Is3DSupported());
    EXPECT_FALSE(display.Is3DRecommended());
    EXPECT_FALSE(display.IsDesktopResolution());
}

TEST(NativeDisplayTest, ChannelWidthsComeFromMasksAndShifts)
{
    struct Case {
        int depth;
        uint32_t rm, gm, bm;
        int rs, gs, bs;
        int rb, gb, bb;
    } cases[] = {
        {16, 0xF800, 0x07E0, 0x001F, 11, 5, 0, 5, 6, 5},
        {16, 0x7C00, 0x03E0, 0x001F, 10, 5, 0, 5, 5, 5},
        {32, 0xFF0000, 0xFF00, 0xFF, 16, 8, 0, 8, 8, 8},
        {32, 0xFF, 0xFF00, 0xFF0000, 0, 8, 16, 8, 8, 8},
        {32, 0xFF000000, 0xFF0000, 0xFF00, 24, 16, 8, 8, 8, 8}, // a channel at the top: shift + i stays below 32
        {16, 0, 0x07E0, 0x001F, 0, 5, 0, 0, 6, 5},              // no red at all
    };
    for (const Case& c : cases) {
        TestDisplay display;
        display.SetPixelFormat(c.depth, c.rm, c.gm, c.bm, c.rs, c.gs, c.bs);
        EXPECT_EQ(display.mRGBBits, c.depth);
        EXPECT_EQ(display.mRedMask, c.rm);
        EXPECT_EQ(display.mBlueShift, c.bs);
        EXPECT_EQ(display.mRedBits, c.rb) << std::hex << c.rm;
        EXPECT_EQ(display.mGreenBits, c.gb) << std::hex << c.gm;
        EXPECT_EQ(display.mBlueBits, c.bb) << std::hex << c.bm;
        DisplayFormat format = display.GetDisplayFormat();
        EXPECT_EQ(format.mRGBBits, c.depth);
        EXPECT_EQ(format.mGreenMask, c.gm);
        EXPECT_EQ(format.mGreenShift, c.gs);
        EXPECT_EQ(format.mGreenBits, c.gb);
    }
}

TEST(NativeDisplayTest, SaturationTablesOfA565DisplayClampTheSumOfTwoValues)
{
    std::unique_ptr<TestDisplay> display = MakeDisplay(Format::RGB565);
    struct Channel {
        const int* table;
        int max;
    } channels[] = {{display->mRedAddTable, 31}, {display->mGreenAddTable, 63}, {display->mBlueAddTable, 31}};
    for (const Channel& c : channels) {
        ASSERT_NE(c.table, nullptr);
        // 2 x max + 1 entries (63, 127, 63): i up to max, max above.
        for (int i = 0; i <= 2 * c.max; ++i)
            ASSERT_EQ(c.table[i], i <= c.max ? i : c.max) << "entry " << i << " of max " << c.max;
    }
    // A second PostInit rebuilds them (the old ones are freed; the sanitizer sees leaks).
    display->PostInit();
    EXPECT_EQ(display->mGreenAddTable[127 - 1], 63);
}

TEST(NativeDisplayTest, RefreshRateIsClampedTo60To100)
{
    struct Case {
        int rate;
        int clamped;
        bool vsyncBroken;
        int msPerFrame;
    } cases[] = {
        {0, 60, true, 16}, // SDL reports no rate: runs as 60 Hz
        {59, 60, true, 16},    {60, 60, false, 16},  {75, 75, false, 13},
        {100, 100, false, 10}, {101, 100, true, 10}, {144, 100, true, 10},
    };
    for (const Case& c : cases) {
        TestDisplay display;
        display.SetPixelFormat(32, 0xFF0000, 0xFF00, 0xFF, 16, 8, 0);
        display.mRefreshRate = c.rate;
        display.mVSyncBroken = !c.vsyncBroken;
        display.PostInit();
        EXPECT_EQ(display.mRefreshRate, c.clamped) << c.rate;
        EXPECT_EQ(display.mVSyncBroken, c.vsyncBroken) << c.rate;
        EXPECT_EQ(display.mMillisecondsPerFrame, c.msPerFrame) << c.rate;
    }
}

TEST(NativeDisplayTest, ResultNames)
{
    const char* names[] = {"RESULT_OK",
                           "RESULT_FAIL",
                           "RESULT_DD_CREATE_FAIL",
                           "RESULT_SURFACE_FAIL",
                           "RESULT_EXCLUSIVE_FAIL",
                           "RESULT_DISPCHANGE_FAIL",
                           "RESULT_INVALID_COLORDEPTH"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(NativeDisplay::ResultToString(i), names[i]);
    EXPECT_EQ(NativeDisplay::ResultToString(7), "RESULT_UNKNOWN");
    EXPECT_EQ(NativeDisplay::ResultToString(-1), "RESULT_UNKNOWN");
    EXPECT_EQ(NativeDisplay::ResultToString(1000), "RESULT_UNKNOWN");
}

// What a player is told of a failed display: words, one text a result, never
// the code's name.
TEST(NativeDisplayTest, ResultDescriptionsAreWords)
{
    std::set<std::string> seen;
    for (int result = 0; result <= 7; ++result) {
        const std::string words = NativeDisplay::ResultDescription(result);
        EXPECT_FALSE(words.empty()) << result;
        EXPECT_EQ(std::string::npos, words.find("RESULT")) << words;
        EXPECT_TRUE(seen.insert(words).second) << result << " shares its text: " << words;
    }
    EXPECT_EQ(NativeDisplay::ResultDescription(NativeDisplay::RESULT_DD_CREATE_FAIL), "No display could be opened");
    EXPECT_EQ(NativeDisplay::ResultDescription(-1), NativeDisplay::ResultDescription(1000));
}

TEST(NativeDisplayTest, Remove3DDataAsksThe3DInterfaceWhenThereIsOne)
{
    TestDisplay display;
    MemoryImage* image = reinterpret_cast<MemoryImage*>(&display); // only compared, never used
    display.Remove3DData(image);                                   // no interface: nothing happens
    Spy3DInterface* gl = new Spy3DInterface(&display);
    display.m3DInterface = gl; // owned by the display from here
    display.Remove3DData(image);
    ASSERT_EQ(gl->mRemoved.size(), 1u);
    EXPECT_EQ(gl->mRemoved[0], image);
}

TEST(X3DInterfaceTest, BaseDrawsNothingAndKeepsATransformStack)
{
    X3DInterface gl(nullptr);
    EXPECT_FALSE(gl.Init());
    EXPECT_FALSE(gl.RecoverBits(nullptr));
    gl.PopTransform(); // empty: nothing happens
    EXPECT_TRUE(gl.mTransformStack.empty());

    PlixTransform2D scale;
    scale.Scale(2.0f, 3.0f);
    PlixTransform2D move;
    move.Translate(5.0f, 7.0f);
    gl.PushTransform(scale, true); // nothing to concatenate with: pushed as it is
    gl.PushTransform(move, true);  // move x scale
    gl.PushTransform(move, false); // pushed as it is
    ASSERT_EQ(gl.mTransformStack.size(), 3u);
    PlixVector2 p = gl.mTransformStack.back() * PlixVector2(1.0f, 1.0f);
    EXPECT_FLOAT_EQ(p.x, 6.0f);
    EXPECT_FLOAT_EQ(p.y, 8.0f);
    gl.PopTransform();
    // move x scale: the point is scaled first, then moved.
    PlixVector2 q = gl.mTransformStack.back() * PlixVector2(1.0f, 1.0f);
    EXPECT_FLOAT_EQ(q.x, 7.0f);
    EXPECT_FLOAT_EQ(q.y, 10.0f);
}
