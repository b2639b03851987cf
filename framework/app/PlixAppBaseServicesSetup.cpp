// The services the application object owns: made by the constructor and
// installed process-wide (images, fonts, the registry file and point files
// then reach this application), deleted by the destructor; and the per-tick
// and stopping shortcuts of the sound and music services.
#include "app/AppFileServices.h"
#include "app/AppGraphicsServices.h"
#include "app/ResourceAppServices.h"
#include "app/MusicInterface.h"
#include "app/PlixAppBase.h"
#include "app/ResourceManager.h"
#include "app/SoundManager.h"

namespace Plix {

void PlixAppBase::CreateServices()
{
    // Graphics first: every image made from here on joins this application's set.
    mGraphicsServices = new AppGraphicsServices(this);
    mGraphicsServices->mDisplay = mDDInterface;
    mGraphicsServices->Install();

    mResourceServices = new AppResourceServices(this);
    mSharedImageMap = new SharedImageMap(mResourceServices);
    mResourceManager = new ResourceManager(this);

    mFileServices = new AppFileServices(this);
    mFileServices->Install();
}

void PlixAppBase::DeleteServices()
{
    // Another application object made since may have put its own in place:
    // those stay.
    if (mFileServices) {
        mFileServices->Uninstall();
        delete mFileServices;
        mFileServices = nullptr;
    }
    delete mResourceServices;
    mResourceServices = nullptr;
    if (mGraphicsServices) {
        mGraphicsServices->Uninstall();
        delete mGraphicsServices;
        mGraphicsServices = nullptr;
    }
}

void PlixAppBase::DeleteResourceManager()
{
    delete mResourceManager;
    mResourceManager = nullptr;
}

void PlixAppBase::DeleteSoundServices()
{
    delete mMusicInterface;
    mMusicInterface = nullptr;
    delete mSoundManager;
    mSoundManager = nullptr;
}

SoundManager* PlixAppBase::CreateSilentSoundManager()
{
    return new SoundManager();
}

void PlixAppBase::UpdateMusic()
{
    if (mMusicInterface)
        mMusicInterface->Update();
}

void PlixAppBase::StopAllMusic()
{
    if (mMusicInterface)
        mMusicInterface->StopAllMusic();
}

void PlixAppBase::StopAllSounds()
{
    if (mSoundManager)
        mSoundManager->StopAllSounds();
}

} // namespace Plix
