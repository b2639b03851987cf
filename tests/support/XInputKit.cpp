#include "support/XInputKit.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>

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
    return static_cast<Display*>(display);
}

bool HasTitle(Display* display, Window window, const std::string& title)
{
    char* name = nullptr;
    bool match = false;
    if (XFetchName(display, window, &name) && name) {
        match = title == name;
        XFree(name);
    }
    return match;
}

// Depth-first search below the window.
Window FindTitled(Display* display, Window window, const std::string& title)
{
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
    XSetErrorHandler(IgnoreErrors);
    mDisplay = XOpenDisplay(display.c_str());
    return mDisplay != nullptr;
}

bool XWindowDriver::FindWindow(const std::string& title)
{
    if (!mDisplay)
        return false;
    Display* display = Dpy(mDisplay);
    mWindow = FindTitled(display, DefaultRootWindow(display), title);
    return mWindow != 0;
}

std::vector<uint32_t> XWindowDriver::Capture(int* width, int* height)
{
    std::vector<uint32_t> pixels;
    if (!mDisplay || !mWindow)
        return pixels;
    Display* display = Dpy(mDisplay);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, mWindow, &attributes))
        return pixels;
    XImage* image = XGetImage(display, mWindow, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image)
        return pixels;
    *width = attributes.width;
    *height = attributes.height;
    pixels.reserve(static_cast<size_t>(attributes.width) * static_cast<size_t>(attributes.height));
    for (int y = 0; y < attributes.height; ++y)
        for (int x = 0; x < attributes.width; ++x)
            pixels.push_back(static_cast<uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFFu);
    XDestroyImage(image);
    return pixels;
}

int XWindowDriver::Pixel(int x, int y)
{
    if (!mDisplay || !mWindow)
        return -1;
    XImage* image = XGetImage(Dpy(mDisplay), mWindow, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return -1;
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
        XSendEvent(display, target, True, PointerMotionMask, &event);
        XFlush(display);
    }
}

void XWindowDriver::Click(int x, int y)
{
    if (!mDisplay || !mWindow)
        return;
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
        event.xkey.keycode = XKeysymToKeycode(display, keysym);
        event.xkey.same_screen = True;
        XSendEvent(display, target, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &event);
        XFlush(display);
    }
}

bool CloseColor(int a, int b)
{
    if (a < 0 || b < 0)
        return false;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int d = ((a >> shift) & 0xFF) - ((b >> shift) & 0xFF);
        if (d > 8 || d < -8)
            return false;
    }
    return true;
}

} // namespace PlixTest
