/*
 * Opens the mixer and keeps the sound-effect tables. Chunks sit by id in mSourceSounds and are
 * shared through SmartPtr with each SDLSoundInstance that plays them. Instances sit by channel in
 * mPlayingSounds, and the manager owns and deletes them. LoadSound takes a file from the
 * read-ahead queue when ReadAhead queued it, and otherwise reads it directly. The recursive mLock
 * guards the tables across threads and lets locked methods call one another, while mReadAheadLock
 * guards only the queue pointer.
 */
#include "framework/app/SDLSoundManager.h"

#include "framework/app/MixPitch.h"
#include "framework/app/SDLSoundInstance.h"
#include "framework/foundation/Common.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace Plix {

// ---- Opening the audio ----

namespace {

int RealInitAudio()
{
    return SDL_InitSubSystem(SDL_INIT_AUDIO);
}

int RealQuerySpec(int* frequency, uint16_t* format, int* channels)
{
    return Mix_QuerySpec(frequency, format, channels);
}

int RealOpenAudio(int frequency, uint16_t format, int channels, int chunkSize)
{
    return Mix_OpenAudio(frequency, format, channels, chunkSize);
}

// 16-bit signed little-endian samples (AUDIO_S16LSB).
const uint16_t MIXER_FORMAT = 0x8010;

} // namespace

const MixerOpenCalls& MixerOpenCalls::Default()
{
    static const MixerOpenCalls calls = {RealInitAudio, RealQuerySpec, RealOpenAudio};
    return calls;
}

bool OpenMixerAudio(const MixerOpenCalls& calls)
{
    if (calls.mInitAudio() < 0)
        return false;
    int frequency = 0;
    uint16_t format = 0;
    int channels = 0;
    if (calls.mQuerySpec(&frequency, &format, &channels) != 0)
        return true;
    if (calls.mOpenAudio(44100, MIXER_FORMAT, 2, 1024) < 0 && calls.mOpenAudio(22050, MIXER_FORMAT, 2, 1024) < 0)
        return false;
    return true;
}

// ---- SDLSoundChunk ----

SDLSoundChunk::~SDLSoundChunk()
{
    FreeChunkPitched(mChunk);
}

// ---- SDLSoundManager ----

SDLSoundManager::SDLSoundManager()
{
    Init(MixerOpenCalls::Default());
}

SDLSoundManager::SDLSoundManager(const MixerOpenCalls& openCalls)
{
    Init(openCalls);
}

void SDLSoundManager::Init(const MixerOpenCalls& openCalls)
{
    // The tables are sized before the device is opened, so a manager whose open failed still
    // answers lookups; LoadSound and ReadAhead refuse to work when mInitialized is false.
    mInitialized = false;
    mMaxSounds = 256;
    mNumChannels = 32;
    mSourceSounds.assign(mMaxSounds, SmartPtr<SDLSoundChunk>());
    mSourceFileNames.assign(mMaxSounds, std::string());
    mBaseVolumes.assign(mMaxSounds, 1.0);
    mBasePans.assign(mMaxSounds, 0);
    mPlayingSounds.assign(mNumChannels, nullptr);
    mMasterVolume = 1.0;
    mLastReleaseTick = 0;

    if (!OpenMixerAudio(openCalls))
        return;
    // There are as many mixer channels as mPlayingSounds slots, so a channel number indexes the
    // vector directly.
    Mix_AllocateChannels(mNumChannels);
    mInitialized = true;
}

SDLSoundManager::~SDLSoundManager()
{
    {
        std::lock_guard<std::mutex> hold(mReadAheadLock);
        mReadAhead.reset();
    }
    // Instances go first, and they hold their own chunk references; the table's references go
    // next, and each chunk is freed with its last reference.
    ReleaseChannels();
    ReleaseSounds();
}

bool SDLSoundManager::Initialized()
{
    return mInitialized;
}

void SDLSoundManager::ChunkFree::operator()(Mix_Chunk* chunk) const
{
    Mix_FreeChunk(chunk);
}

