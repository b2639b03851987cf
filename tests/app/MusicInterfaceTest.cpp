// The music interface over SDL_mixer's music stream on the dummy audio
// driver: loading by song id, the current song, fades, the finished flag set
// from the audio thread, and missing files.
#include <gtest/gtest.h>

#include "framework/app/SDLMusicInterface.h"
#include "support/PlatformTestKit.h"
#include "support/SoundTestKit.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <climits>
#include <cmath>
#include <sstream>
#include <string>

using namespace Plix;
using PlixTest::PlatTempDir;
using PlixTest::SoundSquareWave;
using PlixTest::SoundWavBytes;

TEST(MusicFade, MillisecondsAreTenOverSpeedTruncated)
{
    struct Case {
        double speed;
        int ms;
    };
    const Case cases[] = {
        {0.01, 1000},     {0.5, 20}, {1.0, 10}, {3.0, 3},          {0.03, 333},
        {20.0, 0},        {0.0, 0},  {-0.5, 0}, {std::nan(""), 0}, // no speed: at once
        {1e-12, INT_MAX},                                          // beyond the range of int
    };
    for (const Case& c : cases)
        EXPECT_EQ(SDLMusicInterface::FadeMilliseconds(c.speed), c.ms) << c.speed;
}

namespace {

int FailInit()
{
    return -1;
}
int NoQuery(int*, uint16_t*, int*)
{
    return 0;
}
int NoOpen(int, uint16_t, int, int)
{
    return -1;
}

size_t CountLines(const std::string& text)
{
    size_t lines = 0;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        ++lines;
    return lines;
}

} // namespace

// Without audio the interface is inert: nothing loads, nothing plays, one
// message per song asked for.
TEST(MusicWithoutAudio, InertAndSilent)
{
    PlatTempDir dir;
    std::string file = dir.WriteFile("song.wav", SoundWavBytes(SoundSquareWave(4410, 100, 2, 1000), 44100, 2));
    const MixerOpenCalls noAudio = {FailInit, NoQuery, NoOpen};
    SDLMusicInterface music(noAudio);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(music.LoadMusic(0, file));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(CountLines(err), 1u);
    EXPECT_NE(err.find(file), std::string::npos);
    EXPECT_FALSE(music.HasSong(0));
    music.PlayMusic(0, 0, false);
    EXPECT_EQ(music.mCurrentSong, -1);
    EXPECT_FALSE(music.IsPlaying(0));
}

class MusicDevice : public testing::Test {
protected:
    void SetUp() override
    {
        std::string skip = PlixTest::SoundOpenAudio();
        if (!skip.empty())
            GTEST_SKIP() << skip;
        mFrequency = PlixTest::SoundQuerySpec().mFrequency;
        Mix_HaltMusic();
        SDL_Delay(10);
        gSDLSongFinished.store(false);
    }
    void TearDown() override { Mix_HaltMusic(); }

    // A WAV song of the given length in milliseconds.
    std::string Song(const std::string& name, int ms)
    {
        int frames = mFrequency * ms / 1000;
        return mDir.WriteFile(name, SoundWavBytes(SoundSquareWave(frames, 100, 2, 8000), mFrequency, 2));
    }

    // Waits (at most limitMs) until the flag is up; does not clear it.
    static bool WaitForFlag(uint32_t limitMs)
    {
        uint32_t start = SDL_GetTicks();
        while (!gSDLSongFinished.load()) {
            if (SDL_GetTicks() - start > limitMs)
                return false;
            SDL_Delay(5);
        }
        return true;
    }

    PlatTempDir mDir;
    int mFrequency = 44100;
};

TEST_F(MusicDevice, LoadMusicKeepsTheFirstSongOfAnId)
{
    SDLMusicInterface music;
    std::string a = Song("a.wav", 500);
    std::string b = Song("b.wav", 500);
    EXPECT_TRUE(music.LoadMusic(3, a));
    ASSERT_EQ(music.mMusicMap.size(), 4u);
    _Mix_Music* first = music.mMusicMap[3];
    EXPECT_FALSE(music.LoadMusic(3, b));
    EXPECT_EQ(music.mMusicMap[3], first);
    EXPECT_TRUE(music.HasSong(3));
    EXPECT_FALSE(music.HasSong(2));
    EXPECT_FALSE(music.HasSong(4));
    EXPECT_FALSE(music.HasSong(-1));
    EXPECT_FALSE(music.LoadMusic(-1, a));

    music.UnloadMusic(3);
    EXPECT_FALSE(music.HasSong(3));
    EXPECT_TRUE(music.LoadMusic(3, b));
}

// A missing music file is skipped with exactly one message naming it; the
// id plays nothing and nothing breaks.
TEST_F(MusicDevice, MissingFileIsSkippedWithOneMessage)
{
    SDLMusicInterface music;
    std::string missing = mDir.Path() + "music/music5.ogg";
    testing::internal::CaptureStderr();
    EXPECT_FALSE(music.LoadMusic(14, missing));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(CountLines(err), 1u) << err;
    EXPECT_NE(err.find(missing), std::string::npos) << err;

    std::string garbage = mDir.WriteFile("junk.ogg", "OggS this is not a song at all");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(music.LoadMusic(15, garbage));
    EXPECT_EQ(CountLines(testing::internal::GetCapturedStderr()), 1u);

    EXPECT_FALSE(music.HasSong(14));
    music.PlayMusic(14, 0, false);
    music.FadeIn(15, 0, 0.5, false);
    EXPECT_EQ(music.mCurrentSong, -1);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_FALSE(music.IsPlaying(14));
    music.StopMusic(14);
    music.UnloadMusic(14);
    music.UnloadAllMusic();
}

