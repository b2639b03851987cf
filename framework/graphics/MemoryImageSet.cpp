#include "framework/graphics/MemoryImageSet.h"

#include "framework/graphics/ImageLock.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/graphics/NativeDisplay.h"

namespace Plix {

void MemoryImageSet::AddMemoryImage(MemoryImage* image)
{
    ImageCritLock lock;
    mImages.insert(image);
}

void MemoryImageSet::RemoveMemoryImage(MemoryImage* image, NativeDisplay* display)
{
    ImageCritLock lock;
    mImages.erase(image);
    if (display)
        display->Remove3DData(image);
}

template <class Op> void MemoryImageSet::ForEach(Op op)
{
    ImageCritLock lock;
    // An operation that makes or deletes images on this thread must not
    // break the walk: take the next image only after the current one is done,
    // looking it up again by its key.
    auto it = mImages.begin();
    while (it != mImages.end()) {
        MemoryImage* image = *it;
        op(image);
        it = mImages.upper_bound(image);
    }
}

void MemoryImageSet::ReInitImages()
{
    ForEach([](MemoryImage* image) { image->ReInit(); });
}

void MemoryImageSet::DeleteNativeImageData()
{
    ForEach([](MemoryImage* image) { image->DeleteNativeData(); });
}

void MemoryImageSet::DeleteExtraImageData()
{
    ForEach([](MemoryImage* image) { image->DeleteExtraBuffers(); });
}

bool MemoryImageSet::Contains(MemoryImage* image) const
{
    ImageCritLock lock;
    return mImages.count(image) != 0;
}

size_t MemoryImageSet::Size() const
{
    ImageCritLock lock;
    return mImages.size();
}

std::vector<MemoryImage*> MemoryImageSet::GetImages() const
{
    ImageCritLock lock;
    return std::vector<MemoryImage*>(mImages.begin(), mImages.end());
}

} // namespace Plix
