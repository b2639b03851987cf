// Life of the application object: defaults, the order of Init, Start with
// the loading thread, Shutdown, and the order of destruction.
#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "framework/foundation/Common.h"
#include "framework/foundation/Registry.h"
#include "support/AppTestKit.h"
#include "framework/widgets/WidgetManager.h"

namespace Plix {
namespace {

// The constructor alone, with no Init, sets these values and makes the object the global
// application. The test checks them one by one so that a changed default shows up by name.
TEST(AppLifecycleTest, ConstructorGivesTheDefaults)
{
    AppTestApp app;
    EXPECT_EQ(gPlixAppBase, &app);
    EXPECT_EQ(app.mProdName, "Product");
    EXPECT_EQ(app.mTitle, "PlixApp");
    EXPECT_EQ(app.mCompanyName, "");
    EXPECT_EQ(app.mRegKey, "");
    EXPECT_EQ(app.mWidth, 640);
    EXPECT_EQ(app.mHeight, 480);
    EXPECT_EQ(app.mColorDepth, 16);
    EXPECT_EQ(app.mPreferredX, -1);
    EXPECT_EQ(app.mPreferredY, -1);
    EXPECT_DOUBLE_EQ(app.mMusicVolume, 0.85);
    EXPECT_DOUBLE_EQ(app.mSfxVolume, 0.85);
    EXPECT_EQ(app.mFrameTime, 10);
    EXPECT_DOUBLE_EQ(app.mUpdateMultiplier, 1.0);
    EXPECT_TRUE(app.mHasPendingDraw);
    EXPECT_TRUE(app.mIsWindowed);
    EXPECT_TRUE(app.mIsPhysWindowed);
    EXPECT_TRUE(app.mOnlyAllowOneCopyToRun);
    EXPECT_TRUE(app.mAutoStartLoadingThread);
    EXPECT_TRUE(app.mMuteOnLostFocus);
    EXPECT_TRUE(app.mFullScreenBlackBars);
    EXPECT_TRUE(app.mLastShutdownWasGraceful);
    EXPECT_FALSE(app.mHasFocus);
    EXPECT_FALSE(app.mActive);
    EXPECT_EQ(app.mSyncRefreshRate, 100);
    EXPECT_EQ(app.mDemoPrefix, "plixapp");
    EXPECT_EQ(app.mDemoFileName, "plixapp.dmo");
    EXPECT_EQ(app.mAspect.mNumerator, 4);
    EXPECT_EQ(app.mAspect.mDenominator, 3);
    // Sampled entries show the add table clamping at 255. Index 200 gives 200, but 256 and 511
    // both give 255, so a sum of two byte values can be looked up without overflowing.
    EXPECT_EQ(app.mAddTable[0], 0);
    EXPECT_EQ(app.mAddTable[200], 200);
    EXPECT_EQ(app.mAddTable[255], 255);
    EXPECT_EQ(app.mAddTable[256], 255);
    EXPECT_EQ(app.mAddTable[511], 255);
    EXPECT_NE(app.mWidgetManager, nullptr);
    // The thread id stays 0 until Init records the calling thread.
    EXPECT_EQ(app.mMainThreadId, 0u);

    // Each key must be present exactly once and hold exactly this wide-string text.
    struct Property {
        const char* key;
        const wchar_t* value;
    } properties[] = {
        {"DIALOG_BUTTON_OK", L"OK"},
        {"DIALOG_BUTTON_CANCEL", L"CANCEL"},
        {"UPDATE_CHECK_TITLE", L"Update Check"},
        {"UPDATE_CHECK_BODY", L"Checking if there are any updates available for this product ..."},
        {"UP_TO_DATE_TITLE", L"Up to Date"},
        {"UP_TO_DATE_BODY", L"There are no updates available for this product at this time."},
        {"NEW_VERSION_TITLE", L"New Version"},
        {"NEW_VERSION_BODY",
         L"There is an update available for this product.  Would you like to visit the web site to download it?"},
    };
    for (const Property& p : properties) {
        SCOPED_TRACE(p.key);
        // ASSERT ends the test at the first missing key, so the value comparison never runs on an
        // absent entry; SCOPED_TRACE names that key in the failure.
        ASSERT_EQ(app.mStringProperties.count(p.key), 1u);
        EXPECT_EQ(app.mStringProperties[p.key], p.value);
    }
}

TEST(AppLifecycleTest, GlobalPointerLivesWithTheObject)
{
    {
        AppTestApp app;
        EXPECT_EQ(gPlixAppBase, &app);
    }
    // Leaving the scope runs the destructor, which must clear the global pointer.
    EXPECT_EQ(gPlixAppBase, nullptr);
}

TEST(AppLifecycleTest, InitRunsItsStepsInOrder)
{
    AppTestApp app;
    app.mWidth = 800;
    app.mHeight = 600;
    app.Init();

    EXPECT_TRUE(app.mInitialized);
    EXPECT_EQ(app.mMainThreadId, SDL_ThreadID());
    // Only the relative order is checked. Each step's log index must be greater than the previous
    // one, so other entries may fall between them.
    const char* order[] = {"DoParseCmdLine", "InitPropertiesHook", "AutoDemoHook",         "ReadFromRegistry",
                           "PreDisplayHook", "MakeWindow",         "CreateMusicInterface", "InitHook"};
    int last = -1;
    for (const char* step : order) {
        SCOPED_TRACE(step);
        int index = app.LogIndex(step);
        EXPECT_GT(index, last);
        last = index;
    }
    // AppInit must be the first call the fake platform records, before InitDisplay or anything
    // else.
    EXPECT_EQ(app.mFake->IndexOf("AppInit"), 0);
    EXPECT_TRUE(app.mFake->Called("InitDisplay"));
    EXPECT_TRUE(app.mOnlyAllowOneCopyToRun);

    // The widget manager covers the play area, also as its mouse area.
    EXPECT_EQ(app.mWidgetManager->mWidth, 800);
    EXPECT_EQ(app.mWidgetManager->mHeight, 600);
    // The mouse mapping is the identity: both source and destination cover the whole 800 by 600
    // area set before Init.
    EXPECT_EQ(app.mWidgetManager->mMouseDestRect, TRect<int>(0, 0, 800, 600));
    EXPECT_EQ(app.mWidgetManager->mMouseSourceRect, TRect<int>(0, 0, 800, 600));
}

TEST(AppLifecycleTest, ParsedCommandLineIsNotParsedAgain)
{
    AppTestApp app;
    // With the flag already set, Init must skip the parse step.
    app.mCmdLineParsed = true;
    app.Init();
    EXPECT_FALSE(app.Logged("DoParseCmdLine"));
}

TEST(AppLifecycleTest, ScreenSaverAllowsCopiesAndHidesTheCursor)
{
    AppTestApp app;
    app.mIsScreenSaver = true;
    // For a normal application this would make Init exit as a second copy; in screen-saver mode
    // Init must finish instead.
    app.mFake->mAlreadyRunning = true; // no exit: copies are allowed
    app.Init();
    EXPECT_TRUE(app.mInitialized);
    EXPECT_FALSE(app.mOnlyAllowOneCopyToRun);
    // Screen-saver mode sets cursor number 11 and a positive enforce count. The value is only
    // compared, not interpreted here.
    EXPECT_EQ(app.mCursorNum, 11);
    EXPECT_GT(app.mEnforceCursorCount, 0);
}

TEST(AppLifecycleTest, InitAfterShutdownOnlyRecordsTheThread)
{
    AppTestApp app;
    // Shutdown before Init. The log is then cleared so that anything Init records afterwards is
    // visible.
    app.Shutdown();
    app.mLog.clear();
    app.Init();
    EXPECT_EQ(app.mMainThreadId, SDL_ThreadID());
    // Init does nothing except store the thread id: no logged step, no platform AppInit, and no
    // initialized flag.
    EXPECT_TRUE(app.mLog.empty());
    EXPECT_FALSE(app.mFake->Called("AppInit"));
    EXPECT_FALSE(app.mInitialized);
}

// A *DeathTest suite runs the call in a child process, and googletest runs such suites first. The
// expected output must include RestoreScreenResolution, and the exit status must be 0.
TEST(AppLifecycleDeathTest, SecondCopyNotifiesAndEndsWithSuccess)
{
    AppTestApp app;
    app.mFake->mAlreadyRunning = true;
    EXPECT_EXIT(app.Init(), ::testing::ExitedWithCode(0), "RestoreScreenResolution");
}

TEST(AppLifecycleDeathTest, UnreadableDemoEndsWithFailureStatus)
{
    AppTestApp app;
    app.mPlayingDemo = true;
    // A path in a folder that does not exist, so reading the demo fails. Init must end with status
    // 1 and name the file.
    app.mDemoFileName = "/nonexistent-folder/demo.dmo";
    EXPECT_EXIT(app.Init(), ::testing::ExitedWithCode(1), "Demo file not found: /nonexistent-folder/demo.dmo");
}

TEST(AppLifecycleDeathTest, DoExitRestoresTheScreenAndExitsWithTheCode)
{
    AppTestApp app;
    // DoExit passes its argument through as the exit status, here 3, after restoring the screen.
    EXPECT_EXIT(app.DoExit(3), ::testing::ExitedWithCode(3), "RestoreScreenResolution");
}

TEST(AppLifecycleTest, ShutdownRunsItsStepsOnce)
{
    AppTestApp app;
    // mReadFromRegistry makes Shutdown write the settings. mPlayingDemo makes it put back the
    // demo's saved volumes, here 0.3 and 0.4.
    app.mReadFromRegistry = true;
    app.mPlayingDemo = true;
    app.mDemoMusicVolume = 0.3;
    app.mDemoSfxVolume = 0.4;
    app.Shutdown();
    // A second Shutdown must be a no-op; every counter below must still be 1.
    app.Shutdown();

    EXPECT_TRUE(app.mShutdown);
    EXPECT_TRUE(app.mExitToTop);
    EXPECT_EQ(app.mShutdownHookCount, 1);
    EXPECT_EQ(app.mWriteToRegistryCount, 1);
    EXPECT_DOUBLE_EQ(app.mMusicVolume, 0.3);
    EXPECT_DOUBLE_EQ(app.mSfxVolume, 0.4);
    // Counts every recorded RestoreScreenResolution call, because Called() would only show that at
    // least one happened.
    int restores = 0;
    for (const std::string& call : app.mFake->mCalls)
        restores += call == "RestoreScreenResolution";
    EXPECT_EQ(restores, 1);
    // The game's own saving comes before the settings are written.
    EXPECT_LT(app.LogIndex("ShutdownHook"), app.LogIndex("WriteToRegistry"));
}

TEST(AppLifecycleTest, ShutdownWritesSettingsOnlyWhenTheyWereRead)
{
    // Without Init nothing was read from the registry, so Shutdown writes nothing.
    AppTestApp app;
    app.Shutdown();
    EXPECT_EQ(app.mWriteToRegistryCount, 0);
}

TEST(AppLifecycleTest, StartAfterShutdownAndEndStartWithoutStartDoNothing)
{
    AppTestApp app;
    // EndStart before any Start must run neither PreTerminate nor the settings write.
    app.EndStart();
    EXPECT_FALSE(app.Logged("PreTerminate"));
    EXPECT_EQ(app.mWriteToRegistryCount, 0);

    app.Shutdown();
    // Start after Shutdown must return at once: no loop, no loading thread, and no shown window.
    app.Start();
    EXPECT_FALSE(app.mRunning);
    EXPECT_FALSE(app.mLoadingThreadStarted);
    EXPECT_FALSE(app.mFake->Called("ShowWindow 1"));
    EXPECT_FALSE(app.Logged("PreTerminate"));
}

TEST(AppLifecycleTest, StartRunsTheLoopAndTheLoadingThreadUntilShutdown)
{
    AppTestApp app;
    app.Init();
    std::atomic<int> loadingRuns(0);
    // The loading procedure reports 4 tasks and completes all 4, so progress at completion is 4/4
    // = 1.0.
    app.mLoadingProc = [&] {
        ++loadingRuns;
        app.mNumLoadingThreadTasks = 4;
        for (int i = 0; i < 4; ++i)
            ++app.mCompletedLoadingThreadTasks;
    };
    bool progressAtCompletion = false;
    // The loop ends only when this update, seeing the completion processed, calls Shutdown on the
    // main thread.
    app.mOnUpdate = [&] {
        if (app.mLoadingThreadCompleted) {
            progressAtCompletion = app.GetLoadingThreadProgress() == 1.0;
            app.Shutdown();
        }
    };
    app.Start();

    EXPECT_EQ(loadingRuns.load(), 1);
    EXPECT_TRUE(app.mShutdown);
    EXPECT_FALSE(app.mRunning);
    EXPECT_FALSE(app.mMainLoopStarted);
    // The finished thread has been joined and released by the time Start returns.
    EXPECT_EQ(app.mLoadingThread, nullptr);
    // The completion is processed exactly once, even though updates continue until shutdown.
    EXPECT_EQ(app.mCompletedCount, 1);
    EXPECT_TRUE(progressAtCompletion);
    EXPECT_FALSE(app.mYieldMainThread.load());
    EXPECT_TRUE(app.mFake->Called("ShowWindow 1"));
    // Exactly two priority changes are expected, 3 and then 2. The values are only compared.
    ASSERT_EQ(app.mFake->mPriorities.size(), 2u);
    EXPECT_EQ(app.mFake->mPriorities[0], 3);
    EXPECT_EQ(app.mFake->mPriorities[1], 2);
    EXPECT_GT(app.mUpdateCount, 0);
    // EndStart: the game's last hook, then the settings.
    EXPECT_TRUE(app.Logged("PreTerminate"));
    EXPECT_LT(app.LogIndex("ShutdownHook"), app.LogIndex("PreTerminate"));
    // Init read the settings, so EndStart's last logged action is writing them back.
    EXPECT_EQ(app.mLog.back(), "WriteToRegistry");
}

// The signature matches an SDL thread function. The argument is cast back to the base class and
// Shutdown is called from the new thread.
int CallShutdown(void* app)
{
    static_cast<PlixAppBase*>(app)->Shutdown();
    return 0;
}

TEST(AppLifecycleTest, ShutdownFromAnotherThreadOnlyAsks)
{
    AppTestApp app;
    app.Init();
    SDL_Thread* thread = SDL_CreateThread(CallShutdown, &app);
    ASSERT_NE(thread, nullptr);
    SDL_WaitThread(thread, nullptr);
    // Off the main thread, Shutdown only sets the close request; no hook runs.
    EXPECT_TRUE(app.mCloseRequested.load());
    EXPECT_FALSE(app.mShutdown.load());
    EXPECT_EQ(app.mShutdownHookCount, 0);

    // The main thread's next timing step performs it.
    app.Process(true);
    EXPECT_TRUE(app.mShutdown.load());
    EXPECT_EQ(app.mShutdownHookCount, 1);
    EXPECT_FALSE(app.mCloseRequested.load());
}

TEST(AppLifecycleTest, ShutdownFromTheLoadingThreadEndsTheMainLoop)
{
    AppTestApp app;
    app.Init();
    // The loading thread calls Shutdown; Start must still stop its loop and run the shutdown hook
    // once.
    app.mLoadingProc = [&] { app.Shutdown(); };
    app.Start();
    EXPECT_TRUE(app.mShutdown.load());
    EXPECT_EQ(app.mShutdownHookCount, 1);
    EXPECT_FALSE(app.mRunning);
}

TEST(AppLifecycleTest, LoadingThreadStartsOnce)
{
    AppTestApp app;
    std::atomic<int> runs(0);
    app.mLoadingProc = [&] { ++runs; };
    app.StartLoadingThread();
    // A second start while a thread exists must not run the procedure again.
    app.StartLoadingThread();
    app.WaitForLoadingThread();
    EXPECT_EQ(runs.load(), 1);
    EXPECT_TRUE(app.mLoadingThreadFinished.load());
    // The yield flag and the completed flag change only when the main thread processes the
    // finished thread, which no update does here.
    EXPECT_TRUE(app.mYieldMainThread.load()) << "until the main thread processes the completion";
    EXPECT_FALSE(app.mLoadingThreadCompleted);
}

TEST(AppLifecycleTest, LoadingRunsAtOnceWhenNoThreadCanStart)
{
    AppTestApp app;
    // The fake refuses to create threads. StartLoadingThread must then run the procedure
    // synchronously, so runs is 1 when it returns.
    app.mFake->mStartThreads = false;
    int runs = 0;
    app.mLoadingProc = [&] { ++runs; };
    app.StartLoadingThread();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(app.mLoadingThreadFinished.load());
}

TEST(AppLifecycleTest, LoadingProgress)
{
    // Progress is completed/tasks, clamped to 1. It is 0 when not started or when there are 0
    // tasks, and 1 once the completion is processed. For example, 1 of 4 gives 0.25 and 6 of 4
    // gives 1.0; not started with 2 of 4 still gives 0.
    struct Case {
        bool started;
        int tasks;
        int completed;
        bool completionProcessed;
        double progress;
    } cases[] = {
        {false, 0, 0, false, 0.0}, {true, 0, 0, false, 0.0}, {true, 4, 1, false, 0.25},
        {true, 4, 6, false, 1.0},  {true, 0, 0, true, 1.0},  {false, 4, 2, false, 0.0},
    };
    // One object serves every case because each case sets all four inputs.
    AppTestApp app;
    for (const Case& c : cases) {
        app.mLoadingThreadStarted = c.started;
        app.mNumLoadingThreadTasks = c.tasks;
        app.mCompletedLoadingThreadTasks = c.completed;
        app.mLoadingThreadCompleted = c.completionProcessed;
        EXPECT_DOUBLE_EQ(app.GetLoadingThreadProgress(), c.progress)
            << c.started << " " << c.tasks << " " << c.completed << " " << c.completionProcessed;
    }
}

// An application whose loading thread is still using the widget manager
// when the object is destroyed. The thread works on the base object only,
// which stays alive through the whole base destructor.
std::atomic<bool> gLateEntered(false);
// Set only if the manager still existed when the late thread read it after its delay.
std::atomic<bool> gLateSawManager(false);

void LateLoading(PlixAppBase* app)
{
    gLateEntered = true;
    // The delay keeps the thread running while the main thread deletes the application.
    SDL_Delay(150);
    // Reads the manager the destructor deletes: it must still exist.
    WidgetManager* manager = app->mWidgetManager.get();
    // Reads a field of the manager; a deleted manager would be use after free and would fail the
    // sanitizer.
    gLateSawManager = manager != nullptr && manager->mUpdateCnt == 0;
}

class LateLoadingApp : public PlixAppBase {
public:
    // Uses the fake platform directly because the class derives from the base, not from the test
    // application.
    LateLoadingApp() { mPlatform.reset(new AppFakePlatform(this)); }
    void LoadingThreadProc() override { LateLoading(this); }
};

TEST(AppLifecycleTest, DestructionJoinsTheLoadingThreadBeforeDeletingWhatItUses)
{
    auto* app = new LateLoadingApp();
    app->StartLoadingThread();
    // Waits until the thread is inside the procedure so that the delete overlaps its 150 ms delay.
    while (!gLateEntered)
        SDL_Delay(1);
    delete app;
    EXPECT_TRUE(gLateSawManager.load());
    EXPECT_EQ(gPlixAppBase, nullptr);
}

TEST(AppLifecycleTest, DestructionRemovesAndDeletesRegisteredDialogs)
{
    auto* app = new AppTestApp();
    // Two dialogs with ids 1 and 2; the second boolean differs between them.
    app->DoDialog(1, false, "a", "b", "c", 0);
    app->DoDialog(2, true, "a", "b", "c", 0);
    // Also a dialog handed to deferred deletion without a main loop.
    app->KillDialog(1);
    delete app; // the address sanitizer reports leaks and double deletions
    SUCCEED();
}

class AppConfirm3DTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // mkdtemp replaces the XXXXXX in place, so each run gets a new empty folder for the
        // registry file. The file stays open for the whole suite.
        char folder[] = "/tmp/plix-app3d-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        RegistryFileOpen(std::string(folder) + "/registry.bin");
    }

