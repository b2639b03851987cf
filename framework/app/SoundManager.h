// The sound-effect service the application holds: sounds addressed by a
// numeric id. The bodies here do nothing, so an application started without
// sound holds a plain SoundManager and plays nothing.
#pragma once

#include <string>
#include <vector>

namespace Plix {

class SoundInstance;

class SoundManager {
public:
    SoundManager() {}
    virtual ~SoundManager();

    virtual bool Initialized();
    // Loads the named sound into the id.
    virtual bool LoadSound(unsigned int id, const std::string& name);
    // Loads the named sound into an id of the manager's choosing; that id, or -1.
    virtual int LoadSound(const std::string& name);
    virtual void ReleaseSound(unsigned int id);
    // The master volume, 0.0 to 1.0.
    virtual void SetVolume(double volume);
    virtual bool SetBaseVolume(unsigned int id, double volume);
    virtual bool SetBasePan(unsigned int id, int pan);
    // A new instance of the sound, owned by the manager; null when none can be had.
    virtual SoundInstance* GetSoundInstance(unsigned int id);
    virtual void KillSoundsById(unsigned int id);
    virtual void ReleaseSounds();
    virtual void ReleaseChannels();
    virtual void Flush();
    virtual void StopAllSounds();
    virtual int GetFreeSoundId();
    virtual int GetNumSounds();
    virtual void SetCooperativeWindow(void* window, bool isWindowed);
    // The names the next loads will ask for, in order: a manager may read
    // their files on `threads` other threads meanwhile (this one does not).
    // What a load gives is the same either way.
    virtual void ReadAhead(const std::vector<std::string>& names, int threads);
};

} // namespace Plix
