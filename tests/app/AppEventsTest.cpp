// Events from the platform: what HandleWinEvent does at once and queues, and
// how ProcessDeferredMessages hands the queued events on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/AppTestKit.h"
#include "framework/widgets/WidgetManager.h"

namespace Plix {
namespace {

// Fixture with an 800 by 600 manager whose two rects match, and a recording widget that has focus.
// The app is focused, active and inside its main loop.
class AppEventsTest : public ::testing::Test {
protected:
    AppTestApp app;
    AppRecordingWidget* widget = nullptr;
    WidgetManager* wm = nullptr;

    void SetUp() override
    {
        wm = app.mWidgetManager.get();
        app.mWidth = 800;
        app.mHeight = 600;
        wm->Resize(TRect<int>(0, 0, 800, 600), TRect<int>(0, 0, 800, 600));
        wm->mAppHasFocus = true; // as the platform start-up leaves it
        widget = new AppRecordingWidget(0, 0, 800, 600);
        wm->AddWidget(widget);
        wm->SetFocus(widget);
        widget->mEvents.clear();
        app.mHasFocus = true;
        app.mActive = true;
        app.mMainLoopStarted = true;
    }

    void TearDown() override { delete widget; }

    // Forwards to HandleWinEvent. It returns whether the event was consumed, and the result is
    // written only for consumed events, as the table test shows.
    bool Send(WinEventType type, int value, int x = 0, int y = 0, int* result = nullptr)
    {
        return app.HandleWinEvent(type, value, x, y, result);
    }

    // Passing false delivers the whole queue, not a single event.
    void Deliver() { app.ProcessDeferredMessages(false); }

