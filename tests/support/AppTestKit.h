// Test doubles for the application object: a clock the test moves, a
// platform layer that records what the application asks of it, and a small
// application derived from PlixAppBase that logs its hooks.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/app/Platform.h"
#include "framework/app/PlixAppBase.h"
#include "framework/app/TimeSource.h"
#include "framework/graphics/NativeDisplay.h"
#include "framework/widgets/Widget.h"

namespace Plix {

// Time stands still until a sleep or the test moves it.
class AppFakeClock : public TimeSource {
public:
    // The one time that both GetTicks and GetAccurateTime report; it starts at 1000 and moves only
    // through Sleep and Advance.
    uint32_t mNow = 1000;
    // Every Sleep argument, in call order.
    std::vector<uint32_t> mSleeps;

    uint32_t GetTicks() override { return mNow; }
    uint32_t GetAccurateTime() override { return mNow; }
    // Records the request and moves time by it at once, so a loop that sleeps sees time pass with
    // no real wait.
    void Sleep(uint32_t ms) override
    {
        mSleeps.push_back(ms);
        mNow += ms;
    }
    // Moves time without recording a sleep, so TotalSlept leaves it out.
    void Advance(uint32_t ms) { mNow += ms; }
    uint32_t TotalSlept() const;
};

class AppFakePlatform : public Platform {
public:
    // One message box as the fake saw it.
    struct Box {
        std::string mText;
        std::string mCaption;
        uint32_t mFlags;
        bool mInPopup; // the application's in-popup flag while the box was up
    };

    std::vector<std::string> mCalls; // main-thread calls, in order
    std::vector<Box> mBoxes;
    std::vector<int> mPriorities; // SetThreadPriority of the calling thread
    // The answer every message box returns.
    int mBoxAnswer = 1;
    // SetCapture and ReleaseCapture are counted here and never added to mCalls.
    int mSetCaptureCount = 0;
    int mReleaseCaptureCount = 0;
    // Answers for IsMouseIn and GetMousePos.
    bool mMouseIn = true;
    TPoint<int> mMousePos;
    // Returned by IsAlreadyRunning.
    bool mAlreadyRunning = false;
    // Returned by IsMinimized.
    bool mMinimized = false;
    bool mStartThreads = true; // BeginThread starts real threads
    // Returned by every InitDisplay call; 0 by default.
    int mInitDisplayResult = 0;
    std::string mClipboard; // an in-process clipboard
    // Called by DoMessageLoop (the test injects events there).
    std::function<void()> mOnMessageLoop;

    // The application pointer goes to the base Platform, and the overrides reach the application
    // through mApp.
    explicit AppFakePlatform(PlixAppBase* app) : Platform(app) {}

    void AppInit() override;
    bool IsAlreadyRunning() override { return mAlreadyRunning; }
    void NotifyGameCopy() override { mCalls.push_back("NotifyGameCopy"); }
    int InitDisplay(bool) override;
    void DestroyDisplay() override;
    void RestoreScreenResolution() override;
    // Recorded, and the problem is reported as not handled.
    bool Handle3DProblems() override
    {
        mCalls.push_back("Handle3DProblems");
        return false;
    }
    // The command is part of the entry, as in "ShowWindow 3", so Called needs the whole text.
    void ShowWindow(int command) override { mCalls.push_back("ShowWindow " + std::to_string(command)); }
    int MessageBoxA(const char* text, const char* caption, uint32_t flags, bool) override;
    int MessageBoxW(const wchar_t* text, const wchar_t* caption, uint32_t flags, bool) override;
    void BeginPopup() override { mCalls.push_back("BeginPopup"); }
    void EndPopup() override { mCalls.push_back("EndPopup"); }
    bool IsMinimized() override { return mMinimized; }
    // The clipboard lives in this object: GetClipboard returns the last copied text, which is
    // empty before any copy.
    void CopyToClipboard(const std::string& text) override { mClipboard = text; }
    std::string GetClipboard() override { return mClipboard; }
    void SetCapture() override { ++mSetCaptureCount; }
    void ReleaseCapture() override { ++mReleaseCaptureCount; }
    void BringToFront() override { mCalls.push_back("BringToFront"); }
    bool IsMouseIn(bool) override { return mMouseIn; }
    TPoint<int> GetMousePos() override { return mMousePos; }
    // Does nothing without a hook; otherwise the hook runs once per call.
    void DoMessageLoop() override
    {
        if (mOnMessageLoop)
            mOnMessageLoop();
    }
    uint32_t GetCurrentThreadId() override;
    HTHREAD_* BeginThread(ThreadProc proc, void* arg) override;
    void WaitForThread(HTHREAD_* thread) override;
    void SetThreadPriority(HTHREAD_* thread, int priority) override;

