// The application object: exactly one exists for the life of the process
// (in practice the game's subclass) and gPlixAppBase points at it. It owns the
// platform layer, the widget manager, the resource, sound and music services
// and the dialog registry; it runs the start-up (Init), the fixed-step main
// loop (Start) and the end (Shutdown, destructor).
//
// The operations are spread over several source files:
//   PlixAppBase.cpp          construction, Init, Start, loading thread, Shutdown, destruction
//   PlixAppBaseLoop.cpp      main loop and update timing
//   PlixAppBaseEvents.cpp    event queue, focus and minimizing
//   PlixAppBaseDialogs.cpp   dialog registry, popups and message boxes
//   PlixAppBaseRegistry.cpp  settings values in the emulated registry
//   PlixAppBaseSettings.cpp  settings, command line, volumes and mute
//   PlixAppBaseDraw.cpp      frame drawing
//   PlixAppBaseScreen.cpp    screen modes, window and cursors
//   PlixAppBaseDemo.cpp      demo recording and playback
//   PlixAppBaseServices.cpp  file services, sound shortcuts, resource errors
//   PlixAppBaseDebug.cpp     debug keys and diagnostics
//   PlixAppBaseServicesSetup.cpp  the owned services: made, installed and deleted;
//                            sound and music shortcuts
//   PlixAppBaseImages.cpp    memory-image set, images read from files, shared images
#pragma once

#include <atomic>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "framework/app/Platform.h"
#include "framework/app/SharedImage.h"
#include "framework/app/TimeSource.h"
#include "framework/app/WinEvent.h"
#include "framework/foundation/AppProperties.h"
#include "framework/foundation/Buffer.h"
#include "framework/foundation/Rect.h"
#include "framework/foundation/Ratio.h"
#include "framework/widgets/ButtonListener.h"
#include "framework/widgets/DialogListener.h"

struct SDL_mutex;

namespace Plix {

class AppFileServices;
class AppGraphicsServices;
class AppResourceServices;
class Dialog;
class Font;
class Image;
class MemoryImage;
class MusicInterface;
class NativeDisplay;
class NativeImage;
class ResourceManager;
class SoundManager;
class Widget;
class WidgetManager;

class PlixAppBase : public ButtonListener, public DialogListener, public AppProperties {
public:
    typedef std::map<int, Dialog*> DialogMap;
    typedef std::list<Dialog*> DialogList;
    typedef std::list<WinEvent> WinEventList;
    typedef std::list<std::pair<int, Widget*>> SafeDeleteList;
    typedef std::list<std::pair<std::string, int>> DemoMarkerList;

    // ---- Objects owned ----
    SDL_mutex* mCritSect;                // the image mutex (process-wide; not destroyed here)
    std::unique_ptr<Platform> mPlatform; // deleted last
    std::unique_ptr<WidgetManager> mWidgetManager;
    std::unique_ptr<ResourceManager> mResourceManager;
    std::unique_ptr<SoundManager> mSoundManager;            // none until Init
    std::unique_ptr<MusicInterface> mMusicInterface;        // none until Init
    NativeDisplay* mDDInterface;                            // the display; made and deleted through the platform
    std::unique_ptr<SharedImageMap> mSharedImageMap;        // shared images by file name and variant
    std::unique_ptr<AppGraphicsServices> mGraphicsServices; // the graphics layer's services: image set, display
    std::unique_ptr<AppResourceServices> mResourceServices; // images made and read for the shared images
    std::unique_ptr<AppFileServices> mFileServices;         // the foundation's services: registry and data files
    TimeSource* mTimeSource;                                // the loop's clock (not owned; the system clock by default)

    // ---- Identity ----
    std::string mCompanyName; // company word of the settings folder path
    std::string mFullCompanyName;
    std::string mProdName; // product word of the settings folder path
    std::string mTitle;    // window title
    std::string mRegKey;   // settings key below "SOFTWARE\\"
    std::string mProductVersion;
    std::string mChangeDirTo; // folder DoChangeDir makes the working folder
    bool mChangeDirDone;
    // The places the platform looked for the resource folder (empty when it
    // did not look); named in the message when none was found.
    std::vector<std::string> mResourceFoldersTried;