    std::vector<int> QueuedTypes() const
    {
        std::vector<int> types;
        for (const WinEvent& e : app.mDeferredMessages)
            types.push_back(e.mType);
        return types;
    }
};

// A timer event right after another timer is not queued again. Once anything else has come in
// between, the next timer is queued.
TEST_F(AppEventsTest, TimerEventsWithNothingBetweenThemQueueAsOne)
{
    Send(WINEVENT_TIMER, 100);
    Send(WINEVENT_TIMER, 100);
    EXPECT_EQ(QueuedTypes(), std::vector<int>({WINEVENT_TIMER}));
    Send(WINEVENT_MOUSEMOVE, 0, 5, 5);
    Send(WINEVENT_TIMER, 100);
    Send(WINEVENT_TIMER, 100);
    EXPECT_EQ(QueuedTypes(), std::vector<int>({WINEVENT_TIMER, WINEVENT_MOUSEMOVE, WINEVENT_TIMER}));
}

// A close is consumed with result 0 and logged at once. Later events are no longer queued, but
// their immediate bookkeeping and answers still happen. Delivering the close shuts down manually
// and runs the shutdown hook once, and the later key never reaches the widget.
TEST_F(AppEventsTest, NothingIsQueuedAfterACloseButTheCloseStillShutsDown)
{
    int result = -1;
    EXPECT_TRUE(Send(WINEVENT_CLOSE, 0, 0, 0, &result));
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(app.Logged("CloseRequestAsync"));

    Send(WINEVENT_KEYDOWN, 'A');
    EXPECT_FALSE(Send(WINEVENT_ACTIVATE, 0));
    EXPECT_TRUE(app.mDeactivated) << "the immediate bookkeeping still runs";
    EXPECT_TRUE(Send(WINEVENT_SYSKEYDOWN, 'Z')) << "and so does the answer";
    EXPECT_EQ(QueuedTypes(), std::vector<int>({WINEVENT_CLOSE}));

    Deliver();
    EXPECT_TRUE(app.mShutdown);
    EXPECT_TRUE(app.mManualShutdown);
    EXPECT_EQ(app.mShutdownHookCount, 1);
    EXPECT_TRUE(widget->With("keydown").empty());
}

// Alt+Return is consumed. On delivery it switches the screen mode with false when the app is
// windowed and true when it is not, clears Alt and the key states, and is not passed to the widget
// as a key.
TEST_F(AppEventsTest, AltEnterSwitchesTheScreenModeAndClearsTheKeys)
{
    Send(WINEVENT_KEYDOWN, KEYCODE_MENU);
    EXPECT_TRUE(app.mAltDown);
    EXPECT_TRUE(Send(WINEVENT_SYSKEYDOWN, KEYCODE_RETURN));
    Deliver();
    EXPECT_EQ(app.mSwitches, std::vector<bool>({false}));
    EXPECT_FALSE(app.mAltDown);
    EXPECT_FALSE(wm->mKeyDown[KEYCODE_MENU]);
    EXPECT_FALSE(widget->Has("keydown 13"));

    app.mIsWindowed = false;
    Send(WINEVENT_SYSKEYDOWN, KEYCODE_RETURN);
    Deliver();
    EXPECT_EQ(app.mSwitches, std::vector<bool>({false, true}));
}

// When either mode is forced, Alt+Return switches nothing and arrives at the widget as key 13.
TEST_F(AppEventsTest, AltEnterIsAPlainKeyWhenTheModeIsForced)
{
    for (int forced = 0; forced < 2; ++forced) {
        app.mForceWindowed = forced == 0;
        app.mForceFullscreen = forced == 1;
        widget->mEvents.clear();
        Send(WINEVENT_SYSKEYDOWN, KEYCODE_RETURN);
        Deliver();
        EXPECT_TRUE(app.mSwitches.empty());
        EXPECT_TRUE(widget->Has("keydown 13"));
    }
}

// Alt+F4 and plain keys, activation, motion and focus changes pass on unconsumed. Other system
// keys and the close are consumed.
TEST_F(AppEventsTest, WhichEventsAreConsumed)
{
    struct Case {
        WinEventType type;
        int value;
        bool consumed;
    } cases[] = {
        {WINEVENT_SYSKEYDOWN, KEYCODE_F4, false}, // Alt+F4 goes on and is followed by a close
        {WINEVENT_SYSKEYDOWN, 'X', true},         {WINEVENT_KEYDOWN, 'X', false}, {WINEVENT_ACTIVATE, 1, false},
        {WINEVENT_MOUSEMOVE, 0, false},           {WINEVENT_SETFOCUS, 1, false},  {WINEVENT_CLOSE, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        app.mDeferredMessages.clear();
        int result = -1;
        EXPECT_EQ(Send(c.type, c.value, 0, 0, &result), c.consumed);
        EXPECT_EQ(result, c.consumed ? 0 : -1);
    }
}

// A negative type and type 22 are both rejected and leave the queue empty.
TEST_F(AppEventsTest, InvalidTypesAreDropped)
{
    EXPECT_FALSE(Send(static_cast<WinEventType>(-1), 0));
    EXPECT_FALSE(Send(static_cast<WinEventType>(22), 0));
    EXPECT_TRUE(app.mDeferredMessages.empty());
}

// Click counts as the widget sees them: left 1, right -1, middle 3, left double 2 and right double
// -2. Each up case first sends its matching down, and DoMouseUps clears held buttons between
// cases.
TEST_F(AppEventsTest, MouseEventsReachTheWidgetWithTheirClickCounts)
{
    struct Case {
        WinEventType type;
        WinEventType downFirst; // the press an up event needs first
        const char* event;
    } cases[] = {
        {WINEVENT_LBUTTONDOWN, WINEVENT_MOUSEMOVE, "down 10,20 1"},
        {WINEVENT_RBUTTONDOWN, WINEVENT_MOUSEMOVE, "down 10,20 -1"},
        {WINEVENT_MBUTTONDOWN, WINEVENT_MOUSEMOVE, "down 10,20 3"},
        {WINEVENT_LBUTTONDBLCLK, WINEVENT_MOUSEMOVE, "down 10,20 2"},
        {WINEVENT_RBUTTONDBLCLK, WINEVENT_MOUSEMOVE, "down 10,20 -2"},
        {WINEVENT_LBUTTONUP, WINEVENT_LBUTTONDOWN, "up 10,20 1"},
        {WINEVENT_RBUTTONUP, WINEVENT_RBUTTONDOWN, "up 10,20 -1"},
        {WINEVENT_MBUTTONUP, WINEVENT_MBUTTONDOWN, "up 10,20 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        wm->DoMouseUps();
        Send(c.downFirst, 0, 10, 20);
        Deliver();
        widget->mEvents.clear();
        Send(c.type, 0, 10, 20);
        Deliver();
        EXPECT_TRUE(widget->Has(c.event));
    }
}

// Each button down sets the capture, but it is released only when the last held button comes up.
// Until then the last down widget is kept.
TEST_F(AppEventsTest, ReleasingOneButtonWhileAnotherIsHeldKeepsTheCapture)
{
    Send(WINEVENT_LBUTTONDOWN, 0, 5, 5);
    Send(WINEVENT_RBUTTONDOWN, 0, 5, 5);
    Deliver();
    EXPECT_EQ(app.mFake->mSetCaptureCount, 2);
    EXPECT_EQ(wm->mDownButtons, WidgetManager::BUTTON_LEFT | WidgetManager::BUTTON_RIGHT);

    Send(WINEVENT_LBUTTONUP, 0, 5, 5);
    Deliver();
    EXPECT_EQ(app.mFake->mReleaseCaptureCount, 0);
    EXPECT_EQ(wm->mLastDownWidget, widget);

    Send(WINEVENT_RBUTTONUP, 0, 5, 5);
    Deliver();
    EXPECT_EQ(app.mFake->mReleaseCaptureCount, 1);
    EXPECT_EQ(wm->mLastDownWidget, nullptr);
}

// The step is the value divided by 120, truncated toward zero, then taken as a signed byte. So
// -120 gives -1, 240 gives 2, 119 gives 0 and -239 gives -1. For 24000 the quotient 200 wraps to
// 200 - 256 = -56.
TEST_F(AppEventsTest, WheelStepsArePassedAsSignedBytes)
{
    struct Case {
        int value;
        const char* event;
    } cases[] = {{-120, "wheel -1"}, {240, "wheel 2"}, {119, "wheel 0"}, {-239, "wheel -1"}, {24000, "wheel -56"}};
    for (const Case& c : cases) {
        widget->mEvents.clear();
        Send(WINEVENT_MOUSEWHEEL, c.value);
        Deliver();
        EXPECT_EQ(widget->With("wheel"), std::vector<std::string>({c.event})) << c.value;
    }
}

// The second rect is twice the first in each direction, so window point (100, 60) arrives as (50,
// 30).
TEST_F(AppEventsTest, MousePositionsAreMappedFromWindowToScreen)
{
    wm->Resize(TRect<int>(0, 0, 800, 600), TRect<int>(0, 0, 1600, 1200));
    Send(WINEVENT_MOUSEMOVE, 0, 100, 60);
    Deliver();
    EXPECT_TRUE(widget->Has("move 50,30"));
    EXPECT_EQ(wm->mLastMouseX, 50);
    EXPECT_EQ(wm->mLastMouseY, 30);
}

// Motion does not notice that the mouse left. The next timer event checks the platform's mouse-in
// state, sends the widget a leave and enforces the cursor once.
TEST_F(AppEventsTest, MouseLeavingIsNoticedByTheNextTimerEvent)
{
    Send(WINEVENT_MOUSEMOVE, 0, 5, 5);
    Deliver();
    EXPECT_TRUE(app.mMouseIn);
    EXPECT_TRUE(widget->Has("enter"));
    int cursorCalls = app.mEnforceCursorCount;

    app.mFake->mMouseIn = false;
    app.mFake->mMousePos = TPoint<int>(900, 700);
    Send(WINEVENT_MOUSEMOVE, 0, 6, 6);
    Deliver();
    EXPECT_FALSE(widget->Has("leave")) << "motion does not notice it";

    Send(WINEVENT_TIMER, 100);
    Deliver();
    EXPECT_TRUE(widget->Has("leave"));
    EXPECT_FALSE(app.mMouseIn);
    EXPECT_EQ(app.mEnforceCursorCount, cursorCalls + 1);
}

// Outside the main loop, a timer event does not check the mouse state, so no leave is sent.
TEST_F(AppEventsTest, TimerEventsAreIgnoredOutsideTheMainLoop)
{
    Send(WINEVENT_MOUSEMOVE, 0, 5, 5);
    Deliver();
    app.mMainLoopStarted = false;
    app.mFake->mMouseIn = false;
    Send(WINEVENT_TIMER, 100);
    Deliver();
    EXPECT_TRUE(app.mMouseIn);
    EXPECT_FALSE(widget->Has("leave"));
}

// At 100000 ms: focus lost after more than 8 s counts as success, and focus kept beyond 12 s
// counts as failure. At 10 s with focus, or 7 s without, the watchdog keeps waiting. A 600 ms gap
// since the last timer means a stall, so no judgement is made.
TEST_F(AppEventsTest, URLWatchdogJudgesTheOpening)
{
    struct Case {
        const char* name;
        uint32_t sinceOpen;
        uint32_t sinceLastTimer;
        bool hasFocus;
        int succeeded;
        int failed;
    } cases[] = {
        {"focus gone after 8 s: the browser showed", 9000, 100, false, 1, 0},
        {"focus kept beyond 12 s: failed", 13000, 100, true, 0, 1},
        {"focus kept 10 s: still waiting", 10000, 100, true, 0, 0},
        {"focus gone after 7 s: still waiting", 7000, 100, false, 0, 0},
        {"a stall before the timer: no judgement for 5 s", 13000, 600, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app.mURLSucceeded.clear();
        app.mURLFailed.clear();
        app.mClock.mNow = 100000;
        app.mLastBigDelayTime = 0;
        app.mLastTimerTime = app.mClock.mNow - c.sinceLastTimer;
        app.mIsOpeningURL = true;
        app.mOpeningURL = "http://example.invalid/";
        app.mOpeningURLTime = app.mClock.mNow - c.sinceOpen;
        app.mHasFocus = c.hasFocus;
        Send(WINEVENT_TIMER, 100);
        Deliver();
        EXPECT_EQ(static_cast<int>(app.mURLSucceeded.size()), c.succeeded);
        EXPECT_EQ(static_cast<int>(app.mURLFailed.size()), c.failed);
    }
}

// Losing focus while a URL is opening reports success at once and ends the opening.
TEST_F(AppEventsTest, LosingFocusWhileAURLOpensReportsSuccessAtOnce)
{
    app.mIsOpeningURL = true;
    app.mOpeningURL = "http://example.invalid/";
    Send(WINEVENT_SETFOCUS, 0);
    Deliver();
    EXPECT_EQ(app.mURLSucceeded, std::vector<std::string>({"http://example.invalid/"}));
    EXPECT_FALSE(app.mIsOpeningURL);
}

// Losing focus mutes once, releases held keys and buttons, and drops the capture. A repeated loss
// does nothing more, and regaining focus unmutes once.
TEST_F(AppEventsTest, FocusLossAndRegainMuteAndUnmuteOnce)
{
    Send(WINEVENT_KEYDOWN, 'A');
    Send(WINEVENT_LBUTTONDOWN, 0, 5, 5);
    Deliver();
    widget->mEvents.clear();

    Send(WINEVENT_SETFOCUS, 0);
    Deliver();
    EXPECT_FALSE(app.mActive);
    EXPECT_EQ(app.mMuteCalls, 1);
    EXPECT_EQ(app.mMuteCount, 1);
    EXPECT_TRUE(app.Logged("LostFocus"));
    EXPECT_TRUE(widget->Has("keyup 65")) << "held keys are released";
    EXPECT_TRUE(widget->Has("up 5,5 1")) << "held buttons are released";
    EXPECT_EQ(app.mFake->mReleaseCaptureCount, 1);

    Send(WINEVENT_SETFOCUS, 0);
    Deliver();
    EXPECT_EQ(app.mMuteCalls, 1) << "a second loss changes nothing";

    Send(WINEVENT_SETFOCUS, 1);
    Deliver();
    EXPECT_TRUE(app.mActive);
    EXPECT_EQ(app.mUnmuteCalls, 1);
    EXPECT_EQ(app.mMuteCount, 0);
    EXPECT_TRUE(app.Logged("GotFocus"));
}

// Minimizing and losing focus each hold a mute, and each is released separately. The app is active
// again only when both have ended.
TEST_F(AppEventsTest, MinimizedAndUnfocusedHoldsTwoMutes)
{
    Send(WINEVENT_ACTIVATE, 0);
    Deliver();
    EXPECT_TRUE(app.mMinimized);
    EXPECT_FALSE(app.mActive);
    EXPECT_EQ(app.mMuteCount, 2);

    Send(WINEVENT_SETFOCUS, 0);
    Deliver();
    EXPECT_EQ(app.mMuteCount, 2);

    Send(WINEVENT_ACTIVATE, 1);
    Deliver();
    EXPECT_FALSE(app.mMinimized);
    EXPECT_FALSE(app.mActive);
    EXPECT_EQ(app.mMuteCount, 1);

    Send(WINEVENT_SETFOCUS, 1);
    Deliver();
    EXPECT_TRUE(app.mActive);
    EXPECT_EQ(app.mMuteCount, 0);
}

// With mMuteOnLostFocus off, the app still turns inactive, but it never mutes.
TEST_F(AppEventsTest, NoAutomaticMutesWhenTurnedOff)
{
    app.mMuteOnLostFocus = false;
    Send(WINEVENT_SETFOCUS, 0);
    Send(WINEVENT_ACTIVATE, 0);
    Deliver();
    EXPECT_FALSE(app.mActive);
    EXPECT_EQ(app.mMuteCalls, 0);
}

// Ctrl+Alt+D toggles the debug keys. While they are on, the debug handler takes 'Q' (81) away from
// the widget but passes 'W' (87). Once they are off, 'Q' reaches the widget again.
TEST_F(AppEventsTest, CtrlAltDTogglesTheDebugKeys)
{
    Send(WINEVENT_KEYDOWN, KEYCODE_CONTROL);
    Send(WINEVENT_KEYDOWN, KEYCODE_MENU);
    Send(WINEVENT_KEYDOWN, 'D');
    Deliver();
    EXPECT_TRUE(app.mDebugKeysEnabled);

    app.mDebugKeyTaken = 'Q';
    Send(WINEVENT_KEYDOWN, 'Q');
    Send(WINEVENT_KEYDOWN, 'W');
    Deliver();
    EXPECT_FALSE(widget->Has("keydown 81")) << "taken by the debug keys";
    EXPECT_TRUE(widget->Has("keydown 87"));

    Send(WINEVENT_KEYDOWN, 'D');
    Deliver();
    EXPECT_FALSE(app.mDebugKeysEnabled);
    widget->mEvents.clear();
    Send(WINEVENT_KEYDOWN, 'Q');
    Deliver();
    EXPECT_TRUE(widget->Has("keydown 81"));
}

// Ctrl and Alt states change inside HandleWinEvent itself, without delivery.
TEST_F(AppEventsTest, CtrlAndAltAreFollowedAtOnce)
{
    Send(WINEVENT_KEYDOWN, KEYCODE_CONTROL);
    EXPECT_TRUE(app.mCtrlDown);
    Send(WINEVENT_KEYUP, KEYCODE_CONTROL);
    EXPECT_FALSE(app.mCtrlDown);
    Send(WINEVENT_SYSKEYDOWN, KEYCODE_MENU);
    EXPECT_TRUE(app.mAltDown);
    Send(WINEVENT_SYSKEYUP, KEYCODE_MENU);
    EXPECT_FALSE(app.mAltDown);
}

// The asynchronous debug key is consumed on key down and never queued. Its key up is passed on and
// queued.
TEST_F(AppEventsTest, AsynchronousDebugKeyIsConsumedAndNotQueued)
{
    app.mAsyncDebugKey = 'P';
    int result = -1;
    EXPECT_TRUE(Send(WINEVENT_KEYDOWN, 'P', 0, 0, &result));
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(app.mDeferredMessages.empty());
    EXPECT_FALSE(Send(WINEVENT_KEYUP, 'P'));
    EXPECT_EQ(app.mDeferredMessages.size(), 1u);
}

// During demo playback, a focus change is neither consumed nor applied nor queued. Keys go to the
// debug keys at once, and input is queued but dropped on delivery. A close still shuts down
// manually.
TEST_F(AppEventsTest, DemoPlaybackQueuesAndDropsInputButStillCloses)
{
    app.mPlayingDemo = true;
    EXPECT_FALSE(Send(WINEVENT_SETFOCUS, 0));
    EXPECT_TRUE(app.mHasFocus);
    EXPECT_TRUE(app.mDeferredMessages.empty());

    Send(WINEVENT_KEYDOWN, 'K');
    EXPECT_EQ(app.mDebugKeys, std::vector<int>({'K'})) << "demo keys act at once";
    Send(WINEVENT_LBUTTONDOWN, 0, 5, 5);
    EXPECT_EQ(app.mDeferredMessages.size(), 2u);
    Deliver();
    EXPECT_TRUE(widget->mEvents.empty());

    Send(WINEVENT_CLOSE, 0);
    Deliver();
    EXPECT_TRUE(app.mShutdown);
    EXPECT_TRUE(app.mManualShutdown);
}

// While a popup is up, keys and even the close are rejected and not queued.
TEST_F(AppEventsTest, EventsAreDroppedWhileAPopupIsUp)
{
    app.mInPopup = true;
    EXPECT_FALSE(Send(WINEVENT_KEYDOWN, 'A'));
    EXPECT_FALSE(Send(WINEVENT_CLOSE, 0));
    EXPECT_TRUE(app.mDeferredMessages.empty());
    // The focus flag is still kept.
    Send(WINEVENT_SETFOCUS, 0);
    EXPECT_FALSE(app.mHasFocus);
}

// The focus widget receives the queued key and char events in the order they were sent.
TEST_F(AppEventsTest, KeysAndCharactersReachTheFocusWidget)
{
    Send(WINEVENT_KEYDOWN, 'A');
    Send(WINEVENT_CHAR, 'a');
    Send(WINEVENT_KEYUP, 'A');
    Deliver();
    EXPECT_EQ(widget->mEvents, std::vector<std::string>({"keydown 65", "char a", "keyup 65"}));
}

// Single mode handles one event and returns true only if more remain queued.
TEST_F(AppEventsTest, SingleMessageHandlesOneEvent)
{
    Send(WINEVENT_CHAR, 'a');
    Send(WINEVENT_CHAR, 'b');
    EXPECT_TRUE(app.ProcessDeferredMessages(true));
    EXPECT_EQ(widget->With("char").size(), 1u);
    EXPECT_FALSE(app.ProcessDeferredMessages(true));
    EXPECT_EQ(widget->With("char").size(), 2u);
    EXPECT_FALSE(app.ProcessDeferredMessages(true));
}

// Sets every key code from 0 up to KEYCODE_COUNT, plus Ctrl and Alt, to check that none survives
// ClearKeysDown.
TEST_F(AppEventsTest, ClearKeysDownClearsEveryKey)
{
    for (int key = 0; key < KEYCODE_COUNT; ++key)
        wm->mKeyDown[key] = true;
    app.mCtrlDown = app.mAltDown = true;
    app.ClearKeysDown();
    for (int key = 0; key < KEYCODE_COUNT; ++key)
        ASSERT_FALSE(wm->mKeyDown[key]) << key;
    EXPECT_FALSE(app.mCtrlDown);
    EXPECT_FALSE(app.mAltDown);
}

// A message from another copy first restores a minimized window and then brings it to the front. A
// visible window is only brought to the front, whatever the first argument.
TEST_F(AppEventsTest, AnotherCopyBringsTheWindowToTheFront)
{
    app.mFake->mMinimized = true;
    app.HandleNotifyGameMessage(0, 0);
    EXPECT_EQ(app.mFake->mCalls, std::vector<std::string>({"ShowWindow 9", "BringToFront"}));

    app.mFake->mCalls.clear();
    app.mFake->mMinimized = false;
    app.HandleNotifyGameMessage(0, 0);
    app.HandleNotifyGameMessage(1, 0);
    EXPECT_EQ(app.mFake->mCalls, std::vector<std::string>({"BringToFront"}));
}

} // namespace
} // namespace Plix
