#pragma once

struct SDL_mutex;

namespace Plix {

// The application's image mutex: guards the memory-image set, the shared
// images, the 3D renderer's set of textured images and the creation of
// display-format surfaces, since the loading thread creates images too. One
// per process (there is one application), created on first use; SDL 1.2
// mutexes are recursive, so a holder may take it again.
::SDL_mutex* GetImageCritSect();

// Holds the image mutex for its lifetime (released also when an exception passes).
class ImageCritLock {
public:
    ImageCritLock();
    ~ImageCritLock();
    ImageCritLock(const ImageCritLock&) = delete;
    ImageCritLock& operator=(const ImageCritLock&) = delete;

private:
    ::SDL_mutex* mMutex;
};

} // namespace Plix
