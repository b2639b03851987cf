// For widget tests that run the whole application under an X server of
// their own: the session (server, environment, a settings folder whose
// settings ask for software drawing so that the screen can be read back),
// an application shaped like the game's window, and reading the screen.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/PlixAppBase.h"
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

// An 800 x 600 window of 32 bits, no sound, no loading thread.
class XvfbTestApp : public Plix::PlixAppBase {
public:
    explicit XvfbTestApp(const std::string& title);
};

// The screen image's pixels as 0xRRGGBB rows from the top; empty when the
// screen cannot be read.
std::vector<uint32_t> CaptureScreen(Plix::PlixAppBase* app);
// Writes the frame as name.png into the folder PLIX_FRAME_DIR names, if any.
void SaveFrame(const std::vector<uint32_t>& frame, int width, int height, const std::string& name);

} // namespace PlixTest
