/*
 * Gives the default answers of ResourceAppServices, which shares nothing and reads images through
 * ImageLib into CreateNativeImage() images, and those of AppResourceServices, which passes each
 * request to its PlixAppBase. When AppResourceServices has no application, it answers as the
 * defaults do: null, false or an empty reference.
 */
#include "framework/app/ResourceAppServices.h"

#include "framework/app/PlixAppBase.h"
#include "framework/graphics/ImageLib.h"
#include "framework/graphics/NativeImage.h"

namespace Plix {

SharedImageRef ResourceAppServices::GetSharedImage(const std::string& /*fileName*/, const std::string& /*variant*/,
                                                   bool* isNew)
{
    // isNew may be null; when it is given, it is always cleared, because nothing is ever loaded
    // here.
    if (isNew)
        *isNew = false;
    return SharedImageRef();
}

NativeImage* ResourceAppServices::GetImage(const std::string& fileName, bool commitBits)
{
    // The true asks ImageLib to look for a separate alpha image as well.
    ImageLib::Image* read = ImageLib::GetImage(fileName, true);
    if (!read)
        return nullptr;
    NativeImage* image = CreateNativeImage();
    if (image) {
        image->mFilePath = fileName;
        image->TakeBits(read, commitBits);
        image->mFilePath = fileName;
    }
    // The ImageLib image is freed here whether or not a display image was made.
    delete read;
    return image;
}

NativeImage* AppResourceServices::CreateNativeImage()
{
    // Null until the application has a platform, the "none can be made yet" case.
    if (!mApp || !mApp->mPlatform)
        return nullptr;
    return mApp->mPlatform->CreateNativeImage();
}

SharedImageRef AppResourceServices::GetSharedImage(const std::string& fileName, const std::string& variant, bool* isNew)
{
    if (!mApp) {
        if (isNew)
            *isNew = false;
        return SharedImageRef();
    }
    return mApp->GetSharedImage(fileName, variant, isNew);
}

NativeImage* AppResourceServices::GetImage(const std::string& fileName, bool commitBits)
{
    return mApp ? mApp->GetImage(fileName, commitBits) : nullptr;
}

SoundManager* AppResourceServices::GetSoundManager()
{
    return mApp ? mApp->mSoundManager.get() : nullptr;
}

bool AppResourceServices::Is3DAccelerated()
{
    return mApp && mApp->Is3DAccelerated();
}

} // namespace Plix
