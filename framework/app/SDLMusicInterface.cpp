/*
 * Plays songs through SDL_mixer's one music stream. LoadMusic fills mMusicMap by song id, and the
 * play and fade-in calls start a song and record its id in mCurrentSong. The stop, pause, resume
 * and fade-out calls act only when given that id, while the All variants act on the stream
 * whatever is playing. The mixer reports a song's end through SDLMusicFinishedCallback, and
 * SongFinished reads that report later.
 */
#include "framework/app/SDLMusicInterface.h"

#include <SDL_mixer.h>

#include <climits>
#include <cstdio>

namespace Plix {

std::atomic<bool> gSDLSongFinished(false);

void SDLMusicFinishedCallback()
{
    gSDLSongFinished.store(true);
}

SDLMusicInterface::SDLMusicInterface()
{
    Init(MixerOpenCalls::Default());
}

SDLMusicInterface::SDLMusicInterface(const MixerOpenCalls& openCalls)
{
    Init(openCalls);
}

void SDLMusicInterface::Init(const MixerOpenCalls& openCalls)
{
    mCurrentSong = -1;
    mAudioOpen = OpenMixerAudio(openCalls);
    if (mAudioOpen)
        Mix_HookMusicFinished(SDLMusicFinishedCallback);
}

SDLMusicInterface::~SDLMusicInterface()
{
    for (Mix_Music*& music : mMusicMap) {
        if (music != nullptr)
            Mix_FreeMusic(music);
        music = nullptr;
    }
}

int SDLMusicInterface::FadeMilliseconds(double speed)
{
    // Zero, negative and NaN speeds all fail this test and fade in 0 ms.
    if (!(speed > 0.0))
        return 0;
    // For example, speed 0.5 gives 20 ms and speed 0.001 gives 10000 ms; the clamp below keeps
    // tiny speeds from overflowing the conversion to int.
    double ms = 10.0 / speed;
    if (ms >= double(INT_MAX))
        return INT_MAX;
    return int(ms);
}

bool SDLMusicInterface::LoadMusic(int songId, const std::string& fileName)
{
    if (songId < 0)
        return false;
    // The map grows to songId + 1 slots, padded with null: loading id 3 into an empty map makes
    // four slots.
    if (mMusicMap.size() < size_t(songId) + 1)
        mMusicMap.resize(size_t(songId) + 1, nullptr);
    // An id that already holds a song is refused and keeps its song; UnloadMusic empties the slot
    // first.
    if (mMusicMap[songId] != nullptr)
        return false;
    Mix_Music* music = mAudioOpen ? Mix_LoadMUS(fileName.c_str()) : nullptr;
    if (music == nullptr) {
        // Music is optional: the song is skipped, with one line saying why.
        std::fprintf(stderr, "Music \"%s\" not loaded: %s\n", fileName.c_str(),
                     mAudioOpen ? Mix_GetError() : "no audio device");
        std::fflush(stderr);
        return false;
    }
    mMusicMap[songId] = music;
    return true;
}

bool SDLMusicInterface::HasSong(int songId)
{
    return songId >= 0 && size_t(songId) < mMusicMap.size() && mMusicMap[songId] != nullptr;
}

void SDLMusicInterface::PlayMusic(int songId, int, bool noLoop)
{
    if (!HasSong(songId))
        return;
    // A loop count of -1 repeats the song until it is stopped, and 0 plays it once; the offset
    // argument is not used.
    Mix_PlayMusic(mMusicMap[songId], noLoop ? 0 : -1);
    mCurrentSong = songId;
}

void SDLMusicInterface::FadeIn(int songId, int, double speed, bool noLoop)
{
    if (!HasSong(songId))
        return;
    Mix_FadeInMusic(mMusicMap[songId], noLoop ? 0 : -1, FadeMilliseconds(speed));
    mCurrentSong = songId;
}

void SDLMusicInterface::FadeOut(int songId, bool, double speed)
{
    // Only the current song fades, and mCurrentSong stays set, so IsPlaying turns false once the
    // mixer's stream stops.
    if (songId == mCurrentSong && HasSong(songId))
        Mix_FadeOutMusic(FadeMilliseconds(speed));
}

void SDLMusicInterface::FadeOutAll(bool, double speed)
{
    Mix_FadeOutMusic(FadeMilliseconds(speed));
}

void SDLMusicInterface::StopMusic(int songId)
{
    if (songId != mCurrentSong)
        return;
    Mix_HaltMusic();
    mCurrentSong = -1;
}

void SDLMusicInterface::StopAllMusic()
{
    Mix_HaltMusic();
    mCurrentSong = -1;
}

void SDLMusicInterface::PauseMusic(int songId)
{
    if (songId == mCurrentSong)
        Mix_PauseMusic();
}

void SDLMusicInterface::ResumeMusic(int songId)
{
    if (songId == mCurrentSong)
        Mix_ResumeMusic();
}

void SDLMusicInterface::PauseAllMusic()
{
    Mix_PauseMusic();
}

void SDLMusicInterface::ResumeAllMusic()
{
    Mix_ResumeMusic();
}

void SDLMusicInterface::UnloadMusic(int songId)
{
    StopMusic(songId);
    if (!HasSong(songId))
        return;
    Mix_FreeMusic(mMusicMap[songId]);
    mMusicMap[songId] = nullptr;
}

void SDLMusicInterface::UnloadAllMusic()
{
    for (size_t id = 0; id < mMusicMap.size(); ++id)
        UnloadMusic(int(id));
}

bool SDLMusicInterface::IsPlaying(int songId)
{
    // Both checks are needed: mCurrentSong stays set after a once-through song ends, so the
    // mixer's state decides whether it still sounds.
    return songId == mCurrentSong && Mix_PlayingMusic() != 0;
}

bool SDLMusicInterface::SongFinished()
{
    // Read and clear in one step, so an end reported meanwhile is not lost.
    return gSDLSongFinished.exchange(false);
}

void SDLMusicInterface::SetVolume(double volume)
{
    // Scales 0-1 to the mixer's 0-128 range: 0.5 gives 64.
    Mix_VolumeMusic(int(128.0 * volume));
}

void SDLMusicInterface::SetSongPos(int, double position)
{
    Mix_SetMusicPosition(position);
}

// Per-song volume, maximum volume and amplification are not applied; only SetVolume's global level
// reaches the mixer.
void SDLMusicInterface::SetSongVolume(int, double) {}

void SDLMusicInterface::SetSongMaxVolume(int, double) {}

void SDLMusicInterface::SetMusicAmplify(int, double) {}

void SDLMusicInterface::Update() {}

} // namespace Plix
