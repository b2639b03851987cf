// The application's images: the set of every live software image, which
// follows changes of the display; images read from files into the
// display's format; and the images shared by file name.
#include "framework/app/AppGraphicsServices.h"
#include "framework/app/PlixAppBase.h"
#include "framework/app/ResourceAppServices.h"
#include "framework/graphics/NativeDisplay.h"

namespace Plix {

// ---- Memory-image set ----

void PlixAppBase::AddMemoryImage(MemoryImage* image)
{
    if (mGraphicsServices)
        mGraphicsServices->AddMemoryImage(image);
}

void PlixAppBase::RemoveMemoryImage(MemoryImage* image)
{
    if (mGraphicsServices)
        mGraphicsServices->RemoveMemoryImage(image);
}

void PlixAppBase::Remove3DData(MemoryImage* image)
{
    if (mDDInterface)
        mDDInterface->Remove3DData(image);
}

// The walks hold the image mutex (the set's own): the loading thread may add
// or remove images meanwhile.

void PlixAppBase::ReInitImages()
{
    if (mGraphicsServices)
        mGraphicsServices->mMemoryImageSet.ReInitImages();
}

void PlixAppBase::DeleteNativeImageData()
{
    if (mGraphicsServices)
        mGraphicsServices->mMemoryImageSet.DeleteNativeImageData();
}

void PlixAppBase::DeleteExtraImageData()
{
    if (mGraphicsServices)
        mGraphicsServices->mMemoryImageSet.DeleteExtraImageData();
}

// ---- Images from files ----

NativeImage* PlixAppBase::GetImage(const std::string& fileName, bool commitBits)
{
    // The loader's own reading (not its GetImage, which calls back here):
    // ImageLib reads the file, the platform makes the display-format image
    // that takes the pixels.
    return mResourceServices ? mResourceServices->ResourceAppServices::GetImage(fileName, commitBits) : nullptr;
}

SharedImageRef PlixAppBase::GetSharedImage(const std::string& fileName, const std::string& variant, bool* isNew)
{
    if (!mSharedImageMap) {
        if (isNew)
            *isNew = false;
        return SharedImageRef();
    }
    return mSharedImageMap->GetSharedImage(fileName, variant, isNew);
}

void PlixAppBase::CleanSharedImages()
{
    if (mSharedImageMap)
        mSharedImageMap->CleanSharedImages();
}

} // namespace Plix
