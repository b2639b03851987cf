// The developer's keys of the running game, with cheats on: Alt+R places
// again what the play field, the credits and the story show from their
// values; the jukebox's line-feed key jumps the playing song to its end.
#include <gtest/gtest.h>

#include "GameAppKit.h"
#include "game/screens/ScreenTestKit.h"
#include "framework/app/SDLMusicInterface.h"
#include "framework/widgets/WidgetManager.h"
#include "game/board/Board.h"
#include "game/board/Customer.h"
#include "game/board/CustomerSlot.h"
#include "game/items/ComplexItem.h"
#include "game/items/ItemHelpers.h"
#include "game/items/GameHelpers.h"
#include "game/players/FlipwickProfile.h"
#include "game/screens/CreditsScreen.h"
#include "game/screens/JukeboxDialog.h"
#include "game/screens/StoryDialog.h"
#include "game/screens/StoryScreen.h"
#include "support/SoundTestKit.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Plix;
using namespace PlixTest;

namespace {

constexpr int kKeyR = 82;

class DebugKeysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mKit.mLoaded);
        App().mWidgetManager->mAppHasFocus = true;
        App().mDebugKeysEnabled = true;
        gCheatAllowed = true;
    }
    void TearDown() override { App().mWidgetManager->mKeyDown[KEYCODE_MENU] = false; }

    TestGameApp& App() { return *mKit.mApp; }

    void PressAltR(bool alt = true)
    {
        App().mWidgetManager->mKeyDown[KEYCODE_MENU] = alt;
        App().DebugKeyDown(kKeyR);
        App().mWidgetManager->mKeyDown[KEYCODE_MENU] = false;
    }

    GameScreenKit mKit;
};

// On the play field: the held dish's parts and the customers' order bubbles
// are laid out afresh.
TEST_F(DebugKeysTest, AltRPlacesThePlayFieldAgain)
{
    App().ShowBoard(nullptr);
    RunTransition(App());
    Board* board = App().mBoard;
    ASSERT_NE(nullptr, board);
    SmartPtr<Item> dish = CreateFromIngredients(IT_PlateEntreeSmall, IT_EggFried, IT_Bacon);
    ASSERT_NE(nullptr, dish.get());
    dish->SetPos(300.0f, 300.0f);
    board->SetDragItem(dish.get());
    Item* part = static_cast<ComplexItem*>(dish.get())->mItems.back().get();
    const PlixVector2 placed = part->mPos;
    part->mPos = PlixVector2(5.0f, 5.0f);
    PressAltR(false);
    EXPECT_EQ(5.0f, part->mPos.x) << "R alone changes nothing";
    PressAltR();
    EXPECT_EQ(placed.x, part->mPos.x);
    EXPECT_EQ(placed.y, part->mPos.y);
    App().mDebugKeysEnabled = false;
    part->mPos = PlixVector2(5.0f, 5.0f);
    PressAltR();
    EXPECT_EQ(5.0f, part->mPos.x) << "no cheats, no key";
}

// On the credits: the ending follows the player's story again, the scroll stays.
TEST_F(DebugKeysTest, AltRReadsTheCreditsAgain)
{
    App().ShowCreditsScreen(false);
    RunTransition(App());
    CreditsScreen* credits = App().mCreditsScreen;
    ASSERT_NE(nullptr, credits);
    ASSERT_EQ(nullptr, App().mBoard);
    ASSERT_FALSE(credits->mExpertEnding);
    const size_t lines = credits->mCredits.size();
    credits->mScrollY = 123.0f;
    mKit.Profile()->mStoryIndex = 1;
    PressAltR();
    EXPECT_TRUE(credits->mExpertEnding);
    EXPECT_NE(lines, credits->mCredits.size()) << "the expert ending's lines";
    EXPECT_EQ(123.0f, credits->mScrollY);
    mKit.Profile()->mStoryIndex = 0;
}

// On a story: the panel's captions are built again from the story.
TEST_F(DebugKeysTest, AltRReadsTheStoryPanelAgain)
{
    ASSERT_TRUE(App().ShowStoryScreen(1, false));
    RunTransition(App());
    ASSERT_NE(nullptr, App().mStoryScreen);
    ASSERT_EQ(nullptr, App().mCreditsScreen);
    StoryDialog* dialog = App().mStoryScreen->GetStoryDialog();
    ASSERT_NE(nullptr, dialog);
    ASSERT_FALSE(dialog->mCaptions.empty());
    const std::string first = dialog->mCaptions[0].mText;
    dialog->mCaptions.clear();
    PressAltR();
    ASSERT_FALSE(dialog->mCaptions.empty());
    EXPECT_EQ(first, dialog->mCaptions[0].mText);
}

// An Ogg Vorbis song of `seconds` of a low tone, made with the encoder the
// game's music is made with; empty when it is not there.
std::string MakeOggSong(const PlatTempDir& dir, double seconds)
{
    const int rate = 8000;
    const std::string wav =
        dir.WriteFile("long.wav", SoundWavBytes(SoundSquareWave(static_cast<int>(seconds * rate), 80, 1, 2000), rate, 1));
    const std::string ogg = dir.Path() + "long.ogg";
    const pid_t pid = fork();
    if (pid == 0) {
        execl("/usr/bin/oggenc", "oggenc", "-Q", "-o", ogg.c_str(), wav.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::string();
    return ogg;
}

// The jukebox's line feed moves the song played through SDL_mixer to 118
// seconds: a song of two minutes then ends within moments.
TEST_F(DebugKeysTest, JukeboxLineFeedJumpsTheSongToItsEnd)
{
    const std::string skip = SoundOpenAudio();
    if (!skip.empty())
        GTEST_SKIP() << skip;
    PlatTempDir dir;
    const std::string song = MakeOggSong(dir, 120.0);
    if (song.empty())
        GTEST_SKIP() << "no Ogg Vorbis encoder";
    auto* music = new SDLMusicInterface();
    App().mMusicInterface.reset(music);
    ASSERT_TRUE(music->LoadMusic(10, song));
    gSDLSongFinished.store(false);
    music->PlayMusic(10, 0, true);
    App().mCurSong = 10;
    App().DoJukeboxDialog();
    Dialog* jukebox = App().GetDialog(JukeboxDialog::DIALOG_ID);
    ASSERT_NE(nullptr, jukebox);
    SDL_Delay(200);
    EXPECT_FALSE(gSDLSongFinished.load());
    App().mDebugKeysEnabled = false;
    jukebox->KeyChar(10);
    SDL_Delay(3000);
    EXPECT_FALSE(gSDLSongFinished.load()) << "no cheats, no jump";
    App().mDebugKeysEnabled = true;
    jukebox->KeyChar(10);
    const uint32_t start = SDL_GetTicks();
    while (!gSDLSongFinished.load() && SDL_GetTicks() - start < 6000)
        SDL_Delay(10);
    EXPECT_TRUE(gSDLSongFinished.load()) << "the song did not end";
    Mix_HaltMusic();
    App().mMusicInterface.reset();
}

} // namespace
