#include "game/effects/SoundMgr.h"

#include "framework/app/PlixAppBase.h"
#include "framework/app/SoundInstance.h"
#include "framework/app/SoundManager.h"

namespace Plix {

void SoundMgr::AddSound(int soundId, int minInterval)
{
    AddSoundDelay(soundId, 0, minInterval);
}

void SoundMgr::AddSoundDelay(int soundId, int delay, int minInterval)
{
    SoundObject sound;
    sound.soundId = soundId;
    sound.delay = delay;
    sound.minInterval = minInterval;
    AddSound(sound);
}

void SoundMgr::AddSound(const SoundObject& sound)
{
    if (sound.delay < 1)
        Play(sound);
    else
        mPending.push_back(sound);
}

void SoundMgr::Update()
{
    for (auto it = mPending.begin(); it != mPending.end();) {
        if (--it->delay <= 0) {
            const SoundObject sound = *it;
            it = mPending.erase(it);
            Play(sound);
        } else {
            ++it;
        }
    }
}

void SoundMgr::Play(const SoundObject& sound)
{
    PlixAppBase* app = mApp ? mApp : gPlixAppBase;
    if (!app || !app->mSoundManager || sound.soundId < 0)
        return;
    SoundInstance* instance = app->mSoundManager->GetSoundInstance(static_cast<unsigned>(sound.soundId));
    if (!instance)
        return;
    if (sound.volume != 1.0f)
        instance->SetVolume(sound.volume);
    if (sound.pitch != 0.0f)
        instance->AdjustPitch(sound.pitch);
    if (sound.pan != 0.0f)
        instance->SetPan(static_cast<int>(sound.pan * 10000));
    const int now = app->mUpdateCount;
    if (sound.minInterval >= 1) {
        auto last = mLastPlayed.find(sound);
        if (last != mLastPlayed.end() && now - last->second < sound.minInterval) {
            instance->Release();
            return;
        }
    }
    mLastPlayed[sound] = now;
    instance->Play(false, true);
}

} // namespace Plix
