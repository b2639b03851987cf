/*
 * Wraps an SDL 1.2 surface as a display-format image: the surface is built from the display's
 * depth and masks or adopted from outside, and is freed only when it was built here. SurfaceBlt
 * uses a plain row copy when both surfaces allow it and SDL's blitter otherwise.
 */
#include "framework/graphics/SDLImage.h"

#include <SDL.h>

#include <cstddef>
#include <cstring>

#include "framework/graphics/ImageLock.h"
#include "framework/graphics/NativeDisplay.h"

namespace Plix {

SDLImage::SDLImage(NativeDisplay* display) : NativeImage(display), mSurface(nullptr) {}

SDLImage::~SDLImage()
{
    // An adopted surface belongs to whoever handed it in, so only a surface created here is freed.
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
    // From here on the surface counts as external, so neither ReleaseSurface nor the destructor
    // frees it.
    mSurfaceIsExternal = true;
    if (surface) {
        mWidth = surface->w;
        mHeight = surface->h;
    }
}

SDL_Surface* SDLImage::GetSurface()
{
    // GenerateDDSurface is asked to build the surface; mSurface can still be null afterwards.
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
    // The alpha mask passed is 0, so the surface has no alpha channel.
    Uint32 flags = mVideoMemory ? SDL_HWSURFACE : SDL_SWSURFACE;
    mSurface = SDL_CreateRGBSurface(flags, mWidth, mHeight, mDisplay->mRGBBits, mDisplay->mRedMask,
                                    mDisplay->mGreenMask, mDisplay->mBlueMask, 0);
    return mSurface != nullptr;
}

bool SDLImage::LockSurfaceInternal()
{
    if (!mSurface || SDL_LockSurface(mSurface) != 0)
        return false;
    // The pitch is bytes per row and can exceed width times pixel size.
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

namespace {

// Two system-memory surfaces of one pixel format, the source without colour
// key or alpha, the rectangles inside both and no clip on the destination:
// the blit is a copy of rows.
bool IsPlainCopy(const SDL_Surface* from, const SDL_Rect& fromRect, const SDL_Surface* to, const SDL_Rect& toRect)
{
    // Colour keys, per-surface alpha and RLE change pixels during an SDL blit, so any of them
    // rules out the row copy.
    const Uint32 special = SDL_HWSURFACE | SDL_SRCCOLORKEY | SDL_SRCALPHA | SDL_RLEACCEL;
    const SDL_PixelFormat* a = from->format;
    const SDL_PixelFormat* b = to->format;
    if (from == to || (from->flags & special) || (to->flags & SDL_HWSURFACE) || a->BitsPerPixel != b->BitsPerPixel ||
        a->BytesPerPixel != b->BytesPerPixel || a->Rmask != b->Rmask || a->Gmask != b->Gmask ||
        a->Bmask != b->Bmask || a->Amask != b->Amask || a->BitsPerPixel < 8 || a->palette || b->palette)
        return false;
    const SDL_Rect& clip = to->clip_rect;
    if (clip.x != 0 || clip.y != 0 || clip.w != to->w || clip.h != to->h)
        return false;
    // The destination is checked with the source's width and height; for example, fromRect x 10, w
    // 20 fits a 30-wide source exactly (30 <= 30).
    return fromRect.x >= 0 && fromRect.y >= 0 && fromRect.x + fromRect.w <= from->w &&
           fromRect.y + fromRect.h <= from->h && toRect.x >= 0 && toRect.y >= 0 &&
           toRect.x + fromRect.w <= to->w && toRect.y + fromRect.h <= to->h;
}

void CopyRows(SDL_Surface* from, const SDL_Rect& fromRect, SDL_Surface* to, const SDL_Rect& toRect)
{
    // The source is locked first, and if the destination lock fails the source is unlocked again.
    if (SDL_LockSurface(from) != 0)
        return;
    if (SDL_LockSurface(to) != 0) {
        SDL_UnlockSurface(from);
        return;
    }
    const size_t pixelBytes = from->format->BytesPerPixel;
    const size_t rowBytes = static_cast<size_t>(fromRect.w) * pixelBytes;
    // Offsets use each surface's own pitch: at y 2, x 3, 4 bytes per pixel and pitch 256, the
    // start is 2*256 + 3*4 = 524 bytes in.
    const char* s = static_cast<const char*>(from->pixels) + static_cast<ptrdiff_t>(fromRect.y) * from->pitch +
                    static_cast<ptrdiff_t>(fromRect.x) * static_cast<ptrdiff_t>(pixelBytes);
    char* d = static_cast<char*>(to->pixels) + static_cast<ptrdiff_t>(toRect.y) * to->pitch +
              static_cast<ptrdiff_t>(toRect.x) * static_cast<ptrdiff_t>(pixelBytes);
    // Each pointer advances by its own surface's pitch, so row padding is never copied.
    for (int row = 0; row < fromRect.h; ++row, s += from->pitch, d += to->pitch)
        std::memcpy(d, s, rowBytes);
    SDL_UnlockSurface(to);
    SDL_UnlockSurface(from);
}

} // namespace

void SDLImage::SurfaceBlt(NativeImage* src, const TRect<int>& srcRect, const TRect<int>& destRect)
{
    // Images that are not SDL images are ignored.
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
    if (!fromSurface || !toSurface)
        return;
    // Every case the row copy rejects goes to SDL_UpperBlit.
    if (IsPlainCopy(fromSurface, from, toSurface, to))
        CopyRows(fromSurface, from, toSurface, to);
    else
        SDL_UpperBlit(fromSurface, &from, toSurface, &to);
}

bool SDLImage::Is3D()
{
    return mDisplay && mDisplay->mIs3D && mDisplay->GetScreenImage() == this;
}

} // namespace Plix
