// One playing of one sound effect, bound to one mixing channel. The sound
// manager that hands it out owns it; the holder gives it up by Release() or
// by playing it with auto-release, and never deletes it.
#pragma once

#include <cstdint>

namespace Plix {

class SoundInstance {
public:
    SoundInstance() {}
    virtual ~SoundInstance() {}

    virtual void Release() = 0;
    virtual void SetBaseVolume(double volume) = 0;
    virtual void SetBasePan(int pan) = 0;
    // Raises (or lowers) the playback rate by the number of semitones.
    virtual void AdjustPitch(double semitones) = 0;
    virtual void SetVolume(double volume) = 0;
    virtual void SetPan(int pan) = 0;
    // Starts (or resumes a paused instance); whether it plays.
    virtual bool Play(bool looping, bool autoRelease) = 0;
    // halt: stop for good; else pause.
    virtual void Stop(bool halt) = 0;
    virtual bool IsPlaying() = 0;
    virtual bool IsReleased() = 0;
    virtual double GetVolume() = 0;
    virtual void SetAutoRelease(bool autoRelease) = 0;
    virtual bool IsAutoRelease() = 0;
    virtual uint32_t GetPosition() = 0;
    virtual void SetPosition(uint32_t position) = 0;
};

} // namespace Plix
