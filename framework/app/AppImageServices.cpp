/*
 * Implements the image layer's application services and image loading for a single application.
 * Most calls ignore the app argument they receive and use mApp and mDisplay instead; IsDeactivated
 * is the exception and checks the app it is given. Display questions return false or do nothing
 * until mDisplay is set.
 */
#include "app/AppImageServices.h"

#include "app/PlixAppBase.h"
#include "graphics/NativeDisplay.h"
#include "graphics/X3DInterface.h"

namespace Plix {

void AppImageServices::AddMemoryImage(PlixAppBase* /*app*/, MemoryImage* image)
{
    mMemoryImageSet.AddMemoryImage(image);
}

void AppImageServices::RemoveMemoryImage(PlixAppBase* /*app*/, MemoryImage* image)
{
    mMemoryImageSet.RemoveMemoryImage(image, mDisplay);
}

void AppImageServices::Remove3DData(PlixAppBase* /*app*/, MemoryImage* image)
{
    if (mDisplay)
        mDisplay->Remove3DData(image);
}

bool AppImageServices::Is3DAccelerated(PlixAppBase* /*app*/)
{
    return mDisplay && mDisplay->mIs3D;
}

DisplayFormat AppImageServices::GetDisplayFormat(NativeDisplay* display)
{
    return display ? display->GetDisplayFormat() : DisplayFormat();
}

bool AppImageServices::Has3DInterface(PlixAppBase* /*app*/)
{
    return mDisplay && mDisplay->m3DInterface;
}

bool AppImageServices::RecoverBits(PlixAppBase* /*app*/, MemoryImage* image)
{
    if (!mDisplay || !mDisplay->m3DInterface)
        return false;
    return mDisplay->m3DInterface->RecoverBits(image);
}

NativeImage* AppImageServices::CreateNativeImage()
{
    // Unlike the graphics services' version, there is no software fallback: callers get null.
    if (!mApp || !mApp->mPlatform)
        return nullptr;
    return mApp->mPlatform->CreateNativeImage();
}

NativeImage* AppImageServices::GetImage(const std::string& fileName, bool commitBits)
{
    // With no application, the ImageLoader base does the loading.
    return mApp ? mApp->GetImage(fileName, commitBits) : ImageLoader::GetImage(fileName, commitBits);
}

bool AppImageServices::IsDeactivated(PlixAppBase* app)
{
    return app != nullptr && app->mDeactivated;
}

} // namespace Plix
