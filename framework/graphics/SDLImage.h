// The display-format image over SDL 1.2 surfaces: the surface is an
// SDL_Surface of the display's depth and masks (no alpha mask), created in
// system or video memory, or handed in from outside (the screen's surface).
#pragma once

#include "framework/graphics/NativeImage.h"

struct SDL_Surface;

namespace Plix {

class SDLImage : public NativeImage {
public:
    SDL_Surface* mSurface; // owned unless mSurfaceIsExternal is set

public:
    // The display is the SDL display the image belongs to (any NativeDisplay
    // serves: only its format, its 3D flag and its screen image are read).
    explicit SDLImage(NativeDisplay* display);
    ~SDLImage() override;

    // Takes a surface made elsewhere (never freed here) and its size.
    void SetSurface(SDL_Surface* surface);
    // The surface, made from the pixels first when there is none; null when none can be made.
    SDL_Surface* GetSurface();

    bool CreateSurface() override;
    bool LockSurfaceInternal() override;
    bool UnlockSurfaceInternal() override;
    bool HasSurface() override;
    void ReleaseSurface() override;
    void SurfaceBlt(NativeImage* src, const TRect<int>& srcRect, const TRect<int>& destRect) override;
    // True exactly for the screen image of a display that draws in 3D.
    bool Is3D() override;
};

} // namespace Plix