    // ---- Window and display ----
    int mPreferredX;
    int mPreferredY;
    int mWidth;
    int mHeight;
    int mColorDepth;
    bool mIsWindowed;     // requested windowed mode
    bool mIsPhysWindowed; // the mode the display really has
    bool mFullScreenBlackBars;
    Ratio mAspect;
    bool mForceFullscreen; // windowed mode failed
    bool mForceWindowed;   // full screen failed
    bool mUserChanged3DSetting;
    bool mWaitForVSync;
    bool mVSyncBroken;  // the display said vertical sync is unusable
    bool mFullScreen3D; // the 3D renderer runs full screen
    int mCursorNum;
    Image* mCursorImages[13]; // custom cursor images (not owned)
    bool mCustomCursorsEnabled;
    bool mIsOpeningURL;
    bool mShutdownOnURLOpen;
    std::string mOpeningURL;
    uint32_t mOpeningURLTime;
    unsigned char mAddTable[512]; // i below 256, then 255: software additive saturation

    // ---- Sound and settings ----
    double mMusicVolume;
    double mSfxVolume;
    double mDemoMusicVolume;
    double mDemoSfxVolume;
    bool mNoSoundNeeded;
    int mMuteCount;
    int mAutoMuteCount;
    bool mPauseMusicWhenMuted;
    bool mReadFromRegistry;
    bool mCmdLineParsed;
    bool mLastShutdownWasGraceful;

    // ---- Threads and life ----
    HTHREAD_* mTimerThread;
    HTHREAD_* mLoadingThread;
    HTHREAD_* mCursorThread;
    uint32_t mMainThreadId; // 0 until Init
    bool mOnlyAllowOneCopyToRun;
    bool mRunning;               // from the start of Start until EndStart
    std::atomic<bool> mShutdown; // read by the loading thread
    bool mExitToTop;
    bool mInitialized;
    bool mIsScreenSaver;
    bool mAutoStartLoadingThread;
    bool mLoadingThreadStarted;
    std::atomic<bool> mLoadingThreadFinished; // set by the loading thread
    bool mLoadingThreadCompleted;             // the main thread processed the finish
    std::atomic<bool> mYieldMainThread;
    std::atomic<bool> mCloseRequested; // Shutdown was called from another thread
    std::string mShutdownMessage;      // shown once by the shutdown, first
    std::mutex mShutdownMessageLock;   // the loading thread writes the message
    std::atomic<int> mNumLoadingThreadTasks;
    std::atomic<int> mCompletedLoadingThreadTasks;
    bool mSEHOccured;
    uint32_t mStartTime; // tick count at construction

    // ---- Dialogs ----
    DialogMap mDialogMap;
    DialogList mDialogList;

    // ---- Main loop and update timing ----
    int mFrameTime; // ms of one update at multiplier 1
    double mUpdateMultiplier;
    double mUpdateFTimeAcc;  // ms not yet turned into updates
    uint32_t mLastTimeCheck; // accurate time of the last advance; 0 = none
    int mNoCatchUpTimeLeft;  // ms during which no backlog is caught up
    int mUpdatesSinceDraw;
    bool mHasPendingDraw;
    int mUpdateCount;
    int mDirtyUpdateCount;
    int mSleepCount;
    int mUpdateAppState; // 0 events, 1 timing, 2 after an update, 3 cycle done
    int mUpdateAppDepth;
    SafeDeleteList mSafeDeleteList; // (depth, widget) waiting for deletion

    // ---- Events and focus ----
    WinEventList mDeferredMessages;
    bool mInPopup;
    bool mHasFocus;
    bool mMinimized;
    bool mActive;
    bool mDeactivated;
    bool mMouseIn;
    bool mCtrlDown;
    bool mAltDown;
    bool mAllowExtendedChars; // text entry takes characters 0x80 to 0xFF
    bool mDebugKeysEnabled;
    bool mMuteOnLostFocus;
    bool mMainLoopStarted;
    uint32_t mLastTimerTime;
    uint32_t mLastBigDelayTime;
    bool mManualShutdown;

