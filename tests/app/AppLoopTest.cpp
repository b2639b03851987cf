// The main loop driven by a clock the test moves: update rate, backlog cap,
// updates between draws, sleeping, the loading-thread yield, deferred
// deletion of widgets and the step machine.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/foundation/MTRand.h"
#include "support/AppTestKit.h"
#include "framework/widgets/WidgetManager.h"

namespace Plix {
namespace {

// Every test starts from a fresh test application whose clock moves only when the test advances it
// or the loop sleeps on it.
class AppLoopTest : public ::testing::Test {
protected:
    AppTestApp app;

    void SetUp() override
    {
        // Marks loading as done so the backlog cap applies and no loading-thread yield happens.
        app.mLoadingThreadCompleted = true;
        // With no pending draw and the last time check set to now, the first step starts from an
        // empty accumulator.
        app.mHasPendingDraw = false;
        app.mLastTimeCheck = app.mClock.mNow;
    }

    // Runs steps while the predicate holds (at most maxSteps), tracing every
    // update as 'U' and every draw as 'D'.
    template <class Pred> std::string Run(Pred keepGoing, int maxSteps = 100000)
    {
        std::string trace;
        // Each iteration is one UpdateAppStep. Changes in the update and draw counters are
        // appended in order, updates before draws.
        for (int i = 0; i < maxSteps && keepGoing(); ++i) {
            int updates = app.mUpdateCount;
            int draws = app.mDraws;
            app.UpdateAppStep(nullptr);
            trace.append(app.mUpdateCount - updates, 'U');
            trace.append(app.mDraws - draws, 'D');
        }
        return trace;
    }

    std::string RunFor(uint32_t ms)
    {
        uint32_t end = app.mClock.mNow + ms;
        // Runs steps until the fake clock passes now plus ms; sleeps inside the steps move the
        // clock.
        return Run([&] { return app.mClock.mNow < end; });
    }

    // Runs until the first sleep of the timing step.
    std::string RunUntilSleep()
    {
        int sleeps = app.mSleepCount;
        // Stops at the first step after which the sleep counter has grown.
        return Run([&] { return app.mSleepCount == sleeps; });
    }

    static int Count(const std::string& trace, char c)
    {
        return static_cast<int>(std::count(trace.begin(), trace.end(), c));
    }

