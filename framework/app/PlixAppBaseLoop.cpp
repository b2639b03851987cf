// The main loop: fixed update steps of mFrameTime / mUpdateMultiplier ms fed
// by real time, drawing when the time is used up, sleeping spare time, and
// deferred deletion of widgets.
#include <cmath>

#include "framework/app/DemoCommands.h"
#include "framework/app/PlixAppBase.h"
#include "framework/foundation/MTRand.h"
#include "framework/widgets/Widget.h"
#include "framework/widgets/WidgetManager.h"

namespace Plix {

namespace {
// The most real time the accumulator holds: longer stalls are not caught up.
const double kMaxBacklogMs = 200.0;
// After ClearUpdateBacklog(true): how long no backlog is caught up.
const int kNoCatchUpMs = 1000;
// While updating is stopped (multiplier 0 or less) each step rests this long
// instead of spinning the processor.
const uint32_t kStoppedSleepMs = 10;
// The longest extra sleep given to the loading thread per timing step.
const int kMaxYieldMs = 250;
} // namespace

void PlixAppBase::DoMainLoop()
{
    while (!mShutdown) {
        mExitToTop = false;
        UpdateApp();
    }
}

bool PlixAppBase::UpdateApp()
{
    bool updated = false;
    do {
        if (!UpdateAppStep(&updated))
            return false;
    } while (!updated);
    return true;
}

bool PlixAppBase::UpdateAppStep(bool* updated)
{
    if (updated)
        *updated = false;
    if (mExitToTop)
        return false;

    if (mUpdateAppState == 3)
        mUpdateAppState = 0;
    ++mUpdateAppDepth;

    if (mUpdateAppState == 0) {
        mPlatform->DoMessageLoop();
        if (mPlayingDemo)
            ProcessDemo();
        if (!ProcessDeferredMessages(true))
            mUpdateAppState = 1;
    } else {
        int countBefore = mUpdateCount;
        Process(true);
        if (updated)
            *updated = mUpdateCount != countBefore;
    }

    --mUpdateAppDepth;
    return true;
}

void PlixAppBase::UpdateFTimeAcc()
{
    uint32_t now = mTimeSource->GetAccurateTime();
    if (mLastTimeCheck != 0) {
        // Unsigned subtraction first, so that the wrap of the tick counter
        // still gives the right difference.
        int delta = static_cast<int>(static_cast<uint32_t>(now - mLastTimeCheck));
        mUpdateFTimeAcc += delta;
        if (mUpdateFTimeAcc > kMaxBacklogMs)
            mUpdateFTimeAcc = kMaxBacklogMs;
        if (mNoCatchUpTimeLeft > 0) {
            mNoCatchUpTimeLeft -= delta;
            if (mNoCatchUpTimeLeft < 0)
                mNoCatchUpTimeLeft = 0;
        }
    }
    mLastTimeCheck = now;
}

void PlixAppBase::ClearUpdateBacklog(bool relaxUpdateBacklog)
{
    mLastTimeCheck = mTimeSource->GetAccurateTime();
    mUpdateFTimeAcc = 0.0;
    if (relaxUpdateBacklog)
        mNoCatchUpTimeLeft = kNoCatchUpMs;
}

bool PlixAppBase::Process(bool allowSleep)
{
    mPlatform->Process();

    // Another thread asked for the shutdown; the shutdown shows its message.
    if (mCloseRequested.exchange(false))
        Shutdown();

    if (mPlayingDemo) {
        // Fast-forward times its draws by the tick count.
        static uint32_t aTick = mTimeSource->GetTicks();
        while (mUpdateCount < mFastForwardToUpdateNum || mFastForwardToMarker) {
            if (!mDemoMuted && !mFastForwardStep) {
                mDemoMuted = true;
                Mute(true);
            }
            mLastTimeCheck = mTimeSource->GetAccurateTime();
            mUpdateFTimeAcc = 0.0;
            bool ran = DoUpdateFrames();
            if (ran)
                DoUpdateFramesF(1.0f);
            ProcessSafeDeleteList();

            uint32_t ticks = mTimeSource->GetTicks();
            if (ticks - aTick > 999 || mFastForwardStep) {
                mFastForwardStep = false;
                aTick = ticks;
                DrawDirtyStuff();
                mUpdateAppState = 3;
                return true;
            }
            if (!ran) {
                mUpdateAppState = 3;
                return true;
            }
        }
        if (mDemoMuted) {
            mDemoMuted = false;
            StopAllSounds();
            Unmute(true);
        }
    }

    if (mDemoPaused) {
        mUpdateAppState = 3;
        ProcessSafeDeleteList();
        return true;
    }

    if (!(mUpdateMultiplier > 0.0)) {
        ProcessSafeDeleteList();
        if (allowSleep)
            mTimeSource->Sleep(kStoppedSleepMs);
        return true;
    }

    const double step = GetStepLength();
    uint32_t startTime = mTimeSource->GetAccurateTime();
    UpdateFTimeAcc();

    uint32_t slept = 0;
    bool drawPhase = false;

    if (mUpdateAppState == 1) {
        ++mUpdatesSinceDraw;
        int maxUpdates = static_cast<int>(std::ceil(mUpdateMultiplier * 10.0));
        if (mUpdatesSinceDraw >= maxUpdates && mLoadingThreadCompleted) {
            drawPhase = true;
        } else if (mUpdateFTimeAcc < step) {
            drawPhase = true;
        } else {
            if (DoUpdateFrames())
                mUpdateAppState = 2;
            mHasPendingDraw = true;
        }
    } else if (mUpdateAppState == 2) {
        mUpdateAppState = 3;
        DoUpdateFramesF(1.0f);
        ProcessSafeDeleteList();
        mUpdateFTimeAcc -= step;
        if (mNoCatchUpTimeLeft > 0)
            mUpdateFTimeAcc = 0.0;
    } else {
        drawPhase = true;
    }

    if (drawPhase) {
        mUpdateAppState = 3;
        mUpdatesSinceDraw = 0;
        if (mHasPendingDraw) {
            DrawDirtyStuff();
        } else {
            int sleepTime = static_cast<int>(step - mUpdateFTimeAcc);
            if (sleepTime >= 1) {
                if (!allowSleep)
                    return false;
                ++mSleepCount;
                mTimeSource->Sleep(static_cast<uint32_t>(sleepTime));
                slept = static_cast<uint32_t>(sleepTime);
            }
        }
    }

    if (mYieldMainThread) {
        // Give the loading thread about twice the time this step worked.
        int working = static_cast<int>(mTimeSource->GetAccurateTime() - startTime) - static_cast<int>(slept);
        int extra = 2 * working - static_cast<int>(slept);
        if (extra > kMaxYieldMs) {
            if (!allowSleep)
                return false;
            mTimeSource->Sleep(kMaxYieldMs);
        } else if (extra >= 0) {
            if (!allowSleep)
                return false;
            mTimeSource->Sleep(static_cast<uint32_t>(extra));
        }
    }

    ProcessSafeDeleteList();
    return true;
}

bool PlixAppBase::DoUpdateFrames()
{
    if (mPlayingDemo) {
        if (mLoadingThreadFinished && !mLoadingThreadCompleted && mDemoLoadingCompleted)
            ProcessLoadingThreadCompletion();
        if (mLoadingThreadCompleted != mDemoLoadingCompleted || mUpdateCount == mDemoNextUpdateNum)
            return false;
    } else if (mLoadingThreadFinished && !mLoadingThreadCompleted) {
        // The command goes first: playback processes the completion when it
        // reads it, so what the completion records must come after it.
        if (mRecordingDemo)
            WriteDemoLongHeader(DEMO_LOADING_COMPLETED);
        ProcessLoadingThreadCompletion();
    }
    UpdateFrames();
    return true;
}

void PlixAppBase::ProcessLoadingThreadCompletion()
{
    mPlatform->SetThreadPriority(nullptr, 2);
    mLoadingThreadCompleted = true;
    mYieldMainThread = false;
    LoadingThreadCompleted();
}

void PlixAppBase::UpdateFrames()
{
    ++mUpdateCount;
    if (!mMinimized && mWidgetManager->UpdateFrame())
        ++mDirtyUpdateCount;
    UpdateMusic();
    CleanSharedImages();
}

void PlixAppBase::DoUpdateFramesF(float /*fraction*/) {}

void PlixAppBase::SafeDeleteWidget(Widget* widget)
{
    if (!widget)
        return;
    // A widget handed over twice is deleted once.
    for (const auto& entry : mSafeDeleteList)
        if (entry.second == widget)
            return;
    mSafeDeleteList.push_back(std::make_pair(mUpdateAppDepth, widget));
}

void PlixAppBase::ProcessSafeDeleteList()
{
    // Destructors must not draw random numbers (a demo would drift).
    struct RandBar {
        RandBar() { MTRand::SetRandAllowed(false); }
        ~RandBar() { MTRand::SetRandAllowed(true); }
    } bar;

    SafeDeleteList::iterator it = mSafeDeleteList.begin();
    while (it != mSafeDeleteList.end()) {
        if (it->first >= mUpdateAppDepth) {
            Widget* widget = it->second;
            it = mSafeDeleteList.erase(it);
            delete widget;
        } else {
            ++it;
        }
    }
}

} // namespace Plix
