/*
 * Drives one SDL_mixer channel for one playing of a loaded chunk. Volume changes go to the channel
 * at once, pitch goes through Mix_Pitch, and pans are only stored. Play, Stop and IsReleased share
 * the paused, played and auto-release flags. An auto-release instance releases itself the first
 * time IsReleased finds it no longer playing, and that is how its manager reclaims the channel.
 */
#include "framework/app/SDLSoundInstance.h"

#include "framework/app/MixPitch.h"
#include "framework/app/SDLSoundManager.h"

#include <SDL_mixer.h>

#include <climits>
#include <cmath>

namespace Plix {

SDLSoundInstance::SDLSoundInstance(SDLSoundManager* manager, SDLSoundChunk* chunk, int channel, int soundId)
    : mSoundId(soundId), mSoundMgr(manager), mChunk(chunk), mChannel(channel), mAutoRelease(false), mHasPlayed(false),
      mReleased(false), mPaused(false), mBaseVolume(1.0), mVolume(1.0), mBasePan(0), mPan(0)
{
    // Channels are reused, so without this a shift left by an earlier instance's AdjustPitch would
    // carry over.
    Mix_Pitch(mChannel, MIX_PITCH_UNITY);
}

SDLSoundInstance::~SDLSoundInstance() {}

int SDLSoundInstance::ChannelVolume(double baseVolume, double volume, double masterVolume)
{
    // For example, 0.5 x 1.0 x 0.5 x 128 gives 32.
    return int(baseVolume * volume * masterVolume * 128.0);
}

int SDLSoundInstance::PitchFactor(double semitones)
{
    // 0 semitones gives exactly 65536 (unity); +12 gives about 131072 and -12 about 32768.
    double factor = std::pow(1.0594630943592953, semitones) * 65536.0;
    // Out-of-range shifts would make the conversion undefined.
    if (!(factor > 0.0))
        return 0;
    if (factor >= double(INT_MAX))
        return INT_MAX;
    return int(factor);
}

void SDLSoundInstance::RehupVolume()
{
    Mix_Volume(mChannel, ChannelVolume(mBaseVolume, mVolume, mSoundMgr->GetMasterVolume()));
}

void SDLSoundInstance::Release()
{
    Stop(true);
    mReleased = true;
}

void SDLSoundInstance::SetBaseVolume(double volume)
{
    mBaseVolume = volume;
    RehupVolume();
}

void SDLSoundInstance::SetBasePan(int pan)
{
    mBasePan = pan;
}

void SDLSoundInstance::AdjustPitch(double semitones)
{
    Mix_Pitch(mChannel, PitchFactor(semitones));
}

void SDLSoundInstance::SetVolume(double volume)
{
    mVolume = volume;
    RehupVolume();
}

void SDLSoundInstance::SetPan(int pan)
{
    mPan = pan;
}

bool SDLSoundInstance::Play(bool looping, bool autoRelease)
{
    bool playing;
    if (mPaused) {
        Mix_Resume(mChannel);
        // A resumed instance plays again: it must count as playing, not as
        // finished (an auto-release instance would otherwise halt itself).
        mPaused = false;
        playing = true;
    } else {
        Stop(true);
        // Stop(true) clears the channel first, so a second Play restarts from the beginning; a
        // loop count of -1 repeats until stopped.
        playing = PlayChannelPitched(mChannel, mChunk->mChunk, looping ? -1 : 0, -1) >= 0;
    }
    // Set after Stop, because Stop clears the auto-release flag.
    mAutoRelease = autoRelease;
    mHasPlayed = true;
    return playing;
}

void SDLSoundInstance::Stop(bool halt)
{
    if (halt) {
        Mix_HaltChannel(mChannel);
        mPaused = false;
    } else {
        Mix_Pause(mChannel);
        mPaused = true;
    }
    // A stopped instance never releases itself in IsReleased; StopAllSounds puts the flag back
    // afterwards.
    mAutoRelease = false;
}

bool SDLSoundInstance::IsPlaying()
{
    // False before the first Play and while paused, whatever the channel reports.
    return mHasPlayed && !mPaused && Mix_Playing(mChannel) != 0;
}

bool SDLSoundInstance::IsReleased()
{
    if (mAutoRelease && mHasPlayed && !IsPlaying())
        Release();
    return mReleased;
}

double SDLSoundInstance::GetVolume()
{
    return mVolume;
}

void SDLSoundInstance::SetAutoRelease(bool autoRelease)
{
    mAutoRelease = autoRelease;
}

bool SDLSoundInstance::IsAutoRelease()
{
    return mAutoRelease;
}

uint32_t SDLSoundInstance::GetPosition()
{
    return 0;
}

// Position is not tracked: GetPosition always answers 0 and SetPosition has no effect.
void SDLSoundInstance::SetPosition(uint32_t) {}

} // namespace Plix
