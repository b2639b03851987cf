/*
 * Records what the application under test asks of its platform and lets a test set the answers.
 * AppFakePlatform appends many of its call names to mCalls and each message box to mBoxes, and
 * returns preset results. Its thread calls start real SDL threads unless mStartThreads is false.
 * AppTestApp installs that platform and its own fake clock in the constructor, and hands back the
 * default time source before the base destructor runs. Each update tick advances that clock by a
 * set work time and then runs the test's hook. AppRecordingWidget turns its input into short text
 * events that tests search by exact text or by prefix.
 */
#include "support/AppTestKit.h"

#include <SDL.h>
#include <SDL_thread.h>

#include <algorithm>
#include <cstdio>

#include "framework/foundation/Common.h"
#include "framework/foundation/MTRand.h"
#include "framework/graphics/NativeDisplay.h"
#include "framework/widgets/WidgetManager.h"

namespace Plix {

uint32_t AppFakeClock::TotalSlept() const
{
    // Sums only the recorded sleeps, not Advance: sleeps of 10 and 16 ms give 26 however far the
    // test moved the clock.
    uint32_t total = 0;
    for (uint32_t ms : mSleeps)
        total += ms;
    return total;
}

// ---- AppFakePlatform ----

void AppFakePlatform::AppInit()
{
    mCalls.push_back("AppInit");
    // The application starts out focused and active, and the widget manager, when there is one, is
    // told so too.
    mApp->mHasFocus = true;
    mApp->mActive = true;
    if (mApp->mWidgetManager)
        mApp->mWidgetManager->mAppHasFocus = true;
}

int AppFakePlatform::InitDisplay(bool)
{
    mCalls.push_back("InitDisplay");
    // The requested windowed flag is granted as is, then the preset result (0 unless the test
    // changes it) is returned.
    mApp->mIsPhysWindowed = mApp->mIsWindowed;
    return mInitDisplayResult;
}

void AppFakePlatform::RestoreScreenResolution()
{
    // Also on standard error, like the message boxes, so a child program's log shows it.
    std::fprintf(stderr, "RestoreScreenResolution\n");
    mCalls.push_back("RestoreScreenResolution");
}

void AppFakePlatform::DestroyDisplay()
{
    mCalls.push_back("DestroyDisplay");
    // The pointer is cleared after the delete, so a second DestroyDisplay deletes nothing.
    delete mApp->mDDInterface;
    mApp->mDDInterface = nullptr;
}

int AppFakePlatform::MessageBoxA(const char* text, const char* caption, uint32_t flags, bool)
{
    // Also on standard error, where a test of an ending program sees it.
    std::fprintf(stderr, "box [%s] %s\n", caption, text);
    // The popup flag is read at the moment of the box, so a test can tell a box shown inside a
    // popup from one outside.
    mBoxes.push_back(Box{text, caption, flags, mApp->mInPopup});
    return mBoxAnswer;
}

int AppFakePlatform::MessageBoxW(const wchar_t* text, const wchar_t* caption, uint32_t flags, bool modal)
{
    // The narrow copies are temporaries that live until the full call ends, so their c_str
    // pointers stay valid inside MessageBoxA.
    return MessageBoxA(WStringToString(text).c_str(), WStringToString(caption).c_str(), flags, modal);
}

uint32_t AppFakePlatform::GetCurrentThreadId()
{
    // This is SDL's thread id, the same kind the threads from BeginThread get, so comparisons with
    // the main thread match.
    return SDL_ThreadID();
}

namespace {
// An SDL thread function takes one pointer, so the procedure and its argument travel together in
// this heap pack.
struct ThreadStart {
    ThreadProc mProc;
    void* mArg;
};

int ThreadTrampoline(void* data)
{
    // The new thread owns the pack; it is copied out and freed before the procedure runs, and the
    // result is narrowed to int.
    ThreadStart start = *static_cast<ThreadStart*>(data);
    delete static_cast<ThreadStart*>(data);
    return static_cast<int>(start.mProc(start.mArg));
}
} // namespace

HTHREAD_* AppFakePlatform::BeginThread(ThreadProc proc, void* arg)
{
    if (!mStartThreads)
        return nullptr;
    // With mStartThreads false, no thread starts and the procedure never runs; the null handle
    // returned is accepted by WaitForThread and SetThreadPriority.
    return SDL_CreateThread(ThreadTrampoline, new ThreadStart{proc, arg});
}

void AppFakePlatform::WaitForThread(HTHREAD_* thread)
{
    if (thread)
        SDL_WaitThread(thread, nullptr);
}

void AppFakePlatform::SetThreadPriority(HTHREAD_* thread, int priority)
{
    // Only calls with a null handle, meaning the calling thread, are recorded; priorities for
    // started threads are dropped.
    if (!thread)
        mPriorities.push_back(priority);
}

bool AppFakePlatform::Called(const std::string& name) const
{
    return IndexOf(name) >= 0;
}

int AppFakePlatform::IndexOf(const std::string& name) const
{
    auto it = std::find(mCalls.begin(), mCalls.end(), name);
    // Only the first match counts, so IndexOf("AppInit") < IndexOf("InitDisplay") checks the order
    // of the first calls.
    return it == mCalls.end() ? -1 : static_cast<int>(it - mCalls.begin());
}

// ---- AppTestApp ----

AppTestApp::AppTestApp()
{
    // mPlatform owns the fake; mFake is a typed alias that must not be deleted.
    mFake = new AppFakePlatform(this);
    mPlatform.reset(mFake);
    mTimeSource = &mClock;
}

AppTestApp::~AppTestApp()
{
    // The base destructor runs after this object's clock is gone.
    mTimeSource = TimeSource::GetDefault();
}

void AppTestApp::UpdateFrames()
{
    PlixAppBase::UpdateFrames();
    // Each tick costs mUpdateWorkMs on the fake clock after the base update, before the test's
    // hook runs: 20 makes five ticks move the clock 100 ms.
    mClock.Advance(mUpdateWorkMs);
    if (mOnUpdate)
        mOnUpdate();
}

bool AppTestApp::DrawDirtyStuff()
{
    // Nothing is drawn: the count goes up and the pending flag is cleared, so the loop treats the
    // draw as done.
    ++mDraws;
    mHasPendingDraw = false;
    return true;
}

bool AppTestApp::Logged(const std::string& name) const
{
    return LogIndex(name) >= 0;
}

int AppTestApp::LogIndex(const std::string& name) const
{
    auto it = std::find(mLog.begin(), mLog.end(), name);
    return it == mLog.end() ? -1 : static_cast<int>(it - mLog.begin());
}

// ---- AppRecordingWidget ----

AppRecordingWidget::~AppRecordingWidget()
{
    // Both pointers are optional; each one that is set gets its value as the widget dies.
    if (mDeleteCounter)
        ++*mDeleteCounter;
    if (mRandBarredAtDelete)
        *mRandBarredAtDelete = gRandAllowed;
}

bool AppRecordingWidget::Has(const std::string& event) const
{
    return std::find(mEvents.begin(), mEvents.end(), event) != mEvents.end();
}

std::vector<std::string> AppRecordingWidget::With(const std::string& prefix) const
{
    std::vector<std::string> out;
    // The comparison covers prefix.size() characters: an empty prefix matches every event, and an
    // event shorter than the prefix never matches.
    for (const std::string& e : mEvents)
        if (e.compare(0, prefix.size(), prefix) == 0)
            out.push_back(e);
    return out;
}

void AppRecordingWidget::Add(const char* what, int x, int y, int clicks)
{
    // Add("down", 10, 20, 2) gives "down 10,20 2"; with clicks 0 the count is left off, as in
    // "move 10,20".
    std::string text = std::string(what) + " " + std::to_string(x) + "," + std::to_string(y);
    if (clicks != 0)
        text += " " + std::to_string(clicks);
    mEvents.push_back(text);
}

} // namespace Plix
