/*
 * Drives a window of an X server from outside the program under test. Open connects and installs
 * an error handler that ignores every X error, so reads of a window that has vanished or is not
 * yet mapped come back empty instead of ending the process. FindWindow then walks the window tree
 * from the root to the first window with the given title. The capture methods read that window's
 * pixels as 0xRRGGBB, and Move, Click and Key send it synthetic events through XSendEvent at its
 * innermost descendant; WaitForStill, WaitUntil and CountChanged let a test wait for frames and
 * compare them.
 */
#include "support/XInputKit.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstring>
#include <thread>

namespace PlixTest {

namespace {

// A window that went away or is not mapped yet gives errors; the caller
// sees them as empty reads.
int IgnoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

Display* Dpy(void* display)
{
    // The driver keeps the connection as void*, and every use casts it back here.
    return static_cast<Display*>(display);
}

bool HasTitle(Display* display, Window window, const std::string& title)
{
    char* name = nullptr;
    bool match = false;
    // XFetchName hands back a copy that must be released with XFree, and a window without a name
    // never matches.
    if (XFetchName(display, window, &name) && name) {
        match = title == name;
        XFree(name);
    }
    return match;
}

// Depth-first search below the window.
Window FindTitled(Display* display, Window window, const std::string& title)
{
    // The window itself is checked before its children, and the search stops at the first match. A
    // result of 0 means no match or a failed query.
    if (HasTitle(display, window, title))
        return window;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i)
        found = FindTitled(display, children[i], title);
    if (children)
        XFree(children);
    return found;
}

// The innermost child window that holds the point (SDL draws into a child).
Window Target(Display* display, Window window)
{
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count) || count == 0) {
        if (children)
            XFree(children);
        return window;
    }
    // XQueryTree lists children bottom to top in stacking order, so the last child is the topmost;
    // the walk descends along topmost children until it reaches a window that has none.
    Window inner = children[count - 1];
    XFree(children);
    return Target(display, inner);
}

} // namespace

XWindowDriver::~XWindowDriver()
{
    if (mDisplay)
        XCloseDisplay(Dpy(mDisplay));
}

bool XWindowDriver::Open(const std::string& display)
{
    // The error handler is process-wide and stays installed after this driver is gone.
    XSetErrorHandler(IgnoreErrors);
    mDisplay = XOpenDisplay(display.c_str());
    return mDisplay != nullptr;
}

bool XWindowDriver::FindWindow(const std::string& title)
{
    if (!mDisplay)
        return false;
    Display* display = Dpy(mDisplay);
    // mWindow is 0 when no title matches, and the other methods then do nothing or return empty
    // results.
    mWindow = FindTitled(display, DefaultRootWindow(display), title);
    return mWindow != 0;
}

namespace {

// The image's pixels as 0xRRGGBB rows; straight from its rows when it is the
// usual 32-bit layout, else pixel by pixel.
std::vector<uint32_t> ImagePixels(XImage* image, int width, int height)
{
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    // Direct copying needs 32 bits per pixel, little-endian byte order and the
    // 0xFF0000/0xFF00/0xFF masks; any other layout goes through XGetPixel.
    const bool direct = image->bits_per_pixel == 32 && image->byte_order == LSBFirst && image->red_mask == 0xFF0000 &&
                        image->green_mask == 0xFF00 && image->blue_mask == 0xFF;
    for (int y = 0; y < height; ++y) {
        uint32_t* out = pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
        if (direct) {
            // Rows are copied one at a time because bytes_per_line can exceed width times four,
            // and the mask then drops the top byte.
            std::memcpy(out, image->data + static_cast<size_t>(y) * static_cast<size_t>(image->bytes_per_line),
                        static_cast<size_t>(width) * sizeof(uint32_t));
            for (int x = 0; x < width; ++x)
                out[x] &= 0xFFFFFFu;
        } else {
            for (int x = 0; x < width; ++x)
                out[x] = static_cast<uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFFu;
        }
    }
    return pixels;
}

} // namespace

std::vector<uint32_t> XWindowDriver::Capture(int* width, int* height)
{
    std::vector<uint32_t> pixels;
    if (!mDisplay || !mWindow)
        return pixels;
    Display* display = Dpy(mDisplay);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, mWindow, &attributes))
        return pixels;
    // This reads the whole window from its origin at its current size; width and height are
    // written only when the read succeeds.
    XImage* image = XGetImage(display, mWindow, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image)
        return pixels;
    *width = attributes.width;
    *height = attributes.height;
    pixels = ImagePixels(image, attributes.width, attributes.height);
    XDestroyImage(image);
    return pixels;
}

std::vector<uint32_t> XWindowDriver::CaptureRect(int x0, int y0, int x1, int y1)
{
    std::vector<uint32_t> pixels;
    if (!mDisplay || !mWindow || x1 <= x0 || y1 <= y0)
        return pixels;
    // x1 and y1 are exclusive window coordinates, and the result is row-major, x1 - x0 pixels
    // wide.
    XImage* image = XGetImage(Dpy(mDisplay), mWindow, x0, y0, static_cast<unsigned>(x1 - x0),
                              static_cast<unsigned>(y1 - y0), AllPlanes, ZPixmap);
    if (!image)
        return pixels;
    pixels = ImagePixels(image, x1 - x0, y1 - y0);
    XDestroyImage(image);
    return pixels;
}

