// For widget tests that run the whole application under an X server of
// their own: the session (server, environment, a settings folder whose
// settings ask for software drawing so that the screen can be read back),
// an application shaped like the game's window, and reading the screen.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/PlixAppBase.h"
#include "support/GLTestKit.h"
#include "support/PlatformTestKit.h"

namespace PlixTest {

class XvfbAppSession {
public:
    XvfbAppSession() = default;
    ~XvfbAppSession();
    XvfbAppSession(const XvfbAppSession&) = delete;
    XvfbAppSession& operator=(const XvfbAppSession&) = delete;

    // Starts the server and readies the environment; false with the reason.
    bool Start(std::string& why);

    XvfbServer mServer;
    PlatTempDir mDir;
    std::string mOldCwd;
    std::vector<std::unique_ptr<PlatEnv>> mEnv;
};

// An 800 x 600 window of 32 bits, no sound, no loading thread. Reads its
// screen back on request once it has been drawn.
class XvfbTestApp : public Plix::PlixAppBase {
public:
    explicit XvfbTestApp(const std::string& title);

    // Marks every widget dirty and asks for the screen to be read into
    // mCapturedFrame by the first present after this. An update right after a
    // MarkAllDirty may still see the older frame: the fixed-step loop runs
    // several updates in a row before it draws when it falls behind.
    void RequestCapture();
    bool CapturePending() const { return mCaptureWanted; }
    bool DrawDirtyStuff() override;
    // Called once the requested frame is in mCapturedFrame.
    virtual void FrameCaptured() {}

    std::vector<uint32_t> mCapturedFrame; // 0xRRGGBB rows from the top
    int mCaptures = 0;                    // frames read on request so far

private:
    bool mCaptureWanted = false;
};

// A resource folder at `to` that is `from` with the debug keys on: links to
// everything but the settings file, which is a copy with "Cheat" and
// "DebugOn" true. Returns `to`.
std::string CheatResourceFolder(const std::string& from, const std::string& to);

// The screen image's pixels as 0xRRGGBB rows from the top; empty when the
// screen cannot be read.
std::vector<uint32_t> CaptureScreen(Plix::PlixAppBase* app);
// Writes the frame as name.png into the folder PLIX_FRAME_DIR names, if any.
void SaveFrame(const std::vector<uint32_t>& frame, int width, int height, const std::string& name);

} // namespace PlixTest
