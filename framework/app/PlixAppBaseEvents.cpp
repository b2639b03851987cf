// Events from the platform: the immediate bookkeeping and queueing of
// HandleWinEvent, the one-per-step dispatch of ProcessDeferredMessages, and
// the focus and minimized state.
#include <cstdint>

#include "framework/app/DemoCommands.h"
#include "framework/app/PlixAppBase.h"
#include "framework/widgets/KeyCode.h"
#include "framework/widgets/WidgetManager.h"

namespace Plix {

namespace {
const int kKeyF4 = 115;
const int kKeyD = 68;
// A gap between timer events longer than this counts as a stall.
const uint32_t kTimerStallMs = 500;
// The URL watchdog waits this long after a stall before judging.
const uint32_t kURLSettleMs = 5000;
// The browser counts as shown when focus is gone this long after the open...
const uint32_t kURLSucceededMs = 8000;
// ... and the open as failed when focus stayed this long.
const uint32_t kURLFailedMs = 12000;
} // namespace

// Ctrl+Alt+D is judged from the widget manager's key table and toggles debug keys before the press
// goes anywhere. While debug keys are on, a key that DebugKeyDown reports as handled never reaches
// the widgets, and that includes the D that just switched them on.
void PlixAppBase::DeliverKeyDown(int key)
{
    if (key == kKeyD && mWidgetManager->mKeyDown[KEYCODE_CONTROL] && mWidgetManager->mKeyDown[KEYCODE_MENU])
        mDebugKeysEnabled = !mDebugKeysEnabled;
    if (mDebugKeysEnabled && DebugKeyDown(key))
        return;
    mWidgetManager->KeyDown(static_cast<KeyCode>(key));
}

// Runs as the platform delivers each event. Events outside the type range, and focus changes
// during demo playback, are rejected first. Otherwise it updates immediate state and queues the
// event for ProcessDeferredMessages. It returns true only when the event is consumed, and then
// writes 0 to *result if that pointer is given.
bool PlixAppBase::HandleWinEvent(WinEventType type, int value, int x, int y, int* result)
{
    if (type < 0 || type > WINEVENT_LAST || (type == WINEVENT_SETFOCUS && mPlayingDemo))
        return false;
    // Focus is recorded before the popup check, so it stays current even while a message box drops
    // every other event. RehupFocus acts on it later, from the queue.
    if (type == WINEVENT_SETFOCUS)
        mHasFocus = value != 0;

    if (mInPopup)
        return false;

    // Ctrl and Alt are tracked on arrival rather than from the queue, so DebugKeyDownAsync sees
    // the modifiers as they are for this very event. A key it handles is consumed and never
    // queued.
    if (type >= WINEVENT_KEYDOWN && type <= WINEVENT_SYSKEYUP) {
        bool down = type == WINEVENT_KEYDOWN || type == WINEVENT_SYSKEYDOWN;
        if (value == KEYCODE_CONTROL)
            mCtrlDown = down;
        if (value == KEYCODE_MENU)
            mAltDown = down;
        if (down && DebugKeyDownAsync(value, mCtrlDown, mAltDown)) {
            if (result)
                *result = 0;
            return true;
        }
    }

    // During playback, characters and key downs go straight to the demo handlers. They are still
    // queued below, but ProcessDeferredMessages does not dispatch them while a demo plays.
    if (mPlayingDemo) {
        if (type == WINEVENT_CHAR)
            HandleDemoKeyPress(static_cast<char>(value));
        else if (type == WINEVENT_KEYDOWN)
            DebugKeyDown(value);
    }

    // A timer arriving right after a queued timer is dropped and returns false. Once a close is
    // last in the queue, nothing more is appended, though the switch below still runs. Example:
    // [KEYDOWN, TIMER] plus TIMER stays two entries, and [CLOSE] plus MOUSEMOVE stays [CLOSE].
    if (!mDeferredMessages.empty()) {
        int lastType = mDeferredMessages.back().mType;
        if (lastType == WINEVENT_TIMER && type == WINEVENT_TIMER)
            return false; // one timer event stands for both
        if (lastType != WINEVENT_CLOSE)
            mDeferredMessages.push_back(WinEvent{type, x, y, value});
    } else {
        mDeferredMessages.push_back(WinEvent{type, x, y, value});
    }

    bool consumed = false;
    switch (type) {
    case WINEVENT_ACTIVATE: mDeactivated = value == 0; break;
    case WINEVENT_SYSKEYDOWN:
        // Alt+F4 goes on to the host, which then asks to close.
        consumed = value != kKeyF4;
        break;
    // The close is queued as well, and Shutdown only runs when ProcessDeferredMessages reaches it.
    case WINEVENT_CLOSE:
        CloseRequestAsync();
        consumed = true;
        break;
    default: break;
    }
    if (consumed && result)
        *result = 0;
    return consumed;
}

// Handles queued events in arrival order, all of them or only one when singleMessage is set. It
// returns true while events remain, so the caller knows to come back.
bool PlixAppBase::ProcessDeferredMessages(bool singleMessage)
{
    while (!mDeferredMessages.empty()) {
        // Off the queue before handling: a handler may run nested loop steps.
        WinEvent event = mDeferredMessages.front();
        mDeferredMessages.pop_front();

        if (mRecordingDemo && !mShutdown)
            DemoRecordWindowMessage(event.mType, event.mValue, event.mX, event.mY);

        // While a demo plays, no queued input is dispatched. Only a close still takes effect,
        // further below.
        if (!mPlayingDemo) {
            switch (event.mType) {
            case WINEVENT_ACTIVATE:
                if (!mShutdown)
                    SetMinimized(event.mValue == 0);
                break;

            case WINEVENT_SETFOCUS:
                if (mSEHOccured || mShutdown)
                    break;
                RehupFocus();
                if (mHasFocus && !mIsWindowed)
                    mWidgetManager->MarkAllDirty();
                // Losing focus while a URL is being opened is taken as the browser having opened.
                if (mIsOpeningURL && !mHasFocus) {
                    std::string url = mOpeningURL;
                    URLOpenSucceeded(url); // the browser came to the front
                }
                break;

            case WINEVENT_LBUTTONDOWN:
            case WINEVENT_RBUTTONDOWN:
            case WINEVENT_MBUTTONDOWN:
            case WINEVENT_LBUTTONDBLCLK:
            case WINEVENT_RBUTTONDBLCLK:
            case WINEVENT_LBUTTONUP:
            case WINEVENT_RBUTTONUP:
            case WINEVENT_MBUTTONUP:
            case WINEVENT_MOUSEMOVE: {
                if (mSEHOccured)
                    break;
                int x = event.mX;
                int y = event.mY;
                mWidgetManager->RemapMouse(x, y);
                mWidgetManager->MouseMove(x, y);
                if (!mMouseIn) {
                    if (mRecordingDemo)
                        WriteDemoLongHeader(DEMO_MOUSE_ENTER);
                    mMouseIn = true;
                    EnforceCursor();
                }
                // The click codes are 1 for left, -1 for right and 3 for middle, with 2 and -2 for
                // left and right double clicks. Button ups reuse these codes with down false, and
                // a plain move leaves clicks at 0.
                int clicks = 0;
                bool down = true;
                switch (event.mType) {
                case WINEVENT_LBUTTONDOWN: clicks = 1; break;
                case WINEVENT_RBUTTONDOWN: clicks = -1; break;
                case WINEVENT_MBUTTONDOWN: clicks = 3; break;
                case WINEVENT_LBUTTONDBLCLK: clicks = 2; break;
                case WINEVENT_RBUTTONDBLCLK: clicks = -2; break;
                case WINEVENT_LBUTTONUP:
                    clicks = 1;
                    down = false;
                    break;
                case WINEVENT_RBUTTONUP:
                    clicks = -1;
                    down = false;
                    break;
                case WINEVENT_MBUTTONUP:
                    clicks = 3;
                    down = false;
                    break;
                default: break;
                }
                if (clicks == 0)
                    break; // a plain move
                // Each press takes capture. On release, capture is given up only if no other
                // button is held, checked before MouseUp updates mDownButtons. Example: with left
                // and right down, a left up leaves the right bit set, so capture is kept.
                if (down) {
                    mPlatform->SetCapture();
                    mWidgetManager->MouseDown(x, y, clicks);
                } else {
                    int bit = WidgetManager::ButtonBit(clicks);
                    if ((mWidgetManager->mDownButtons & ~bit) == 0)
                        mPlatform->ReleaseCapture();
                    mWidgetManager->MouseUp(x, y, clicks);
                }
                break;
            }

            // Integer division truncates toward zero, so 240 gives 2, -120 gives -1 and 60 gives
            // 0. The result is then narrowed to int8_t.
            case WINEVENT_MOUSEWHEEL: mWidgetManager->MouseWheel(static_cast<int8_t>(event.mValue / 120)); break;

            case WINEVENT_KEYDOWN:
            case WINEVENT_SYSKEYDOWN: {
                int key = event.mValue;
                // Alt+Return toggles between windowed and full screen unless a mode is forced. The
                // key table is cleared afterwards, so keys held across the switch are not left
                // marked down.
                if (key == KEYCODE_RETURN && event.mType == WINEVENT_SYSKEYDOWN && !mForceFullscreen &&
                    !mForceWindowed) {
                    SwitchScreenMode(!mIsWindowed);
                    ClearKeysDown();
                    break;
                }
                DeliverKeyDown(key);
                break;
            }

            case WINEVENT_KEYUP:
            case WINEVENT_SYSKEYUP: mWidgetManager->KeyUp(static_cast<KeyCode>(event.mValue)); break;

            case WINEVENT_CHAR: mWidgetManager->KeyChar(static_cast<char>(event.mValue)); break;

            case WINEVENT_TIMER: {
                if (!mMainLoopStarted || mSEHOccured)
                    break;
                uint32_t now = mTimeSource->GetTicks();
                // A gap of more than 500 ms between timers marks a stall. The URL is judged only
                // once 5000 ms have passed since the last stall. Example: opened at 0 with no
                // stall, no focus at 9000 means it succeeded; with focus still held at 12001, it
                // failed. Unsigned subtraction keeps these gaps correct across tick wraparound.
                if (now - mLastTimerTime > kTimerStallMs)
                    mLastBigDelayTime = now;
                mLastTimerTime = now;

                if (mIsOpeningURL && now - mLastBigDelayTime > kURLSettleMs) {
                    uint32_t elapsed = now - mOpeningURLTime;
                    std::string url = mOpeningURL;
                    if (elapsed > kURLSucceededMs && !mHasFocus)
                        URLOpenSucceeded(url);
                    else if (elapsed > kURLFailedMs && mHasFocus)
                        URLOpenFailed(url);
                }

                // The mouse leaving the window is noticed here, not by motion.
                bool in = mPlatform->IsMouseIn(true);
                // Entering and leaving the window are found by polling on each timer, with
                // MouseExit given the remapped cursor position.
                if (in != mMouseIn) {
                    if (mRecordingDemo && !mShutdown)
                        WriteDemoLongHeader(in ? DEMO_MOUSE_ENTER : DEMO_MOUSE_EXIT);
                    if (!in) {
                        TPoint<int> pos = mPlatform->GetMousePos();
                        mWidgetManager->RemapMouse(pos.mX, pos.mY);
                        mWidgetManager->MouseExit(pos.mX, pos.mY);
                    }
                    mMouseIn = in;
                    EnforceCursor();
                }
                break;
            }

            default: break;
            }
        }

        // A close shuts down even during demo playback, with mManualShutdown set before Shutdown
        // runs.
        if (event.mType == WINEVENT_CLOSE) {
            mManualShutdown = true;
            Shutdown();
        }

        if (singleMessage)
            break;
    }
    return !mDeferredMessages.empty();
}

// Active means focused and not minimized. Only a change in that combined value does anything, so
// repeated focus events are ignored. On becoming inactive, capture is released and DoMouseUps ends
// any held buttons. Muting follows mMuteOnLostFocus.
void PlixAppBase::RehupFocus()
{
    bool active = mHasFocus && !mMinimized;
    if (active == mActive)
        return;
    mActive = active;
    if (active) {
        if (mMuteOnLostFocus)
            Unmute(true);
        mWidgetManager->GotFocus();
        GotFocus();
    } else {
        if (mMuteOnLostFocus)
            Mute(true);
        mWidgetManager->LostFocus();
        LostFocus();
        mPlatform->ReleaseCapture();
        mWidgetManager->DoMouseUps();
    }
}

// Restoring marks every widget dirty for a full redraw. RehupFocus runs last because the minimized
// state feeds into whether the application is active.
void PlixAppBase::SetMinimized(bool minimized)
{
    if (minimized == mMinimized)
        return;
    mMinimized = minimized;
    if (minimized) {
        if (mMuteOnLostFocus)
            Mute(true);
    } else {
        if (mMuteOnLostFocus)
            Unmute(true);
        mWidgetManager->MarkAllDirty();
    }
    RehupFocus();
}

// Resets the widget manager's key table, which tolerates a null manager, along with the Ctrl and
// Alt flags that HandleWinEvent tracks.
void PlixAppBase::ClearKeysDown()
{
    if (mWidgetManager) {
        for (int key = 0; key < KEYCODE_COUNT; ++key)
            mWidgetManager->mKeyDown[key] = false;
    }
    mCtrlDown = false;
    mAltDown = false;
}

// Only message type 0 is acted on, and its parameter is ignored.
void PlixAppBase::HandleNotifyGameMessage(int type, int /*param*/)
{
    if (type != 0)
        return;
    // Another copy of the program was started: come to the front.
    if (mPlatform->IsMinimized())
        mPlatform->ShowWindow(9);
    mPlatform->BringToFront();
}

} // namespace Plix
