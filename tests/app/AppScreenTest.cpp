// Screen modes, the window's recovery from failed display initialisations
// (with scripted result codes), 3D and software drawing, cursors, the
// clipboard and opening URLs.
#include <gtest/gtest.h>

#include <memory>

#include "framework/app/PlixAppBase.h"
#include "framework/graphics/MemoryImage.h"
#include "support/PlatformTestKit.h"
#include "framework/widgets/WidgetManager.h"

using namespace Plix;
using PlixTest::PlatApp;
using PlixTest::PlatEnv;

namespace {

typedef std::vector<std::string> Strings;

// ---- MakeWindow recovery ----

struct RecoveryCase {
    const char* name;
    bool windowed;            // the mode asked for
    bool is3D;                // the display's 3D flag at the start
    std::vector<int> results; // InitDisplay answers, in order
    Strings inits;            // the InitDisplay calls made
    bool endWindowed;
    bool end3D;
    bool forceFullscreen;
    bool forceWindowed;
    bool finished; // the window was finished (FinishInitWindow)
};

class MakeWindowRecoveryTest : public ::testing::TestWithParam<RecoveryCase> {};

TEST_P(MakeWindowRecoveryTest, ResultCodesLeadToTheseModes)
{
    const RecoveryCase& c = GetParam();
    // InitDisplay answers with the scripted codes in order. Each case lists exactly as many codes
    // as calls it expects.
    PlatApp app(c.is3D);
    app.mIsWindowed = c.windowed;
    app.mScript->mInitResults.assign(c.results.begin(), c.results.end());

    app.MakeWindow();

    EXPECT_EQ(c.inits, app.mScript->Inits());
    EXPECT_EQ(c.endWindowed, app.mIsWindowed);
    EXPECT_EQ(c.end3D, app.mDDInterface->mIs3D);
    EXPECT_EQ(c.forceFullscreen, app.mForceFullscreen);
    EXPECT_EQ(c.forceWindowed, app.mForceWindowed);
    // A successful start in software drawing finishes the window; the 3D fallback rows expect no
    // FinishInitWindow call.
    EXPECT_EQ(c.finished ? 1 : 0, app.mScript->Count("FinishInitWindow"));
    // None of the recoveries shows a message box.
    EXPECT_TRUE(app.mScript->mBoxes.empty());
}

// As the case names say, code 6 in a window forces full screen, codes 4 and 5 in full screen force
// a window, and codes 7 or 2 on a 3D display drop to 2D. Code 4 in a window forces nothing. The
// last row chains two recoveries: code 4 forces a window, then code 7 drops 3D, and the third call
// succeeds.
INSTANTIATE_TEST_SUITE_P(
    Table, MakeWindowRecoveryTest,
    ::testing::Values(
        RecoveryCase{"windowed works", true, false, {0}, {"windowed 2d"}, true, false, false, false, true},
        RecoveryCase{"full screen works", false, false, {0}, {"fullscreen 2d"}, false, false, false, false, true},
        RecoveryCase{"bad colour depth in a window goes full screen",
                     true,
                     false,
                     {6, 0},
                     {"windowed 2d", "fullscreen 2d"},
                     false,
                     false,
                     true,
                     false,
                     true},
        RecoveryCase{"exclusive mode failure goes windowed",
                     false,
                     false,
                     {4, 0},
                     {"fullscreen 2d", "windowed 2d"},
                     true,
                     false,
                     false,
                     true,
                     true},
        RecoveryCase{"display change failure goes windowed",
                     false,
                     false,
                     {5, 0},
                     {"fullscreen 2d", "windowed 2d"},
                     true,
                     false,
                     false,
                     true,
                     true},
        RecoveryCase{"a failed 3D start falls back to software drawing",
                     true,
                     true,
                     {7, 0},
                     {"windowed 3d", "windowed 2d"},
                     true,
                     false,
                     false,
                     false,
                     false},
        RecoveryCase{"any other failure of a 3D display falls back to software drawing",
                     true,
                     true,
                     {2, 0},
                     {"windowed 3d", "windowed 2d"},
                     true,
                     false,
                     false,
                     false,
                     false},
        RecoveryCase{"exclusive failure while windowed is no reason to switch",
                     true,
                     true,
                     {4, 0},
                     {"windowed 3d", "windowed 2d"},
                     true,
                     false,
                     false,
                     false,
                     false},
        RecoveryCase{"full screen fails, then 3D does in a window",
                     false,
                     true,
                     {4, 7, 0},
                     {"fullscreen 3d", "windowed 3d", "windowed 2d"},
                     true,
                     false,
                     false,
                     true,
                     false}),
    [](const ::testing::TestParamInfo<RecoveryCase>& info) { return "Case" + std::to_string(info.index); });

TEST(AppMakeWindowTest, ASuccessEmptiesTheQueueAndFinishesTheWindow)
{
    PlatApp app;
    app.mDeferredMessages.push_back(WinEvent{WINEVENT_TIMER, 0, 0, 100});
    app.mDeactivated = true;
    app.mHasFocus = true;
    // A success empties the deferred messages and clears mDeactivated. With mHasFocus set, the
    // application also ends up active.
    app.MakeWindow();
    EXPECT_TRUE(app.mDeferredMessages.empty());
    EXPECT_FALSE(app.mDeactivated);
    EXPECT_TRUE(app.mActive);
    EXPECT_EQ(1, app.mScript->Count("FinishInitWindow"));
}

TEST(AppMakeWindowTest, AfterAFullScreenFailureEverySwitchEndsWindowed)
{
    PlatApp app;
    app.mIsWindowed = false;
    app.mScript->mInitResults = {4};
    // Code 4 on the single full-screen attempt sets mForceWindowed; the script then has no code
    // left for the windowed retry.
    app.MakeWindow();
    ASSERT_TRUE(app.mForceWindowed);
    app.mScript->mCalls.clear();

    // A request for full screen is turned into windowed. Since the window is already windowed,
    // nothing is made again.
    app.SwitchScreenMode(false);
    EXPECT_TRUE(app.mIsWindowed);
    EXPECT_TRUE(app.mScript->Inits().empty()) << "already windowed: nothing to re-create";
    // With the third argument set, the window is made again, and it is still windowed.
    app.SwitchScreenMode(false, false, true);
    EXPECT_TRUE(app.mIsWindowed);
    EXPECT_EQ(Strings{"windowed 2d"}, app.mScript->Inits());
}

// With a window forced, a colour-depth failure has no full screen left to try, so the program ends
// with the message checked below.
void ColourDepthWithWindowedForced()
{
    PlatApp app;
    app.mForceWindowed = true;
    app.mScript->mInitResults = {6};
    app.MakeWindow();
}

// Code 3 on a software display ends the program, and the display's error text is part of the
// message.
void SoftwareDisplayFails()
{
    PlatApp app;
    app.mScript->mInitResults = {3};
    app.mDisplay->mErrorString = "no surface today";
    app.MakeWindow();
}

void BothModesFail()
{
    PlatApp app;
    app.mScript->mInitResults = {6, 6};
    app.MakeWindow();
}

TEST(AppMakeWindowDeathTest, FailuresWithNothingLeftToTryEndTheProgram)
{
    // The threadsafe style runs each death case in a newly started process. The cases run with
    // DISPLAY unset.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    PlatEnv noDisplay("DISPLAY", nullptr);
    EXPECT_EXIT(ColourDepthWithWindowedForced(), ::testing::ExitedWithCode(1),
                "Please set your desktop color depth to 16 bit.");
    EXPECT_EXIT(SoftwareDisplayFails(), ::testing::ExitedWithCode(1),
                "Failed to initialize the display: no surface today");
    // A window of the wrong depth forces full screen, which fails the same way.
    EXPECT_EXIT(BothModesFail(), ::testing::ExitedWithCode(1),
                "Failed to initialize the display: The desktop's colour depth is not supported");
}

// ---- Switching modes and 3D ----

TEST(AppScreenModeTest, SwitchingToTheCurrentModeOnlyReappliesThe3DSetting)
{
    PlatApp app(true);
    // Asking for the mode the window already has, with no 3D argument, makes nothing and leaves
    // mUserChanged3DSetting clear.
    app.SwitchScreenMode(true);
    EXPECT_TRUE(app.mScript->Inits().empty());
    EXPECT_FALSE(app.mUserChanged3DSetting);

    // Turning 3D off re-initialises the display once and marks the 3D setting as changed by the
    // user, but does not show the window.
    app.SwitchScreenMode(true, false, false);
    EXPECT_EQ(Strings{"windowed 2d"}, app.mScript->Inits()) << "the 3D change re-initialises the display";
    EXPECT_TRUE(app.mUserChanged3DSetting);
    EXPECT_EQ(0, app.mScript->Count("ShowWindow 1"));
}

TEST(AppScreenModeTest, TheForcedFormAlwaysRecreatesTheWindowAndShowsIt)
{
    PlatApp app;
    // The call with no arguments always makes the window again. It shows it, brings it to the
    // front and reports it as newly shown, once each.
    app.SwitchScreenMode();
    EXPECT_EQ(Strings{"windowed 2d"}, app.mScript->Inits());
    EXPECT_EQ(1, app.mScript->Count("ShowWindow 1"));
    EXPECT_EQ(1, app.mScript->Count("BringToFront"));
    EXPECT_EQ(1, app.mScript->Count("HandleNewWindowShowing"));

    // While a browser opens, the window does not come to the front.
    app.mScript->mCalls.clear();
    // While a URL is being opened, the window is shown with 4 instead of 1 and is not brought to
    // the front.
    app.mIsOpeningURL = true;
    app.SwitchScreenMode(false);
    EXPECT_EQ(Strings{"fullscreen 2d"}, app.mScript->Inits());
    EXPECT_EQ(1, app.mScript->Count("ShowWindow 4"));
    EXPECT_EQ(0, app.mScript->Count("BringToFront"));
}

TEST(AppScreenModeTest, ChangingModeAnd3DTogetherMakesTheWindowOnce)
{
    PlatApp app;
    // Changing both the mode and 3D results in a single "fullscreen 3d" initialisation, not one
    // per change.
    app.SwitchScreenMode(false, true, false);
    EXPECT_EQ(Strings{"fullscreen 3d"}, app.mScript->Inits());
    EXPECT_TRUE(app.mDDInterface->mIs3D);
    EXPECT_FALSE(app.mIsWindowed);
}

TEST(AppScreenModeTest, A3DStartThatFailsFallsBackToSoftwareWithoutAMessage)
{
    PlatApp app;
    app.mScript->mInitResults = {7};
    // Code 7 makes the 3D start fail. The display falls back to 2D without a message box, and the
    // change still counts as the user's.
    app.Set3DAcclerated(true);
    EXPECT_EQ((Strings{"windowed 3d", "windowed 2d"}), app.mScript->Inits());
    EXPECT_FALSE(app.mDDInterface->mIs3D);
    EXPECT_TRUE(app.mUserChanged3DSetting);
    EXPECT_TRUE(app.mScript->mBoxes.empty());

    // Unchanged: nothing happens; without re-initialising only the flag changes.
    app.mScript->mCalls.clear();
    // False is already the current setting, so nothing happens. The second call passes false as
    // its second argument, which turns the flag on without re-initialising.
    app.Set3DAcclerated(false);
    app.Set3DAcclerated(true, false);
    EXPECT_TRUE(app.mScript->Inits().empty());
    EXPECT_TRUE(app.mDDInterface->mIs3D);
}

// The software start fails with code 2 while switching a 3D display to 2D. There is no fallback
// left, so the program ends.
void SoftwareFallbackFails()
{
    PlatApp app(true);
    app.mScript->mInitResults = {2};
    app.mDisplay->mErrorString = "gone";
    app.Set3DAcclerated(false);
}

TEST(AppScreenModeDeathTest, SoftwareDrawingThatCannotStartEndsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    PlatEnv noDisplay("DISPLAY", nullptr);
    EXPECT_EXIT(SoftwareFallbackFails(), ::testing::ExitedWithCode(1),
                "Failed to initialize the display: gone");
}

TEST(AppScreenModeTest, TheWindowTitleIsKeptAndPassedOn)
{
    PlatApp app;
    app.SetWindowTitle("A Title");
    EXPECT_EQ("A Title", app.mTitle);
}

// ---- Cursors ----

struct CursorCase {
    const char* name;
    int cursorNum;
    bool withImage; // an image is set for that number
    bool customEnabled;
    bool playingDemo;
    bool mouseIn;         // the application's flag
    bool platformMouseIn; // the platform's answer
    std::vector<int> cursors;
    bool imageSet; // the platform got the image (else null)
};

class EnforceCursorTest : public ::testing::TestWithParam<CursorCase> {};

// The image, when there is one, is placed in the slot of the cursor number. EnforceCursor must
// apply the expected system cursor and make exactly one image call, passing either that image or
// null.
TEST_P(EnforceCursorTest, PicksTheSystemCursorOrTheImage)
{
    const CursorCase& c = GetParam();
    PlatApp app;
    MemoryImage image;
    if (c.withImage)
        app.mCursorImages[c.cursorNum] = &image;
    app.mCursorNum = c.cursorNum;
    app.mCustomCursorsEnabled = c.customEnabled;
    app.mPlayingDemo = c.playingDemo;
    app.mMouseIn = c.mouseIn;
    app.mScript->mMouseIn = c.platformMouseIn;

    app.EnforceCursor();

    EXPECT_EQ(c.cursors, app.mScript->mCursors) << c.name;
    ASSERT_EQ(1u, app.mScript->mCursorImages.size()) << c.name;
    EXPECT_EQ(c.imageSet ? &image : nullptr, app.mScript->mCursorImages[0]) << c.name;
}

// With the mouse in, cursor 1 stays 1 unless custom cursors are on and it has an image, which
// gives 11. Number 12 with an image gives 11 even when custom cursors are off. With the mouse
// outside the result is -1 and no image. During demo playback the platform's answer decides: 4
// when the mouse is in, 0 when it is out, and the image is passed either way.
INSTANTIATE_TEST_SUITE_P(
    Table, EnforceCursorTest,
    ::testing::Values(
        CursorCase{"plain hand", 1, false, false, false, true, true, {1}, false},
        CursorCase{"image but custom cursors off", 1, true, false, false, true, true, {1}, false},
        CursorCase{"image with custom cursors on", 1, true, true, false, true, true, {11}, true},
        CursorCase{
            "number 12 uses its image even with custom cursors off", 12, true, false, false, true, true, {11}, true},
        CursorCase{"mouse outside: the arrow", 1, true, true, false, false, true, {-1}, false},
        CursorCase{"demo playback with the mouse in", 2, true, false, true, true, true, {4}, true},
        CursorCase{"demo playback with the mouse out", 2, true, false, true, true, false, {0}, true}),
    [](const ::testing::TestParamInfo<CursorCase>& info) { return "Case" + std::to_string(info.index); });

TEST(AppCursorTest, ACrashReportShowsTheArrowAndAChangedImageForcesADraw)
{
    PlatApp app;
    MemoryImage image;
    app.mMouseIn = true;
    app.mSEHOccured = true;
    // mSEHOccured forces the -1 cursor even with the mouse in. Because the platform reports the
    // image call as a change, mForceDraw is set.
    app.mScript->mCursorImageResult = true;
    app.SetCursor(3);
    EXPECT_EQ(3, app.mCursorNum);
    EXPECT_EQ(std::vector<int>{-1}, app.mScript->mCursors);
    EXPECT_TRUE(app.mForceDraw);

    // No display: nothing is applied.
    PlatApp bare;
    // Once its display is gone, SetCursor applies nothing to the platform.
    bare.mPlatform->DestroyDisplay();
    bare.mMouseIn = true;
    bare.SetCursor(2);
    EXPECT_TRUE(bare.mScript->mCursors.empty());
}

TEST(AppCursorTest, CursorImagesOutsideZeroToTwelveAreIgnored)
{
    PlatApp app;
    MemoryImage image;
    app.mMouseIn = true;
    // Numbers 13 and -1 lie outside 0 to 12. The slots stay null and no cursor is applied.
    app.SetCursorImage(13, &image);
    app.SetCursorImage(-1, &image);
    EXPECT_TRUE(app.mScript->mCursors.empty()) << "nothing was applied";
    for (Image* i : app.mCursorImages)
        EXPECT_EQ(nullptr, i);

    app.SetCursorImage(12, &image);
    EXPECT_EQ(&image, app.mCursorImages[12]);
    // Storing an image re-applies the current cursor, 0, which has no image of its own.
    EXPECT_EQ(std::vector<int>{0}, app.mScript->mCursors); // cursor 0 has no image

    app.mScript->mCursors.clear();
    app.SetCursorConditional(0);
    EXPECT_TRUE(app.mScript->mCursors.empty()) << "already the cursor";
    // 12 now has an image, so it is applied as 11, as in the table above.
    app.SetCursorConditional(12);
    EXPECT_EQ(std::vector<int>{11}, app.mScript->mCursors);
}

TEST(AppCursorTest, TheCursorPositionIsMappedToTheWindowOnlyWhileActive)
{
    PlatApp app;
    TRect<int> screen(0, 0, 800, 600);
    TRect<int> window(0, 0, 1600, 1200);
    // An 800×600 screen in a 1600×1200 window doubles the coordinates, so (10, 20) reaches the
    // platform as (20, 40).
    app.mWidgetManager->Resize(screen, window);
    app.mActive = false;
    // While inactive, the default form applies nothing. Passing false as the third argument
    // applies the position anyway.
    app.SetCursorPos(10, 20);
    EXPECT_EQ(0, app.mScript->Count("SetCursorPos 20,40"));
    app.SetCursorPos(10, 20, false);
    EXPECT_EQ(1, app.mScript->Count("SetCursorPos 20,40"));
    app.mActive = true;
    app.SetCursorPos(10, 20);
    EXPECT_EQ(2, app.mScript->Count("SetCursorPos 20,40"));
}

// ---- Clipboard and URLs ----

TEST(AppClipboardTest, TheClipboardIsLeftAloneDuringDemoPlayback)
{
    PlatApp app;
    app.CopyToClipboard("hello");
    EXPECT_EQ("hello", app.GetClipboard());
    app.mPlayingDemo = true;
    // During playback, the copy leaves the platform's clipboard at "hello". The read takes its
    // text from the demo buffer, which holds none, so it returns "". The platform's clipboard was
    // read only once, by the first GetClipboard.
    app.CopyToClipboard("other");
    EXPECT_EQ("", app.GetClipboard()); // no recorded text to give back
    EXPECT_EQ("hello", app.mScript->mClipboard);
    EXPECT_EQ(1, app.mScript->Count("GetClipboard"));
}

TEST(AppClipboardTest, PlaybackReturnsTheTextTheRecordingRead)
{
    PlatApp recorder;
    recorder.mRecordingDemo = true;
    recorder.mScript->mClipboard = "recorded text";
    EXPECT_EQ("recorded text", recorder.GetClipboard());

    PlatApp player;
    player.mScript->mClipboard = "live text";
    player.mPlayingDemo = true;
    // The player gets a copy of the recorder's demo bytes. It is set to read the next command from
    // the start, so GetClipboard returns the recorded text without asking the platform.
    player.mDemoBuffer.SetData(recorder.mDemoBuffer.GetDataPtr(), recorder.mDemoBuffer.GetDataLen());
    player.mDemoNeedsCommand = true;
    player.mLastDemoUpdateCnt = 0;
    EXPECT_EQ("recorded text", player.GetClipboard());
    EXPECT_EQ(0, player.mScript->Count("GetClipboard"));
    recorder.mRecordingDemo = false;
}

TEST(AppURLTest, AURLAlreadyBeingOpenedIsNotOpenedAgain)
{
    PlatApp app;
    app.mIsOpeningURL = true;
    app.mOpeningURL = "http://a/";
    app.mOpeningURLTime = 5;
    // Asking again for the URL already being opened returns true and leaves the start time at 5.
    EXPECT_TRUE(app.OpenURL("http://a/"));
    EXPECT_TRUE(app.mIsOpeningURL);
    EXPECT_EQ(5u, app.mOpeningURLTime);

    // This platform has no browser: another URL replaces it and fails.
    app.mClock.mNow = 777;
    // A different URL replaces the current one and takes its time from the clock. The second
    // argument sets mShutdownOnURLOpen. The open then fails, so mIsOpeningURL is cleared.
    EXPECT_FALSE(app.OpenURL("http://b/", true));
    EXPECT_EQ("http://b/", app.mOpeningURL);
    EXPECT_EQ(777u, app.mOpeningURLTime);
    EXPECT_TRUE(app.mShutdownOnURLOpen);
    EXPECT_FALSE(app.mIsOpeningURL);
    EXPECT_FALSE(app.mShutdown) << "a failed open does not shut down";
}

TEST(AppURLTest, ASucceededOpenShutsDownWhenAsked)
{
    PlatApp app;
    app.mIsOpeningURL = true;
    app.mShutdownOnURLOpen = false;
    // A successful open always clears mIsOpeningURL. It shuts the application down only when
    // mShutdownOnURLOpen is set, as the second call shows.
    app.URLOpenSucceeded("u");
    EXPECT_FALSE(app.mIsOpeningURL);
    EXPECT_FALSE(app.mShutdown);

    app.mIsOpeningURL = true;
    app.mShutdownOnURLOpen = true;
    app.URLOpenSucceeded("u");
    EXPECT_TRUE(app.mShutdown);
}

} // namespace