bool XWindowDriver::WaitForStill(int x0, int y0, int x1, int y1, int timeoutMs, int quietMs)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    std::vector<uint32_t> last = CaptureRect(x0, y0, x1, y1);
    Clock::time_point since = Clock::now();
    // Any change or any empty read restarts the quiet period. With quietMs 300, about six
    // identical reads at the 50 ms pace are needed after the last change before this returns true;
    // false comes only at the timeout.
    while (Clock::now() < end) {
        // A read of a large rectangle costs the server and this process a
        // few milliseconds: a calm pace leaves the processor to the program.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::vector<uint32_t> now = CaptureRect(x0, y0, x1, y1);
        if (now.empty() || now != last) {
            last = std::move(now);
            since = Clock::now();
        } else if (Clock::now() - since >= std::chrono::milliseconds(quietMs)) {
            return true;
        }
    }
    return false;
}

int XWindowDriver::Pixel(int x, int y)
{
    if (!mDisplay || !mWindow)
        return -1;
    XImage* image = XGetImage(Dpy(mDisplay), mWindow, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return -1;
    // Only the low 24 bits are kept. A result of -1 means there is no window or the read failed,
    // and CloseColor never accepts it.
    const int pixel = static_cast<int>(XGetPixel(image, 0, 0) & 0xFFFFFFu);
    XDestroyImage(image);
    return pixel;
}

void XWindowDriver::Move(int x, int y)
{
    if (!mDisplay || !mWindow)
        return;
    Display* display = Dpy(mDisplay);
    const Window target = Target(display, mWindow);
    XEvent event;
    // The pointer comes from beside the point, as a hand moves it.
    for (int step = 1; step >= 0; --step) {
        std::memset(&event, 0, sizeof(event));
        event.xmotion.type = MotionNotify;
        event.xmotion.display = display;
        event.xmotion.window = target;
        event.xmotion.root = DefaultRootWindow(display);
        event.xmotion.x = x - 3 * step;
        event.xmotion.y = y - 3 * step;
        event.xmotion.same_screen = True;
        // Propagate is True, so if the target does not select motion events, the event goes on to
        // an ancestor that does.
        XSendEvent(display, target, True, PointerMotionMask, &event);
        XFlush(display);
    }
}

void XWindowDriver::Click(int x, int y)
{
    if (!mDisplay || !mWindow)
        return;
    // The pointer is moved first, so the press lands where the program already believes the
    // pointer to be.
    Move(x, y);
    Display* display = Dpy(mDisplay);
    const Window target = Target(display, mWindow);
    XEvent event;
    for (int type : {ButtonPress, ButtonRelease}) {
        std::memset(&event, 0, sizeof(event));
        event.xbutton.type = type;
        event.xbutton.display = display;
        event.xbutton.window = target;
        event.xbutton.root = DefaultRootWindow(display);
        event.xbutton.x = x;
        event.xbutton.y = y;
        event.xbutton.button = Button1;
        // The release carries Button1Mask because X state gives the buttons held just before the
        // event.
        event.xbutton.state = type == ButtonRelease ? Button1Mask : 0;
        event.xbutton.same_screen = True;
        XSendEvent(display, target, True, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &event);
        XFlush(display);
    }
}

void XWindowDriver::Key(unsigned long keysym)
{
    if (!mDisplay || !mWindow)
        return;
    Display* display = Dpy(mDisplay);
    const Window target = Target(display, mWindow);
    for (int type : {KeyPress, KeyRelease}) {
        XEvent event;
        std::memset(&event, 0, sizeof(event));
        event.xkey.type = type;
        event.xkey.display = display;
        event.xkey.window = target;
        event.xkey.root = DefaultRootWindow(display);
        // The memset leaves the state at 0, so the key arrives with no modifiers.
        event.xkey.keycode = XKeysymToKeycode(display, keysym);
        event.xkey.same_screen = True;
        XSendEvent(display, target, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &event);
        XFlush(display);
    }
}

bool CloseColor(int a, int b)
{
    // Negative values, such as Pixel's -1, never count as close. Each of the three colour bytes
    // may differ by up to 8, so 0x808080 matches 0x887880 but not 0x897880.
    if (a < 0 || b < 0)
        return false;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int d = ((a >> shift) & 0xFF) - ((b >> shift) & 0xFF);
        if (d > 8 || d < -8)
            return false;
    }
    return true;
}

bool WaitUntil(const std::function<bool()>& ready, int timeoutMs, int pollMs)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // ready is checked before any sleep, so a condition already met returns at once, and even
        // a zero timeout checks it once.
        if (ready())
            return true;
        if (Clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(pollMs));
    }
}

int CountChanged(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int width, int x0, int y0, int x1,
                 int y1)
{
    // The result is -1 when the frames differ in size or are empty, or when width is not positive.
    if (a.size() != b.size() || a.empty() || width <= 0)
        return -1;
    // The rectangle is clamped to the frame, with x1 and y1 exclusive. For example, width 4 and 8
    // pixels give height 2, and (-1, 0, 10, 1) counts the four pixels of row 0.
    const int height = static_cast<int>(a.size() / static_cast<size_t>(width));
    int changed = 0;
    for (int y = y0 < 0 ? 0 : y0; y < y1 && y < height; ++y)
        for (int x = x0 < 0 ? 0 : x0; x < x1 && x < width; ++x)
            changed += a[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] !=
                       b[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    return changed;
}

} // namespace PlixTest
