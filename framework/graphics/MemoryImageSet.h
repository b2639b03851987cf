// The application's set of every live software image, so that a change of
// display can drop and rebuild the display-dependent data of all images. The
// image lock (ImageLock.h) guards it.
#pragma once

#include <cstddef>
#include <set>
#include <vector>

namespace Plix {

class MemoryImage;
class NativeDisplay;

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
