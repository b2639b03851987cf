// The order of the songs: "SongOrder" read and followed, shuffling without
// the same song twice in a row, the first song of a run, the player's
// exclusions, the next song when one ends, and songs that did not load.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "GameAppKit.h"
#include "framework/foundation/Common.h"

using namespace Plix;
using namespace PlixTest;

namespace {

// Sorted takes its argument by value and sorts that copy, so the caller's vector keeps its order;
// the tests use it to compare play orders by their contents only.
std::vector<int> Sorted(std::vector<int> songs)
{
    std::sort(songs.begin(), songs.end());
    return songs;
}

// Each case reads the property into a fresh app. The expected ids are the file numbers plus 9, so
// "3, 1" gives 3 + 9 = 12 and 1 + 9 = 10, that is {12, 10}.
TEST(MusicOrderTest, SongOrderPropertyIsReadAsFileNumbers)
{
    struct Case {
        const wchar_t* text;
        std::vector<int> ids;
    };
    // Values that are skipped (0, -2) do not stop the reading, but a semicolon or a non-number
    // does, so every number after it is dropped.
    const Case cases[] = {
        {L"", {}},
        {L"3, 1", {12, 10}},
        {L"3 ,1 , 2", {12, 10, 11}},
        {L"0,-2,5", {14}},    // only numbers above 0 count
        {L"2;3", {11}},       // no comma after a number ends the list
        {L"4,x,5", {13}},     // neither does text that is no number
        {L"11,11", {20, 20}}, // a song listed twice stays twice
    };
    for (const Case& c : cases) {
        TestGameApp app;
        app.SetString("SongOrder", c.text);
        app.ReadSongOrder();
        // The streamed text copies each wide character into a char, which keeps these ASCII inputs
        // readable when a case fails.
        EXPECT_EQ(c.ids, app.mSongOrder) << std::string(c.text, c.text + wcslen(c.text));
    }
}

TEST(MusicOrderTest, SongOrderIsFollowedAndRepeatedWithoutReshuffle)
{
    TestGameApp app;
    app.SetString("SongOrder", L"3, 1");
    app.ReadSongOrder();
    app.LoadSongs({10, 11, 12});
    // With a valid SongOrder the play order is exactly the listed songs, not a shuffle of all
    // loaded ones.
    app.ShuffleMusic();
    EXPECT_EQ((std::vector<int>{12, 10}), app.mSongPlayOrder);
    // Each pass plays the next song and then reports its end, which is how the tests move on. Six
    // passes over two songs show the list wraps to its start rather than being shuffled again.
    for (int i = 0; i < 6; ++i) {
        app.PlayMainMusic();
        app.mMusic->EndSong();
    }
    EXPECT_EQ((std::vector<int>{12, 10, 12, 10, 12, 10}), app.mMusic->mPlayed);
}

TEST(MusicOrderTest, SongOrderOfSongsThatDidNotLoadShufflesInstead)
{
    TestGameApp app;
    app.SetString("SongOrder", L"7, 8");
    app.ReadSongOrder();
    app.LoadSongs({10, 11, 12, 13});
    app.ShuffleMusic();
    // Files 7 and 8 map to ids 16 and 17, and neither was loaded. The order is dropped and all
    // four loaded songs are shuffled, so only the sorted contents are fixed.
    EXPECT_EQ((std::vector<int>{10, 11, 12, 13}), Sorted(app.mSongPlayOrder));
}

TEST(MusicOrderTest, FirstSongIsNotFileOneUnlessFirstSongAsksForIt)
{
    // Forty seeds give forty shuffles. Without FirstSong, none may begin with id 10, which is file
    // 1 under the n + 9 mapping.
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::srand(seed);
        TestGameApp app;
        app.LoadSongs({10, 11, 12});
        app.ShuffleMusic();
        app.PlayMainMusic();
        ASSERT_FALSE(app.mMusic->mPlayed.empty());
        EXPECT_NE(10, app.mMusic->mPlayed.front()) << "seed " << seed;
    }
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::srand(seed);
        TestGameApp app;
        // With FirstSong set to 1, every seed starts on id 10 whatever the shuffle gives.
        app.SetInteger("FirstSong", 1);
        app.LoadSongs({10, 11, 12});
        app.ShuffleMusic();
        app.PlayMainMusic();
        EXPECT_EQ(10, app.mMusic->mPlayed.front()) << "seed " << seed;
    }
}