    // ---- Frame drawing ----
    bool mDrawing;
    uint32_t mLastDrawTick;
    uint32_t mNextDrawTick;
    bool mForceDraw;
    bool mShowFPS;
    int mShowFPSMode;

    // ---- Demos ----
    bool mRecordingDemo;
    bool mPlayingDemo;
    std::string mDemoPrefix;
    std::string mDemoFileName;
    Buffer mDemoBuffer;
    int mSyncRefreshRate;
    int mDemoRecNum;
    int mDemoPlayNum;
    int mFastForwardToUpdateNum;
    bool mFastForwardToMarker;
    bool mFastForwardStep;
    bool mDemoPaused;
    bool mDemoMuted;
    bool mDemoLoadingCompleted;
    int mDemoNextUpdateNum;
    int mLastDemoUpdateCnt;
    int mDemoCmdNum;
    bool mDemoNeedsCommand;
    bool mDemoIsShortCmd;
    int mDemoCmdOrder;
    int mLastDemoMouseX;
    int mLastDemoMouseY;
    int mDemoLength;
    DemoMarkerList mDemoMarkerList;
    uint32_t mDemoSeed = 0;             // the random seed the demo stream starts from
    bool mDemoRecordingStarted = false; // StartDemoRecording ran: there is a demo to write
    int mDemoStallCmd = -1;             // number of the due command that waits for its call
    uint32_t mDemoStallStart = 0;       // tick count since which it waits

public:
    PlixAppBase();
    virtual ~PlixAppBase();
    // The application owns its subsystems and installs itself process-wide:
    // it is never copied.
    PlixAppBase(const PlixAppBase&) = delete;
    PlixAppBase& operator=(const PlixAppBase&) = delete;

    // ---- Timing and updates (main loop) ----
    virtual bool Process(bool allowSleep = true);
    virtual void UpdateFrames();
    virtual bool DoUpdateFrames();
    virtual void DoUpdateFramesF(float fraction);

    // ---- Window, cursors, memory images (screen modes, frame drawing) ----
    virtual void MakeWindow();
    // The message shown when the display cannot be set up with `result`.
    std::string DisplayFailureText(int result) const;
    virtual void EnforceCursor();
    virtual void ReInitImages();
    virtual void DeleteNativeImageData();
    virtual void DeleteExtraImageData();

    // ---- Hooks and life ----
    virtual void LoadingThreadCompleted() {}
    virtual MusicInterface* CreateMusicInterface();
    virtual void InitHook() {}
    virtual void ShutdownHook() {}
    virtual void PreTerminate() {}
    virtual void LoadingThreadProc() {}
    virtual void WriteToRegistry();
    virtual void ReadFromRegistry();
    virtual Dialog* NewDialog(int id, bool isModal, const std::string& header, const std::string& lines,
                              const std::string& footer, int buttonMode);
    virtual void PreDisplayHook() {}
    virtual void AutoDemoHook() {}
    virtual void HandleDropFiles(void* /*drop*/) {}
    virtual bool FilterDumpInfo(MemoryImage* /*image*/) { return true; }
    virtual void DumpPalInfo();

    // ---- Popups and message boxes ----
    virtual void BeginPopup();
    virtual void EndPopup();
    virtual int MsgBox(const std::string& text, const std::string& title, int flags);
    virtual int MsgBox(const std::wstring& text, const std::wstring& title, int flags);
    // Shows an error box; with exit the program ends with status 1.
    void Popup(const std::string& text, bool exit) override;
    virtual void Popup(const std::wstring& text, bool exit);
    virtual void SafeDeleteWidget(Widget* widget);
    virtual void LogScreenSaverError(const std::string& /*error*/) {}

    // ---- URLs, crashes ----
    virtual void URLOpenFailed(const std::string& url);
    virtual void URLOpenSucceeded(const std::string& url);
    virtual bool OpenURL(const std::string& url, bool shutdownOnOpen = false);
    virtual void SEHOccured();
    virtual std::string GetGameSEHInfo();
    virtual void GetSEHWebParams(std::map<std::string, std::string>* /*params*/) {}

    // Ends the run; from another thread it only asks the main loop to do it.
    virtual void Shutdown();

