// The front screens against a recording stand-in for the application: the
// transition's clock (close, swap, removal, banner holds, dialogs killed at
// the swap), the partner entries of the loading screen, the help pages and
// their wrap-around, the jukebox's actions, the mode screen's radio groups
// and panels, and the credits page.
#include <gtest/gtest.h>

#include <algorithm>

#include <set>
#include <string>
#include <vector>

#include "framework/foundation/Localizer.h"
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/SimpleCheckbox.h"
#include "game/players/FlipwickProfile.h"
#include "game/screens/CreditsScreen.h"
#include "game/screens/HelpDialog.h"
#include "game/screens/JukeboxDialog.h"
#include "game/screens/LoadingScreen.h"
#include "game/screens/ModeScreen.h"
#include "game/screens/ScreenServices.h"
#include "game/screens/TransitionScreen.h"

using namespace Plix;

namespace {

// Records what the screens ask of the application; no application base.
class FakeServices : public ScreenServices {
public:
    // Navigation requests in the order they were made, as "menu", "board" or "map"; the credits
    // test compares the whole list.
    std::vector<std::string> mCalls;
    // Counts SyncScreenFlagsForTransition calls, which the transition makes only once it has run
    // its swap callback.
    int mSyncs = 0;
    // Counts KillTransitionScreen calls; the transition tests treat the first one as the screen's
    // removal and stop updating there.
    int mKills = 0;
    // Music
    std::vector<int> mJukebox;
    // The dialog lists these when mJukebox is empty, and songs missing from here are treated as
    // not loaded.
    std::vector<int> mGeneral;
    // A set, so PlayMainMusic below picks the lowest song id in the mix.
    std::set<int> mMix;
    // -1 stands for silence; the jukebox tests use it to decide whether checking a mix box must
    // start the music.
    int mCurSong = -1;
    bool mShuffle = false;
    std::vector<int> mPlayed;
    int mShuffles = 0;
    int mMainMusic = 0;
    FlipwickProfile* mProfile = nullptr;

