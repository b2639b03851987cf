// Screen modes, the window and its display, mouse cursors, the clipboard and
// opening URLs.
#include "framework/app/PlixAppBase.h"
#include "framework/app/PlatformSDL.h"
#include "framework/foundation/Common.h"
#include "framework/graphics/NativeDisplay.h"
#include "framework/widgets/WidgetManager.h"

namespace Plix {

namespace {

// Cursor numbers (see PlatformSDL.h).
const int kCursorNoEntry = 4;
const int kCursorNone = 11;
const int kCursorImageOnly = 12;

// Window commands of ShowWindow.
const int kShowNormal = 1;
const int kShowNoActivate = 4;

} // namespace

// The message of a display that cannot be set up: the display's own account
// of it where it gave one, else what the result means; in words only (the
// result's code name says nothing to a player).
std::string PlixAppBase::DisplayFailureText(int result) const
{
    const std::string reason =
        mDDInterface && !mDDInterface->mErrorString.empty() ? mDDInterface->mErrorString
                                                            : NativeDisplay::ResultDescription(result);
    return GetString("FAILED_INIT_DISPLAY", "Failed to initialize the display: ") + reason;
}

Platform* PlixAppBase::CreatePlatform()
{
    return new PlatformSDL(this);
}

void PlixAppBase::MakeWindow()
{
    mDeferredMessages.clear();

    const int result = mPlatform->InitDisplay(true);

    if (mIsWindowed && result == NativeDisplay::RESULT_INVALID_COLORDEPTH) {
        if (mForceWindowed) {
            // Full screen failed before: no mode is left to try.
            Popup(GetString("PLEASE_SET_COLOR_DEPTH", "Please set your desktop color depth to 16 bit."), true);
            return;
        }
        mForceFullscreen = true;
        SwitchScreenMode(false);
        return;
    }
    if (!mIsWindowed &&
        (result == NativeDisplay::RESULT_EXCLUSIVE_FAIL || result == NativeDisplay::RESULT_DISPCHANGE_FAIL)) {
        mForceWindowed = true;
        SwitchScreenMode(true);
        return;
    }
    if (result == NativeDisplay::RESULT_3D_FAIL) {
        Set3DAcclerated(false, true);
        return;
    }
    if (result == NativeDisplay::RESULT_OK) {
        mDeactivated = false;
        SetMinimized(false);
        RehupFocus();
        mPlatform->FinishInitWindow();
        return;
    }

    if (Is3DAccelerated()) {
        Set3DAcclerated(false, true);
        return;
    }
    Popup(DisplayFailureText(result), true);
}

void PlixAppBase::SwitchScreenMode()
{
    SwitchScreenMode(mIsWindowed, Is3DAccelerated(), true);
}

void PlixAppBase::SwitchScreenMode(bool wantWindowed)
{
    SwitchScreenMode(wantWindowed, Is3DAccelerated(), false);
}

void PlixAppBase::SwitchScreenMode(bool wantWindowed, bool is3D, bool force)
{
    // A mode that failed once is not tried again.
    if (mForceFullscreen)
        wantWindowed = false;
    else if (mForceWindowed)
        wantWindowed = true;

    if (wantWindowed == mIsWindowed && !force) {
        Set3DAcclerated(is3D, true);
        return;
    }

    Set3DAcclerated(is3D, false);
    mIsWindowed = wantWindowed;
    MakeWindow();

    // While a browser comes up the window does not take the front.
    if (mIsOpeningURL) {
        mPlatform->ShowWindow(kShowNoActivate);
    } else {
        mPlatform->ShowWindow(kShowNormal);
        mPlatform->BringToFront();
    }
    mPlatform->HandleNewWindowShowing();
}

void PlixAppBase::Set3DAcclerated(bool is3D, bool reinit)
{
    if (!mDDInterface || mDDInterface->mIs3D == is3D)
        return;
    mUserChanged3DSetting = true;
    mDDInterface->mIs3D = is3D;
    if (!reinit)
        return;

    const int result = mPlatform->InitDisplay(false);
    if (result == NativeDisplay::RESULT_OK)
        return;
    if (is3D) {
        // 3D drawing did not start: software drawing takes over silently.
        Set3DAcclerated(false, true);
        return;
    }
    Popup(DisplayFailureText(result), true);
}

void PlixAppBase::SetWindowTitle(const std::string& title)
{
    mTitle = title;
    mPlatform->SetWindowTitle(title);
}

void PlixAppBase::SetCursor(int cursorNum)
{
    mCursorNum = cursorNum;
    EnforceCursor();
}

void PlixAppBase::SetCursorConditional(int cursorNum)
{
    if (mCursorNum != cursorNum)
        SetCursor(cursorNum);
}

void PlixAppBase::SetCursorImage(int cursorNum, Image* image)
{
    if (cursorNum < 0 || cursorNum > kCursorImageOnly)
        return;
    mCursorImages[cursorNum] = image;
    EnforceCursor();
}

void PlixAppBase::EnableCustomCursors(bool enabled)
{
    mCustomCursorsEnabled = enabled;
    EnforceCursor();
}

void PlixAppBase::EnforceCursor()
{
    if (!mDDInterface)
        return;

    if (mSEHOccured || !mMouseIn) {
        // The system arrow.
        mPlatform->SetCursor(-1);
        if (mPlatform->SetCursorImage(nullptr))
            mForceDraw = true;
        return;
    }

    const int num = mCursorNum;
    Image* image = (num >= 0 && num <= kCursorImageOnly) ? mCursorImages[num] : nullptr;
    if (image && (mPlayingDemo || mCustomCursorsEnabled || num == kCursorImageOnly)) {
        if (mPlatform->SetCursorImage(image))
            mForceDraw = true;
        if (!mPlayingDemo)
            mPlatform->SetCursor(kCursorNone);
        else
            mPlatform->SetCursor(mPlatform->IsMouseIn(false) ? kCursorNoEntry : 0);
    } else {
        mPlatform->SetCursor(num);
        if (mPlatform->SetCursorImage(nullptr))
            mForceDraw = true;
    }
}

void PlixAppBase::SetCursorPos(int x, int y, bool onlyWhenActive)
{
    if (onlyWhenActive && !mActive)
        return;
    mWidgetManager->UnRemapMouse(x, y);
    mPlatform->SetCursorPos(x, y);
}

void PlixAppBase::CopyToClipboard(const std::string& text)
{
    if (!mPlayingDemo)
        mPlatform->CopyToClipboard(text);
}

std::string PlixAppBase::GetClipboard()
{
    // During playback the host's clipboard is not asked: the text recorded
    // with the demo comes back instead.
    std::string text;
    if (!mPlayingDemo)
        text = mPlatform->GetClipboard();
    DemoSyncString(text);
    return text;
}

bool PlixAppBase::OpenURL(const std::string& url, bool shutdownOnOpen)
{
    if (mIsOpeningURL && mOpeningURL == url)
        return true;
    mShutdownOnURLOpen = shutdownOnOpen;
    mIsOpeningURL = true;
    mOpeningURL = url;
    mOpeningURLTime = mTimeSource->GetTicks();
    if (LaunchWebBrowser(url))
        return true;
    URLOpenFailed(url);
    return false;
}

void PlixAppBase::URLOpenFailed(const std::string& /*url*/)
{
    mIsOpeningURL = false;
}

void PlixAppBase::URLOpenSucceeded(const std::string& /*url*/)
{
    mIsOpeningURL = false;
    if (mShutdownOnURLOpen)
        Shutdown();
}

} // namespace Plix
