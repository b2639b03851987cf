// The services the application object owns: made by the constructor and
// installed process-wide (images, fonts, the registry file and point files
// then reach this application), deleted by the destructor; and the per-tick
// and stopping shortcuts of the sound and music services.
#include "framework/app/AppFileServices.h"
#include "framework/app/AppGraphicsServices.h"
#include "framework/app/ResourceAppServices.h"
#include "framework/app/MusicInterface.h"
#include "framework/app/PlixAppBase.h"
#include "framework/app/ResourceManager.h"
#include "framework/app/SoundManager.h"

namespace Plix {

void PlixAppBase::CreateServices()
{
    // Graphics first: every image made from here on joins this application's set.
    mGraphicsServices.reset(new AppGraphicsServices(this));
    mGraphicsServices->mDisplay = mDDInterface;
    mGraphicsServices->Install();

    mResourceServices.reset(new AppResourceServices(this));
    mSharedImageMap.reset(new SharedImageMap(mResourceServices.get()));
    mResourceManager.reset(new ResourceManager(this));

    mFileServices.reset(new AppFileServices(this));
    mFileServices->Install();
}

void PlixAppBase::DeleteServices()
{
    // Another application object made since may have put its own in place:
    // those stay.
    if (mFileServices) {
        mFileServices->Uninstall();
        mFileServices.reset();
    }
    mResourceServices.reset();
    if (mGraphicsServices) {
        mGraphicsServices->Uninstall();
        mGraphicsServices.reset();
    }
}

void PlixAppBase::DeleteResourceManager()
{
    mResourceManager.reset();
}

void PlixAppBase::DeleteSoundServices()
{
    mMusicInterface.reset();
    mSoundManager.reset();
}

SoundManager* PlixAppBase::CreateSilentSoundManager()
{
    return new SoundManager();
}

void PlixAppBase::MakeSoundManager()
{
    if (!mNoSoundNeeded) {
        mSoundManager.reset(mPlatform->CreateSoundManager());
        // Without an audio device the game still runs: every sound and song
        // is accepted and nothing plays (the platform has said why).
        if (!mSoundManager || mSoundManager->Initialized())
            return;
        mNoSoundNeeded = true;
    }
    mSoundManager.reset(CreateSilentSoundManager());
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
