// The display over SDL 1.2: sets the video mode (windowed or full screen, with
// or without an OpenGL context), wraps the video surface in a display-format
// image as the screen image, and presents finished frames. The platform layer
// creates and initialises it; a change of screen mode initialises it again.
#pragma once

#include "framework/foundation/Rect.h"
#include "framework/graphics/NativeDisplay.h"

#include <string>

struct SDL_Surface;

namespace Plix {

class SDLImage;

// Starts SDL's video unless it runs already. When SDL_VIDEODRIVER names no
// driver, SDL's graphical drivers are tried in SDL's own order and never a
// text-mode one (which would draw the game in characters on the terminal):
// without a display the start fails, as with the X11 driver alone. False
// with the reason in *error.
bool InitSDLVideo(std::string* error);

// The video mode a display is asked for.
struct DisplayMode {
    int mWidth = 640;
    int mHeight = 480;
    bool mIsWindowed = true;
};

class SDLDisplay : public NativeDisplay {
public:
    SDL_Surface* mSurface;  // the video mode's surface (not owned)
    SDLImage* mScreenImage; // owned
    bool mInitialized;
    DisplayMode mMode; // the mode of the last Init
    // Found by Init, for the application to take: the 3D renderer draws the
    // whole screen (full screen with 3D). The vertical-sync finding is
    // NativeDisplay::mVSyncBroken.
    bool mFullScreen3D;

public:
    explicit SDLDisplay(PlixAppBase* app);
    ~SDLDisplay() override;

    // Sets the video mode for the given size and windowed flag.
    // Answers 0, RESULT_DD_CREATE_FAIL (no video mode), RESULT_INVALID_COLORDEPTH
    // (a depth other than 16 or 32) or RESULT_3D_FAIL (the 3D interface did
    // not start); the reason is left in mErrorString.
    int Init(const DisplayMode& mode);
    // Drops the screen image and forgets the surface.
    void Cleanup();
    // Presents the frame (the whole screen; the rectangle is not used).
    // False only when there is no video surface to present.
    bool Redraw(TRect<int>* rect);

    bool Is3DSupported() override { return true; }
    bool Is3DRecommended() override { return true; }
    NativeImage* GetScreenImage() override;
    // The mode of the last Init is the desktop's own size (full screen with no
    // mode switch). False while the desktop's size is unknown.
    bool IsDesktopResolution() override;

    // The desktop's size as the video system reported it before the first
    // video mode of this process was set; 0 x 0 when it did not say.
    static int sDesktopWidth;
    static int sDesktopHeight;

private:
    // The renderer that 3D drawing goes through.
    X3DInterface* Create3DInterface();
};

} // namespace Plix
