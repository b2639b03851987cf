/*
 * Serves the graphics layer from the application. Image bookkeeping goes to mMemoryImageSet, and
 * 3D questions and texture read-back go to mDisplay and its 3D interface. Popups, shared images
 * and new native images go to the application and its platform. Each call falls back to
 * GraphicsServices' own behaviour, or to a false or empty result, when the application, platform
 * or display is absent. mDisplay is set from outside, so every display call checks it for null
 * first.
 */
#include "framework/app/AppGraphicsServices.h"

#include "framework/app/PlixAppBase.h"
#include "framework/app/SharedImage.h"
#include "framework/graphics/NativeDisplay.h"
#include "framework/graphics/NativeImage.h"
#include "framework/graphics/X3DInterface.h"

namespace Plix {

void AppGraphicsServices::Install()
{
    SetGraphicsServices(this);
}

void AppGraphicsServices::Uninstall()
{
    if (&GetGraphicsServices() == this)
        SetGraphicsServices(nullptr);
}

void AppGraphicsServices::AddMemoryImage(MemoryImage* image)
{
    mMemoryImageSet.AddMemoryImage(image);
}

void AppGraphicsServices::RemoveMemoryImage(MemoryImage* image)
{
    // Passes mDisplay, which is null until a display is made.
    mMemoryImageSet.RemoveMemoryImage(image, mDisplay);
}

void AppGraphicsServices::Remove3DData(MemoryImage* image)
{
    if (mDisplay)
        mDisplay->Remove3DData(image);
}

bool AppGraphicsServices::Is3DAccelerated()
{
    return mDisplay && mDisplay->mIs3D;
}

DisplayFormat AppGraphicsServices::GetDisplayFormat(NativeDisplay* display)
{
    // A null display gives a default-constructed format rather than failing.
    return display ? display->GetDisplayFormat() : DisplayFormat();
}

bool AppGraphicsServices::Has3DInterface()
{
    return mDisplay && mDisplay->m3DInterface;
}

bool AppGraphicsServices::RecoverBits(MemoryImage* image)
{
    // Without a display or 3D interface there is nothing to read back from, so the call reports
    // failure.
    if (!mDisplay || !mDisplay->m3DInterface)
        return false;
    return mDisplay->m3DInterface->RecoverBits(image);
}

bool AppGraphicsServices::IsDeactivated()
{
    return mApp != nullptr && mApp->mDeactivated;
}

void AppGraphicsServices::Popup(const std::string& text)
{
    // The application's last moments, after its platform layer went: standard error.
    if (!mApp || !mApp->mPlatform) {
        GraphicsServices::Popup(text);
        return;
    }
    mApp->Popup(text, false);
}

SharedImageHandle AppGraphicsServices::GetSharedImage(const std::string& fileName, const std::string& variant,
                                                      bool* isNew)
{
    if (!mApp)
        return GraphicsServices::GetSharedImage(fileName, variant, isNew);
    SharedImageRef ref = mApp->GetSharedImage(fileName, variant, isNew);
    MemoryImage* image = static_cast<MemoryImage*>(ref);
    // A null image from the application yields an empty handle, with no deleter holding ref.
    if (!image)
        return SharedImageHandle();
    // The deleter keeps the reference: the shared image stays counted until
    // the last copy of the handle goes; the map then deletes it at its next
    // clean-up.
    return SharedImageHandle(image, [ref](MemoryImage*) mutable { ref.Release(); });
}

MemoryImage* AppGraphicsServices::CreateNativeImage()
{
    MemoryImage* image = mApp && mApp->mPlatform ? mApp->mPlatform->CreateNativeImage() : nullptr;
    // Falls back when there is no application or platform, or when the platform returns null.
    return image ? image : GraphicsServices::CreateNativeImage();
}

} // namespace Plix
