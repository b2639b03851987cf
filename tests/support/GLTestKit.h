// An X server of the test's own (Xvfb with GLX) for tests that draw through
// OpenGL, with Mesa's software renderer, and reading back what was drawn.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace PlixTest {

class XvfbServer {
public:
    XvfbServer() {}
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;
    ~XvfbServer() { Stop(); }

    // Starts "Xvfb :<n> -displayfd ... -screen 0 1024x768x24 +extension GLX
    // -noreset" on a display number of this process's own (so that test
    // programs running at the same time never collide), waits until it
    // reports its display and confirms with a client connection that it takes
    // clients; a server that does not is ended and a fresh one tried. The
    // server ends with this process, also when the process exits without
    // stopping it. False with the reasons when no server could be had.
    bool Start(std::string& why);
    // Ends the server this object started (by its process id) and waits for it.
    void Stop();
    // Points this process's SDL at the server, with Mesa's software OpenGL:
    // DISPLAY, SDL_VIDEODRIVER=x11, LIBGL_ALWAYS_SOFTWARE=1.
    void UseForSDL() const;
    // The server's display name, ":<number>".
    std::string Display() const { return ":" + std::to_string(mDisplayNumber); }

    int mDisplayNumber = -1;
    pid_t mPid = -1;
    std::string mLogPath; // the server's standard error

private:
    bool StartOn(int displayNumber, std::string& why);
};

// The current OpenGL back buffer, width x height from the window's top left,
// as 0xAARRGGBB words in rows from the top.
std::vector<uint32_t> ReadGLFrame(int width, int height);

// The largest difference of the red, green or blue channel between two
// frames of width x height pixels; where it occurs is left in *at (index).
int MaxRGBDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, size_t* at = nullptr);

} // namespace PlixTest