SDLSoundManager::ChunkPtr SDLSoundManager::ReadChunk(const std::string& name)
{
    // SDL's WAV reader keeps the state of its compressed-sample decoders in
    // statics: one file at a time, whatever the thread.
    static std::mutex reading;
    std::lock_guard<std::mutex> hold(reading);
    Mix_Chunk* chunk = nullptr;
    // Looks for name.wav, then name.ogg, under gPlixWorkingDir; the first file SDL_mixer decodes
    // wins, and a null pointer means neither was decoded.
    static const char* const kExtensions[] = {".wav", ".ogg"};
    for (const char* extension : kExtensions) {
        SDL_RWops* file = SDL_RWFromFile((gPlixWorkingDir + name + extension).c_str(), "rb");
        if (file != nullptr)
            chunk = Mix_LoadWAV_RW(file, 1);
        if (chunk != nullptr)
            break;
    }
    return ChunkPtr(chunk);
}

void SDLSoundManager::ReadAhead(const std::vector<std::string>& names, int threads)
{
    // Built outside the lock; an uninitialised manager, zero threads or an empty list store null,
    // which drops any earlier queue.
    std::shared_ptr<ChunkReadAhead> reader;
    if (mInitialized && threads > 0 && !names.empty()) {
        // One thread (the files are read one at a time), every name in its
        // window: the sounds are small beside the pictures.
        reader = std::make_shared<ChunkReadAhead>(1, static_cast<int>(names.size()), ReadChunk);
        for (const std::string& name : names)
            reader->Queue(name);
    }
    std::lock_guard<std::mutex> hold(mReadAheadLock);
    mReadAhead = reader;
}

bool SDLSoundManager::LoadSound(unsigned int id, const std::string& name)
{
    // Ids run from 0 to mMaxSounds - 1 (255).
    if (!mInitialized || id >= unsigned(mMaxSounds))
        return false;
    // The file is read without the lock: the main thread plays sounds meanwhile.
    std::shared_ptr<ChunkReadAhead> reader;
    {
        std::lock_guard<std::mutex> hold(mReadAheadLock);
        reader = mReadAhead;
    }
    ChunkPtr chunk;
    // Take answers false for a name that was not queued, and the file is then read here on the
    // calling thread.
    if (reader && reader->Take(name, &chunk)) {
        // The pointer is compared again under the lock, because a ReadAhead call meanwhile may
        // have installed a newer queue that must be kept.
        std::lock_guard<std::mutex> hold(mReadAheadLock);
        // The readers go once every name has been asked for.
        if (mReadAhead == reader && reader->AllTaken())
            mReadAhead.reset();
    } else {
        chunk = ReadChunk(name);
    }

    std::lock_guard<std::recursive_mutex> hold(mLock);
    // Any chunk already under this id is dropped first, while instances playing it keep their own
    // reference; the name is recorded even when the read failed.
    ReleaseSound(id);
    mSourceFileNames[id] = name;
    if (!chunk)
        return false;
    mSourceSounds[id] = new SDLSoundChunk(chunk.release());
    return true;
}

int SDLSoundManager::LoadSound(const std::string& name)
{
    std::lock_guard<std::recursive_mutex> hold(mLock);
    // A name that is already loaded answers its existing id, so the same file is not read twice.
    for (int id = 0; id < mMaxSounds; ++id) {
        if (mSourceFileNames[id] == name)
            return id;
    }
    // Otherwise the highest free id is used, 255 on an empty table; the nested LoadSound locks the
    // recursive mLock again, so its file read happens under that lock.
    for (int id = mMaxSounds - 1; id >= 0; --id) {
        if (mSourceSounds[id].get() == nullptr)
            return LoadSound(unsigned(id), name) ? id : -1;
    }
    return -1;
}

void SDLSoundManager::ReleaseSound(unsigned int id)
{
    std::lock_guard<std::recursive_mutex> hold(mLock);
    if (id >= unsigned(mMaxSounds) || mSourceSounds[id].get() == nullptr)
        return;
    // Only the table's reference goes; the chunk lives until the last instance playing it is
    // deleted.
    mSourceSounds[id] = nullptr;
    mSourceFileNames[id] = "";
}

void SDLSoundManager::SetVolume(double volume)
{
    std::lock_guard<std::recursive_mutex> hold(mLock);
    mMasterVolume = volume;
    // The new master volume reaches every live instance at once; later instances read it through
    // SetBaseVolume.
    for (SDLSoundInstance* instance : mPlayingSounds) {
        if (instance != nullptr)
            instance->RehupVolume();
    }
}

bool SDLSoundManager::SetBaseVolume(unsigned int id, double volume)
{
    std::lock_guard<std::recursive_mutex> hold(mLock);
    if (id >= unsigned(mMaxSounds))
        return false;
    mBaseVolumes[id] = volume;
    return true;
}

