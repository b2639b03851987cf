// The music service the application holds: songs addressed by a small
// non-negative song id. The bodies here do nothing (or answer false / 0), so
// an application started without sound holds a plain MusicInterface.
#pragma once

#include <string>

namespace Plix {

class MusicInterface {
public:
    MusicInterface() {}
    virtual ~MusicInterface();

    virtual bool LoadMusic(int songId, const std::string& fileName);
    virtual void PlayMusic(int songId, int offset, bool noLoop);
    virtual void StopMusic(int songId);
    virtual void PauseMusic(int songId);
    virtual void ResumeMusic(int songId);
    virtual void StopAllMusic();
    virtual void UnloadMusic(int songId);
    virtual void UnloadAllMusic();
    virtual void PauseAllMusic();
    virtual void ResumeAllMusic();
    // speed: the fade runs over 10 / speed milliseconds.
    virtual void FadeIn(int songId, int offset, double speed, bool noLoop);
    virtual void FadeOut(int songId, bool stopSong, double speed);
    virtual void FadeOutAll(bool stopSong, double speed);
    virtual void SetSongVolume(int songId, double volume);
    virtual void SetSongMaxVolume(int songId, double volume);
    virtual bool IsPlaying(int songId);
    // True once after a song ended by itself.
    virtual bool SongFinished();
    virtual bool HasSong(int songId);
    // 0.0 to 1.0.
    virtual void SetVolume(double volume);
    virtual void SetMusicAmplify(int songId, double amplify);
    // Called once per update tick.
    virtual void Update();
};

} // namespace Plix