    AppTestApp app;
    AppFakeDisplay* display = nullptr;

    void SetUp() override
    {
        // Every test works under its own key, and Is3D is erased first so that no stored value
        // carries over between tests.
        app.mRegKey = "PlixTest\\Confirm3D";
        app.RegistryEraseValue("Is3D");
        display = new AppFakeDisplay(&app);
        // The fake display is handed to the application as its display interface; its 3D flags
        // drive Confirm3DSetting.
        app.mDDInterface = display;
    }

    int StoredIs3D()
    {
        // Returns -1 when the value cannot be read, so an absent setting is told apart from 0.
        int value = -1;
        return app.RegistryReadInteger("Is3D", &value) ? value : -1;
    }
};

TEST_F(AppConfirm3DTest, SwitchedOnDuringTheRunAsksAndKeepsOnlyOnYes)
{
    struct Case {
        int answer;
        bool keeps3D;
        int stored;
    } cases[] = {{6, true, 1}, {7, false, -1}, {2, false, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Each case resets the stored value, the box list and the call list, and switches 3D on
        // again.
        app.RegistryEraseValue("Is3D");
        app.mFake->mBoxes.clear();
        app.mFake->mCalls.clear();
        app.mUserChanged3DSetting = true;
        display->mIs3D = true;
        app.mFake->mBoxAnswer = c.answer;
        app.Confirm3DSetting();
        ASSERT_EQ(app.mFake->mBoxes.size(), 1u);
        // Flags 36 and the caption and text are matched exactly as passed to the fake message box.
        EXPECT_EQ(app.mFake->mBoxes[0].mFlags, 36u);
        EXPECT_EQ(app.mFake->mBoxes[0].mCaption, "Hardware Acceleration Confirmation");
        EXPECT_EQ(app.mFake->mBoxes[0].mText, "Hardware Acceleration was switched on during this session.\r\n"
                                              "If this resulted in slower performance, it should be switched off.\r\n"
                                              "Would you like to keep Hardware Acceleration switched on?");
        EXPECT_EQ(display->mIs3D, c.keeps3D);
        EXPECT_EQ(StoredIs3D(), c.stored);
        // When the question is asked, the step ends without running Handle3DProblems.
        EXPECT_FALSE(app.mFake->Called("Handle3DProblems")) << "the question ends the step";
    }
}

TEST_F(AppConfirm3DTest, StoredOrRecommendedSettingIsWrittenWithoutAsking)
{
    app.mUserChanged3DSetting = true;
    // A stored 0 with the display now in 3D means no question: the current state, 1, is written
    // over it.
    app.RegistryWriteInteger("Is3D", 0);
    display->mIs3D = true;
    app.Confirm3DSetting();
    EXPECT_TRUE(app.mFake->mBoxes.empty());
    EXPECT_EQ(StoredIs3D(), 1);
    EXPECT_TRUE(app.mFake->Called("Handle3DProblems"));

    app.RegistryEraseValue("Is3D");
    // No stored value, but the display recommends 3D while it is off. Nothing is asked, 0 is
    // written, and Handle3DProblems is not run.
    display->mRecommend3D = true;
    display->mIs3D = false;
    app.mFake->mCalls.clear();
    app.Confirm3DSetting();
    EXPECT_TRUE(app.mFake->mBoxes.empty());
    EXPECT_EQ(StoredIs3D(), 0);
    EXPECT_FALSE(app.mFake->Called("Handle3DProblems"));
}

TEST_F(AppConfirm3DTest, UnchangedSettingOnlyReportsThreeDProblems)
{
    // Without mUserChanged3DSetting nothing is asked or written; only Handle3DProblems runs.
    display->mIs3D = true;
    app.Confirm3DSetting();
    EXPECT_TRUE(app.mFake->mBoxes.empty());
    EXPECT_EQ(StoredIs3D(), -1);
    EXPECT_TRUE(app.mFake->Called("Handle3DProblems"));
}

} // namespace
} // namespace Plix
