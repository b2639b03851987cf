/*
 * Implements the SDL platform layer: it keeps the command line and a process-local UTF-16
 * clipboard behind mutexes, picks the settings and resource folders from the environment and the
 * executable's folder, builds and tears down the display, tracks the cursor, shows message boxes
 * through HostMessageBox, and starts threads through SDL. The constructor starts SDL and the
 * cursors. AppInit then fixes the folders before it opens the registry file, and InitDisplay makes
 * the display on its first call and reuses it afterwards. The destructor frees the cursors before
 * SDL_Quit and then closes the registry file.
 */
#include "framework/app/PlatformSDL.h"

#include <SDL.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "framework/app/AppGraphicsServices.h"
#include "framework/app/MessageBox.h"
#include "framework/app/PlixAppBase.h"
#include "framework/app/SDLMusicInterface.h"
#include "framework/app/SDLSoundManager.h"
#include "framework/foundation/Common.h"
#include "framework/foundation/Registry.h"
#include "framework/graphics/ImageFont.h"
#include "framework/graphics/SDLDisplay.h"
#include "framework/graphics/SDLImage.h"
#include "framework/graphics/SysFont.h"
#include "framework/widgets/WidgetManager.h"

namespace Plix {

namespace {

// Where the game's resources are looked for besides "-changedir=".
const char* const kResourceEnvVar = "FLIPWICK_RESOURCES";
// Both are appended to the executable's folder, in this order, after the environment folder.
const char* const kResourceBesideExe = "resources/";
const char* const kResourceInstalled = "../share/flipwick2/";

// At most this many bytes of clipboard text are taken (512 UTF-16 units).
const size_t kMaxClipboardBytes = 1024;

// Full screen is given a second to settle after the display was first made.
const uint32_t kFullScreenSettleMs = 1000;

// SetCmdLineArgs writes this and GetCmdLine reads it; the lock keeps those two calls from
// overlapping.
std::mutex gCmdLineMutex;
std::string gCmdLine;

// Text is held as UTF-16 units: CopyToClipboard widens into it and GetClipboard narrows out of it.
std::mutex gClipboardMutex;
std::u16string gClipboard;

// Carries the procedure and its argument through SDL's single void* to SDLThreadFunc, which owns
// and deletes it.
struct ThreadRecord {
    ThreadProc mProc;
    void* mArg;
};

bool IsFolder(const std::string& path)
{
    struct stat st;
    // The trailing slash is removed so that stat sees the folder name itself; an empty result
    // counts as no folder.
    std::string p = RemoveTrailingSlash(path);
    return !p.empty() && stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

// ---- Free helpers ----

std::string BuildCmdLine(int argc, const char* const* argv)
{
    // The program name is always quoted, and each argument is quoted only if it is empty or holds
    // a space. For example {"game", "-a", "x y"} gives "game" in quotes, then -a, then "x y" in
    // quotes.
    std::string line = "\"";
    if (argc > 0 && argv && argv[0])
        line += argv[0];
    line += "\"";
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i] ? argv[i] : "";
        line += ' ';
        if (arg.empty() || arg.find(' ') != std::string::npos)
            line += "\"" + arg + "\"";
        else
            line += arg;
    }
    return line;
}

void SetCmdLineArgs(int argc, const char* const* argv)
{
    std::lock_guard<std::mutex> lock(gCmdLineMutex);
    gCmdLine = BuildCmdLine(argc, argv);
}

void ClipboardPutUnits(const std::u16string& units)
{
    std::lock_guard<std::mutex> lock(gClipboardMutex);
    gClipboard = units;
}

std::u16string ClipboardGetUnits()
{
    std::lock_guard<std::mutex> lock(gClipboardMutex);
    return gClipboard;
}

std::string MakeSettingsFolder(const char* xdgDataHome, const char* home, const std::string& currentDir,
                               const std::string& company, const std::string& product)
{
    std::string base;
    // XDG_DATA_HOME wins, then HOME/.local/share, then a hidden folder in the current folder. With
    // XDG unset, HOME=/home/u, company C and product P the result is /home/u/.local/share/C/P/;
    // with neither set it is <cur>/.p-data/.
    if (xdgDataHome && *xdgDataHome)
        base = RemoveTrailingSlash(xdgDataHome);
    else if (home && *home)
        base = AddTrailingSlash(home) + ".local/share";
    else
        return AddTrailingSlash(currentDir) + "." + StringToLower(product) + "-data/";
    return base + "/" + company + "/" + product + "/";
}

std::string FindResourceFolder(const char* envFolder, const std::string& exeDir, std::vector<std::string>* tried)
{
    std::vector<std::string> candidates;
    // An unset variable still yields an entry in parentheses, so the list of places tried says so;
    // the '(' check below never tests it as a folder.
    if (envFolder && *envFolder)
        candidates.push_back(AddTrailingSlash(envFolder));
    else
        candidates.push_back(std::string("(") + kResourceEnvVar + " is not set)");
    if (!exeDir.empty()) {
        candidates.push_back(AddTrailingSlash(exeDir) + kResourceBesideExe);
        candidates.push_back(AddTrailingSlash(exeDir) + kResourceInstalled);
    }

    std::string found;
    // The first candidate that exists as a folder wins. If none does, the result is the empty
    // string, and every candidate has been appended to tried.
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (tried)
            tried->push_back(candidates[i]);
        if (candidates[i][0] != '(' && IsFolder(candidates[i])) {
            found = candidates[i];
            break;
        }
    }
    return found;
}