TEST(MusicOrderTest, ShuffledSongsNeverRepeatAcrossAReshuffle)
{
    for (unsigned seed = 1; seed <= 10; ++seed) {
        std::srand(seed);
        // Both std::srand and SRand are seeded, so each seed gives a repeatable run that the
        // failure message can name.
        SRand(seed);
        TestGameApp app;
        app.LoadSongs({10, 11, 12});
        app.ShuffleMusic();
        // Sixty plays of three songs cross nineteen reshuffle boundaries. The last song of one
        // round must differ from the first song of the next.
        for (int i = 0; i < 60; ++i) {
            app.PlayMainMusic();
            app.mMusic->EndSong();
        }
        const std::vector<int>& played = app.mMusic->mPlayed;
        ASSERT_EQ(60u, played.size());
        for (size_t i = 1; i < played.size(); ++i)
            ASSERT_NE(played[i - 1], played[i]) << "seed " << seed << " at " << i;
        // Every round of three plays each song once.
        for (size_t round = 0; round + 3 <= played.size(); round += 3)
            EXPECT_EQ((std::vector<int>{10, 11, 12}),
                      Sorted(std::vector<int>(played.begin() + static_cast<long>(round),
                                              played.begin() + static_cast<long>(round) + 3)));
    }
}

TEST(MusicOrderTest, NoSongsStopsTheMusicAndOneSongRepeats)
{
    TestGameApp none;
    none.LoadSongs({});
    // mCurSong is set beforehand so the test can see PlayMainMusic put it back to -1 when no songs
    // are loaded.
    none.mCurSong = 12;
    none.PlayMainMusic();
    EXPECT_EQ(-1, none.mCurSong);
    EXPECT_TRUE(none.mMusic->mPlayed.empty());
    // Only at least one stop is required; the exact number of stops is not fixed.
    EXPECT_GE(none.mMusic->mStops, 1);

    TestGameApp one;
    one.LoadSongs({15});
    // With a single song the no-repeat rule cannot hold, so that song plays on every pass.
    for (int i = 0; i < 3; ++i) {
        one.PlayMainMusic();
        one.mMusic->EndSong();
    }
    EXPECT_EQ((std::vector<int>{15, 15, 15}), one.mMusic->mPlayed);
}

TEST(MusicOrderTest, ExcludingThePlayingSongStartsAnAllowedOne)
{
    TestGameApp app;
    app.LoadSongs({10, 11, 12});
    app.PlayMusic(11, false);
    // Excluding the playing song 11 shrinks the play order to 10 and 12 and starts another song at
    // once, which is why mPlayed holds two entries.
    app.ApplyMix(true, {11});
    EXPECT_EQ((std::vector<int>{10, 12}), Sorted(app.mSongPlayOrder));
    ASSERT_EQ(2u, app.mMusic->mPlayed.size());
    EXPECT_NE(11, app.mMusic->mPlayed.back());
    EXPECT_NE(11, app.mCurSong);

    // A song that is allowed keeps playing.
    TestGameApp keep;
    keep.LoadSongs({10, 11, 12});
    keep.PlayMusic(12, false);
    // Excluding 10 while 12 plays changes nothing that is heard: mPlayed keeps its single entry.
    keep.ApplyMix(false, {10});
    EXPECT_EQ((std::vector<int>{12}), keep.mMusic->mPlayed);
}

TEST(MusicOrderTest, NextSongStartsWhenTheAudioThreadReportsTheEnd)
{
    TestGameApp app;
    app.SetString("SongOrder", L"1, 2");
    app.ReadSongOrder();
    app.LoadSongs({10, 11});
    app.ShuffleMusic();
    app.PlayMainMusic();
    ASSERT_EQ((std::vector<int>{10}), app.mMusic->mPlayed);
    // The end of a song is acted on only inside UpdateFrames. The frame before EndSong leaves one
    // play, and the frame after it starts 11, the second entry of "1, 2".
    app.UpdateFrames();
    EXPECT_EQ(1u, app.mMusic->mPlayed.size()) << "no end reported: the song plays on";
    app.mMusic->EndSong();
    app.UpdateFrames();
    EXPECT_EQ((std::vector<int>{10, 11}), app.mMusic->mPlayed);

    // The loading song loops: its end never moves on.
    TestGameApp loading;
    loading.LoadSongs({10, 11});
    loading.PlayLoadingMusic();
    loading.mMusic->EndSong();
    loading.UpdateFrames();
    EXPECT_TRUE(loading.mMusic->mPlayed.empty());
    // The loading song's end adds one entry to mLooped and none to mPlayed, so the loop restarts
    // instead of the next song being called up.
    EXPECT_EQ((std::vector<int>{0}), loading.mMusic->mLooped);
}

TEST(MusicOrderTest, FlourishIsOnlyRememberedWhenTheSongExists)
{
    TestGameApp app;
    app.LoadSongs({10, 11});
    EXPECT_TRUE(app.SetCurMusicFlourish(11)); // n above 1 names song n - 1
    EXPECT_EQ(10, app.mCurFlourish);
    // 5 names song 4, which is not loaded, so the call fails and also resets the earlier value 10
    // to -1.
    EXPECT_FALSE(app.SetCurMusicFlourish(5));
    EXPECT_EQ(-1, app.mCurFlourish);
}

} // namespace
