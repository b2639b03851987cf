// Sound effects over SDL_mixer: up to 256 loaded sounds addressed by id, 32
// mixing channels, and one SDLSoundInstance per playing, bound to a channel.
#pragma once

#include "framework/app/SoundManager.h"
#include "framework/foundation/ReadAheadQueue.h"
#include "framework/foundation/RefCount.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace Plix {

class SDLSoundInstance;

// The calls that open the audio device, replaceable so that the order of
// attempts can be checked without a device. The default set calls
// SDL_InitSubSystem(SDL_INIT_AUDIO), Mix_QuerySpec and Mix_OpenAudio.
struct MixerOpenCalls {
    int (*mInitAudio)();
    int (*mQuerySpec)(int* frequency, uint16_t* format, int* channels);
    int (*mOpenAudio)(int frequency, uint16_t format, int channels, int chunkSize);

    static const MixerOpenCalls& Default();
};

// Starts SDL's audio and, unless the mixer is open already (the sound manager
// and the music interface both come here), opens it at 44100 Hz, else at
// 22050 Hz: 16-bit little-endian stereo, 1024-sample buffers. Whether the
// mixer is open afterwards.
bool OpenMixerAudio(const MixerOpenCalls& calls = MixerOpenCalls::Default());

// One loaded Mix_Chunk, freed when the last reference goes.
class SDLSoundChunk : public RefCount {
public:
    explicit SDLSoundChunk(Mix_Chunk* chunk) : mChunk(chunk) {}
    ~SDLSoundChunk() override;

    Mix_Chunk* mChunk; // owned
};

class SDLSoundManager : public SoundManager {
public:
    SDLSoundManager();
    // Opens the audio through the given calls (tests replace them).
    explicit SDLSoundManager(const MixerOpenCalls& openCalls);
    ~SDLSoundManager() override;

    bool Initialized() override;
    bool LoadSound(unsigned int id, const std::string& name) override;
    int LoadSound(const std::string& name) override;
    void ReleaseSound(unsigned int id) override;
    void SetVolume(double volume) override;
    bool SetBaseVolume(unsigned int id, double volume) override;
    bool SetBasePan(unsigned int id, int pan) override;
    SoundInstance* GetSoundInstance(unsigned int id) override;
    void KillSoundsById(unsigned int id) override;
    void ReleaseSounds() override;
    void ReleaseChannels() override;
    void Flush() override;
    void StopAllSounds() override;
    int GetFreeSoundId() override;
    int GetNumSounds() override;
    void SetCooperativeWindow(void* window, bool isWindowed) override;
    // The files are read ahead of the loads on one thread of its own
    // (however many are offered: SDL reads one WAV file at a time); it
    // stops once every name has been asked for (or at the next ReadAhead).
    void ReadAhead(const std::vector<std::string>& names, int threads) override;

    // Deletes every released instance and empties its channel.
    void ReleaseFreeChannels();

    double GetMasterVolume() const { return mMasterVolume; }

    bool mInitialized;
    int mMaxSounds;                                     // 256
    int mNumChannels;                                   // 32
    std::vector<SmartPtr<SDLSoundChunk>> mSourceSounds; // by sound id; empty = free id
    std::vector<std::string> mSourceFileNames;          // the name each id was loaded from
    std::vector<double> mBaseVolumes;
    std::vector<int> mBasePans;
    std::vector<SDLSoundInstance*> mPlayingSounds; // by channel; owned
    double mMasterVolume;
    uint32_t mLastReleaseTick;

private:
    void Init(const MixerOpenCalls& openCalls);
    // A channel for a new instance: empty, or holding a released instance
    // (deleted here); -1 when every channel is busy.
    int FindFreeChannel();

    // The loading thread loads sounds while the main thread plays them.
    std::recursive_mutex mLock;

    // Sound files read ahead of their loads: the chunk SDL_mixer made of
    // each, or null when it could not read it.
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const;
    };
    typedef std::unique_ptr<Mix_Chunk, ChunkFree> ChunkPtr;
    typedef ReadAheadQueue<std::string, ChunkPtr> ChunkReadAhead;
    static ChunkPtr ReadChunk(const std::string& name);
    std::mutex mReadAheadLock; // guards the pointer; the queue guards itself
    std::shared_ptr<ChunkReadAhead> mReadAhead;
};

} // namespace Plix
