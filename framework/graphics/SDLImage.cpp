#include "framework/graphics/SDLImage.h"

#include <SDL.h>

#include "framework/graphics/ImageLock.h"
#include "framework/graphics/NativeDisplay.h"

namespace Plix {

SDLImage::SDLImage(NativeDisplay* display) : NativeImage(display), mSurface(nullptr) {}

SDLImage::~SDLImage()
{
    if (mSurface && !mSurfaceIsExternal)
        SDL_FreeSurface(mSurface);
    mSurface = nullptr;
}

void SDLImage::SetSurface(SDL_Surface* surface)
{
    // A surface of our own that is being replaced would otherwise leak.
    if (mSurface && mSurface != surface && !mSurfaceIsExternal)
        SDL_FreeSurface(mSurface);
    mSurface = surface;
    mSurfaceIsExternal = true;
    if (surface) {
        mWidth = surface->w;
        mHeight = surface->h;
    }
}

SDL_Surface* SDLImage::GetSurface()
{
    if (!mSurface)
        GenerateDDSurface();
    return mSurface;
}

bool SDLImage::CreateSurface()
{
    if (!mDisplay)
        return false;
    // The loading thread creates images too.
    ImageCritLock lock;
    Uint32 flags = mVideoMemory ? SDL_HWSURFACE : SDL_SWSURFACE;
    mSurface = SDL_CreateRGBSurface(flags, mWidth, mHeight, mDisplay->mRGBBits, mDisplay->mRedMask,
                                    mDisplay->mGreenMask, mDisplay->mBlueMask, 0);
    return mSurface != nullptr;
}

bool SDLImage::LockSurfaceInternal()
{
    if (!mSurface || SDL_LockSurface(mSurface) != 0)
        return false;
    mLockedBits = mSurface->pixels;
    mLockedPitch = mSurface->pitch;
    return true;
}

bool SDLImage::UnlockSurfaceInternal()
{
    if (!mSurface)
        return false;
    SDL_UnlockSurface(mSurface);
    return true;
}

bool SDLImage::HasSurface()
{
    return mSurface != nullptr;
}

void SDLImage::ReleaseSurface()
{
    if (mSurface && !mSurfaceIsExternal)
        SDL_FreeSurface(mSurface);
    mSurface = nullptr;
}

void SDLImage::SurfaceBlt(NativeImage* src, const TRect<int>& srcRect, const TRect<int>& destRect)
{
    SDLImage* source = dynamic_cast<SDLImage*>(src);
    if (!source)
        return;
    SDL_Rect from;
    from.x = static_cast<Sint16>(srcRect.mX);
    from.y = static_cast<Sint16>(srcRect.mY);
    from.w = static_cast<Uint16>(srcRect.mWidth);
    from.h = static_cast<Uint16>(srcRect.mHeight);
    SDL_Rect to;
    to.x = static_cast<Sint16>(destRect.mX);
    to.y = static_cast<Sint16>(destRect.mY);
    to.w = static_cast<Uint16>(destRect.mWidth);
    to.h = static_cast<Uint16>(destRect.mHeight);
    SDL_Surface* fromSurface = source->GetSurface();
    SDL_Surface* toSurface = GetSurface();
    if (fromSurface && toSurface)
        SDL_UpperBlit(fromSurface, &from, toSurface, &to);
}

bool SDLImage::Is3D()
{
    return mDisplay && mDisplay->mIs3D && mDisplay->GetScreenImage() == this;
}

} // namespace Plix
