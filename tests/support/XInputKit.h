// Drives a program's window on an X server from outside: finds the window by
// its title, reads what it shows and sends it mouse clicks and key presses
// as X events.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace PlixTest {

class XWindowDriver {
public:
    XWindowDriver() = default;
    ~XWindowDriver();
    XWindowDriver(const XWindowDriver&) = delete;
    XWindowDriver& operator=(const XWindowDriver&) = delete;

    // Connects to the display; false when it cannot.
    bool Open(const std::string& display);
    // Looks for a top-level window with the title; false while there is none.
    bool FindWindow(const std::string& title);
    // The window's contents as 0xRRGGBB rows from the top (width x height);
    // empty when it cannot be read.
    std::vector<uint32_t> Capture(int* width, int* height);
    // The pixels of the rectangle x0 <= x < x1, y0 <= y < y1 of the window as
    // 0xRRGGBB rows from the top; empty when it cannot be read.
    std::vector<uint32_t> CaptureRect(int x0, int y0, int x1, int y1);
    // Waits until the rectangle has shown the same pixels for quietMs: what
    // moved there (a dialog zooming in, a menu dropping) has come to rest.
    // False when it still changes, or cannot be read, at the time-out.
    bool WaitForStill(int x0, int y0, int x1, int y1, int timeoutMs, int quietMs = 500);
    // One pixel of the window as 0xRRGGBB; -1 when it cannot be read.
    int Pixel(int x, int y);
    // The pointer moves to the point of the window (from just beside it).
    void Move(int x, int y);
    // A left click at the point of the window: motion, press, release.
    void Click(int x, int y);
    // A key press and release of the X key symbol (e.g. XK_Return).
    void Key(unsigned long keysym);

    void* mDisplay = nullptr;  // Display*
    unsigned long mWindow = 0; // the program's window
};

// Two 0xRRGGBB colours alike within 8 a channel (the display may round
// colours a little on their way to the screen); false for an unread pixel (-1).
bool CloseColor(int a, int b);

// Asks `ready` every pollMs until it says true or timeoutMs have passed on
// the clock; whether it said true. A program under test that is slow (a
// loaded machine, a sanitized build) takes the test as long as it needs,
// and one that is quick takes it no longer.
bool WaitUntil(const std::function<bool()>& ready, int timeoutMs, int pollMs = 20);

// Pixels that differ between two frames of the same size inside the
// rectangle x0 <= x < x1, y0 <= y < y1 of frames `width` wide; -1 when the
// frames differ in size or are empty.
int CountChanged(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int width, int x0, int y0, int x1,
                 int y1);

} // namespace PlixTest
