// The game's application object for tests without a window: a platform that
// records message boxes, a music interface that records what it is asked and
// a sound manager that counts the sounds played.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/app/MusicInterface.h"
#include "game/app/MyApp.h"
#include "framework/app/SoundInstance.h"
#include "framework/app/SoundManager.h"
#include "support/AppTestKit.h"
#include "framework/widgets/WidgetManager.h"

namespace PlixTest {

class FakeMusic : public Plix::MusicInterface {
public:
    std::set<int> mAvailable; // songs whose files load
    std::set<int> mLoaded;
    std::vector<int> mPlayed; // songs started once (no loop)
    std::vector<int> mLooped; // songs started looping
    int mPlaying = -1;
    bool mFinished = false;
    int mPauses = 0;
    int mResumes = 0;
    int mStops = 0;

    bool LoadMusic(int songId, const std::string&) override
    {
        if (!mAvailable.count(songId))
            return false;
        mLoaded.insert(songId);
        return true;
    }
    void PlayMusic(int songId, int, bool noLoop) override
    {
        (noLoop ? mPlayed : mLooped).push_back(songId);
        mPlaying = songId;
        mFinished = false;
    }
    void StopAllMusic() override
    {
        ++mStops;
        mPlaying = -1;
    }
    void PauseAllMusic() override { ++mPauses; }
    void ResumeAllMusic() override { ++mResumes; }
    bool IsPlaying(int songId) override { return songId == mPlaying && mPlaying >= 0; }
    bool SongFinished() override { return mFinished; }
    bool HasSong(int songId) override { return mLoaded.count(songId) != 0; }
    // The playing song ends (as the audio thread reports it).
    void EndSong()
    {
        mPlaying = -1;
        mFinished = true;
    }
};

// A sound that counts its plays in its manager.
class CountingSound : public Plix::SoundInstance {
public:
    CountingSound(std::map<unsigned, int>* plays, unsigned id) : mPlays(plays), mId(id) {}
    void Release() override { delete this; }
    void SetBaseVolume(double) override {}
    void SetBasePan(int) override {}
    void AdjustPitch(double) override {}
    void SetVolume(double) override {}
    void SetPan(int) override {}
    bool Play(bool, bool) override
    {
        ++(*mPlays)[mId];
        delete this;
        return true;
    }
    void Stop(bool) override {}
    bool IsPlaying() override { return false; }
    bool IsReleased() override { return false; }
    double GetVolume() override { return 1.0; }
    void SetAutoRelease(bool) override {}
    bool IsAutoRelease() override { return true; }
    uint32_t GetPosition() override { return 0; }
    void SetPosition(uint32_t) override {}

private:
    std::map<unsigned, int>* mPlays;
    unsigned mId;
};

class CountingSoundManager : public Plix::SoundManager {
public:
    std::map<unsigned, int> mPlays; // sound id -> plays
    Plix::SoundInstance* GetSoundInstance(unsigned int id) override { return new CountingSound(&mPlays, id); }
};

class TestGameApp : public Plix::MyApp {
public:
    Plix::AppFakePlatform* mFake;
    FakeMusic* mMusic;
    CountingSoundManager* mSounds;

    TestGameApp()
    {
        mFake = new Plix::AppFakePlatform(this);
        mPlatform.reset(mFake);
        mMusic = new FakeMusic();
        mMusicInterface.reset(mMusic);
        mSounds = new CountingSoundManager();
        mSoundManager.reset(mSounds);
        Plix::TRect<int> area(0, 0, mWidth, mHeight);
        mWidgetManager->Resize(area, area);
    }

    // Loads the songs whose ids are given, as InitHook does.
    void LoadSongs(const std::set<int>& available)
    {
        mMusic->mAvailable = available;
        mSongList.clear();
        mSongPlayOrder.clear();
        for (int id = 10; id <= 20; ++id) {
            if (mMusicInterface->LoadMusic(id, "")) {
                mSongList.push_back(id);
                mSongPlayOrder.push_back(id);
            }
        }
        mSongPos = 0;
    }
};

// Runs updates of the widgets until the transition is gone (at most limit);
// the number of updates.
inline int RunTransition(TestGameApp& app, int limit = 400)
{
    int updates = 0;
    while (app.mTransitionScreen && updates < limit) {
        app.mWidgetManager->UpdateFrame();
        ++updates;
    }
    app.ProcessSafeDeleteList();
    return updates;
}

} // namespace PlixTest