    // Looks for the whole text as an exact entry in mCalls.
    bool Called(const std::string& name) const;
    // Position of the first call of that name, or -1.
    int IndexOf(const std::string& name) const;
};

// An application whose hooks append their names to mLog and whose overridden operations count
// calls or record their arguments; some also call the base behaviour, others replace it.
class AppTestApp : public PlixAppBase {
public:
    // The clock the constructor installs as the time source.
    AppFakeClock mClock;
    // A typed pointer to the platform owned by mPlatform; it must not be deleted.
    AppFakePlatform* mFake;
    std::vector<std::string> mLog; // hooks and overridden operations, in order
    // Counters for ShutdownHook, WriteToRegistry, Mute and Unmute.
    int mShutdownHookCount = 0;
    int mWriteToRegistryCount = 0;
    int mMuteCalls = 0;
    int mUnmuteCalls = 0;
    // Number of DrawDirtyStuff calls.
    int mDraws = 0;
    // Number of EnforceCursor calls.
    int mEnforceCursorCount = 0;
    // Number of LoadingThreadCompleted calls.
    int mCompletedCount = 0;
    std::vector<bool> mSwitches; // SwitchScreenMode(wantWindowed) arguments
    std::vector<int> mDebugKeys; // DebugKeyDown arguments
    // ButtonPress and ButtonDepress ids, in order.
    std::vector<int> mButtonPresses;
    std::vector<int> mButtonDepresses;
    // Errors passed to LogScreenSaverError.
    std::vector<std::string> mScreenSaverErrors;
    // URLs passed to URLOpenSucceeded and URLOpenFailed, recorded before the base handles them.
    std::vector<std::string> mURLSucceeded;
    std::vector<std::string> mURLFailed;
    int mAsyncDebugKey = -1;    // DebugKeyDownAsync takes this key
    int mDebugKeyTaken = -1;    // DebugKeyDown takes this key
    uint32_t mUpdateWorkMs = 0; // each update tick takes this long
    // The body of LoadingThreadProc; when empty, loading does no work.
    std::function<void()> mLoadingProc;
    // Runs after each update tick, once the clock has moved.
    std::function<void()> mOnUpdate;
    // Runs inside ModalClose after the close is logged.
    std::function<void()> mOnModalClose;

    AppTestApp();
    ~AppTestApp() override;

    using PlixAppBase::Confirm3DSetting;

    void InitPropertiesHook() override { mLog.push_back("InitPropertiesHook"); }
    void AutoDemoHook() override { mLog.push_back("AutoDemoHook"); }
    // Logged, then the base reads as usual.
    void ReadFromRegistry() override
    {
        mLog.push_back("ReadFromRegistry");
        PlixAppBase::ReadFromRegistry();
    }
    // Logged and counted only: the base write is not called, so nothing is stored.
    void WriteToRegistry() override
    {
        mLog.push_back("WriteToRegistry");
        ++mWriteToRegistryCount;
    }
    void DoParseCmdLine() override
    {
        mLog.push_back("DoParseCmdLine");
        PlixAppBase::DoParseCmdLine();
    }
    void PreDisplayHook() override { mLog.push_back("PreDisplayHook"); }
    void MakeWindow() override
    {
        mLog.push_back("MakeWindow");
        PlixAppBase::MakeWindow();
    }
    // Logged; no music interface is made.
    MusicInterface* CreateMusicInterface() override
    {
        mLog.push_back("CreateMusicInterface");
        return nullptr;
    }
    void InitHook() override { mLog.push_back("InitHook"); }
    // Logged and counted.
    void ShutdownHook() override
    {
        mLog.push_back("ShutdownHook");
        ++mShutdownHookCount;
    }
    void PreTerminate() override { mLog.push_back("PreTerminate"); }
    // Runs the test's procedure with no log entry, and does nothing when mLoadingProc is empty.
    void LoadingThreadProc() override
    {
        if (mLoadingProc)
            mLoadingProc();
    }
    // Logged and counted; the base completion handler is not called.
    void LoadingThreadCompleted() override
    {
        mLog.push_back("LoadingThreadCompleted");
        ++mCompletedCount;
    }
    void UpdateFrames() override;
    bool DrawDirtyStuff() override;
    // Counted, then the base mutes.
    void Mute(bool autoMute) override
    {
        ++mMuteCalls;
        PlixAppBase::Mute(autoMute);
    }
    void Unmute(bool autoMute) override
    {
        ++mUnmuteCalls;
        PlixAppBase::Unmute(autoMute);
    }
    // Records the wanted mode only; the screen mode never changes.
    void SwitchScreenMode(bool wantWindowed) override { mSwitches.push_back(wantWindowed); }
    // Every key is recorded, but only mDebugKeyTaken is reported as handled, and with the default
    // of -1 none is.
    bool DebugKeyDown(int key) override
    {
        mDebugKeys.push_back(key);
        return key == mDebugKeyTaken;
    }
    // Reports only mAsyncDebugKey as handled and records nothing.
    bool DebugKeyDownAsync(int key, bool, bool) override { return key == mAsyncDebugKey; }
    void CloseRequestAsync() override { mLog.push_back("CloseRequestAsync"); }
    void GotFocus() override { mLog.push_back("GotFocus"); }
    void LostFocus() override { mLog.push_back("LostFocus"); }
    // Counted; the base cursor handling is not called.
    void EnforceCursor() override { ++mEnforceCursorCount; }
    void URLOpenSucceeded(const std::string& url) override
    {
        mURLSucceeded.push_back(url);
        PlixAppBase::URLOpenSucceeded(url);
    }
    void URLOpenFailed(const std::string& url) override
    {
        mURLFailed.push_back(url);
        PlixAppBase::URLOpenFailed(url);
    }
    void ModalOpen() override { mLog.push_back("ModalOpen"); }
    // Logged, then the test's hook runs if one is set.
    void ModalClose() override
    {
        mLog.push_back("ModalClose");
        if (mOnModalClose)
            mOnModalClose();
    }
    void ButtonPress(int id) override { mButtonPresses.push_back(id); }
    void ButtonDepress(int id) override { mButtonDepresses.push_back(id); }
    void LogScreenSaverError(const std::string& error) override { mScreenSaverErrors.push_back(error); }