bool SDLSoundManager::SetBasePan(unsigned int id, int pan)
{
    std::lock_guard<std::recursive_mutex> hold(mLock);
    if (id >= unsigned(mMaxSounds))
        return false;
    mBasePans[id] = pan;
    return true;
}

int SDLSoundManager::FindFreeChannel()
{
    uint32_t now = GetTicks();
    // At most one full sweep per 1000 ticks; the unsigned subtraction still gives the small
    // elapsed count when the tick counter wraps.
    if (now - mLastReleaseTick > 1000) {
        ReleaseFreeChannels();
        mLastReleaseTick = now;
    }
    // After that, the lowest channel that is empty or holds a released instance is used: with
    // channels 0 and 1 busy and 2 empty, the answer is 2.
    for (int channel = 0; channel < mNumChannels; ++channel) {
        SDLSoundInstance*& instance = mPlayingSounds[channel];
        if (instance == nullptr)
            return channel;
        if (instance->IsReleased()) {
            delete instance;
            instance = nullptr;
            return channel;
        }
    }
    return -1;
}

SoundInstance* SDLSoundManager::GetSoundInstance(unsigned int id)
{
    std::lock_guard<std::recursive_mutex> hold(mLock);
    if (id >= unsigned(mMaxSounds))
        return nullptr;
    // The channel is chosen before the sound is checked, so a released instance may be deleted
    // even when this id has no chunk.
    int channel = FindFreeChannel();
    if (channel < 0 || mSourceSounds[id].get() == nullptr)
        return nullptr;
    // The manager keeps ownership through mPlayingSounds; SetBaseVolume sends the combined volume
    // to the channel.
    SDLSoundInstance* instance = new SDLSoundInstance(this, mSourceSounds[id], channel, int(id));
    mPlayingSounds[channel] = instance;
    instance->SetBasePan(mBasePans[id]);
    instance->SetBaseVolume(mBaseVolumes[id]);
    return instance;
}

void SDLSoundManager::ReleaseFreeChannels()
{
    std::lock_guard<std::recursive_mutex> hold(mLock);
    for (SDLSoundInstance*& instance : mPlayingSounds) {
        if (instance != nullptr && instance->IsReleased()) {
            delete instance;
            instance = nullptr;
        }
    }
}

void SDLSoundManager::ReleaseChannels()
{
    std::lock_guard<std::recursive_mutex> hold(mLock);
    for (SDLSoundInstance*& instance : mPlayingSounds) {
        delete instance;
        instance = nullptr;
    }
}

void SDLSoundManager::ReleaseSounds()
{
    std::lock_guard<std::recursive_mutex> hold(mLock);
    for (SmartPtr<SDLSoundChunk>& sound : mSourceSounds)
        sound = nullptr;
}

void SDLSoundManager::KillSoundsById(unsigned int id)
{
    std::lock_guard<std::recursive_mutex> hold(mLock);
    for (SDLSoundInstance*& instance : mPlayingSounds) {
        // Only auto-release instances are killed; instances of this id without the flag keep
        // playing.
        if (instance != nullptr && unsigned(instance->mSoundId) == id && instance->IsAutoRelease()) {
            instance->Release();
            delete instance;
            instance = nullptr;
        }
    }
}

void SDLSoundManager::Flush() {}

void SDLSoundManager::StopAllSounds()
{
    std::lock_guard<std::recursive_mutex> hold(mLock);
    for (SDLSoundInstance* instance : mPlayingSounds) {
        if (instance == nullptr)
            continue;
        // Stop clears the auto-release flag; putting it back lets a halted auto-release instance
        // be reclaimed at the next IsReleased check.
        bool autoRelease = instance->IsAutoRelease();
        instance->Stop(true);
        instance->SetAutoRelease(autoRelease);
    }
}

int SDLSoundManager::GetFreeSoundId()
{
    std::lock_guard<std::recursive_mutex> hold(mLock);
    // This gives the lowest free id, while LoadSound(name) picks the highest.
    for (int id = 0; id < mMaxSounds; ++id) {
        if (mSourceSounds[id].get() == nullptr)
            return id;
    }
    return -1;
}

int SDLSoundManager::GetNumSounds()
{
    std::lock_guard<std::recursive_mutex> hold(mLock);
    int count = 0;
    for (const SmartPtr<SDLSoundChunk>& sound : mSourceSounds) {
        if (sound.get() != nullptr)
            ++count;
    }
    return count;
}

void SDLSoundManager::SetCooperativeWindow(void*, bool) {}

} // namespace Plix
