// The platform layer over SDL 1.2 and the host system: SDL start-up, the
// settings and resource folders, the display, mouse cursors, message boxes,
// the clipboard, threads, and the event pump that turns SDL events into the
// framework's events (PlatformEvents.cpp).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/app/Platform.h"

// The program's own code begins here; the framework's main (PlatformMain.cpp)
// calls it with the program's arguments.
extern "C" int SDL_main(int argc, char** argv);

struct SDL_Cursor;
struct SDL_keysym;
struct SDL_MouseButtonEvent;

namespace Plix {

class SDLDisplay;

// The number of cursor entries: 0 arrow, 1 hand, 2 dragging, 3 text beam,
// 4 no-entry sign, 5 size all, 6 size NE-SW, 7 size N-S, 8 size NW-SE,
// 9 size W-E, 10 wait, 11 invisible, 12 custom image only (no shape).
const int kNumCursors = 13;
// Cursor pictures are kCursorSize pixels square, one bit per pixel.
const int kCursorSize = 32;
const int kCursorBytes = kCursorSize * kCursorSize / 8;

class PlatformSDL : public Platform {
public:
    SDLDisplay* mDisplay;              // made by InitDisplay; the application owns it
    SDL_Cursor* mCursors[kNumCursors]; // 0-11 made at construction; 12 stays empty
    SDL_Cursor* mCurCursor;            // the cursor last selected
    // [0]: the selected cursor is a visible one; [1]: the application wants a
    // cursor shown. SDL shows the cursor only while both are set.
    bool mCursorShown[2];
    uint32_t mDoubleClickTime; // ms
    bool mMotionSinceClick;
    uint32_t mLastClickTick;
    bool mTimerStarted;      // the timer event's clock was stamped
    uint32_t mLastTimerTick; // when the last timer event was sent

public:
    explicit PlatformSDL(PlixAppBase* app);
    ~PlatformSDL() override;

    void AppInit() override;
    int InitDisplay(bool firstTime) override;
    void DestroyDisplay() override;
    void HandlePrematureExit() override;
    bool Redraw(TRect<int>* rect) override;
    void SetCursor(int cursorNum) override;
    void ShowCursor(bool show) override;
    void SetCursorPos(int x, int y) override;
    int MessageBoxA(const char* text, const char* caption, uint32_t flags, bool modal) override;
    int MessageBoxW(const wchar_t* text, const wchar_t* caption, uint32_t flags, bool modal) override;
    void BeginPopup() override;
    bool IsMouseIn(bool checkFocus) override;
    TPoint<int> GetMousePos() override;
    void SetWindowTitle(const std::string& title) override;
    void DoMessageLoop() override;
    MusicInterface* CreateMusicInterface() override;
    SoundManager* CreateSoundManager() override;
    void CopyToClipboard(const std::string& text) override;
    std::string GetClipboard() override;
    NativeImage* CreateNativeImage() override;
    Font* CreateFont(const std::string& face, int pointSize, bool bold, bool italic, bool underline,
                     bool useDevCaps) override;
    std::string GetCmdLine() override;
    uint32_t GetCurrentThreadId() override;
    HTHREAD_* BeginThread(ThreadProc proc, void* arg) override;
    void WaitForThread(HTHREAD_* thread) override;

    void InitCursors();
    // Sets flag `which` (0 or 1) and tells SDL whether to show the cursor.
    void ShowCursorPrv(bool show, int which);
    // The settings folder and the resource folder (the working folder to be).
    void HostPathInit();
    void HandleKeyPress(const SDL_keysym& keysym, bool down);
    void HandleButtonDown(const SDL_MouseButtonEvent& event);

    static int SDLThreadFunc(void* record);

private:
    // The application's clock (ticks for double clicks and the timer event).
    uint32_t Ticks();
    bool OnMainThread();
};

// SDL's image and mask bits (data 1 + mask 1 black, data 0 + mask 1 white,
// mask 0 transparent) and the hot spot of cursors 0-11; false, with both
// cleared, for any other number.
bool MakeCursorImage(int cursorNum, uint8_t image[kCursorBytes], uint8_t mask[kCursorBytes], int* hotX, int* hotY);

// The framework's key code (virtual-key numbering, KeyCode.h) of an SDL 1.2 key
// symbol; 0 for keys without one.
int SDLKeyToKeyCode(int sym);

// ---- Command line ----
// The program's entry hands its arguments over here; GetCmdLine then answers
// them as one text: the quoted program name followed by the arguments, each
// one quoted when it holds a blank or is empty.
void SetCmdLineArgs(int argc, const char* const* argv);
std::string BuildCmdLine(int argc, const char* const* argv);

// ---- Clipboard ----
// The clipboard is an in-process store of UTF-16 units shared by every
// platform object of the process.
void ClipboardPutUnits(const std::u16string& units);
std::u16string ClipboardGetUnits();

// ---- Folders ----
// The settings folder: $XDG_DATA_HOME, else $HOME/.local/share, followed by
// "/<company>/<product>/"; with neither variable set (or both empty) the
// folder "." + lower-case product + "-data/" under `currentDir`.
std::string MakeSettingsFolder(const char* xdgDataHome, const char* home, const std::string& currentDir,
                               const std::string& company, const std::string& product);

// The resource folder: the folder named by `envFolder` (the environment
// variable FLIPWICK_RESOURCES), then "resources/" beside the executable, then
// "../share/flipwick2/" relative to it; the first that exists is answered
// (with a trailing slash), or "" when none does. `tried` receives every place
// looked at, in order.
std::string FindResourceFolder(const char* envFolder, const std::string& exeDir, std::vector<std::string>* tried);

// The path of the running executable ("" when it cannot be had).
std::string GetRunningExePath();

} // namespace Plix
