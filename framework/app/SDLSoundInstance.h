// One playing of one loaded sound on one SDL_mixer channel.
#pragma once

#include "framework/app/SoundInstance.h"
#include "framework/foundation/RefCount.h"

namespace Plix {

class SDLSoundChunk;
class SDLSoundManager;

class SDLSoundInstance : public SoundInstance {
public:
    // Resets the channel's rate to the original.
    SDLSoundInstance(SDLSoundManager* manager, SDLSoundChunk* chunk, int channel, int soundId);
    ~SDLSoundInstance() override;

    void Release() override;
    void SetBaseVolume(double volume) override;
    void SetBasePan(int pan) override;
    void AdjustPitch(double semitones) override;
    void SetVolume(double volume) override;
    void SetPan(int pan) override;
    bool Play(bool looping, bool autoRelease) override;
    void Stop(bool halt) override;
    bool IsPlaying() override;
    bool IsReleased() override;
    double GetVolume() override;
    void SetAutoRelease(bool autoRelease) override;
    bool IsAutoRelease() override;
    uint32_t GetPosition() override;
    void SetPosition(uint32_t position) override;

    // Sets the channel volume from the base, instance and master volumes.
    void RehupVolume();

    // The mixer volume (0-128) of base x instance x master volume, truncated.
    static int ChannelVolume(double baseVolume, double volume, double masterVolume);
    // The 16.16 rate factor of a shift by semitones, truncated; 0 when below
    // the range, the largest int when above it.
    static int PitchFactor(double semitones);

    int mSoundId;
    SDLSoundManager* mSoundMgr;
    SmartPtr<SDLSoundChunk> mChunk;
    int mChannel;
    bool mAutoRelease;
    bool mHasPlayed;
    bool mReleased;
    bool mPaused;
    double mBaseVolume;
    double mVolume;
    int mBasePan;
    int mPan;
};

} // namespace Plix
