// Test doubles for the platform layer, screen modes and frame drawing: a clock
// the test moves, a platform whose display initialisations answer scripted
// result codes, an application that uses both, and a temporary folder.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "framework/app/Platform.h"
#include "framework/app/PlixAppBase.h"
#include "framework/app/TimeSource.h"
#include "framework/graphics/NativeDisplay.h"

namespace PlixTest {

// Time stands still until a sleep or the test moves it.
class PlatClock : public Plix::TimeSource {
public:
    uint32_t mNow = 100000;
    uint32_t mSlept = 0;

    uint32_t GetTicks() override { return mNow; }
    uint32_t GetAccurateTime() override { return mNow; }
    void Sleep(uint32_t ms) override
    {
        mSlept += ms;
        mNow += ms;
    }
};

// A display without a screen whose 3D flag the application switches.
class PlatDisplay : public Plix::NativeDisplay {
public:
    explicit PlatDisplay(Plix::PlixAppBase* app) : NativeDisplay(app) {}
    Plix::NativeImage* GetScreenImage() override { return nullptr; }
};

// Records what the application asks and answers from scripts.
class PlatScriptPlatform : public Plix::Platform {
public:
    // Results of InitDisplay, in order; 0 once the script is used up.
    std::deque<int> mInitResults;
    // Results of Redraw, in order; true once used up.
    std::deque<bool> mRedrawResults;
    std::vector<std::string> mCalls;
    std::vector<int> mCursors;               // SetCursor arguments
    std::vector<Plix::Image*> mCursorImages; // SetCursorImage arguments
    bool mCursorImageResult = false;
    bool mMouseIn = true;
    bool mMinimized = false;
    uint32_t mRedrawWorkMs = 0; // each Redraw takes this long (on the app's clock)
    std::string mClipboard;
    std::vector<std::string> mBoxes; // "caption|text" of every message box

    explicit PlatScriptPlatform(Plix::PlixAppBase* app) : Platform(app) {}

    int InitDisplay(bool firstTime) override;
    bool Redraw(Plix::TRect<int>* rect) override;
    void DestroyDisplay() override;
    void SetCursor(int cursorNum) override { mCursors.push_back(cursorNum); }
    bool SetCursorImage(Plix::Image* image) override
    {
        mCursorImages.push_back(image);
        return mCursorImageResult;
    }
    void SetCursorPos(int x, int y) override;
    void ShowWindow(int command) override { mCalls.push_back("ShowWindow " + std::to_string(command)); }
    void BringToFront() override { mCalls.push_back("BringToFront"); }
    void FinishInitWindow() override { mCalls.push_back("FinishInitWindow"); }
    void HandleNewWindowShowing() override { mCalls.push_back("HandleNewWindowShowing"); }
    bool IsMouseIn(bool) override { return mMouseIn; }
    bool IsMinimized() override { return mMinimized; }
    void UpdateScreenSaverInfo(uint32_t) override { mCalls.push_back("UpdateScreenSaverInfo"); }
    int MessageBoxA(const char* text, const char* caption, uint32_t flags, bool modal) override;
    void CopyToClipboard(const std::string& text) override
    {
        mCalls.push_back("CopyToClipboard");
        mClipboard = text;
    }
    std::string GetClipboard() override
    {
        mCalls.push_back("GetClipboard");
        return mClipboard;
    }
    Plix::Font* CreateFont(const std::string& face, int pointSize, bool bold, bool italic, bool underline,
                           bool useDevCaps) override;

    int Count(const std::string& call) const;
    // The InitDisplay calls as "windowed"/"fullscreen" plus " 3d"/" 2d", in order.
    std::vector<std::string> Inits() const;
};

// An application on the scripted platform and the test clock, with a display
// whose 3D flag starts as given.
class PlatApp : public Plix::PlixAppBase {
public:
    PlatClock mClock;
    PlatScriptPlatform* mScript;
    PlatDisplay* mDisplay;

    explicit PlatApp(bool is3D = false);
    ~PlatApp() override;
};

// A temporary folder removed with everything in it at the end.
class PlatTempDir {
public:
    PlatTempDir();
    ~PlatTempDir();
    PlatTempDir(const PlatTempDir&) = delete;
    PlatTempDir& operator=(const PlatTempDir&) = delete;
    // The folder, with a trailing slash.
    const std::string& Path() const { return mPath; }
    // Makes a subfolder (and its parents); returns its path with a trailing slash.
    std::string MakeDir(const std::string& relative) const;
    std::string WriteFile(const std::string& relative, const std::string& bytes) const;

private:
    std::string mPath;
};

// Sets an environment variable for its lifetime (null: unset), then puts the
// old value back.
class PlatEnv {
public:
    PlatEnv(const char* name, const char* value);
    ~PlatEnv();
    PlatEnv(const PlatEnv&) = delete;
    PlatEnv& operator=(const PlatEnv&) = delete;

private:
    std::string mName;
    bool mHad;
    std::string mOld;
};

// Drops the emulated registry held in memory (the file is left alone).
void PlatResetRegistry();
// The number the registry holds under the key's value `name`; -12345 when it
// holds none there or something else than a number.
int PlatStoredNumber(const char* key, const char* name);

// Puts a synthetic event into SDL's queue (SDL's video must be running);
// false when the queue refused it.
bool PlatPushButton(bool down, int button, int x, int y);
bool PlatPushMotion(int x, int y);
bool PlatPushKey(bool down, int sym, int mod, int unicode);

} // namespace PlixTest