    PlixAppBase* GetAppBase() override { return nullptr; }
    void SyncScreenFlagsForTransition() override { ++mSyncs; }
    void KillTransitionScreen() override { ++mKills; }
    void ShowMainMenu() override { mCalls.push_back("menu"); }
    void ShowBoard(Board*) override { mCalls.push_back("board"); }
    void ShowMapScreen(bool, int) override { mCalls.push_back("map"); }
    std::vector<int> GetJukeboxSongs() override { return mJukebox; }
    std::vector<int> GetGeneralSongs() override { return mGeneral; }
    std::set<int> GetMusicMix() override { return mMix; }
    void SetMusicMix(const std::set<int>& mix) override { mMix = mix; }
    int GetCurSong() const override { return mCurSong; }
    bool GetShuffleSongs() const override { return mShuffle; }
    void SetShuffleSongs(bool shuffle) override { mShuffle = shuffle; }
    void ShuffleMusic() override { ++mShuffles; }
    void PlayMusic(int song, bool) override
    {
        // Every request is kept, even one for the song already current, and becomes the current
        // song so the dialog's Update can follow it.
        mPlayed.push_back(song);
        mCurSong = song;
    }
    void PlayMainMusic() override
    {
        ++mMainMusic;
        // For example, a mix of {11} makes 11 current; an empty mix leaves silence (-1).
        mCurSong = mMix.empty() ? -1 : *mMix.begin();
    }
    FlipwickProfile* GetCurProfile() override { return mProfile; }
};

// ---- Transitions ----

TEST(TransitionTest, CloseSwapAndRemovalTicks)
{
    FakeServices app;
    int swaps = 0;
    int swapTick = -1;
    TransitionScreen_Buns screen(&app, [&]() { ++swaps; }, true);
    EXPECT_EQ(19, screen.mCloseTicks);
    // Capped at 60 updates, so a transition that never asks to be removed fails the checks instead
    // of looping.
    for (int tick = 1; tick <= 60 && app.mKills == 0; ++tick) {
        screen.Update();
        // The lambda raises swaps, so the first update that sees 1 is the swap tick.
        if (swaps == 1 && swapTick < 0)
            swapTick = tick;
        if (app.mKills) {
            EXPECT_EQ(50, tick) << "removed on the 50th update";
        }
    }
    // 19 updates close the halves, they stay shut until update 31 swaps the screens, and they
    // reopen until the removal on update 50.
    EXPECT_EQ(31, swapTick);
    EXPECT_EQ(1, swaps);
    EXPECT_EQ(1, app.mKills);
    // The sync runs once, after the callback, not on every update.
    EXPECT_EQ(1, app.mSyncs) << "the new screen is held still after the swap";
}

// GetBunTops takes the tick, then 31, 50 and 19 (the swap, removal and close ticks seen above),
// the window height and the two halves' heights, and returns the halves' tops.
TEST(TransitionTest, BunPositionsByTick)
{
    // Window 600 high, halves 320 and 300 high.
    struct Case {
        int tick, top, bottom;
    };
    // Open at tick 0: the top half sits wholly above the window (-320) and the bottom half below
    // it (600); shut from 19 through 31: 0 and 600 - 300 = 300; open again at 50. Tick 10 lies
    // part of the way, at -151 and 442.
    const Case cases[] = {{0, -320, 600}, {10, -151, 442}, {19, 0, 300}, {25, 0, 300},
                          {31, 0, 300},   {32, -16, 315},  {41, -168, 457}, {50, -320, 600}};
    for (const Case& c : cases) {
        int top = 0;
        int bottom = 0;
        TransitionScreen_Buns::GetBunTops(c.tick, 31, 50, 19, 600, 320, 300, &top, &bottom);
        EXPECT_EQ(c.top, top) << "tick " << c.tick;
        EXPECT_EQ(c.bottom, bottom) << "tick " << c.tick;
    }
}

TEST(TransitionTest, BannersHoldTheClock)
{
    struct Case {
        int type, holdTicks;
    };
    // Banner type 3 holds for 150 ticks, types 1, 2 and 4 for 100.
    const Case cases[] = {{1, 100}, {2, 100}, {3, 150}, {4, 100}};
    for (const Case& c : cases) {
        FakeServices app;
        int swapAt = -1;
        int updates = 0;
        // The callback stores how many updates had been made when the swap happened.
        TransitionScreen_Buns screen(&app, [&]() { swapAt = updates; }, false);
        screen.SetBannerType(c.type);
        EXPECT_EQ(c.holdTicks, screen.mBannerTicks);
        while (app.mKills == 0 && updates < 400) {
            ++updates;
            screen.Update();
        }
        // The banner holds for holdTicks - 1 updates; then the usual 31 to the swap.
        EXPECT_EQ(c.holdTicks - 1 + 31, swapAt) << "type " << c.type;
        // For example, type 3: the swap comes on update 149 + 31 = 180 and the removal on 149 + 50
        // = 199.
        EXPECT_EQ(c.holdTicks - 1 + 50, updates) << "type " << c.type;
        EXPECT_EQ(0, screen.mBannerCounter) << "the banner is gone from the swap on";
    }
    FakeServices app;
    // A null callback is accepted; banner type 0 shows none, and mBannerTicks stays at 80.
    TransitionScreen_Buns none(&app, nullptr, false);
    none.SetBannerType(0);
    EXPECT_EQ(0, none.mBannerCounter);
    EXPECT_EQ(80, none.mBannerTicks);
}

TEST(TransitionTest, DialogsHandedOverBeforeTheSwapWaitForIt)
{
    FakeServices app;
    TransitionScreen_Buns screen(&app, nullptr, false);
    // A null dialog is not queued.
    screen.AddKillDialog(nullptr);
    EXPECT_TRUE(screen.mKillDialogs.empty());
    HelpDialog* dialog = new HelpDialog();
    screen.AddKillDialog(dialog);
    ASSERT_EQ(1u, screen.mKillDialogs.size());
    // Thirty updates stop one short of the swap, so the dialog is still queued; the 31st update
    // empties the queue.
    for (int i = 0; i < 30; ++i)
        screen.Update();
    EXPECT_EQ(1u, screen.mKillDialogs.size());
    screen.Update();
    EXPECT_TRUE(screen.mKillDialogs.empty()) << "killed at the swap";
    // Unlike CloseSwapAndRemovalTicks, no sync happens without a callback.
    EXPECT_EQ(0, app.mSyncs) << "no callback: nothing was built";
    delete dialog;
}

// ---- Loading screen ----

TEST(LoadingScreenTest, PartnerEntries)
{
    struct Case {
        const char* entry;
        bool found;
        const char* name;
        int ticks;
    };
    // An empty entry is not found. Otherwise the name is the text before the first comma, and the
    // ticks are the leading digits of the second field ("12x" gives 12, "7,9" gives 7). A missing,
    // zero, negative or non-numeric count falls back to 200.
    const Case cases[] = {
        {"", false, "", 0},           {"logo.png", true, "logo.png", 200}, {"logo.png,0", true, "logo.png", 200},
        {"_zeptu,300", true, "_zeptu", 300}, {"a,-5", true, "a", 200}, {"a,12x", true, "a", 12},
        {"a,abc", true, "a", 200},    {"a,7,9", true, "a", 7},
    };
    for (const Case& c : cases) {
        std::string name;
        int ticks = 0;
        EXPECT_EQ(c.found, LoadingScreen::ParsePartnerEntry(c.entry, &name, &ticks)) << c.entry;
        // Name and ticks are not checked when nothing was found.
        if (!c.found)
            continue;
        EXPECT_EQ(c.name, name) << c.entry;
        EXPECT_EQ(c.ticks, ticks) << c.entry;
    }
}

// ---- Help ----

TEST(HelpDialogTest, ArrowsWrapAroundTheTenPages)
{
    HelpDialog dialog;
    EXPECT_EQ(0, dialog.mPage);
    // The pages run 0 to 9 and wrap at both ends.
    dialog.ButtonDepress(HelpDialog::ID_PREV);
    EXPECT_EQ(9, dialog.mPage) << "back from page 1 shows page 10";
    dialog.ButtonDepress(HelpDialog::ID_NEXT);
    EXPECT_EQ(0, dialog.mPage) << "on from page 10 shows page 1";
    // From page 0, 23 steps on land at 23 mod 10 = 3.
    for (int i = 0; i < 23; ++i)
        dialog.ButtonDepress(HelpDialog::ID_NEXT);
    EXPECT_EQ(3, dialog.mPage);
    dialog.ButtonDepress(HelpDialog::ID_PREV);
    EXPECT_EQ(2, dialog.mPage);
    EXPECT_EQ(600, dialog.mWidth);
    EXPECT_EQ(520, dialog.mHeight);
    ASSERT_NE(nullptr, dialog.mPrevButton);
    EXPECT_EQ(dialog.mPrevButton->mWidth, dialog.mNextButton->mWidth) << "both as wide as the wider";
}

// ---- Jukebox ----

SimpleCheckbox* FindBox(const std::vector<SimpleCheckbox*>& boxes, int id)
{
    // Returns the first box whose id matches, or nullptr if none does.
    for (SimpleCheckbox* box : boxes)
        if (box->mId == id)
            return box;
    return nullptr;
}

TEST(JukeboxDialogTest, ListsTheJukeboxSongsOrTheGeneralOrder)
{
    FakeServices app;
    // With no jukebox list the dialog offers the three general songs.
    app.mGeneral = {10, 11, 12};
    {
        JukeboxDialog dialog(&app);
        EXPECT_EQ(3u, dialog.mPlayButtons.size());
        EXPECT_FALSE(dialog.mShuffleBox->mVisible) << "no jukebox list: no shuffle box";
    }
    app.mJukebox = {10, 12};
    app.mShuffle = true;
    JukeboxDialog dialog(&app);
    ASSERT_EQ(2u, dialog.mPlayButtons.size());
    // Mix box ids are 1000 plus the song id: the second listed song, 12, gives 1012.
    EXPECT_EQ(1012, dialog.mMixBoxes[1]->mId);
    EXPECT_TRUE(dialog.mShuffleBox->mVisible);
    EXPECT_TRUE(dialog.mShuffleBox->mChecked);
    EXPECT_GE(dialog.mWidth, 440);
}

TEST(JukeboxDialogTest, PlayMixAndShuffle)
{
    FakeServices app;
    app.mJukebox = {10, 11, 12};
    app.mGeneral = {10, 11, 12};
    app.mMix = {10, 11};
    app.mCurSong = 11;
    FlipwickProfile profile;
    app.mProfile = &profile;
    JukeboxDialog dialog(&app);
    // Play buttons carry the bare song id; only the current song's button is checked.
    EXPECT_TRUE(FindBox(dialog.mPlayButtons, 11)->mChecked);
    EXPECT_FALSE(FindBox(dialog.mPlayButtons, 10)->mChecked);
    EXPECT_TRUE(FindBox(dialog.mMixBoxes, 1010)->mChecked);
    EXPECT_FALSE(FindBox(dialog.mMixBoxes, 1012)->mChecked);

    // A play button asks for its song even when it is checked already.
    dialog.CheckboxChecked(11, false);
    // mPlayed shows 11 requested again, then 12, and the buttons move to 12.
    dialog.CheckboxChecked(12, true);
    EXPECT_EQ((std::vector<int>{11, 12}), app.mPlayed);
    EXPECT_TRUE(FindBox(dialog.mPlayButtons, 12)->mChecked);
    EXPECT_FALSE(FindBox(dialog.mPlayButtons, 11)->mChecked);
    // The play buttons follow the song the application plays.
    app.mCurSong = 10;
    // Update reads GetCurSong, so a song changed elsewhere checks its button.
    dialog.Update();
    EXPECT_TRUE(FindBox(dialog.mPlayButtons, 10)->mChecked);

    // Unchecking a mix box takes the song out of the mix, adds it to the profile's exclusions and
    // reshuffles once.
    dialog.CheckboxChecked(1010, false);
    EXPECT_EQ((std::set<int>{11}), app.mMix);
    EXPECT_NE(profile.mJukeboxExclude.end(), std::find(profile.mJukeboxExclude.begin(), profile.mJukeboxExclude.end(), 10));
    EXPECT_EQ(1, app.mShuffles);
    // Rechecking puts it back in the mix and off the exclusion list.
    dialog.CheckboxChecked(1010, true);
    EXPECT_EQ((std::set<int>{10, 11}), app.mMix);
    EXPECT_EQ(profile.mJukeboxExclude.end(), std::find(profile.mJukeboxExclude.begin(), profile.mJukeboxExclude.end(), 10));
    EXPECT_EQ(0, app.mMainMusic) << "a song plays: nothing starts";

    // The shuffle box writes both the services' flag and the profile's.
    dialog.CheckboxChecked(JukeboxDialog::ID_SHUFFLE, true);
    EXPECT_TRUE(app.mShuffle);
    EXPECT_TRUE(profile.mShuffleSongs);
}

TEST(JukeboxDialogTest, CheckingAMixBoxInSilenceStartsTheMusic)
{
    FakeServices app;
    app.mJukebox = {10, 11};
    JukeboxDialog dialog(&app);
    // In silence with an empty mix, checking 1011 makes the mix {11}, and PlayMainMusic then makes
    // 11 current.
    dialog.CheckboxChecked(1011, true);
    EXPECT_EQ(1, app.mMainMusic);
    EXPECT_EQ(11, app.mCurSong);
    dialog.CheckboxChecked(1011, false);
    app.mCurSong = -1;
    // Silence again and the mix already empty, so unchecking 1010 calls PlayMainMusic no more.
    dialog.CheckboxChecked(1010, false);
    EXPECT_EQ(1, app.mMainMusic) << "an empty mix starts nothing";
}

// Without a sound device no song loads and the mix is empty; the boxes
// showed every song left out, as if the player had chosen so.
TEST(JukeboxDialogTest, SongsThatDidNotLoadShowThePlayersOwnChoice)
{
    FakeServices app;
    app.mJukebox = {10, 11, 12};
    FlipwickProfile profile;
    // The player has left song 11 out.
    profile.SetJukeboxExclude(11, true);
    app.mProfile = &profile;
    {
        // mGeneral is empty, so no song counts as loaded and each box shows the profile's choice:
        // 10 and 12 checked, 11 not.
        JukeboxDialog dialog(&app); // nothing loaded
        EXPECT_TRUE(FindBox(dialog.mMixBoxes, 1010)->mChecked);
        EXPECT_FALSE(FindBox(dialog.mMixBoxes, 1011)->mChecked);
        EXPECT_TRUE(FindBox(dialog.mMixBoxes, 1012)->mChecked);
    }
    // A song that loaded follows the mix, whatever the profile says.
    app.mGeneral = {10, 12};
    // Songs 10 and 12 loaded with only 12 in the mix: 10 shows unchecked despite the profile, 11
    // still follows the profile, and 12 is checked.
    app.mMix = {12};
    JukeboxDialog dialog(&app);
    EXPECT_FALSE(FindBox(dialog.mMixBoxes, 1010)->mChecked);
    EXPECT_FALSE(FindBox(dialog.mMixBoxes, 1011)->mChecked);
    EXPECT_TRUE(FindBox(dialog.mMixBoxes, 1012)->mChecked);
}

// ---- Mode screen ----

TEST(ModeScreenTest, RadioGroupsKeepOneChecked)
{
    FakeServices app;
    FlipwickProfile profile;
    // A stored level slot of 5 and a stored time of 7.
    profile.mModeSlot = 5;
    profile.mModeMeal = 7;
    app.mProfile = &profile;
    ModeScreen screen(&app, false);
    EXPECT_EQ(-1, screen.mLastOpenIndex) << "no level list: nothing open";
    for (SimpleCheckbox* radio : screen.mLevelRadios)
        EXPECT_TRUE(radio->mDisabled);
    EXPECT_TRUE(screen.mLevelRadios[0]->mChecked) << "the stored level is closed: the first";
    EXPECT_TRUE(screen.mTimeRadios[3]->mChecked) << "a stored time of 7: the fourth";
    // Returns the index of the checked radio among the first four.
    EXPECT_EQ(3, ModeScreen::GetSelRadioButton(screen.mTimeRadios, 4));

    // Checking one radio unchecks the others in its group.
    screen.mTimeRadios[1]->SetChecked(true);
    EXPECT_EQ(1, ModeScreen::GetSelRadioButton(screen.mTimeRadios, 4));
    EXPECT_FALSE(screen.mTimeRadios[3]->mChecked);
    // Unchecking the checked radio is refused, so a group never ends with none checked.
    screen.mTimeRadios[1]->SetChecked(false);
    EXPECT_TRUE(screen.mTimeRadios[1]->mChecked) << "the checked radio stays checked";
}

TEST(ModeScreenTest, PanelRectangles)
{
    // The first panel stands at (46, 164) and the eighth at (574, 344), each 180 by 185.
    const TRect<int> first = ModeScreen::GetMenuRect(0);
    const TRect<int> last = ModeScreen::GetMenuRect(7);
    EXPECT_EQ(46, first.mX);
    EXPECT_EQ(164, first.mY);
    EXPECT_EQ(574, last.mX);
    EXPECT_EQ(344, last.mY);
    EXPECT_EQ(180, last.mWidth);
    EXPECT_EQ(185, last.mHeight);
}

// ---- Credits ----

TEST(CreditsScreenTest, CustomerEntriesAndTheJumpToPeople)
{
    FakeServices app;
    CreditsScreen screen(&app, false);
    // The page starts scrolled to -540, and its scroll limit is the content's end minus 320.
    EXPECT_FLOAT_EQ(-540.0f, screen.mScrollY);
    EXPECT_EQ(screen.mNextY - 320, screen.mMaxScroll);
    ASSERT_FALSE(screen.mCredits.empty());

    // Without a picture (or one 160 wide) the name starts at x 200.
    screen.mCredits.clear();
    // Clearing the entries and resetting mNextY makes the next entries the only ones, starting at
    // index 0.
    screen.mNextY = 0;
    screen.mExpertEnding = true;
    // Each customer adds two entries, its name and then its text, so the second customer's text
    // lands at index 3.
    screen.AddCustomer(nullptr, "Name", "Normal", "", TRect<int>());
    ASSERT_EQ(2u, screen.mCredits.size());
    // The name takes the width from x 200 to 780.
    EXPECT_EQ(200, screen.mCredits[0].mX);
    EXPECT_EQ(580, screen.mCredits[0].mWidth);
    EXPECT_EQ("Normal", screen.mCredits[1].mText) << "an empty expert text shows the normal one";
    screen.AddCustomer(nullptr, "Name", "Normal", "Expert", TRect<int>());
    EXPECT_EQ("Expert", screen.mCredits[3].mText);

    // Reset rebuilds the page; JumpToPeople scrolls to mPeopleY - 500 and keeps only the entries
    // from mPeopleY on.
    screen.Reset(true, false);
    screen.mScrollY = 100;
    screen.JumpToPeople();
    EXPECT_FLOAT_EQ(static_cast<float>(screen.mPeopleY - 500), screen.mScrollY);
    for (const CreditsScreen::CreditInfo& info : screen.mCredits)
        EXPECT_GE(info.mY, screen.mPeopleY);
}

TEST(CreditsScreenTest, TheButtonLeadsBackWhereTheCreditsCameFrom)
{
    FakeServices app;
    // The credits screen built with false reports "menu" for button 0; the one built with true
    // gets two presses and reports only "map".
    CreditsScreen fromMenu(&app, false);
    fromMenu.ButtonDepress(0);
    CreditsScreen fromStory(&app, true);
    fromStory.ButtonDepress(0);
    fromStory.ButtonDepress(1);
    EXPECT_EQ((std::vector<std::string>{"menu", "map"}), app.mCalls);
}

} // namespace
