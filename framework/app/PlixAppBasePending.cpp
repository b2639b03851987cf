// Operations of the application object that belong to its settings and
// command line, frame drawing, screen modes and cursors, diagnostics, demos,
// and the sound, music, resource and image services. Each has only the least
// body the start-up, main loop and shutdown need; the complete versions
// replace this file.
#include <cstdio>

#include "app/AppImageServices.h"
#include "app/MusicInterface.h"
#include "app/PlixAppBase.h"
#include "app/SoundManager.h"
#include "foundation/Common.h"
#include "foundation/MTRand.h"
#include "graphics/NativeDisplay.h"
#include "widgets/WidgetManager.h"

namespace Plix {

// ---- Construction and destruction of owned services ----

void PlixAppBase::CreateServices() {}

void PlixAppBase::DeleteSoundServices()
{
    delete mMusicInterface;
    mMusicInterface = nullptr;
    delete mSoundManager;
    mSoundManager = nullptr;
}

void PlixAppBase::DeleteResourceManager() {}

SoundManager* PlixAppBase::CreateSilentSoundManager() { return nullptr; }

void PlixAppBase::UpdateMusic() {}

void PlixAppBase::StopAllMusic() {}

void PlixAppBase::StopAllSounds() {}

// ---- Settings and command line ----

// ---- Frame drawing, memory images and shared images ----

void PlixAppBase::ReInitImages() {}

void PlixAppBase::DeleteNativeImageData() {}

void PlixAppBase::DeleteExtraImageData() {}

NativeImage* PlixAppBase::GetImage(const std::string& /*fileName*/, bool /*commitBits*/) { return nullptr; }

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

void PlixAppBase::AddMemoryImage(MemoryImage* image)
{
    if (mImageServices)
        mImageServices->AddMemoryImage(this, image);
}

void PlixAppBase::RemoveMemoryImage(MemoryImage* image)
{
    if (mImageServices)
        mImageServices->RemoveMemoryImage(this, image);
}

void PlixAppBase::Remove3DData(MemoryImage* image)
{
    if (mDDInterface)
        mDDInterface->Remove3DData(image);
}

// ---- Screen modes, window and cursors ----

} // namespace Plix