std::string GetRunningExePath()
{
    char path[4096];
    // readlink does not add a terminator, so the string is built from the returned length; a
    // failure gives an empty path.
    ssize_t len = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (len <= 0)
        return std::string();
    return std::string(path, static_cast<size_t>(len));
}

// ---- Construction ----

PlatformSDL::PlatformSDL(PlixAppBase* app)
    : Platform(app), mDisplay(nullptr), mCurCursor(nullptr), mDoubleClickTime(300), mMotionSinceClick(false),
      mLastClickTick(0), mTimerStarted(false), mLastTimerTick(0)
{
    // The executable's folder locates the resources beside it.
    mExePath = GetRunningExePath();

    // Without video (no display to connect to) nothing below may touch SDL's
    // video state; the display's initialisation then reports the failure.
    SDL_Init(0);
    std::string videoError;
    // When video fails, cursor creation below is skipped.
    const bool video = InitSDLVideo(&videoError);
    SDL_EnableUNICODE(1);
    // Held keys repeat after 500 ms, then every 30 ms.
    SDL_EnableKeyRepeat(500, 30);

    // The cursor shows only while both flags are true: slot 0 follows SetCursor (whether a cursor
    // was picked) and slot 1 follows ShowCursor.
    mCursorShown[0] = true;
    mCursorShown[1] = true;
    for (SDL_Cursor*& cursor : mCursors)
        cursor = nullptr;

    if (video) {
        InitCursors();
        if (mCursors[0])
            SDL_SetCursor(mCursors[0]);
    }
}

PlatformSDL::~PlatformSDL()
{
    // Cursors are freed while SDL is still running, that is, before SDL_Quit.
    for (SDL_Cursor*& cursor : mCursors) {
        if (cursor)
            SDL_FreeCursor(cursor);
        cursor = nullptr;
    }
    SDL_Quit();
    // Writes the whole emulated registry back to registry.bin.
    RegistryFileClose();
}

uint32_t PlatformSDL::Ticks()
{
    // Uses the application's time source when there is an application, so that every timing in
    // this layer follows it.
    return mApp ? mApp->mTimeSource->GetTicks() : Plix::GetTicks();
}

bool PlatformSDL::OnMainThread()
{
    // With no application or no main-thread id recorded yet (0), every thread counts as the main
    // thread.
    return !mApp || mApp->mMainThreadId == 0 || SDL_ThreadID() == mApp->mMainThreadId;
}