    static int LongestUpdateRun(const std::string& trace)
    {
        int best = 0, run = 0;
        for (char c : trace) {
            // The run counter resets on every non-U character, so the result is the largest number
            // of updates with no draw between them.
            run = c == 'U' ? run + 1 : 0;
            best = std::max(best, run);
        }
        return best;
    }
};

TEST_F(AppLoopTest, UpdateRateFollowsTheMultiplier)
{
    struct Case {
        double multiplier;
        int updatesPerSecond;
    } cases[] = {{1.0, 100}, {2.0, 200}, {0.5, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.multiplier);
        app.mUpdateMultiplier = c.multiplier;
        // Clears the backlog left from the previous case, so it does not add updates to this one.
        app.ClearUpdateBacklog(false);
        int before = app.mUpdateCount;
        std::string trace = RunFor(1000);
        EXPECT_NEAR(app.mUpdateCount - before, c.updatesPerSecond, 1);
        // Steady running: every update is followed by a draw, and spare time is slept.
        EXPECT_EQ(LongestUpdateRun(trace), 1);
        // The sleep counter only grows across the cases, so this mainly checks that the first case
        // slept.
        EXPECT_GT(app.mSleepCount, 0);
    }
}

// Once loading has completed, the timing step that brings the count of
// updates since the last draw to ceil(multiplier x 10) draws instead of
// updating; during loading nothing limits the updates between draws.
TEST_F(AppLoopTest, BacklogIsCappedAndDrawsAreSpaced)
{
    // At most 200 ms of backlog is kept. At 10 ms steps this gives 20 catch-up updates, and ceil(1
    // x 10) = 10 makes the tenth due update a draw, so at most 9 run together. At 1.5, 200 / 6.67
    // = 30 updates and at most 14; at 0.25, 200 / 40 = 5 and ceil(2.5) = 3 give 2.
    struct Case {
        const char* name;
        double multiplier;
        bool loadingCompleted;
        uint32_t stallMs;
        int catchUpUpdates; // updates before the loop sleeps again
        int maxBetweenDraws;
    } cases[] = {
        {"5 s stall: 200 ms of catch-up", 1.0, true, 5000, 20, 9},
        {"during loading any number between draws", 1.0, false, 5000, 20, 20},
        {"multiplier 2: 5 ms steps", 2.0, true, 5000, 40, 19},
        {"multiplier 1.5: ceil(15)", 1.5, true, 5000, 30, 14},
        {"multiplier 0.25: 40 ms steps, ceil(2.5)", 0.25, true, 5000, 5, 2},
        {"short stall: one due update and five caught up", 1.0, true, 55, 6, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app.mUpdateMultiplier = c.multiplier;
        app.mLoadingThreadCompleted = c.loadingCompleted;
        app.ClearUpdateBacklog(false);
        // Reaching a sleep first makes each case start with no backlog.
        RunUntilSleep(); // settle into the steady state
        app.mClock.Advance(c.stallMs);
        std::string trace = RunUntilSleep();
        EXPECT_EQ(Count(trace, 'U'), c.catchUpUpdates) << trace;
        EXPECT_EQ(LongestUpdateRun(trace), c.maxBetweenDraws) << trace;
    }
}

TEST_F(AppLoopTest, RelaxedBacklogCatchesNothingUpForOneSecond)
{
    // The relaxed form opens a one-second window, 1000 ms, in which stalls are not caught up.
    app.ClearUpdateBacklog(true);
    EXPECT_EQ(app.mNoCatchUpTimeLeft, 1000);
    RunUntilSleep();
    app.mClock.Advance(150);
    std::string trace = RunUntilSleep();
    // A 150 ms stall inside the window yields one update, not fifteen.
    EXPECT_EQ(Count(trace, 'U'), 1) << "each update empties the accumulator";

    // Within the second the rate is still one update per step of real time.
    int before = app.mUpdateCount;
    // 500 ms at 10 ms steps is 50 updates, so the normal rate is unchanged.
    RunFor(500);
    EXPECT_NEAR(app.mUpdateCount - before, 50, 1);

    // After another 600 ms the 1000 ms window has run out.
    RunFor(600);
    EXPECT_EQ(app.mNoCatchUpTimeLeft, 0);
    RunUntilSleep();
    app.mClock.Advance(150);
    trace = RunUntilSleep();
    // Now a 150 ms stall gives fifteen stall steps plus the one already due.
    EXPECT_EQ(Count(trace, 'U'), 16) << "after the second the backlog is caught up again";
}

TEST_F(AppLoopTest, StoppedMultiplierUpdatesAndDrawsNothing)
{
    // A zero or negative multiplier stops the game clock.
    for (double multiplier : {0.0, -1.0}) {
        app.mUpdateMultiplier = multiplier;
        int updates = app.mUpdateCount;
        int draws = app.mDraws;
        app.mClock.Advance(500);
        for (int i = 0; i < 50; ++i)
            app.UpdateAppStep(nullptr);
        EXPECT_EQ(app.mUpdateCount, updates);
        EXPECT_EQ(app.mDraws, draws);
        // mSleepCount counts only the timing sleeps, while mClock.mSleeps records every sleep,
        // including the 10 ms rest.
        EXPECT_EQ(app.mSleepCount, 0);
        // Each timing step rests briefly instead of spinning the processor.
        ASSERT_FALSE(app.mClock.mSleeps.empty());
        EXPECT_EQ(app.mClock.mSleeps.back(), 10u);
    }
}

TEST_F(AppLoopTest, ProcessWithoutSleepReturnsFalseWhereItWouldSleep)
{
    app.mUpdateAppState = 1;
    // With 3.5 ms already in the 10 ms step, the rest is 6.5 ms. Process(false) must refuse
    // without moving the clock.
    app.mUpdateFTimeAcc = 3.5;
    uint32_t now = app.mClock.mNow;
    EXPECT_FALSE(app.Process(false));
    EXPECT_EQ(app.mClock.mNow, now);
    EXPECT_EQ(app.mSleepCount, 0);

    // Allowed, it sleeps the rest of the step in whole milliseconds.
    app.mUpdateAppState = 1;
    EXPECT_TRUE(app.Process(true));
    EXPECT_EQ(app.mSleepCount, 1);
    ASSERT_EQ(app.mClock.mSleeps.size(), 1u);
    // The remaining 6.5 ms is truncated to a whole 6 ms sleep.
    EXPECT_EQ(app.mClock.mSleeps[0], 6u);
}

TEST_F(AppLoopTest, LoadingThreadGetsTwiceTheWorkingTime)
{
    struct Case {
        uint32_t workMs;
        uint32_t extraSleep;
    } cases[] = {{0, 0}, {3, 6}, {100, 200}, {125, 250}, {130, 250}, {400, 250}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.workMs);
        app.mLoadingThreadCompleted = false;
        app.mYieldMainThread = true;
        app.mUpdateWorkMs = c.workMs;
        app.mUpdateAppState = 1;
        app.mLastTimeCheck = app.mClock.mNow;
        // A full 10 ms step is already in the accumulator, so exactly one update runs.
        app.mUpdateFTimeAcc = 10.0;
        app.mClock.mSleeps.clear();
        int updates = app.mUpdateCount;
        EXPECT_TRUE(app.Process(true));
        EXPECT_EQ(app.mUpdateCount, updates + 1);
        ASSERT_EQ(app.mClock.mSleeps.size(), 1u);
        EXPECT_EQ(app.mClock.mSleeps[0], c.extraSleep);
    }
}

TEST_F(AppLoopTest, LoadingYieldRefusesToSleepWhenNotAllowed)
{
    app.mYieldMainThread = true;
    app.mUpdateWorkMs = 4;
    app.mUpdateAppState = 1;
    app.mUpdateFTimeAcc = 10.0;
    // With sleeping not allowed, the yield must be refused: false, and no sleep recorded.
    EXPECT_FALSE(app.Process(false));
    EXPECT_TRUE(app.mClock.mSleeps.empty());
}

TEST_F(AppLoopTest, AccumulatorSurvivesTheTickCounterWrap)
{
    // The tick counter wraps between checks. Unsigned subtraction gives 0x10 - 0xFFFFFFF0 = 0x20,
    // which is 32 ms.
    app.mLastTimeCheck = 0xFFFFFFF0u;
    app.mClock.mNow = 0x10;
    app.mUpdateFTimeAcc = 0.0;
    app.UpdateFTimeAcc();
    EXPECT_DOUBLE_EQ(app.mUpdateFTimeAcc, 32.0);
    EXPECT_EQ(app.mLastTimeCheck, 0x10u);

    app.mUpdateFTimeAcc = 190.0;
    app.mClock.Advance(50);
    app.UpdateFTimeAcc();
    // 190 + 50 = 240 is clamped to the 200 ms backlog cap.
    EXPECT_DOUBLE_EQ(app.mUpdateFTimeAcc, 200.0);
}

TEST_F(AppLoopTest, UnsetTimeCheckAddsNothing)
{
    // A last time check of 0 counts as unset: it adds nothing and only records the current time.
    app.mLastTimeCheck = 0;
    app.mUpdateFTimeAcc = 0.0;
    app.UpdateFTimeAcc();
    EXPECT_DOUBLE_EQ(app.mUpdateFTimeAcc, 0.0);
    EXPECT_EQ(app.mLastTimeCheck, app.mClock.mNow);
}

TEST_F(AppLoopTest, WidgetHandedOverInAnUpdateIsDeletedAfterTheUpdate)
{
    int deleted = 0;
    int randGuard = -1;
    auto* widget = new AppRecordingWidget(0, 0, 10, 10);
    // The widget records how often it is deleted and the value of gRandAllowed at that moment.
    widget->mDeleteCounter = &deleted;
    widget->mRandBarredAtDelete = &randGuard;
    app.mWidgetManager->AddWidget(widget);
    int deletedDuringUpdate = -1;
    app.mOnUpdate = [&] {
        if (app.mUpdateCount != 1)
            return;
        app.mWidgetManager->RemoveWidget(widget);
        app.SafeDeleteWidget(widget);
        // The same widget handed over twice must still be deleted only once.
        app.SafeDeleteWidget(widget); // handed over twice, deleted once
        deletedDuringUpdate = deleted;
    };
    int randBefore = gRandAllowed;
    app.mClock.Advance(10);
    RunUntilSleep();
    EXPECT_EQ(deletedDuringUpdate, 0);
    EXPECT_EQ(deleted, 1);
    // gRandAllowed is higher than before while deleting, and back to its old value afterwards.
    EXPECT_GT(randGuard, randBefore) << "random numbers are barred while deleting";
    EXPECT_EQ(gRandAllowed, randBefore) << "and allowed again afterwards";
    EXPECT_TRUE(app.mSafeDeleteList.empty());
}

TEST_F(AppLoopTest, NestedStepsKeepWidgetsOfOuterDepths)
{
    int outerDeleted = 0, innerDeleted = 0;
    auto* outer = new AppRecordingWidget(0, 0, 1, 1);
    auto* inner = new AppRecordingWidget(0, 0, 1, 1);
    outer->mDeleteCounter = &outerDeleted;
    inner->mDeleteCounter = &innerDeleted;

    int outerAfterNested = -1, innerAfterNested = -1;
    int calls = 0;
    app.mOnUpdate = [&] {
        ++calls;
        if (calls == 1) {
            // Deletion is tied to the step depth at hand-over, here 1.
            app.SafeDeleteWidget(outer); // at depth 1
            // A modal wait runs nested steps from inside this update.
            for (int i = 0; i < 20 && calls < 3; ++i) {
                app.mClock.Advance(5);
                app.UpdateAppStep(nullptr);
            }
            outerAfterNested = outerDeleted;
            innerAfterNested = innerDeleted;
        } else if (calls == 2) {
            app.SafeDeleteWidget(inner); // at depth 2
        }
    };
    app.mClock.Advance(10);
    RunUntilSleep();
    // The inner widget, handed over at depth 2, is deleted once that nested step returns; the
    // outer one waits for depth 1.
    EXPECT_EQ(innerAfterNested, 1) << "deleted when its own nested step unwound";
    EXPECT_EQ(outerAfterNested, 0) << "kept while the nesting is deeper than its depth";
    EXPECT_EQ(outerDeleted, 1);
    EXPECT_EQ(innerDeleted, 1);
}

TEST_F(AppLoopTest, EventsAreDeliveredOneByOneBeforeTiming)
{
    auto* widget = new AppRecordingWidget(0, 0, 800, 600);
    app.mWidgetManager->AddWidget(widget);
    app.mWidgetManager->SetFocus(widget);
    // Queues three character events before any timing is due.
    for (int c = 'a'; c < 'd'; ++c)
        app.HandleWinEvent(WINEVENT_CHAR, c, 0, 0, nullptr);
    app.mClock.Advance(10);

    for (int i = 1; i <= 3; ++i) {
        bool updated = true;
        EXPECT_TRUE(app.UpdateAppStep(&updated));
        EXPECT_FALSE(updated);
        EXPECT_EQ(widget->With("char").size(), static_cast<size_t>(i));
        // Each step delivers exactly one event and does not update. The state stays 0 until the
        // queue is empty, then becomes 1.
        EXPECT_EQ(app.mUpdateAppState, i < 3 ? 0 : 1);
    }
    EXPECT_EQ(app.mUpdateCount, 0);
    bool updated = false;
    EXPECT_TRUE(app.UpdateAppStep(&updated));
    EXPECT_TRUE(updated);
    // The timing step performs the update and moves to state 2. The next step draws, moves to 3
    // and does not report an update.
    EXPECT_EQ(app.mUpdateAppState, 2);
    EXPECT_TRUE(app.UpdateAppStep(&updated));
    EXPECT_FALSE(updated);
    EXPECT_EQ(app.mUpdateAppState, 3);
    EXPECT_EQ(app.mUpdateAppDepth, 0);
    delete widget;
}

TEST_F(AppLoopTest, UpdateAppReturnsAfterOneUpdateAndStopsOnExit)
{
    app.mClock.Advance(30);
    EXPECT_TRUE(app.UpdateApp());
    EXPECT_EQ(app.mUpdateCount, 1);
    app.mExitToTop = true;
    // After mExitToTop, UpdateApp and UpdateAppStep both return false, and the step reports no
    // update.
    EXPECT_FALSE(app.UpdateApp());
    bool updated = true;
    EXPECT_FALSE(app.UpdateAppStep(&updated));
    EXPECT_FALSE(updated);
}

TEST_F(AppLoopTest, LoadingCompletionIsProcessedOnceByTheUpdate)
{
    app.mLoadingThreadCompleted = false;
    app.mLoadingThreadStarted = true;
    app.mYieldMainThread = true;
    // The thread is not yet finished, so this update does not process completion.
    EXPECT_TRUE(app.DoUpdateFrames());
    EXPECT_EQ(app.mCompletedCount, 0);

    app.mLoadingThreadFinished = true;
    EXPECT_TRUE(app.DoUpdateFrames());
    EXPECT_TRUE(app.DoUpdateFrames());
    // Completion is processed once over two calls. Yield is cleared and the priority is changed
    // last to 2.
    EXPECT_EQ(app.mCompletedCount, 1);
    EXPECT_TRUE(app.mLoadingThreadCompleted);
    EXPECT_FALSE(app.mYieldMainThread);
    ASSERT_FALSE(app.mFake->mPriorities.empty());
    EXPECT_EQ(app.mFake->mPriorities.back(), 2);
    // Each DoUpdateFrames counts an update, whether or not completion is processed.
    EXPECT_EQ(app.mUpdateCount, 3);
}

TEST_F(AppLoopTest, MinimizedUpdatesSkipTheWidgets)
{
    app.UpdateFrames();
    EXPECT_EQ(app.mWidgetManager->mUpdateCnt, 1);
    app.mMinimized = true;
    app.UpdateFrames();
    // While minimized the application still counts the update but does not update the widget
    // manager.
    EXPECT_EQ(app.mWidgetManager->mUpdateCnt, 1);
    EXPECT_EQ(app.mUpdateCount, 2);
}

TEST_F(AppLoopTest, DirtyUpdatesAreCounted)
{
    auto* widget = new AppRecordingWidget(0, 0, 10, 10);
    app.mWidgetManager->AddWidget(widget);
    app.UpdateFrames();
    // A newly added widget is dirty, so the first update counts as dirty.
    EXPECT_EQ(app.mDirtyUpdateCount, 1);
    widget->mDirty = false;
    // Clearing both the widget's and the manager's flag makes the next update clean.
    app.mWidgetManager->mDirty = false;
    app.UpdateFrames();
    EXPECT_EQ(app.mDirtyUpdateCount, 1);
    delete widget;
}

TEST_F(AppLoopTest, PausedDemoRunsNothing)
{
    app.mDemoPaused = true;
    app.mUpdateAppState = 1;
    app.mUpdateFTimeAcc = 100.0;
    // A paused demo skips the update and the sleep, even with 100 ms accumulated, and jumps to
    // state 3.
    EXPECT_TRUE(app.Process(true));
    EXPECT_EQ(app.mUpdateCount, 0);
    EXPECT_EQ(app.mUpdateAppState, 3);
    EXPECT_TRUE(app.mClock.mSleeps.empty());
}

TEST_F(AppLoopTest, ShutdownAskedFromAnotherThreadHappensInTheNextTimingStep)
{
    // Makes the current thread count as the main thread, so the timing step can perform the
    // shutdown.
    app.mMainThreadId = app.mFake->GetCurrentThreadId();
    app.mCloseRequested = true;
    app.mShutdownMessage = "Resource failed to load";
    app.mUpdateAppState = 1;
    app.Process(true);
    EXPECT_TRUE(app.mShutdown);
    EXPECT_EQ(app.mShutdownHookCount, 1);
    ASSERT_EQ(app.mFake->mBoxes.size(), 1u);
    EXPECT_EQ(app.mFake->mBoxes[0].mText, "Resource failed to load");
    app.Process(true);
    // The message is cleared after being shown, so later steps show no box.
    EXPECT_EQ(app.mFake->mBoxes.size(), 1u) << "the message is shown once";
}

TEST_F(AppLoopTest, MessageLeftByAnotherThreadIsShownByAShutdownOnTheMainThread)
{
    // The loading thread keeps its error for the shutdown; the loading
    // screen then shuts down on the main thread itself.
    app.mMainThreadId = app.mFake->GetCurrentThreadId();
    app.mShutdownMessage = "Failed to load image: images/cut.png";
    // Called on the main thread itself, Shutdown shows the stored message directly.
    app.Shutdown();
    EXPECT_TRUE(app.mShutdown);
    ASSERT_EQ(app.mFake->mBoxes.size(), 1u);
    EXPECT_EQ(app.mFake->mBoxes[0].mText, "Failed to load image: images/cut.png");
    // A repeated Shutdown is a no-op and shows no second box.
    app.Shutdown();
    EXPECT_EQ(app.mFake->mBoxes.size(), 1u) << "the message is shown once";
}

} // namespace
} // namespace Plix
