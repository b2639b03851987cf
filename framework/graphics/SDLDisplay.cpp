#include "framework/graphics/SDLDisplay.h"

#include <SDL.h>

#include <cstdlib>

#include "framework/graphics/ImageLock.h"
#include "framework/graphics/GL3DInterface.h"
#include "framework/graphics/SDLImage.h"
#include "framework/graphics/X3DInterface.h"

namespace Plix {

namespace {

// SDL's video drivers that show a picture, in SDL's own order of trying;
// the text-mode drivers (aalib, caca) that it would try after them are left
// out. A name this SDL was built without simply fails.
const char* const kGraphicalVideoDrivers[] = {"x11",      "dga", "nanox", "qtopia", "wscons", "fbcon",
                                              "directfb", "ps2gs", "ps3",  "ggi",    "svgalib"};

const char* const kVideoDriverVar = "SDL_VIDEODRIVER";

std::string SDLError()
{
    const char* error = SDL_GetError();
    return error && *error ? error : "no reason given";
}

} // namespace

bool InitSDLVideo(std::string* error)
{
    if (SDL_WasInit(SDL_INIT_VIDEO))
        return true;
    const char* asked = std::getenv(kVideoDriverVar);
    if (asked && *asked) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
            return true;
        *error = "No display could be opened (" + SDLError() + ")";
        SDL_SetError("%s", error->c_str());
        return false;
    }
    // SDL reads the driver's name from the environment as it starts; the
    // variable is set for each try and taken away again.
    std::string firstError;
    bool started = false;
    for (const char* driver : kGraphicalVideoDrivers) {
        setenv(kVideoDriverVar, driver, 1);
        started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (started)
            break;
        if (firstError.empty())
            firstError = SDLError();
    }
    unsetenv(kVideoDriverVar);
    if (started)
        return true;
    const char* display = std::getenv("DISPLAY");
    *error = "No display could be opened (" + firstError + "; " +
             (display && *display ? "the X display '" + std::string(display) + "' did not answer"
                                  : std::string("DISPLAY is not set")) +
             ")";
    SDL_SetError("%s", error->c_str());
    return false;
}

int SDLDisplay::sDesktopWidth = 0;
int SDLDisplay::sDesktopHeight = 0;

SDLDisplay::SDLDisplay(PlixAppBase* app)
    : NativeDisplay(app), mSurface(nullptr), mScreenImage(nullptr), mInitialized(false), mFullScreen3D(false)
{
    m3DInterface = Create3DInterface();
}

SDLDisplay::~SDLDisplay()
{
    Cleanup();
}

X3DInterface* SDLDisplay::Create3DInterface()
{
    // The OpenGL renderer; when it cannot start, the display answers
    // RESULT_3D_FAIL and the application falls back to software drawing.
    return new GL3DInterface(this);
}

NativeImage* SDLDisplay::GetScreenImage()
{
    return mScreenImage;
}

bool SDLDisplay::IsDesktopResolution()
{
    return sDesktopWidth > 0 && sDesktopHeight > 0 && mMode.mWidth == sDesktopWidth &&
           mMode.mHeight == sDesktopHeight;
}

int SDLDisplay::Init(const DisplayMode& mode)
{
    Cleanup();
    mInitialized = false;
    mFullScreen3D = false;
    mMode = mode;

    const bool windowed = mode.mIsWindowed;
    const int width = mode.mWidth;
    const int height = mode.mHeight;

    // No video without a display to connect to; SDL's GL calls would fail hard.
    if (!InitSDLVideo(&mErrorString))
        return RESULT_DD_CREATE_FAIL;

    // Before the first video mode the video system's current size is the
    // desktop's; afterwards it is the mode's, so it is read once.
    if (sDesktopWidth <= 0 && !SDL_GetVideoSurface()) {
        const SDL_VideoInfo* info = SDL_GetVideoInfo();
        if (info && info->current_w > 0 && info->current_h > 0) {
            sDesktopWidth = info->current_w;
            sDesktopHeight = info->current_h;
        }
    }

    Uint32 flags = windowed ? 0 : SDL_FULLSCREEN;
    if (mIs3D) {
        flags |= SDL_OPENGL;
        SDL_GL_SetAttribute(SDL_GL_SWAP_CONTROL, 0);
    }

    // Depth 0: the desktop's.
    SDL_Surface* surface = SDL_SetVideoMode(width, height, 0, flags);
    if (!surface) {
        const char* error = SDL_GetError();
        mErrorString = error ? error : "";
        if (mIs3D)
            ReportOpenGLUnavailable("no OpenGL video mode: " + mErrorString);
        return RESULT_DD_CREATE_FAIL;
    }
    mSurface = surface;

    mScreenImage = new SDLImage(this);
    mScreenImage->SetSurface(surface);
    // The screen of a 3D display never takes the surface-to-surface shortcut.
    mScreenImage->mSurfaceBltIn3D = !mIs3D;

    const SDL_PixelFormat* format = surface->format;
    SetPixelFormat(format->BitsPerPixel, format->Rmask, format->Gmask, format->Bmask, format->Rshift, format->Gshift,
                   format->Bshift);

    if (mRGBBits != 16 && mRGBBits != 32)
        return RESULT_INVALID_COLORDEPTH;

    if (mIs3D) {
        if (!m3DInterface || !m3DInterface->Init()) {
            mErrorString = "3D init error: " + X3DInterface::mErrorString;
            ReportOpenGLUnavailable(mErrorString);
            return RESULT_3D_FAIL;
        }
    }

    PostInit();
    // A full-screen 3D display draws every frame whole.
    mFullScreen3D = mIs3D && !windowed;
    mInitialized = true;
    return RESULT_OK;
}

void SDLDisplay::Cleanup()
{
    // The loading thread may be creating surfaces of the display's format.
    ImageCritLock lock;
    if (m3DInterface)
        m3DInterface->Cleanup();
    delete mScreenImage;
    mScreenImage = nullptr;
    mSurface = nullptr;
}

bool SDLDisplay::Redraw(TRect<int>* /*rect*/)
{
    // Without a video mode there is nothing to present; the caller then
    // initialises the display again.
    if (!mSurface)
        return false;
    if (mIs3D) {
        if (m3DInterface)
            m3DInterface->Flush(true);
    } else {
        SDL_UpdateRect(mSurface, 0, 0, 0, 0);
    }
    return true;
}

} // namespace Plix