void PlatformSDL::AppInit()
{
    SDL_WM_SetCaption(mApp->mTitle.c_str(), "");

    mApp->mHasFocus = true;
    mApp->mActive = true;
    if (mApp->mWidgetManager)
        mApp->mWidgetManager->mAppHasFocus = true;

    // Sets the data folder that the registry path below is built from, so it has to come first.
    HostPathInit();

    // The folder is made when the file is first written.
    RegistryFileOpen(GetAppDataFolder() + "registry.bin");
}

void PlatformSDL::HostPathInit()
{
    SetAppDataFolder(MakeSettingsFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), GetCurDir(),
                                        mApp->mCompanyName, mApp->mProdName));

    // The resource folder becomes the working folder once the command line
    // ("-changedir=" comes first) has been read. None found: the folder
    // stays empty and the start-up names the places tried.
    mApp->mResourceFoldersTried.clear();
    mApp->mChangeDirTo =
        FindResourceFolder(std::getenv(kResourceEnvVar), GetFileDir(mExePath), &mApp->mResourceFoldersTried);
}

// ---- Display ----

int PlatformSDL::InitDisplay(bool /*firstTime*/)
{
    SDL_WM_SetCaption(mApp->mTitle.c_str(), "");
    mCurCursor = nullptr;
    mApp->mFullScreen3D = false;

    bool created = false;
    // The display is made once; later calls re-initialise the same object. Is3D comes from the
    // registry, or from the display's recommendation if the key is absent.
    if (!mDisplay) {
        mDisplay = new SDLDisplay(mApp);
        mApp->mDDInterface = mDisplay;
        if (mApp->mGraphicsServices)
            mApp->mGraphicsServices->mDisplay = mDisplay;
        bool is3D = false;
        if (!mApp->RegistryReadBoolean("Is3D", &is3D))
            is3D = mDisplay->Is3DRecommended();
        mDisplay->mIs3D = is3D;
        created = true;
    }

    mApp->mIsPhysWindowed = mApp->mIsWindowed;

    mApp->PreDDInterfaceInitHook();
    mApp->DeleteNativeImageData();

    DisplayMode mode;
    mode.mWidth = mApp->mWidth;
    mode.mHeight = mApp->mHeight;
    mode.mIsWindowed = mApp->mIsWindowed;
    // DemoSyncRefreshRate runs whatever Init returned. A nonzero result is passed back before the
    // images and the screen image are rebound.
    int result = mDisplay->Init(mode);
    mApp->DemoSyncRefreshRate();
    if (result != 0)
        return result;
    // What the display found.
    mApp->mVSyncBroken = mDisplay->mVSyncBroken;
    mApp->mFullScreen3D = mDisplay->mFullScreen3D;

    mApp->ReInitImages();
    mApp->mWidgetManager->mImage = mDisplay->GetScreenImage();
    mApp->mWidgetManager->MarkAllDirty();
    mApp->PostDDInterfaceInitHook();

    // The pause happens only when the display was just created in full screen.
    if (created && !mApp->mIsPhysWindowed)
        mApp->mTimeSource->Sleep(kFullScreenSettleMs);
    return 0;
}

void PlatformSDL::DestroyDisplay()
{
    // The services' pointer is cleared only if it refers to this display, so it is not left
    // pointing at the deleted object.
    if (mApp->mGraphicsServices && mApp->mGraphicsServices->mDisplay == mApp->mDDInterface)
        mApp->mGraphicsServices->mDisplay = nullptr;
    delete mApp->mDDInterface;
    mApp->mDDInterface = nullptr;
    // Cleared so that the next InitDisplay creates a new display.
    mDisplay = nullptr;
}

void PlatformSDL::HandlePrematureExit()
{
    SDL_Quit();
}

bool PlatformSDL::Redraw(TRect<int>* rect)
{
    // No display to present through counts as a failed present.
    return mDisplay ? mDisplay->Redraw(rect) : false;
}

NativeImage* PlatformSDL::CreateNativeImage()
{
    return new SDLImage(mDisplay);
}

// ---- Cursors ----

