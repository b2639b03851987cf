#include "framework/graphics/ImageLock.h"

#include <SDL.h>
#include <SDL_thread.h>

namespace Plix {

::SDL_mutex* GetImageCritSect()
{
    // Made once, thread-safely, and kept for the life of the process.
    static ::SDL_mutex* mutex = SDL_CreateMutex();
    return mutex;
}

ImageCritLock::ImageCritLock() : mMutex(GetImageCritSect())
{
    if (mMutex)
        SDL_mutexP(mMutex);
}

ImageCritLock::~ImageCritLock()
{
    if (mMutex)
        SDL_mutexV(mMutex);
}

} // namespace Plix