// Stop, pause and resume by id act only on the current song.
TEST_F(MusicDevice, ByIdCallsActOnlyOnTheCurrentSong)
{
    SDLMusicInterface music;
    ASSERT_TRUE(music.LoadMusic(0, Song("a.wav", 300)));
    ASSERT_TRUE(music.LoadMusic(1, Song("b.wav", 300)));
    music.PlayMusic(0, 0, false);
    EXPECT_EQ(music.mCurrentSong, 0);
    EXPECT_TRUE(music.IsPlaying(0));
    EXPECT_FALSE(music.IsPlaying(1));

    music.PauseMusic(1);
    EXPECT_EQ(Mix_PausedMusic(), 0);
    music.StopMusic(1);
    EXPECT_TRUE(music.IsPlaying(0));
    EXPECT_EQ(music.mCurrentSong, 0);
    music.FadeOut(1, true, 0.01);
    EXPECT_EQ(Mix_FadingMusic(), MIX_NO_FADING);

    music.PauseMusic(0);
    EXPECT_EQ(Mix_PausedMusic(), 1);
    music.ResumeMusic(1);
    EXPECT_EQ(Mix_PausedMusic(), 1);
    music.ResumeMusic(0);
    EXPECT_EQ(Mix_PausedMusic(), 0);

    music.PauseAllMusic();
    EXPECT_EQ(Mix_PausedMusic(), 1);
    music.ResumeAllMusic();
    EXPECT_EQ(Mix_PausedMusic(), 0);

    // A song looped for ever is still playing after several passes.
    SDL_Delay(700);
    EXPECT_TRUE(music.IsPlaying(0));

    music.StopMusic(0);
    EXPECT_EQ(music.mCurrentSong, -1);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_FALSE(music.IsPlaying(0));

    music.PlayMusic(1, 0, false);
    music.StopAllMusic();
    EXPECT_EQ(music.mCurrentSong, -1);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(MusicDevice, FadesUseTheSpeed)
{
    SDLMusicInterface music;
    ASSERT_TRUE(music.LoadMusic(2, Song("a.wav", 3000)));
    music.FadeIn(2, 0, 0.01, false); // 1000 ms
    EXPECT_EQ(music.mCurrentSong, 2);
    EXPECT_EQ(Mix_FadingMusic(), MIX_FADING_IN);
    SDL_Delay(100);
    EXPECT_EQ(Mix_FadingMusic(), MIX_FADING_IN); // still fading a tenth of the way in
    music.StopAllMusic();

    music.FadeIn(2, 0, 0.0, false); // no speed: plays at once, no fade
    EXPECT_EQ(Mix_FadingMusic(), MIX_NO_FADING);
    EXPECT_TRUE(music.IsPlaying(2));

    music.FadeOut(2, true, 0.01);
    EXPECT_EQ(Mix_FadingMusic(), MIX_FADING_OUT);
    music.StopAllMusic();

    music.PlayMusic(2, 0, false);
    music.FadeOutAll(true, -1.0); // no speed: stops at once
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

// A song played once sets the flag from the audio thread when it ends;
// SongFinished reports it exactly once. A looping song never sets it.
TEST_F(MusicDevice, SongFinishedExactlyOnceAfterTheEnd)
{
    SDLMusicInterface music;
    ASSERT_TRUE(music.LoadMusic(0, Song("short.wav", 100)));
    ASSERT_TRUE(music.LoadMusic(1, Song("loop.wav", 100)));

    music.PlayMusic(1, 0, false);
    SDL_Delay(400);
    EXPECT_FALSE(music.SongFinished());
    EXPECT_TRUE(music.IsPlaying(1));
    music.StopAllMusic();
    SDL_Delay(30);
    music.SongFinished(); // whatever halting reported

    EXPECT_FALSE(music.SongFinished());
    music.PlayMusic(0, 0, true);
    EXPECT_TRUE(music.IsPlaying(0));
    ASSERT_TRUE(WaitForFlag(5000)) << "the song never ended";
    EXPECT_TRUE(music.SongFinished());
    EXPECT_FALSE(music.SongFinished());
    SDL_Delay(100);
    EXPECT_FALSE(music.SongFinished());
    EXPECT_FALSE(music.IsPlaying(0));
}

TEST_F(MusicDevice, VolumeIsScaledTo128)
{
    SDLMusicInterface music;
    music.SetVolume(0.5);
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);
    music.SetVolume(0.85);
    EXPECT_EQ(Mix_VolumeMusic(-1), 108);
    music.SetVolume(1.0);
    EXPECT_EQ(Mix_VolumeMusic(-1), 128);
}

// Unloading the current song stops it; the destructor frees what is left.
TEST_F(MusicDevice, UnloadStopsTheCurrentSong)
{
    SDLMusicInterface music;
    ASSERT_TRUE(music.LoadMusic(0, Song("a.wav", 1000)));
    ASSERT_TRUE(music.LoadMusic(5, Song("b.wav", 1000)));
    music.PlayMusic(5, 0, false);
    music.UnloadMusic(0);
    EXPECT_TRUE(music.IsPlaying(5));
    music.UnloadAllMusic();
    EXPECT_EQ(music.mCurrentSong, -1);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_FALSE(music.HasSong(5));
    ASSERT_TRUE(music.LoadMusic(5, Song("c.wav", 1000)));
    music.PlayMusic(5, 0, false);
}