void PlatformSDL::SetCursor(int cursorNum)
{
    // An in-range number with an empty slot falls back to slot 11, and an out-of-range number
    // takes slot 0. A null pick hides the cursor through flag 0.
    SDL_Cursor* pick;
    if (cursorNum >= 0 && cursorNum < kNumCursors)
        pick = mCursors[cursorNum] ? mCursors[cursorNum] : mCursors[11];
    else
        pick = mCursors[0];
    // Setting the current cursor again does nothing, so neither SDL_SetCursor nor the show flag is
    // touched.
    if (pick == mCurCursor)
        return;
    mCurCursor = pick;
    if (pick)
        SDL_SetCursor(pick);
    ShowCursorPrv(pick != nullptr, 0);
}

void PlatformSDL::ShowCursor(bool show)
{
    ShowCursorPrv(show, 1);
}

void PlatformSDL::ShowCursorPrv(bool show, int which)
{
    // Only a change in either flag reaches SDL_ShowCursor.
    if (mCursorShown[which] == show)
        return;
    mCursorShown[which] = show;
    SDL_ShowCursor(mCursorShown[0] && mCursorShown[1] ? SDL_ENABLE : SDL_DISABLE);
}

void PlatformSDL::SetCursorPos(int x, int y)
{
    SDL_WarpMouse(static_cast<Uint16>(x), static_cast<Uint16>(y));
}

bool PlatformSDL::IsMouseIn(bool /*checkFocus*/)
{
    // checkFocus is ignored; the answer is whether SDL reports mouse focus for the window.
    return (SDL_GetAppState() & SDL_APPMOUSEFOCUS) != 0;
}

TPoint<int> PlatformSDL::GetMousePos()
{
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    return TPoint<int>(x, y);
}

void PlatformSDL::SetWindowTitle(const std::string& title)
{
    SDL_WM_SetCaption(title.c_str(), "");
}

// ---- Message boxes ----

int PlatformSDL::MessageBoxA(const char* text, const char* caption, uint32_t flags, bool /*modal*/)
{
    // Boxes asked for off the main thread are not shown.
    if (!OnMainThread())
        return 2;

    // Per button set (numbered in the low four bits of the flags): the three
    // button words and the result of the default, alternate and other button.
    struct ButtonSet {
        const char* mDefault;
        const char* mAlternate;
        const char* mOther;
        int mResults[3];
    };
    // Set 0 has no buttons and every answer maps to 2.
    static const ButtonSet kSets[6] = {
        {nullptr, nullptr, nullptr, {2, 2, 2}},  {"Cancel", "Ok", nullptr, {2, 1, 2}},
        {"Ignore", "Abort", "Retry", {5, 3, 4}}, {"Cancel", "Yes", "No", {2, 6, 7}},
        {"No", "Yes", nullptr, {7, 6, 2}},       {"Cancel", "Retry", nullptr, {2, 4, 2}},
    };
    // Only the low four bits pick the set, and values 6 to 15 fall back to set 0. For example,
    // flags 3 shows Cancel/Yes/No, and a HostMessageBox answer of 1, 0 or -1 gives 2, 6 or 7.
    uint32_t setNum = flags & 0xF;
    const ButtonSet& set = kSets[setNum < 6 ? setNum : 0];

    int answer = HostMessageBox(caption ? caption : "", text ? text : "", set.mDefault, set.mAlternate, set.mOther);
    switch (answer) {
    case 1: return set.mResults[0];
    case 0: return set.mResults[1];
    case -1: return set.mResults[2];
    // Any other answer from HostMessageBox gives 2.
    default: return 2;
    }
}

int PlatformSDL::MessageBoxW(const wchar_t* text, const wchar_t* caption, uint32_t flags, bool modal)
{
    if (!OnMainThread())
        return 2;
    // Null text or caption becomes an empty string before narrowing.
    std::string narrowText = WStringToString(text ? std::wstring(text) : std::wstring());
    std::string narrowCaption = WStringToString(caption ? std::wstring(caption) : std::wstring());
    return MessageBoxA(narrowText.c_str(), narrowCaption.c_str(), flags, modal);
}

