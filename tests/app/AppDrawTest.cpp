// Frame drawing: when a frame is drawn and presented, the spacing of presents
// while loading, waiting for vertical sync, the frame-rate figure, and the
// recovery from a failed present.
#include <gtest/gtest.h>

#include <memory>

#include "framework/app/FPSOverlay.h"
#include "framework/app/PlixAppBase.h"
#include "framework/foundation/MTRand.h"
#include "framework/graphics/MemoryImage.h"
#include "support/PlatformTestKit.h"
#include "framework/widgets/Widget.h"
#include "framework/widgets/WidgetManager.h"

using namespace Plix;
using PlixTest::PlatApp;

namespace {

// Test widget that counts its draws and copies gRandAllowed while drawing, so the test can compare
// that copy with the value after the frame.
class CountingWidget : public Widget {
public:
    int mDraws = 0;
    int mRandAllowedWhileDrawing = 1;
    void Draw(Graphics*) override
    {
        ++mDraws;
        mRandAllowedWhileDrawing = gRandAllowed;
    }
};

// Fixture: a 16 by 16 memory image as the screen and a focused app holding one 8 by 8 widget. The
// last and next draw ticks are set to now, so a present is due at once.
class AppDrawTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // gIsFailing is a global, so it is reset on both sides of each test to keep one test's
        // failed present from leaking into the next.
        gIsFailing = false;
        mScreen.Create(16, 16);
        mApp.reset(new PlatApp());
        mApp->mWidgetManager->mImage = &mScreen;
        mWidget.Resize(0, 0, 8, 8);
        mApp->mWidgetManager->AddWidget(&mWidget);
        mApp->mHasFocus = true;
        uint32_t now = Now();
        mApp->mLastDrawTick = now;
        mApp->mNextDrawTick = now;
    }
    void TearDown() override
    {
        // Takes the fixture-owned widget out of the manager before the app goes, so the manager is
        // not left holding a pointer to it.
        mApp->mWidgetManager->RemoveWidget(&mWidget);
        mApp.reset();
        gIsFailing = false;
    }

    uint32_t Now() const { return mApp->mClock.mNow; }
    void Advance(uint32_t ms) { mApp->mClock.mNow += ms; }
    // Each present is logged as a "Redraw" call in the platform script.
    int Presents() const { return mApp->mScript->Count("Redraw"); }

    MemoryImage mScreen;
    CountingWidget mWidget;
    std::unique_ptr<PlatApp> mApp;
};

// One dirty frame is drawn and presented, clears the pending flag and sets both draw ticks to the
// current time. The value seen inside Draw must differ from the one afterwards, so random numbers
// are barred only while drawing.
TEST_F(AppDrawTest, ADirtyScreenIsDrawnAndPresentedWithRandomNumbersBarred)
{
    mWidget.MarkDirty();
    Advance(20);
    mApp->mHasPendingDraw = true;
    EXPECT_TRUE(mApp->DrawDirtyStuff());
    EXPECT_EQ(1, mWidget.mDraws);
    EXPECT_EQ(1, Presents());
    EXPECT_FALSE(mApp->mHasPendingDraw);
    EXPECT_EQ(Now(), mApp->mLastDrawTick);
    EXPECT_EQ(Now(), mApp->mNextDrawTick);
    int allowedNow = gRandAllowed;
    EXPECT_NE(allowedNow, mWidget.mRandAllowedWhileDrawing) << "random numbers were allowed while drawing";
}

// mDrawing guards against re-entry: a nested call draws and presents nothing.
TEST_F(AppDrawTest, ADrawInsideADrawDoesNothing)
{
    mWidget.MarkDirty();
    mApp->mDrawing = true;
    EXPECT_FALSE(mApp->DrawDirtyStuff());
    EXPECT_EQ(0, mWidget.mDraws);
    EXPECT_EQ(0, Presents());
    mApp->mDrawing = false;
}

// An unchanged screen is presented again once 1000 ms have passed since the last present. After
// the forced present, 999 ms is not enough and 999 + 1 is, and neither frame redraws a widget.
TEST_F(AppDrawTest, AnUnchangedScreenIsPresentedOnlyOnceASecondOrWhenForced)
{
    // A new widget is dirty: the first frame draws it.
    ASSERT_TRUE(mApp->DrawDirtyStuff());
    mApp->mScript->mCalls.clear();
    mWidget.mDraws = 0;

    Advance(999);
    mApp->mHasPendingDraw = true;
    EXPECT_FALSE(mApp->DrawDirtyStuff());
    EXPECT_FALSE(mApp->mHasPendingDraw);
    EXPECT_EQ(0, Presents());

    mApp->mForceDraw = true;
    EXPECT_TRUE(mApp->DrawDirtyStuff());
    EXPECT_FALSE(mApp->mForceDraw);
    EXPECT_EQ(1, Presents());

    Advance(999);
    EXPECT_FALSE(mApp->DrawDirtyStuff());
    Advance(1);
    EXPECT_TRUE(mApp->DrawDirtyStuff());
    EXPECT_EQ(2, Presents());
    EXPECT_EQ(0, mWidget.mDraws) << "nothing was dirty";
}