    // ---- Command line ----
    virtual void DoParseCmdLine();
    virtual void ParseCmdLine(const std::string& cmdLine);
    virtual void HandleCmdLineParam(const std::string& name, const std::string& value);
    virtual void HandleNotifyGameMessage(int type, int param);
    virtual void HandleGameAlreadyRunning();

    virtual void Start();
    virtual void Init();

    virtual void PreDDInterfaceInitHook() {}
    virtual void PostDDInterfaceInitHook() {}
    virtual bool ChangeDirHook(const char* /*dir*/) { return false; }

    // ---- Sound services, volumes and mute ----
    virtual void PlaySample(int soundId);
    virtual void PlaySample(int soundId, int pan);
    virtual double GetMusicVolume();
    virtual double GetSfxVolume();
    virtual bool IsMuted();
    virtual void SetMusicVolume(double volume);
    virtual void SetSfxVolume(double volume);
    virtual void Mute(bool autoMute = false);
    virtual void Unmute(bool autoMute = false);

    virtual double GetLoadingThreadProgress();

    // ---- Images ----
    virtual NativeImage* GetImage(const std::string& fileName, bool commitBits = true);
    virtual SharedImageRef GetSharedImage(const std::string& fileName, const std::string& variant = "",
                                          bool* isNew = nullptr);

    // ---- Screen modes ----
    virtual void SwitchScreenMode();
    virtual void SwitchScreenMode(bool wantWindowed);
    virtual void SwitchScreenMode(bool wantWindowed, bool is3D, bool force = false);

    // ---- Dialogs ----
    virtual Dialog* DoDialog(int id, bool isModal, const std::string& header, const std::string& lines,
                             const std::string& footer, int buttonMode);
    virtual Dialog* GetDialog(int id);
    virtual void AddDialog(int id, Dialog* dialog);
    virtual void AddDialog(Dialog* dialog);
    virtual bool KillDialog(int id, bool removeWidget, bool deleteWidget);
    virtual bool KillDialog(int id);
    virtual bool KillDialog(Dialog* dialog);
    virtual int GetDialogCount();
    virtual void ModalOpen() {}
    virtual void ModalClose() {}
    void DialogButtonPress(int dialogId, int buttonId) override;
    void DialogButtonDepress(int dialogId, int buttonId) override;

    virtual void GotFocus() {}
    virtual void LostFocus() {}
    // True for Enter and "r", compared after lower-casing.
    virtual bool IsAltKeyUsed(int key);
    virtual bool DebugKeyDown(int key);
    virtual bool DebugKeyDownAsync(int /*key*/, bool /*ctrlDown*/, bool /*altDown*/) { return false; }
    virtual void CloseRequestAsync() {}
    virtual void Done3dTesting() {}
    virtual std::string NotifyCrashHook() { return std::string(); }
    virtual void OnResize() {}
    // CheckSignature is inherited from AppProperties.
    virtual bool DrawDirtyStuff();
    virtual void Redraw(TRect<int>* rect);
    virtual void InitPropertiesHook() {}
    virtual void DoMainLoop();
    virtual bool UpdateAppStep(bool* updated);
    virtual bool UpdateApp();
    virtual bool AppCanRestore() { return true; }

    // ---- Event translation ----
    // True when the event is consumed; then 0 is stored through result.
    virtual bool HandleWinEvent(WinEventType type, int value, int x, int y, int* result);
    // Handles queued events (only the first when singleMessage); true when events remain.
    virtual bool ProcessDeferredMessages(bool singleMessage);
    virtual void RehupFocus();
    virtual void SetMinimized(bool minimized);
    virtual void ClearKeysDown();

