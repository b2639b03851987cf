// Debug keys (only where the properties allow them) and the palette report.
#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/app/AppGraphicsServices.h"
#include "framework/app/FPSOverlay.h"
#include "framework/foundation/Common.h"
#include "framework/foundation/PerfTimer.h"
#include "framework/graphics/GraphicsServices.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/graphics/NativeDisplay.h"
#include "support/DemoTestKit.h"
#include "framework/widgets/KeyCode.h"
#include "framework/widgets/WidgetManager.h"

namespace Plix {
namespace {

const int kR = 'r';
const int kW = 'w';
const int kX = 'x';
const int kZ = 'z';
const int kQ = 'q';

// Fixture app with "Cheat" on, which the property table below shows is enough to allow the debug
// keys. Press writes the Shift and Control entries of the widget manager's key-down table before
// each call, so every press carries exactly the modifiers given and none left over from an earlier
// press.
class DebugKeysTest : public ::testing::Test {
protected:
    DemoTestApp app;

    void SetUp() override { app.SetBoolean("Cheat", true); }

    bool Press(int key, bool shift = false, bool ctrl = false)
    {
        app.mWidgetManager->mKeyDown[KEYCODE_SHIFT] = shift;
        app.mWidgetManager->mKeyDown[KEYCODE_CONTROL] = ctrl;
        return app.DebugKeyDown(key);
    }
};

TEST_F(DebugKeysTest, KeysActOnlyWhereThePropertiesAllowThem)
{
    // A value of -1 leaves a property unset. The table shows that "Cheat", when set, decides on
    // its own, so "Cheat" off beats "DebugOn". "DebugOn" alone is enough to allow the keys.
    struct Case {
        const char* name;
        int cheat;   // -1: no such property
        int debugOn; // -1: no such property
        bool allowed;
    } cases[] = {
        {"neither property", -1, -1, false},
        {"Cheat on", 1, -1, true},
        {"Cheat off", 0, -1, false},
        {"DebugOn alone", -1, 1, true},
        {"Cheat off wins over DebugOn", 0, 1, false},
        {"both on", 1, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new app for each case, because the fixture's app already has "Cheat" on and would mask
        // the unset cases.
        DemoTestApp fresh;
        if (c.cheat >= 0)
            fresh.SetBoolean("Cheat", c.cheat == 1);
        if (c.debugOn >= 0)
            fresh.SetBoolean("DebugOn", c.debugOn == 1);
        EXPECT_EQ(c.allowed, fresh.DebugKeysAllowed());
        // Only x's return value shows whether a key was taken. For r and z the test checks their
        // effects instead: the overlay being shown and a screenshot being taken, each expected
        // only when the keys are allowed.
        EXPECT_EQ(c.allowed, fresh.DebugKeyDown(kX)) << "x is taken only when allowed";
        fresh.DebugKeyDown(kR);
        EXPECT_EQ(c.allowed, fresh.mShowFPS);
        fresh.DebugKeyDown(kZ);
        EXPECT_EQ(c.allowed, fresh.mFake->Called("TakeScreenshot"));
    }
}

TEST_F(DebugKeysTest, TheRateKeyCyclesTheOverlayModes)
{
    // Cleared first, so the expectation below can see that Shift+r sets it.
    gForceDisplay = false;
    // Shift+r is not reported as taken, yet it shows the overlay in mode 1, forces display and
    // zeroes the frame count. A second Shift+r goes back to mode 0, and plain r then toggles the
    // overlay off and on.
    EXPECT_FALSE(Press(kR, true));
    EXPECT_TRUE(app.mShowFPS);
    EXPECT_EQ(1, app.mShowFPSMode) << "the mouse position";
    EXPECT_TRUE(gForceDisplay);
    EXPECT_EQ(0, gFrameCount);
    EXPECT_FALSE(Press(kR, true));
    EXPECT_TRUE(app.mShowFPS);
    EXPECT_EQ(0, app.mShowFPSMode) << "the rate";
    gForceDisplay = false;
    EXPECT_FALSE(Press(kR));
    EXPECT_FALSE(app.mShowFPS);
    EXPECT_FALSE(gForceDisplay) << "turning off starts no count";
    EXPECT_FALSE(Press(kR));
    EXPECT_TRUE(app.mShowFPS);
    // Pressed without Shift, the capital letter leaves the overlay on.
    EXPECT_FALSE(Press('R'));
    EXPECT_TRUE(app.mShowFPS);
}

TEST_F(DebugKeysTest, ShiftWSwitches3DAndReportsTheModeItEndedIn)
{
    // A fake display is installed so that m3DInitResult can make the 3D start fail. Each Shift+W
    // then shows one message box reporting the mode the switch ended in.
    app.mDDInterface = new AppFakeDisplay(&app);
    app.mFake->m3DInitResult = NativeDisplay::RESULT_3D_FAIL;
    EXPECT_TRUE(Press(kW, true));
    EXPECT_FALSE(app.mDDInterface->mIs3D) << "3D did not start: software drawing again";
    ASSERT_EQ(1u, app.mFake->mBoxes.size());
    EXPECT_EQ("3D-Mode: OFF", app.mFake->mBoxes[0].mText);
    EXPECT_EQ("Mode Switch", app.mFake->mBoxes[0].mCaption);
    EXPECT_EQ(0u, app.mFake->mBoxes[0].mFlags);

    app.mFake->m3DInitResult = 0;
    EXPECT_TRUE(Press(kW, true));
    EXPECT_TRUE(app.mDDInterface->mIs3D);
    EXPECT_EQ("3D-Mode: ON", app.mFake->mBoxes.back().mText);
    app.mDDInterface->mIs3D = false; // no confirmation question at the end

    // Plain w does not switch modes; it asks for the memory usage report.
    EXPECT_TRUE(Press(kW));
    EXPECT_TRUE(app.mFake->Called("ShowMemoryUsage"));
}

TEST_F(DebugKeysTest, ZTakesAScreenshotOrReports)
{
    EXPECT_TRUE(Press(kZ));
    EXPECT_TRUE(app.mFake->Called("TakeScreenshot"));
    EXPECT_FALSE(app.mFake->Called("DumpProgramInfo"));
    EXPECT_TRUE(Press(kZ, true));
    EXPECT_TRUE(app.mFake->Called("DumpProgramInfo"));

    // The palette report is written as _pal.txt into the current directory. The test therefore
    // moves into a scratch directory and returns before checking anything.
    DemoScratchDir dir;
    char saved[4096];
    ASSERT_NE(nullptr, getcwd(saved, sizeof(saved)));
    ASSERT_EQ(0, chdir(dir.Path().c_str()));
    bool taken = Press(kZ, true, true);
    std::string report = dir.Read("_pal.txt");
    ASSERT_EQ(0, chdir(saved));
    EXPECT_TRUE(taken);
    // The fixture's app holds no palettized image, so the report opens with zero palette memory.
    EXPECT_EQ(0u, report.find("Pal Mem: 0\n")) << "Ctrl wins over Shift: the palette report";
}

TEST_F(DebugKeysTest, QStartsAndEndsTheProfilerWithAFreshUpdateClock)
{
    ASSERT_FALSE(PlixPerf::IsPerfOn());
    // A non-zero clock and backlog let the test see that q resets the update clock. The last check
    // takes the current time and the backlog drops to zero, both when profiling starts and when it
    // ends.
    app.mClock.mNow = 7000;
    app.mUpdateFTimeAcc = 55.0;
    EXPECT_FALSE(Press(kQ));
    EXPECT_TRUE(PlixPerf::IsPerfOn());
    EXPECT_EQ(7000u, app.mLastTimeCheck);
    EXPECT_EQ(0.0, app.mUpdateFTimeAcc);

    app.mClock.mNow = 9000;
    app.mUpdateFTimeAcc = 40.0;
    EXPECT_FALSE(Press(kQ));
    EXPECT_FALSE(PlixPerf::IsPerfOn());
    ASSERT_EQ(1u, app.mFake->mBoxes.size());
    EXPECT_EQ("Perf Results", app.mFake->mBoxes[0].mCaption);
    EXPECT_EQ(PlixPerf::GetResults(), app.mFake->mBoxes[0].mText);
    EXPECT_EQ(9000u, app.mLastTimeCheck);
    EXPECT_EQ(0.0, app.mUpdateFTimeAcc);
}

TEST_F(DebugKeysTest, OtherKeysAreNotTaken)
{
    for (int key : {0, 65, 82, 115, 254}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(Press(key));
    }
    EXPECT_TRUE(app.mFake->mCalls.empty());
    EXPECT_FALSE(app.mShowFPS);
}

TEST_F(DebugKeysTest, DuringPlaybackTypedKeysReachTheDebugKeysOnlyWhenAllowed)
{
    // The fixture's app allows debug keys, so a key typed during playback still reaches them. The
    // locked app, with neither property set, takes no screenshot.
    app.mPlayingDemo = true;
    app.HandleWinEvent(WINEVENT_KEYDOWN, kZ, 0, 0, nullptr);
    EXPECT_TRUE(app.mFake->Called("TakeScreenshot"));

    DemoTestApp locked;
    locked.mPlayingDemo = true;
    locked.HandleWinEvent(WINEVENT_KEYDOWN, kZ, 0, 0, nullptr);
    EXPECT_FALSE(locked.mFake->Called("TakeScreenshot"));
}

// ---- The palette report ----

TEST(PalInfoTest, TheReportListsImagesBySizeInTwoGroups)
{
    DemoScratchDir dir;
    DemoTestApp app;
    ASSERT_NE(nullptr, app.mGraphicsServices) << "the application's own image set";
    // This path is left out of the listing, even though its image is made like the others.
    app.mSkipDumpPath = "skipped.png";

    struct Spec {
        const char* path;
        int width, height;
        bool palette;
    } specs[] = {{"a.png", 10, 20, false},
                 {"b.png", 100, 100, false},
                 {"c.png", 8, 8, true},
                 {"skipped.png", 50, 50, false},
                 {"d.png", 30, 30, true}};
    std::vector<std::unique_ptr<MemoryImage>> images;
    // Each image is filled with one colour, so Palletize can succeed on the ones marked for it.
    for (const Spec& s : specs) {
        images.emplace_back(new MemoryImage());
        MemoryImage* image = images.back().get();
        image->mFilePath = s.path;
        image->Create(s.width, s.height);
        uint32_t* bits = image->GetBits();
        for (int i = 0; i < s.width * s.height; ++i)
            bits[i] = 0xFF102030;
        image->CommitBits();
        if (s.palette) {
            ASSERT_TRUE(image->Palletize());
        }
    }

    char saved[4096];
    ASSERT_NE(nullptr, getcwd(saved, sizeof(saved)));
    ASSERT_EQ(0, chdir(dir.Path().c_str()));
    app.DumpPalInfo();
    ASSERT_EQ(0, chdir(saved));

    const std::string rule = "----------------------------------------------------------\n";
    // The listing is sorted by size within each group. Plain images count three bytes per pixel
    // (b.png 100×100 gives 30,000) and palettized ones one byte (d.png 30×30 gives 900). The total
    // is 3,856 + 40,800 = 44,656.
    EXPECT_EQ("Pal Mem: 3,856\n"
              "Not Pal Mem: 40,800\n"
              "Total Mem: 44,656\n\n" +
                  rule + "\n" +
                  "b.png\t30,000\t\tdim=(100 100)\n"
                  "a.png\t600\t\tdim=(10 20)\n" +
                  rule + "--------------------Already palletted---------------------\n" + rule + "\n" +
                  "d.png\t900\t\tdim=(30 30)\n"
                  "c.png\t64\t\tdim=(8 8)\n",
              dir.Read("_pal.txt"));
    images.clear();
}

} // namespace
} // namespace Plix