    // True when the name appears anywhere in mLog as a whole entry.
    bool Logged(const std::string& name) const;
    // Position of the first entry with that name, or -1.
    int LogIndex(const std::string& name) const;
};

// A display with no screen: only its 3D flags matter to the application.
class AppFakeDisplay : public NativeDisplay {
public:
    // The answer of Is3DRecommended; false by default.
    bool mRecommend3D = false;

    explicit AppFakeDisplay(PlixAppBase* app) : NativeDisplay(app) {}
    // There is no screen image.
    NativeImage* GetScreenImage() override { return nullptr; }
    bool Is3DRecommended() override { return mRecommend3D; }
};

// A widget that records the input it receives.
class AppRecordingWidget : public Widget {
public:
    // One text entry per input, such as "enter", "down 10,20 1", or "keydown" followed by the
    // key's number.
    std::vector<std::string> mEvents;
    int* mDeleteCounter = nullptr;      // counts the widget's deletion
    int* mRandBarredAtDelete = nullptr; // receives the random-number guard at deletion

    // Resize places the widget at x, y with the given size.
    AppRecordingWidget(int x, int y, int width, int height) { Resize(x, y, width, height); }
    ~AppRecordingWidget() override;

    void MouseEnter() override { mEvents.push_back("enter"); }
    void MouseLeave() override { mEvents.push_back("leave"); }
    void MouseMove(int x, int y) override { Add("move", x, y); }
    void MouseDrag(int x, int y) override { Add("drag", x, y); }
    using Widget::MouseDown;
    using Widget::MouseUp;
    // The click count is kept; Add leaves it out only when it is 0.
    void MouseDown(int x, int y, int clicks) override { Add("down", x, y, clicks); }
    void MouseUp(int x, int y, int clicks) override { Add("up", x, y, clicks); }
    void MouseWheel(int delta) override { mEvents.push_back("wheel " + std::to_string(delta)); }
    void KeyDown(KeyCode key) override { mEvents.push_back("keydown " + std::to_string(key)); }
    void KeyUp(KeyCode key) override { mEvents.push_back("keyup " + std::to_string(key)); }
    // One entry per character, as in "char a".
    void KeyChar(char c) override { mEvents.push_back(std::string("char ") + c); }
    // The base focus handling runs before the event is recorded.
    void GotFocus() override
    {
        Widget::GotFocus();
        mEvents.push_back("gotfocus");
    }
    void LostFocus() override
    {
        Widget::LostFocus();
        mEvents.push_back("lostfocus");
    }

    bool Has(const std::string& event) const;
    // Events that start with the prefix.
    std::vector<std::string> With(const std::string& prefix) const;

private:
    // Formats one positional event; clicks 0 means no count is written.
    void Add(const char* what, int x, int y, int clicks = 0);
};

} // namespace Plix