void PlatformSDL::BeginPopup()
{
    // Acts only in full screen, with a display, on the main thread.
    if (mApp->mIsPhysWindowed || !mDisplay || !OnMainThread())
        return;
    // SDL shows no box over a full-screen mode: leave it first.
    mApp->SwitchScreenMode(true);
    mApp->mInPopup = false;
    mApp->mWidgetManager->MarkAllDirty();
    mApp->DrawDirtyStuff();
}

// ---- Clipboard ----

void PlatformSDL::CopyToClipboard(const std::string& text)
{
    std::u16string units;
    units.reserve(text.size());
    // Each byte becomes one unit with no decoding, so byte 0xE9 is stored as U+00E9.
    for (char c : text)
        units.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
    ClipboardPutUnits(units);
}

std::string PlatformSDL::GetClipboard()
{
    std::u16string units = ClipboardGetUnits();
    size_t count = units.size();
    // A longer clipboard is cut to its first 512 units.
    if (count * 2 > kMaxClipboardBytes)
        count = kMaxClipboardBytes / 2;
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        char16_t unit = units[i];
        // Units up to 255 become one byte each, and every other character becomes '?'. For example
        // {0x41, 0xD83D, 0xDE00} gives "A?".
        if (unit <= 255) {
            text.push_back(static_cast<char>(unit));
        } else if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < count && units[i + 1] >= 0xDC00 &&
                   units[i + 1] <= 0xDFFF) {
            // A surrogate pair stands for one character.
            text.push_back('?');
            // Skips the low surrogate that was just consumed with its pair.
            ++i;
        } else {
            text.push_back('?');
        }
    }
    return text;
}

// ---- Factories ----

MusicInterface* PlatformSDL::CreateMusicInterface()
{
    return new SDLMusicInterface();
}

SoundManager* PlatformSDL::CreateSoundManager()
{
    SDLSoundManager* manager = new SDLSoundManager();
    // An uninitialised manager is still returned to the caller.
    if (!manager->Initialized()) {
        // The application then plays silently; this is the one line about it.
        const char* error = SDL_GetError();
        std::fprintf(stderr, "No sound: the audio device could not be opened (%s); the game plays silently.\n",
                     error && *error ? error : "no reason given");
        std::fflush(stderr);
    }
    return manager;
}

Font* PlatformSDL::CreateFont(const std::string& face, int pointSize, bool bold, bool italic, bool underline,
                              bool useDevCaps)
{
    SysFont* sysFont = new SysFont(face, pointSize, bold, italic, underline, useDevCaps);
    // An image font is preferred; when one is made, the system font is deleted and the caller owns
    // what is returned.
    ImageFont* imageFont = sysFont->CreateImageFont();
    if (imageFont) {
        delete sysFont;
        return imageFont;
    }
    return sysFont;
}

// ---- Command line and threads ----

std::string PlatformSDL::GetCmdLine()
{
    std::lock_guard<std::mutex> lock(gCmdLineMutex);
    return gCmdLine;
}

uint32_t PlatformSDL::GetCurrentThreadId()
{
    return SDL_ThreadID();
}

int PlatformSDL::SDLThreadFunc(void* record)
{
    ThreadRecord* r = static_cast<ThreadRecord*>(record);
    // The procedure and argument are copied out so that the record can be freed before the
    // procedure runs.
    ThreadProc proc = r->mProc;
    void* arg = r->mArg;
    delete r;
    return static_cast<int>(proc(arg));
}

HTHREAD_* PlatformSDL::BeginThread(ThreadProc proc, void* arg)
{
    ThreadRecord* record = new ThreadRecord{proc, arg};
    SDL_Thread* thread = SDL_CreateThread(SDLThreadFunc, record);
    // On failure no thread will free the record, so it is deleted here, and null is returned.
    if (!thread)
        delete record;
    return thread;
}

void PlatformSDL::WaitForThread(HTHREAD_* thread)
{
    // A null handle is ignored, and the thread's exit code is discarded.
    if (thread)
        SDL_WaitThread(thread, nullptr);
}

} // namespace Plix
