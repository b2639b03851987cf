#include "app/AppGraphicsServices.h"

#include "app/PlixAppBase.h"
#include "app/SharedImage.h"
#include "graphics/NativeImage.h"

namespace Plix {

void AppGraphicsServices::Popup(PlixAppBase* app, const std::string& text)
{
    // The application's last moments, after its platform layer went: standard error.
    if (!mApp->mPlatform) {
        GraphicsAppServices::Popup(app, text);
        return;
    }
    mApp->Popup(text, false);
}

SharedImageHandle AppGraphicsServices::GetSharedImage(PlixAppBase* /*app*/, const std::string& fileName,
                                                      const std::string& variant, bool* isNew)
{
    SharedImageRef ref = mApp->GetSharedImage(fileName, variant, isNew);
    MemoryImage* image = static_cast<MemoryImage*>(ref);
    if (!image)
        return SharedImageHandle();
    // The deleter keeps the reference: the shared image stays counted until
    // the last copy of the handle goes; the map then deletes it at its next
    // clean-up.
    return SharedImageHandle(image, [ref](MemoryImage*) mutable { ref.Release(); });
}

MemoryImage* AppGraphicsServices::CreateNativeImage(PlixAppBase* app)
{
    MemoryImage* image = mApp->mPlatform ? mApp->mPlatform->CreateNativeImage() : nullptr;
    return image ? image : GraphicsAppServices::CreateNativeImage(app);
}

} // namespace Plix
