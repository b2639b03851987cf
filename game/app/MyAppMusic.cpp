// The order of the songs: a looping loading song while the game loads, then
// the main songs one after another, each once, shuffled or in the order of
// "SongOrder", less the songs the player excluded.
#include "game/app/MyApp.h"

#include <algorithm>
#include <cstdlib>
#include <random>

#include "game/players/FlipwickProfile.h"
#include "framework/app/MusicInterface.h"
#include "framework/app/SDLMusicInterface.h"
#include "game/app/SongOrder.h"
#include "framework/foundation/Common.h"

namespace Plix {

namespace {

// The standard library's shuffle driven by the C library's rand, so that the
// order follows the seed the application sets.
struct CRandom {
    typedef unsigned result_type;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return RAND_MAX; }
    // Values run from 0 to RAND_MAX, matching min and max as std::shuffle requires.
    result_type operator()() { return static_cast<result_type>(std::rand()); }
};

void ShuffleInPlace(std::vector<int>& songs)
{
    CRandom random;
    std::shuffle(songs.begin(), songs.end(), random);
}

} // namespace

void MyApp::ReadSongOrder()
{
    // An empty parsed order makes ShuffleMusic shuffle instead of following it.
    mSongOrder = ParseSongOrder(GetString("SongOrder", ""));
}

// With no SongOrder, or with shuffle on, the play order is shuffled. Otherwise it becomes
// SongOrder filtered to the songs already in the play order, in SongOrder's order: SongOrder {3,
// 5, 7} and play order {5, 9, 3} give {3, 5}, dropping 9.
void MyApp::ShuffleMusic()
{
    if (mSongOrder.empty() || mShuffleSongs) {
        ShuffleInPlace(mSongPlayOrder);
        return;
    }
    std::vector<int> order;
    for (int song : mSongOrder)
        if (std::find(mSongPlayOrder.begin(), mSongPlayOrder.end(), song) != mSongPlayOrder.end())
            order.push_back(song);
    // If no listed song is in the play order, shuffling is used instead of leaving the order
    // empty.
    if (order.empty()) {
        ShuffleInPlace(mSongPlayOrder);
        return;
    }
    mSongPlayOrder = order;
    // The position moves one past the playing song so that playback continues after it; if that
    // song is gone, the position stays as it was.
    const auto cur = std::find(mSongPlayOrder.begin(), mSongPlayOrder.end(), mCurSong);
    if (cur != mSongPlayOrder.end())
        mSongPos = static_cast<int>(cur - mSongPlayOrder.begin()) + 1;
}

void MyApp::SetShuffleSongs(bool shuffle)
{
    mShuffleSongs = shuffle;
    ShuffleMusic();
}

// Rebuilds the play order from the loaded song list minus the excluded songs, then orders it. If
// the playing main song left the mix, the next one starts at once; ids 0 and -1 (loading music and
// none) never trigger that.
void MyApp::ApplyMix(bool shuffle, const std::set<int>& exclude)
{
    mShuffleSongs = shuffle;
    mSongPlayOrder.clear();
    for (int song : mSongList)
        if (!exclude.count(song))
            mSongPlayOrder.push_back(song);
    ShuffleMusic();
    if (mCurSong > 0 && std::find(mSongPlayOrder.begin(), mSongPlayOrder.end(), mCurSong) == mSongPlayOrder.end())
        PlayMainMusic();
}

void MyApp::SyncMixWithProfile()
{
    FlipwickProfile* profile = GetCurProfile();
    if (!profile)
        return;
    ApplyMix(profile->mShuffleSongs, std::set<int>(profile->mJukeboxExclude.begin(), profile->mJukeboxExclude.end()));
}