    // ---- Services without slots ----
    // Restores the screen resolution and ends the process with the code.
    [[noreturn]] void DoExit(int code);
    bool IsScreenSaver() { return mIsScreenSaver; }
    bool Is3DAccelerated();
    bool Is3DAccelerationSupported();
    bool Is3DAccelerationRecommended();
    void StartLoadingThread();
    void WaitForLoadingThread();
    void StartCursorThread();
    void EndStart();
    void UpdateFTimeAcc();
    void ClearUpdateBacklog(bool relaxUpdateBacklog = false);
    void ProcessSafeDeleteList();
    void DoChangeDir();
    void DoInitAppDataFolder();
    void Set3DAcclerated(bool is3D, bool reinit = true);
    void SetWindowTitle(const std::string& title);
    void SetCursor(int cursorNum);
    void SetCursorConditional(int cursorNum);
    void SetCursorImage(int cursorNum, Image* image);
    void EnableCustomCursors(bool enabled);
    void SetCursorPos(int x, int y, bool onlyWhenActive = true);
    void CopyToClipboard(const std::string& text);
    std::string GetClipboard();
    void ShowResourceError(bool doExit = false);
    bool LoadResourceManifest();
    bool WriteBytesToFile(const std::string& path, const void* data, uint32_t size);
    bool WriteBufferToFile(const std::string& path, const Buffer* buffer);
    bool ReadBufferFromFile(const std::string& path, Buffer* buffer, bool dontWriteToDemo = false) override;
    bool FileExists(const std::string& path);
    bool EraseFile(const std::string& path);
    void AddMemoryImage(MemoryImage* image);
    void RemoveMemoryImage(MemoryImage* image);
    void Remove3DData(MemoryImage* image);
    void CleanSharedImages();
    Font* CreateSysFont(const std::string& face, int pointSize, bool bold = false, bool italic = false,
                        bool underline = false);
    Font* CreateFont(const std::string& face, int pointSize, bool bold, bool italic, bool underline, bool useDevCaps);

    // ---- Settings in the emulated registry, under "SOFTWARE\\" + mRegKey ----
    // All answer false while mRegKey is empty.
    bool RegistryWrite(const std::string& name, uint32_t type, const uint8_t* data, uint32_t len);
    bool RegistryWriteString(const std::string& name, const std::string& value);
    bool RegistryWriteInteger(const std::string& name, int value);
    bool RegistryWriteBoolean(const std::string& name, bool value);
    bool RegistryWriteData(const std::string& name, const uint8_t* data, uint32_t len);
    bool RegistryRead(const std::string& name, uint32_t* type, uint8_t* data, uint32_t* len);
    bool RegistryReadString(const std::string& name, std::string* value);
    bool RegistryReadInteger(const std::string& name, int* value);
    bool RegistryReadBoolean(const std::string& name, bool* value);
    bool RegistryReadData(const std::string& name, uint8_t* data, uint32_t* len);
    void RegistryEraseValue(const std::string& name);
    bool RegistryEraseKey(const std::string& name);
    bool RegistryGetSubKeys(const std::string& name, std::vector<std::string>* subKeys);

    // ---- Demos ----
    void DemoRecordWindowMessage(int type, int value, int x, int y);
    void WriteDemoTimingBlock();
    void ProcessDemo();
    bool HandleDemoKeyPress(char key);
    // Reads the demo file into mDemoBuffer; on failure the text says why.
    bool ReadDemoBuffer(std::string& error);
    void WriteDemoBuffer();
    // Reads the next command's header ahead during playback; false when the demo ended.
    bool PrepareDemoCommand(bool required);
    void DemoSyncRefreshRate();
    // Numbered demo files: the file name from "-recnum" and "-playnum".
    void DemoDoRecNum(int num);
    void DemoDoPlayNum(int num);
    void CalculateDemoTimeLeft();
    // Recording stores the live value; playback replaces it with the recorded one.
    void DemoSyncBuffer(Buffer* buffer);
    void DemoSyncInt(int& value);
    void DemoSyncBool(bool& value);
    void DemoSyncString(std::string& value);
    // Recording stores the value; playback compares: false (and the rest of
    // the demo is dropped) when this run differs from the recorded one.
    bool DemoAssertIntEqual(int value);
    bool DemoAssertStringEqual(const std::string& value);
    void DemoAddMarker(const std::string& name);
    // Starts the demo stream of a recording (Init's demo set-up): an empty
    // stream from the current update count and a fresh random seed.
    void StartDemoRecording();
    // Init after the window is made: takes a screen-mode command that the
    // playback's display initialisation left in the stream.
    void DemoReadVideoData();
    // Whether the debug keys may act: the property "Cheat" when the
    // application has it, else the property "DebugOn".
    bool DebugKeysAllowed();

