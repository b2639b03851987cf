// Music over SDL_mixer's music stream: one song at a time, by song id.
#pragma once

#include "framework/app/MusicInterface.h"
#include "framework/app/SDLSoundManager.h"

#include <atomic>
#include <string>
#include <vector>

struct _Mix_Music;

namespace Plix {

// Set on SDL_mixer's audio thread when the music stream ends; read and
// cleared by SongFinished on the main thread.
extern std::atomic<bool> gSDLSongFinished;

// The music-finished hook: sets gSDLSongFinished and nothing else.
void SDLMusicFinishedCallback();

class SDLMusicInterface : public MusicInterface {
public:
    SDLMusicInterface();
    // Opens the audio through the given calls (tests replace them).
    explicit SDLMusicInterface(const MixerOpenCalls& openCalls);
    ~SDLMusicInterface() override;

    // A missing or unreadable file is reported once on standard error and
    // answers false.
    bool LoadMusic(int songId, const std::string& fileName) override;
    void PlayMusic(int songId, int offset, bool noLoop) override;
    void StopMusic(int songId) override;
    void PauseMusic(int songId) override;
    void ResumeMusic(int songId) override;
    void StopAllMusic() override;
    void UnloadMusic(int songId) override;
    void UnloadAllMusic() override;
    void PauseAllMusic() override;
    void ResumeAllMusic() override;
    void FadeIn(int songId, int offset, double speed, bool noLoop) override;
    void FadeOut(int songId, bool stopSong, double speed) override;
    void FadeOutAll(bool stopSong, double speed) override;
    void SetSongVolume(int songId, double volume) override;
    void SetSongMaxVolume(int songId, double volume) override;
    bool IsPlaying(int songId) override;
    bool SongFinished() override;
    bool HasSong(int songId) override;
    void SetVolume(double volume) override;
    void SetMusicAmplify(int songId, double amplify) override;
    void Update() override;

    // Moves the playing stream to the position (seconds for Ogg Vorbis), whatever the id.
    void SetSongPos(int songId, double position);

    // The fade time of a speed: 10 / speed milliseconds, truncated; a speed
    // of 0 or less fades at once (0 ms).
    static int FadeMilliseconds(double speed);

    std::vector<_Mix_Music*> mMusicMap; // by song id; null = no song
    int mCurrentSong;                   // the song last started; -1 when none

private:
    void Init(const MixerOpenCalls& openCalls);

    bool mAudioOpen; // false: the device could not be opened and nothing plays
};

} // namespace Plix
