// Construction, start-up, run, loading thread, shutdown and destruction of
// the application object.
#include "framework/app/PlixAppBase.h"

#include "framework/app/AppFileServices.h"
#include "framework/app/AppGraphicsServices.h"
#include "framework/app/MusicInterface.h"
#include "framework/app/ResourceAppServices.h"
#include "framework/app/ResourceManager.h"
#include "framework/app/SoundManager.h"

#include <cstdlib>

#include "framework/graphics/ImageLock.h"
#include "framework/foundation/Common.h"
#include "framework/graphics/ImageLib.h"
#include "framework/graphics/NativeDisplay.h"
#include "framework/widgets/Dialog.h"
#include "framework/widgets/WidgetManager.h"

namespace Plix {

// Set by the constructor and cleared by the destructor before the platform is deleted, so code
// that runs between those two points can reach the application through it.
PlixAppBase* gPlixAppBase = nullptr;
// Also the first value of mChangeDirTo; it stays empty when the executable's path yields no
// folder, instead of becoming a lone slash.
std::string gPlixExeDir;

// The initializer list holds only defaults; the command line, the registry and the hooks that Init
// runs may replace them before the window is made.
PlixAppBase::PlixAppBase()
    : mCritSect(GetImageCritSect()), mDDInterface(nullptr), mTimeSource(TimeSource::GetDefault()), mProdName("Product"),
      mTitle("PlixApp"), mChangeDirDone(false), mPreferredX(-1), mPreferredY(-1), mWidth(640), mHeight(480),
      mColorDepth(16), mIsWindowed(true), mIsPhysWindowed(true), mFullScreenBlackBars(true), mAspect(4, 3),
      mForceFullscreen(false), mForceWindowed(false), mUserChanged3DSetting(false), mWaitForVSync(false),
      mVSyncBroken(false), mFullScreen3D(false), mCursorNum(0), mCustomCursorsEnabled(false), mIsOpeningURL(false),
      mShutdownOnURLOpen(false), mOpeningURLTime(0), mMusicVolume(0.85), mSfxVolume(0.85), mDemoMusicVolume(0.0),
      mDemoSfxVolume(0.0), mNoSoundNeeded(false), mMuteCount(0), mAutoMuteCount(0), mPauseMusicWhenMuted(false),
      mReadFromRegistry(false), mCmdLineParsed(false), mLastShutdownWasGraceful(true), mTimerThread(nullptr),
      mLoadingThread(nullptr), mCursorThread(nullptr), mMainThreadId(0), mOnlyAllowOneCopyToRun(true), mRunning(false),
      mShutdown(false), mExitToTop(false), mInitialized(false), mIsScreenSaver(false), mAutoStartLoadingThread(true),
      mLoadingThreadStarted(false), mLoadingThreadFinished(false), mLoadingThreadCompleted(false),
      mYieldMainThread(false), mCloseRequested(false), mNumLoadingThreadTasks(0), mCompletedLoadingThreadTasks(0),
      mSEHOccured(false), mStartTime(0), mFrameTime(10), mUpdateMultiplier(1.0), mUpdateFTimeAcc(0.0),
      mLastTimeCheck(0), mNoCatchUpTimeLeft(0), mUpdatesSinceDraw(0), mHasPendingDraw(true), mUpdateCount(0),
      mDirtyUpdateCount(0), mSleepCount(0), mUpdateAppState(0), mUpdateAppDepth(0), mInPopup(false), mHasFocus(false),
      mMinimized(false), mActive(false), mDeactivated(false), mMouseIn(false), mCtrlDown(false), mAltDown(false),
      mAllowExtendedChars(true),
      mDebugKeysEnabled(false), mMuteOnLostFocus(true), mMainLoopStarted(false), mLastTimerTime(0),
      mLastBigDelayTime(0), mManualShutdown(false), mDrawing(false), mLastDrawTick(0), mNextDrawTick(0),
      mForceDraw(false), mShowFPS(false), mShowFPSMode(0), mRecordingDemo(false), mPlayingDemo(false),
      mDemoPrefix("plixapp"), mSyncRefreshRate(100), mDemoRecNum(-1), mDemoPlayNum(-1), mFastForwardToUpdateNum(0),
      mFastForwardToMarker(false), mFastForwardStep(false), mDemoPaused(false), mDemoMuted(false),
      mDemoLoadingCompleted(false), mDemoNextUpdateNum(0), mLastDemoUpdateCnt(0), mDemoCmdNum(0),
      mDemoNeedsCommand(true), mDemoIsShortCmd(false), mDemoCmdOrder(0), mLastDemoMouseX(0), mLastDemoMouseY(0),
      mDemoLength(0)
{
    for (Image*& image : mCursorImages)
        image = nullptr;
    // Saturating addition of two 8-bit values: their sum is at most 510, so it always indexes the
    // table; index 100 gives 100 and index 300 gives 255.
    for (int i = 0; i < 512; ++i)
        mAddTable[i] = static_cast<unsigned char>(i < 256 ? i : 255);

    // The platform comes first because the executable path and the product version below are asked
    // of it, and gPlixAppBase is set at once so that code called later in the constructor can
    // reach the application.
    mPlatform.reset(CreatePlatform());
    gPlixAppBase = this;

    ImageLib::InitJPEG2000();
    ImageLib::EnableAllDecoders();

    const std::string exePath = mPlatform->GetExePath();
    mProductVersion = mPlatform->GetProductVersion(exePath);
    std::string exeDir = GetFileDir(exePath);
    gPlixExeDir = exeDir.empty() ? std::string() : AddTrailingSlash(exeDir);
    mChangeDirTo = gPlixExeDir;

    // Taken from the same time source that the main loop uses.
    mStartTime = mTimeSource->GetTicks();

    // Default texts for the built-in dialogs and update-check boxes.
    SetString("DIALOG_BUTTON_OK", L"OK");
    SetString("DIALOG_BUTTON_CANCEL", L"CANCEL");
    SetString("UPDATE_CHECK_TITLE", L"Update Check");
    SetString("UPDATE_CHECK_BODY", L"Checking if there are any updates available for this product ...");
    SetString("UP_TO_DATE_TITLE", L"Up to Date");
    SetString("UP_TO_DATE_BODY", L"There are no updates available for this product at this time.");
    SetString("NEW_VERSION_TITLE", L"New Version");
    SetString("NEW_VERSION_BODY", L"There is an update available for this product.  Would you like to visit "
                                  L"the web site to download it?");

    // With the default prefix this is "plixapp.dmo".
    mDemoFileName = mDemoPrefix + ".dmo";

    // The widget manager exists before CreateServices, and every later step of construction and
    // Init can rely on it.
    mWidgetManager.reset(new WidgetManager(this));
    CreateServices();
}

PlixAppBase::~PlixAppBase()
{
    // Shutdown returns at once if it has already run. The 3D confirmation needs the display, which
    // is only destroyed further down.
    Shutdown();
    Confirm3DSetting();

    // The loading thread uses the managers deleted below: it is joined first.
    if (mLoadingThread) {
        mPlatform->WaitForThread(mLoadingThread);
        mLoadingThread = nullptr;
    }

    // Each dialog is removed from the widget manager before it is deleted, so the manager keeps no
    // pointer to freed memory; this must happen before mWidgetManager is reset.
    for (DialogMap::iterator it = mDialogMap.begin(); it != mDialogMap.end(); ++it) {
        mWidgetManager->RemoveWidget(it->second);
        delete it->second;
    }
    mDialogMap.clear();
    mDialogList.clear();

    // Widgets still waiting for deferred deletion (no main loop ran to its end).
    mUpdateAppDepth = 0;
    ProcessSafeDeleteList();

    mWidgetManager.reset();
    DeleteResourceManager();

    DeleteFPSGlobals();

    mSharedImageMap.reset();

    DeleteSoundServices();

    mPlatform->DestroyDisplay();

    // Cleared before the demo is written and the platform is deleted; the services are removed
    // last because the platform writes the registry file through them.
    gPlixAppBase = nullptr;

    WriteDemoBuffer();

    mPlatform.reset();

    DeleteServices();
}

void PlixAppBase::Confirm3DSetting()
{
    // With no display there is nothing to confirm and nothing to check.
    NativeDisplay* display = mDDInterface;
    if (!display)
        return;
    if (mUserChanged3DSetting) {
        int is3D = 0;
        // When a stored "Is3D" value exists, or the display recommends 3D, the current choice is
        // simply saved. Otherwise, if 3D is on, the user is asked.
        if (RegistryReadInteger("Is3D", &is3D) || display->Is3DRecommended()) {
            RegistryWriteInteger("Is3D", display->mIs3D ? 1 : 0);
        } else if (display->mIs3D) {
            std::string title = GetString("HARDWARE_ACCEL_CONFIRMATION", "Hardware Acceleration Confirmation");
            std::string text = GetString("HARDWARE_ACCEL_SWITCHED_ON",
                                         "Hardware Acceleration was switched on during this session.\r\n"
                                         "If this resulted in slower performance, it should be switched off.\r\n"
                                         "Would you like to keep Hardware Acceleration switched on?");
            // Only the answer 6 keeps 3D on. A "no" turns it off, writes nothing, and returns
            // without calling Handle3DProblems.
            bool yes = mPlatform->MessageBoxA(text.c_str(), title.c_str(), 36, true) == 6;
            display->mIs3D = yes;
            if (yes)
                RegistryWriteInteger("Is3D", 1);
            return;
        }
    }
    // Reached when the setting was not changed or was saved; if 3D is still on, the platform
    // checks for 3D problems.
    if (display->mIs3D)
        mPlatform->Handle3DProblems();
}

bool PlixAppBase::IsMainThread()
{
    // Before Init the id is 0, so every caller counts as the main thread.
    return mMainThreadId == 0 || mPlatform->GetCurrentThreadId() == mMainThreadId;
}

void PlixAppBase::Init()
{
    // The id is recorded even when shutdown is already set, so that Shutdown and IsMainThread can
    // tell other threads from this one.
    mMainThreadId = mPlatform->GetCurrentThreadId();
    if (mShutdown)
        return;

    mPlatform->AppInit();

    // The command line is parsed only once, even if Init is reached after the parsing has already
    // been done.
    if (!mCmdLineParsed)
        DoParseCmdLine();

    if (mIsScreenSaver)
        mOnlyAllowOneCopyToRun = false;

    // The working folder changes before the single-copy check and before the registry is read.
    DoChangeDir();

    if (mPlatform->IsAlreadyRunning())
        HandleGameAlreadyRunning();

    SRand(mTimeSource->GetTicks());

    InitPropertiesHook();
    AutoDemoHook();

    // Recording wins when both are asked for: playback is turned off.
    if (mRecordingDemo) {
        mPlayingDemo = false;
        if (mDemoRecNum > 0)
            DemoDoRecNum(mDemoRecNum);
        StartDemoRecording();
    } else if (mPlayingDemo) {
        if (mDemoPlayNum >= 0)
            DemoDoPlayNum(mDemoPlayNum);
        std::string error;
        // An unreadable demo shows its reason and ends the process with status 1.
        if (!ReadDemoBuffer(error)) {
            mPlayingDemo = false;
            Popup(error, false);
            DoExit(1);
        }
    }

    ReadFromRegistry();
    // The C library's generator is seeded here as well as the framework's generator seeded above.
    std::srand(mTimeSource->GetTicks());

    PreDisplayHook();

    // The widgets take the size that is in force after the registry and the hooks, before the
    // window is made.
    TRect<int> area(0, 0, mWidth, mHeight);
    mWidgetManager->Resize(area, area);

    MakeWindow();

    if (mPlayingDemo)
        DemoReadVideoData();

    // A sound manager already made by a hook is kept. Volumes are applied only after the sound
    // manager and the music interface exist.
    if (!mSoundManager)
        MakeSoundManager();
    SetSfxVolume(mSfxVolume);
    mMusicInterface.reset(CreateMusicInterface());
    SetMusicVolume(mMusicVolume);

    if (mIsScreenSaver) {
        // Cursor 11 is the invisible one.
        mCursorNum = 11;
        EnforceCursor();
    }

    InitHook();
    mInitialized = true;
}

void PlixAppBase::HandleGameAlreadyRunning()
{
    // Exits with status 0 only when a single copy is allowed; otherwise start-up goes on.
    if (mOnlyAllowOneCopyToRun) {
        mPlatform->NotifyGameCopy();
        DoExit(0);
    }
}

void PlixAppBase::Start()
{
    if (mShutdown)
        return;
    mRunning = true;

    StartCursorThread();
    if (mAutoStartLoadingThread)
        StartLoadingThread();

    mPlatform->ShowWindow(1);

    // The clocks are stamped just before the loop, so the time spent starting threads and showing
    // the window is not taken as an update backlog.
    uint32_t now = mTimeSource->GetAccurateTime();
    mLastTimeCheck = now;
    mLastDrawTick = now;
    mNextDrawTick = now;
    mLastTimerTime = mTimeSource->GetTicks();
    mMainLoopStarted = true;

    DoMainLoop();
    EndStart();
}

void PlixAppBase::EndStart()
{
    // mRunning makes this run once. The order is deferred deletions, then joining the loading
    // thread, then the hook, then saving settings.
    if (!mRunning)
        return;
    mRunning = false;
    mMainLoopStarted = false;
    ProcessSafeDeleteList();
    WaitForLoadingThread();
    PreTerminate();
    WriteToRegistry();
}

void PlixAppBase::StartCursorThread()
{
    if (!mCursorThread)
        mCursorThread = mPlatform->BeginThread(CursorThreadProcStub, this);
}

void PlixAppBase::StartLoadingThread()
{
    // Starts at most once per run. A handle left from an earlier run is joined before a new thread
    // begins.
    if (mLoadingThreadStarted)
        return;
    if (mLoadingThread) {
        mPlatform->WaitForThread(mLoadingThread);
        mLoadingThread = nullptr;
    }
    mYieldMainThread = true;
    mPlatform->SetThreadPriority(nullptr, 3);
    mLoadingThreadStarted = true;
    mLoadingThread = mPlatform->BeginThread(LoadingThreadProcStub, this);
    // A platform that cannot start the thread would leave the game waiting
    // for its loading for ever: the procedure then runs here and now.
    if (!mLoadingThread)
        LoadingThreadProcStub(this);
}

void PlixAppBase::WaitForLoadingThread()
{
    if (mLoadingThread) {
        mPlatform->WaitForThread(mLoadingThread);
        mLoadingThread = nullptr;
    }
}

unsigned int PlixAppBase::LoadingThreadProcStub(void* app)
{
    PlixAppBase* self = static_cast<PlixAppBase*>(app);
    self->LoadingThreadProc();
    // Set after the procedure returns, whether it ran on its own thread or inline; the main thread
    // notices it later.
    self->mLoadingThreadFinished = true;
    return 0;
}

unsigned int PlixAppBase::CursorThreadProcStub(void* app)
{
    static_cast<PlixAppBase*>(app)->mPlatform->CursorThreadProc();
    return 0;
}

unsigned int PlixAppBase::TimerThread(void* app)
{
    static_cast<PlixAppBase*>(app)->mPlatform->TimerThreadProc();
    return 0;
}

// Progress is 1.0 once the main thread has handled completion, and 0.0 before the start or when no
// tasks are counted. For example, 3 of 12 tasks gives 0.25, and a count that overshoots the total
// is capped at 1.0.
double PlixAppBase::GetLoadingThreadProgress()
{
    if (mLoadingThreadCompleted)
        return 1.0;
    int total = mNumLoadingThreadTasks;
    if (!mLoadingThreadStarted || total == 0)
        return 0.0;
    double progress = static_cast<double>(mCompletedLoadingThreadTasks) / total;
    return progress > 1.0 ? 1.0 : progress;
}

void PlixAppBase::Shutdown()
{
    if (mMainThreadId != 0 && mPlatform->GetCurrentThreadId() != mMainThreadId) {
        // Another thread (the loading thread) only asks; the main loop's next
        // timing step shuts down.
        mCloseRequested = true;
        return;
    }
    if (mShutdown)
        return;
    // What another thread kept for the shutdown (the loading thread's
    // resource error) is shown first, while the window is still there.
    std::string message;
    {
        std::lock_guard<std::mutex> hold(mShutdownMessageLock);
        // Swapping empties the stored text so it is shown only once; the lock is not held while
        // the popup is open.
        message.swap(mShutdownMessage);
    }
    if (!message.empty())
        Popup(message, false);
    mExitToTop = true;
    mShutdown = true;

    ShutdownHook();

    // During demo playback the volumes are set to the demo's saved values, so the settings written
    // below carry those values.
    if (mPlayingDemo) {
        SetMusicVolume(mDemoMusicVolume);
        SetSfxVolume(mDemoSfxVolume);
    }

    if (mCursorThread) {
        mPlatform->WaitForThread(mCursorThread);
        mCursorThread = nullptr;
    }

    if (mMusicInterface)
        StopAllMusic();

    mPlatform->RestoreScreenResolution();

    // Settings are written only if they were read, so defaults never overwrite settings that were
    // not loaded.
    if (mReadFromRegistry)
        WriteToRegistry();

    ImageLib::CloseJPEG2000();

    if (mTimerThread) {
        mPlatform->WaitForThread(mTimerThread);
        mTimerThread = nullptr;
    }
}

void PlixAppBase::DoExit(int code)
{
    // In the destructor the platform is already gone by this point, so only the exit happens.
    if (mPlatform)
        mPlatform->RestoreScreenResolution();
    std::exit(code);
}

bool PlixAppBase::Is3DAccelerated()
{
    // False while there is no display.
    return mDDInterface && mDDInterface->mIs3D;
}

bool PlixAppBase::Is3DAccelerationSupported()
{
    return mDDInterface && mDDInterface->Is3DSupported();
}

bool PlixAppBase::Is3DAccelerationRecommended()
{
    return mDDInterface && mDDInterface->Is3DRecommended();
}

bool PlixAppBase::IsAltKeyUsed(int key)
{
    // Only ASCII capitals are lowered, so 'R' and 'r' both match, as does 13 (Enter).
    int lower = (key >= 'A' && key <= 'Z') ? key - 'A' + 'a' : key;
    return lower == 13 || lower == 'r';
}

} // namespace Plix
