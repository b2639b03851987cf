// One sound to be played by a SoundMgr: after a delay, at most once within a
// minimum interval, with its pan, volume and pitch.
#pragma once

namespace Plix {

struct SoundObject {
    int delay = 0;       // ticks until it plays
    int soundId = -1;    // the sound manager's sound number
    int minInterval = 1; // updates between two plays of the same sound
    float pan = 0.0f;    // -1 left to 1 right
    float volume = 1.0f;
    float pitch = 0.0f; // semitones

    // The same sound: the same id and pitch.
    bool operator<(const SoundObject& other) const
    {
        if (soundId != other.soundId)
            return soundId < other.soundId;
        return pitch < other.pitch;
    }
};

} // namespace Plix