void MyApp::PlayMainMusic()
{
    // An empty mix stops the music and marks that nothing plays.
    if (mSongPlayOrder.empty()) {
        mCurSong = -1;
        if (mMusicInterface)
            mMusicInterface->StopAllMusic();
        mFirstMainSong = false;
        return;
    }
    if (mSongPlayOrder.size() == 1) {
        // A lone song is replayed without touching the position.
        PlayMusic(mSongPlayOrder[0], false);
        mFirstMainSong = false;
        return;
    }
    if (mSongPos < 0 || mSongPos >= static_cast<int>(mSongPlayOrder.size())) {
        // At the end of a pass, or before the first, the order is rebuilt and the position starts
        // at 0.
        ShuffleMusic();
        // The song that just ended never plays again at once.
        const int size = static_cast<int>(mSongPlayOrder.size());
        if (size >= 2 && mSongPlayOrder[0] == mCurSong)
            std::swap(mSongPlayOrder[0], mSongPlayOrder[static_cast<size_t>(Rand() % (size - 1) + 1)]);
        mSongPos = 0;
    }
    if (mFirstMainSong && mSongOrder.empty()) {
        mFirstMainSong = false;
        // Only for the very first main song with no SongOrder: song 10, which the credits screen
        // plays, is moved out of first place, and a "FirstSong" setting, offset by kSongIdOffset,
        // is swapped to the front.
        if (mSongPlayOrder[0] == 10)
            std::swap(mSongPlayOrder[0], mSongPlayOrder[1]);
        const int first = GetInteger("FirstSong", -1);
        if (first >= 0) {
            for (size_t i = 1; i < mSongPlayOrder.size(); ++i) {
                if (mSongPlayOrder[i] == first + kSongIdOffset) {
                    std::swap(mSongPlayOrder[0], mSongPlayOrder[i]);
                    break;
                }
            }
        }
    }
    mFirstMainSong = false;

    const int song = mSongPlayOrder[static_cast<size_t>(mSongPos)];
    // If the next song is already playing, it is skipped by one recursive call; the flag stops a
    // second skip, so the recursion is one level deep.
    if (song == mCurSong && !mInPlayMainMusic) {
        ++mSongPos;
        mInPlayMainMusic = true;
        PlayMainMusic();
        mInPlayMainMusic = false;
        return;
    }
    PlayMusic(song, false);
    ++mSongPos;
}

void MyApp::PlayMusic(int song, bool advance)
{
    // Every song is set to full volume before it starts.
    SyncMusicFadeVolume(song);
    if (mMusicInterface) {
        mMusicInterface->StopAllMusic();
        mMusicInterface->PlayMusic(song, 0, true);
    }
    mCurSong = song;
    // With advance, the position moves past the song only if it is the one the sequence expected
    // next.
    if (advance && mSongPos >= 0 && mSongPos < static_cast<int>(mSongPlayOrder.size()) &&
        mSongPlayOrder[static_cast<size_t>(mSongPos)] == song)
        ++mSongPos;
}

void MyApp::PlayLoadingMusic()
{
    // Song 0 is the loading song; the id is set even with no music interface.
    mCurSong = 0;
    if (!mMusicInterface)
        return;
    mMusicInterface->StopAllMusic();
    mMusicInterface->PlayMusic(0, 0, false);
}

void MyApp::StopAllMusic()
{
    mCurSong = -1;
    if (mMusicInterface)
        mMusicInterface->StopAllMusic();
}

void MyApp::ResumeMusic()
{
    // Only undoes a pause the app made itself, such as the one in ShowEndLevelScreen.
    if (!mMusicPaused)
        return;
    mMusicPaused = false;
    if (mMusicInterface)
        mMusicInterface->ResumeAllMusic();
}

bool MyApp::SetCurMusicFlourish(int n)
{
    // Flourish numbers 0 and 1 map to themselves and higher ones shift down by one: 3 becomes 2. A
    // missing song stores -1 and returns false.
    const int id = n < 2 ? n : n - 1;
    const bool has = mMusicInterface && mMusicInterface->HasSong(id);
    mCurFlourish = has ? id : -1;
    return has;
}

std::set<int> MyApp::GetMusicMix()
{
    // The set drops the play order.
    return std::set<int>(mSongPlayOrder.begin(), mSongPlayOrder.end());
}

void MyApp::SetMusicMix(const std::set<int>& mix)
{
    // The mix keeps the order of the songs that loaded; ShuffleMusic orders it.
    mSongPlayOrder.clear();
    for (int song : mSongList)
        if (mix.count(song))
            mSongPlayOrder.push_back(song);
    // A position equal to the size is kept, since PlayMainMusic treats it as the end of the pass;
    // anything beyond it restarts at 0.
    if (mSongPos > static_cast<int>(mSongPlayOrder.size()))
        mSongPos = 0;
}

void MyApp::DebugJumpMusicToEnd()
{
    // Only the SDL interface can seek; the current song jumps to 118 seconds.
    if (SDLMusicInterface* music = dynamic_cast<SDLMusicInterface*>(mMusicInterface.get()))
        music->SetSongPos(mCurSong, 118.0);
}

void MyApp::SyncMusicFadeVolume(int song)
{
    if (mMusicInterface)
        mMusicInterface->SetSongVolume(song, 1.0);
}

} // namespace Plix
