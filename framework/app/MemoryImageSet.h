// The application's set of every live software image, so that a change of
// display can drop and rebuild the display-dependent data of all images, and
// the application's image mutex that guards it.
#pragma once

#include <cstddef>
#include <set>
#include <vector>

struct SDL_mutex;

namespace Plix {

class MemoryImage;
class NativeDisplay;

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

class MemoryImageSet {
public:
    MemoryImageSet() {}
    MemoryImageSet(const MemoryImageSet&) = delete;
    MemoryImageSet& operator=(const MemoryImageSet&) = delete;

    // Called by every software image's constructor.
    void AddMemoryImage(MemoryImage* image);
    // Called by the software image's destructor: erases the image when present
    // and, when there is a display, lets it drop the image's 3D data.
    void RemoveMemoryImage(MemoryImage* image, NativeDisplay* display);
    // After a successful display initialisation: ReInit() on every image.
    void ReInitImages();
    // Before a display initialisation: DeleteNativeData() on every image.
    void DeleteNativeImageData();
    // DeleteExtraBuffers() on every image.
    void DeleteExtraImageData();

    bool Contains(MemoryImage* image) const;
    size_t Size() const;
    // The images at this moment (for reports).
    std::vector<MemoryImage*> GetImages() const;

private:
    // Every walk holds the mutex: the loading thread may add or remove images
    // meanwhile.
    template <class Op> void ForEach(Op op);

    std::set<MemoryImage*> mImages;
};

} // namespace Plix