    // Thread entries.
    static unsigned int LoadingThreadProcStub(void* app);
    static unsigned int CursorThreadProcStub(void* app);
    static unsigned int TimerThread(void* app);

protected:
    // Creates the platform layer (the constructor calls it).
    Platform* CreatePlatform();
    // Creates the image services, the shared-image map, the resource manager
    // and the graphics and file services of this application and installs
    // the services process-wide (the constructor calls it).
    void CreateServices();
    // Deletes the overlay images and font of frame drawing.
    void DeleteFPSGlobals();
    // Deletes the music interface, then the sound manager.
    void DeleteSoundServices();
    void DeleteResourceManager();
    // Uninstalls and deletes the file, graphics and image services (last of
    // the members: the platform writes the registry file through them).
    void DeleteServices();
    // The silent sound manager used when no sound is needed.
    SoundManager* CreateSilentSoundManager();
    // The sound manager of Init: the platform's, or the silent one when no
    // sound is needed or the platform's could not open the audio device (the
    // game then plays silently and its music is the silent interface too).
    void MakeSoundManager();
    // Per-tick music work, stopping all music and all sounds.
    void UpdateMusic();
    void StopAllMusic();
    void StopAllSounds();
    // The destructor's confirmation of a changed 3D setting.
    void Confirm3DSetting();

    // The step length in ms: mFrameTime divided by mUpdateMultiplier.
    double GetStepLength() const { return mFrameTime / mUpdateMultiplier; }
    // The main thread notices that the loading thread finished.
    void ProcessLoadingThreadCompletion();
    // Whether the caller runs on the thread that ran Init (true before Init).
    bool IsMainThread();

    // ---- Demo stream (the calls of the main thread take part) ----
    bool IsDemoRecording();
    // Playing and the demo's commands are loaded.
    bool IsDemoReplaying();
    // No command is left for the calls that replay (or a close was handled).
    bool DemoEnded();
    void WriteDemoLongHeader(int code);
    void WriteDemoShortHeader(int code);
    // Takes the next command when it is due now and of the long code; a
    // different command drops the rest of the demo. False when nothing was taken.
    bool TakeDemoCommand(int code);
    // After a taken command's body: reads the next header ahead.
    void DemoCommandDone();
    // This run left the recorded one: playback reads no further commands.
    void DropDemo();
    // Executes the pending command when it is an event; false for a
    // synchronisation command, which waits for its call.
    bool RunDemoEvent();
    void DemoDeliverMouse(int clicks, bool down);
    // A key press, from the platform or a demo: Ctrl+Alt+D switches the debug
    // keys; an enabled debug key is taken; any other goes to the widgets.
    void DeliverKeyDown(int key);
    // A result-bit command (registry writes and key erasure, file exists and
    // writes): playback answers from the demo (true once it ended) and
    // returns true; recording writes the bit.
    bool DemoReplayResult(int code, bool* result);
    void DemoRecordResult(int code, bool result);
    bool DemoReplayRegistryRead(uint32_t* type, uint8_t* data, uint32_t* len, bool* result);
    void DemoRecordRegistryRead(bool result, const uint32_t* type, const uint8_t* data, const uint32_t* len);
    bool DemoReplayRegistrySubKeys(std::vector<std::string>* subKeys, bool* result);
    void DemoRecordRegistrySubKeys(bool result, const std::vector<std::string>* subKeys);
    bool DemoReplayFileRead(Buffer* buffer, bool* result);
    void DemoRecordFileRead(bool result, const Buffer* buffer);
};

extern PlixAppBase* gPlixAppBase;

// Demo playback's sound key: music and effects each go to 0.0, or back to
// the volume saved when they were silenced.
void ToggleDemoSoundVolume();
// Reads a whole file; false when it cannot be opened or read, or is too large
// for a buffer's 32-bit length.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>* bytes);
// The highest number n among the demo files "<settings folder><prefix><n>.dmo";
// 0 when there is none. (maxFiles and forRecording do not change the answer.)
int GetMaxDemoFileNum(const std::string& prefix, int maxFiles, bool forRecording);
// The folder of the executable, with a trailing slash.
extern std::string gPlixExeDir;

} // namespace Plix
