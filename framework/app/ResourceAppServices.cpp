#include "app/ResourceAppServices.h"

#include "app/PlixAppBase.h"

namespace Plix {

NativeImage* AppResourceServices::CreateNativeImage()
{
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
    return mApp ? mApp->mSoundManager : nullptr;
}

bool AppResourceServices::Is3DAccelerated()
{
    return mApp && mApp->Is3DAccelerated();
}

} // namespace Plix
