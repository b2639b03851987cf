// The host layer the application object owns and calls for everything that
// touches the operating system: window and display set-up, cursors, message
// boxes, clipboard, threads, the event pump, and the factories of the sound
// manager, the music interface, display-format images and system fonts.
// Every operation here has the base behaviour (nothing, false, null, 0); the
// SDL platform derives from it.
#pragma once

#include <cstdint>
#include <string>

#include "framework/foundation/Point.h"
#include "framework/foundation/Rect.h"

struct SDL_Thread;

namespace Plix {

class Font;
class Image;
class MusicInterface;
class NativeImage;
class PlixAppBase;
class SoundManager;

// An opaque thread handle; on this platform an SDL thread.
typedef ::SDL_Thread HTHREAD_;
// A thread procedure: takes the argument given to BeginThread.
typedef unsigned int (*ThreadProc)(void*);

class Platform {
public:
    PlixAppBase* mApp;    // the owning application (not owned)
    std::string mExePath; // the executable's path; empty unless the platform fills it

public:
    explicit Platform(PlixAppBase* app) : mApp(app) {}
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
    virtual ~Platform() {}

    virtual void AppInit() {}
    virtual bool IsAlreadyRunning() { return false; }
    virtual void NotifyGameCopy() {}
    virtual bool IsTabletPC() { return false; }
    virtual void DoInitAppDataFolder() {}
    // Creates or re-creates the display; 0 is success.
    virtual int InitDisplay(bool /*firstTime*/) { return 2; }
    virtual void DestroyDisplay() {}
    virtual void RestoreScreenResolution() {}
    virtual void HandlePrematureExit() {}
    virtual bool Handle3DProblems() { return false; }
    virtual bool Redraw(TRect<int>* /*rect*/) { return true; }
    virtual void UpdateScreenSaverInfo(uint32_t /*tick*/) {}
    virtual void SetCursor(int /*cursorNum*/) {}
    virtual void ShowCursor(bool /*show*/) {}
    virtual bool SetCursorImage(Image* /*image*/) { return false; }
    virtual void SetCursorPos(int /*x*/, int /*y*/) {}
    virtual void ShowWindow(int /*command*/) {}
    // The classic button set in the low four bits of flags; answers the classic
    // result codes (1 OK, 2 cancel, 3 abort, 4 retry, 5 ignore, 6 yes, 7 no).
    virtual int MessageBoxA(const char* /*text*/, const char* /*caption*/, uint32_t /*flags*/, bool /*modal*/)
    {
        return 0;
    }
    virtual int MessageBoxW(const wchar_t* /*text*/, const wchar_t* /*caption*/, uint32_t /*flags*/, bool /*modal*/)
    {
        return 0;
    }
    virtual void BeginPopup() {}
    virtual void EndPopup() {}
    virtual bool IsMinimized() { return false; }
    virtual void SetCapture() {}
    virtual void ReleaseCapture() {}
    virtual void BringToFront() {}
    virtual void HandleWindowMove() {}
    virtual bool IsMouseIn(bool /*checkFocus*/) { return true; }
    virtual TPoint<int> GetMousePos() { return TPoint<int>(0, 0); }
    virtual void SetWindowTitle(const std::string& /*title*/) {}
    virtual void FinishInitWindow() {}
    virtual void HandleNewWindowShowing() {}
    // Pumps the host's event queue into the application's HandleWinEvent.
    virtual void DoMessageLoop() {}
    virtual void Process() {}
    virtual MusicInterface* CreateMusicInterface() { return nullptr; }
    virtual SoundManager* CreateSoundManager() { return nullptr; }
    virtual void CopyToClipboard(const std::string& /*text*/) {}
    virtual std::string GetClipboard() { return std::string(); }
    virtual NativeImage* CreateNativeImage() { return nullptr; }
    virtual Font* CreateFont(const std::string& /*face*/, int /*pointSize*/, bool /*bold*/, bool /*italic*/,
                             bool /*underline*/, bool /*useDevCaps*/)
    {
        return nullptr;
    }
    virtual void TakeScreenshot() {}
    virtual void DumpProgramInfo() {}
    virtual void ShowMemoryUsage() {}
    virtual const std::string& GetExePath() { return mExePath; }
    virtual std::string GetProductVersion(const std::string& /*path*/) { return std::string(); }
    virtual std::string GetCmdLine() { return std::string(); }
    virtual uint32_t GetCurrentThreadId() { return 0; }
    virtual HTHREAD_* BeginThread(ThreadProc /*proc*/, void* /*arg*/) { return nullptr; }
    virtual void WaitForThread(HTHREAD_* /*thread*/) {}
    // A null thread means the calling thread.
    virtual void SetThreadPriority(HTHREAD_* /*thread*/, int /*priority*/) {}
    virtual void CursorThreadProc() {}
    virtual void TimerThreadProc() {}
};

} // namespace Plix