// With the next draw tick 10 ms ahead, the dirty widgets are drawn now, but the frame is not
// presented and the call returns false.
TEST_F(AppDrawTest, NoPresentBeforeTheNextDrawTime)
{
    mApp->mNextDrawTick = Now() + 10;
    mWidget.MarkDirty();
    EXPECT_FALSE(mApp->DrawDirtyStuff());
    EXPECT_EQ(1, mWidget.mDraws) << "the widgets are drawn, the frame is not presented";
    EXPECT_EQ(0, Presents());
}

// While loading, each present pushes the next one out. A 5 ms present is counted as 15, so next =
// t0 + 15 + 35 = t0 + 50. A 40 ms present at t0 + 50 gives t0 + 50 + 40 + 35 = t0 + 125. At t0 +
// 20 the next tick has not come, so nothing is presented.
TEST_F(AppDrawTest, WhileLoadingPresentsAreSpacedOut)
{
    mApp->mLoadingThreadStarted = true;
    mApp->mLoadingThreadFinished = false;
    const uint32_t t0 = Now();
    mApp->mScript->mRedrawWorkMs = 5;

    mWidget.MarkDirty();
    EXPECT_TRUE(mApp->DrawDirtyStuff());
    EXPECT_EQ(t0 + 50, mApp->mNextDrawTick) << "a short present: 15 + 35 ms";

    Advance(20);
    mWidget.MarkDirty();
    EXPECT_FALSE(mApp->DrawDirtyStuff());

    mApp->mClock.mNow = t0 + 50;
    mApp->mScript->mRedrawWorkMs = 40;
    mWidget.MarkDirty();
    EXPECT_TRUE(mApp->DrawDirtyStuff());
    EXPECT_EQ(t0 + 50 + 40 + 35, mApp->mNextDrawTick) << "a long present: its time + 35 ms";

    // After a long pause the next time starts from the end of the present.
    mApp->mClock.mNow = t0 + 5000;
    mApp->mScript->mRedrawWorkMs = 5;
    mWidget.MarkDirty();
    EXPECT_TRUE(mApp->DrawDirtyStuff());
    EXPECT_EQ(t0 + 5005, mApp->mNextDrawTick);

    // Loading done: no spacing.
    mApp->mLoadingThreadFinished = true;
    Advance(100);
    mWidget.MarkDirty();
    EXPECT_TRUE(mApp->DrawDirtyStuff());
    EXPECT_EQ(Now(), mApp->mNextDrawTick);
}

// With 16 ms per display frame and the last draw 6 ms ago, a windowed app sleeps 16 - 6 = 10 ms
// before presenting. In full screen the sleep total stays at 10.
TEST_F(AppDrawTest, WaitingForVerticalSyncSleepsUntilOneDisplayFrameHasPassedInAWindow)
{
    mApp->mWaitForVSync = true;
    mApp->mDDInterface->mMillisecondsPerFrame = 16;
    mApp->mIsPhysWindowed = true;
    mApp->mLastDrawTick = Now() - 6;
    mWidget.MarkDirty();
    EXPECT_TRUE(mApp->DrawDirtyStuff());
    EXPECT_EQ(10u, mApp->mClock.mSlept);

    // Full screen does not wait.
    mApp->mIsPhysWindowed = false;
    mApp->mLastDrawTick = Now() - 6;
    mWidget.MarkDirty();
    EXPECT_TRUE(mApp->DrawDirtyStuff());
    EXPECT_EQ(10u, mApp->mClock.mSlept);
}

// ComputeFPS gives frames times 1000 over the time, rounded: 1 over 3.0 is 333.3, so 333, and 2
// over 3.0 is 666.7, so 667. A time of zero gives 0. A forced display creates the font, shows 0 at
// once and restarts the frame count, and the next frame within the second counts 1 without
// rewriting the figure.
TEST_F(AppDrawTest, TheRateShownIsRoundedAndAForcedDisplayShowsZeroAtOnce)
{
    EXPECT_EQ(120, ComputeFPS(120, 1000.0));
    EXPECT_EQ(333, ComputeFPS(1, 3.0));
    EXPECT_EQ(667, ComputeFPS(2, 3.0));
    EXPECT_EQ(0, ComputeFPS(5, 0.0));

    mApp->mShowFPS = true;
    mApp->mShowFPSMode = 0;
    gForceDisplay = true;
    gFPSDisplay = 55;
    gFrameCount = 17;
    mApp->DrawDirtyStuff();
    EXPECT_NE(nullptr, gFPSFont);
    EXPECT_FALSE(gForceDisplay);
    EXPECT_EQ(0, gFPSDisplay);
    EXPECT_EQ(0, gFrameCount) << "counting starts again";
    mApp->DrawDirtyStuff();
    EXPECT_EQ(1, gFrameCount);
    EXPECT_EQ(0, gFPSDisplay) << "not rewritten within the second";
}

// ---- A failed present ----

TEST_F(AppDrawTest, AFailedPresentInitialisesTheDisplayAgainAndLaterDrawsOnlyRetry)
{
    // The scripted presents fail first and then succeed. The failure sets gIsFailing, initialises
    // a windowed 2D display again and clears the manager's image, which the test puts back by
    // hand.
    mApp->mScript->mRedrawResults = {false, true};
    mWidget.MarkDirty();
    mApp->DrawDirtyStuff();
    EXPECT_TRUE(gIsFailing);
    EXPECT_EQ(std::vector<std::string>{"windowed 2d"}, mApp->mScript->Inits());
    EXPECT_EQ(nullptr, mApp->mWidgetManager->mImage);

    mApp->mWidgetManager->mImage = &mScreen;
    mWidget.MarkDirty();
    mApp->mHasPendingDraw = true;
    // While failing, the next call only retries the present. It redraws no widget and clears the
    // pending flag, and the retry's success clears gIsFailing.
    EXPECT_FALSE(mApp->DrawDirtyStuff());
    EXPECT_FALSE(gIsFailing) << "the retry succeeded";
    EXPECT_FALSE(mApp->mHasPendingDraw);
    EXPECT_EQ(1, mWidget.mDraws) << "a retry draws nothing";
    EXPECT_EQ(2, Presents());
}

// The clock starts far past any earlier retry time. Without focus a window is initialised again at
// most once a second: 1000 ms after the first retry is too soon, and 1001 ms is not.
TEST_F(AppDrawTest, WithoutFocusAWindowIsInitialisedAgainAtMostOnceASecond)
{
    mApp->mClock.mNow = 50000000; // beyond any earlier retry
    mApp->mHasFocus = false;
    mApp->mIsPhysWindowed = true;
    mApp->mScript->mRedrawResults = {false, false, false};
    mApp->Redraw(nullptr);
    EXPECT_EQ(1u, mApp->mScript->Inits().size());
    Advance(1000);
    mApp->Redraw(nullptr);
    EXPECT_EQ(1u, mApp->mScript->Inits().size());
    Advance(1);
    mApp->Redraw(nullptr);
    EXPECT_EQ(2u, mApp->mScript->Inits().size());
}

// A failed present causes no new init when the platform reports the window minimized, when the app
// itself is minimized, or when a full-screen app lacks focus. Each of the three presents still
// happens.
TEST_F(AppDrawTest, NoReinitialisationWhileMinimizedOrUnfocusedInFullScreen)
{
    mApp->mClock.mNow = 90000000;
    mApp->mScript->mRedrawResults = {false, false, false};
    mApp->mScript->mMinimized = true;
    mApp->Redraw(nullptr);
    mApp->mScript->mMinimized = false;
    mApp->mMinimized = true;
    mApp->Redraw(nullptr);
    mApp->mMinimized = false;
    mApp->mHasFocus = false;
    mApp->mIsPhysWindowed = false;
    mApp->Redraw(nullptr);
    EXPECT_TRUE(mApp->mScript->Inits().empty());
    EXPECT_TRUE(gIsFailing);
    EXPECT_EQ(3, Presents());

    // Nothing at all while drawing or shutting down.
    mApp->mDrawing = true;
    mApp->Redraw(nullptr);
    mApp->mDrawing = false;
    mApp->mShutdown = true;
    mApp->Redraw(nullptr);
    EXPECT_EQ(3, Presents());
}

// With these scripted init answers, a failed windowed 2D init is followed by a full-screen 2D one,
// and the app stays forced to full screen. In 3D, a failed full-screen 3D init falls back to
// full-screen 2D and turns 3D off.
TEST_F(AppDrawTest, AWindowOfTheWrongDepthGoesFullScreenAndA3DFailureGoesSoftware)
{
    mApp->mScript->mRedrawResults = {false};
    mApp->mScript->mInitResults = {6, 0};
    mApp->Redraw(nullptr);
    EXPECT_EQ((std::vector<std::string>{"windowed 2d", "fullscreen 2d"}), mApp->mScript->Inits());
    EXPECT_FALSE(mApp->mIsWindowed);
    EXPECT_TRUE(mApp->mForceFullscreen);

    PlatApp app3D(true);
    app3D.mHasFocus = true;
    app3D.mIsWindowed = false;
    app3D.mScript->mRedrawResults = {false};
    app3D.mScript->mInitResults = {7, 0};
    app3D.Redraw(nullptr);
    EXPECT_EQ((std::vector<std::string>{"fullscreen 3d", "fullscreen 2d"}), app3D.mScript->Inits());
    EXPECT_FALSE(app3D.mDDInterface->mIs3D);
}

} // namespace
