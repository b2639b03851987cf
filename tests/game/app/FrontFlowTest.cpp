// The front screens inside the application: the loading screen's phases by
// tick (partner entries, the loading thread started on the 40th tick of the
// loading phase, the fade and the main menu), the main menu's buttons and
// locks by the player's progress, the unlock notices, the watched word, the
// mode screen's choices reaching the board, and F1 reading the string table
// again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "GameAppKit.h"
#include "framework/foundation/Common.h"
#include "framework/foundation/Localizer.h"
#include "framework/graphics/NativeDisplay.h"
#include "framework/widgets/ButtonWidget.h"
#include "framework/widgets/Dialog.h"
#include "framework/widgets/SimpleCheckbox.h"
#include "framework/widgets/SimpleLabelButton.h"
#include "game/players/FlipwickProfile.h"
#include "game/players/MyProfileMgr.h"
#include "game/rules/LevelParser.h"
#include "game/screens/CreditsScreen.h"
#include "game/screens/LoadingScreen.h"
#include "game/screens/MainMenu.h"
#include "game/screens/ModeScreen.h"
#include "game/screens/TransitionScreen.h"
#include "support/PlatformTestKit.h"

using namespace Plix;
using namespace PlixTest;

namespace {

// Reads a file whole, byte for byte; a file that cannot be opened gives an empty string, which the
// callers then write into the copy as is.
std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A copy of the game's texts and level lists; the test runs in it.
class FrontFolder {
public:
    // Order matters: the files are copied from the resource folder first, then the old working
    // directory is noted and only then is it changed, so every relative path the game opens
    // afterwards (levels, properties, player data) lands in the temporary copy.
    FrontFolder()
    {
        const std::string from = FLIPWICK_RESOURCE_DIR;
        // The level lists are copied as a tree; only three property files are copied, so any other
        // property file the game asks for is absent here.
        std::filesystem::copy(from + "/levels", mDir.Path() + "levels", std::filesystem::copy_options::recursive);
        mDir.MakeDir("properties");
        for (const char* file : {"strings.xml", "story.xml", "params.xml"})
            mDir.WriteFile(std::string("properties/") + file, ReadText(from + "/properties/" + file));
        mOldCwd = GetCurDir();
        // Points XDG_DATA_HOME into the copy, so profiles and settings the tests save go beside
        // the copied files.
        mXdg.reset(new PlatEnv("XDG_DATA_HOME", (mDir.Path() + "xdg").c_str()));
        ChangeDir(mDir.Path());
    }
    // Members are destroyed after this body in reverse order of declaration, so the working
    // directory is restored before mDir, declared first, goes away.
    ~FrontFolder() { ChangeDir(mOldCwd); }

    PlatTempDir mDir;
    std::string mOldCwd;
    std::unique_ptr<PlatEnv> mXdg;
};

// A player of the given progress as the current profile.
SmartPtr<FlipwickProfile> UsePlayer(TestGameApp& app, int maxLevel, bool storyDone)
{
    // The returned pointer keeps the profile alive; the manager is handed only the raw pointer, so
    // each caller sets the current profile back to nullptr before its copy is dropped.
    SmartPtr<FlipwickProfile> profile(new FlipwickProfile());
    profile->mName = "Tester";
    // Progress is set on story 0 only; the menu's locks and flags in the tests below are read from
    // this story's maximum level and completion.
    profile->mStories[0].SetCurMaxLevel(maxLevel);
    profile->mStories[0].mCompleted = storyDone;
    app.mProfileMgr->SetCurProfile(profile.get());
    return profile;
}

// ---- Loading screen ----

// Counts the runs of the loading thread's work instead of loading.
class LoadingApp : public TestGameApp {
public:
    int mLoads = 0;
    // Overriding the thread's work keeps the test from loading resources; mLoads shows how often
    // the work ran.
    void LoadingThreadProc() override { ++mLoads; }
};

TEST(FrontFlowTest, LoadingPhasesByTick)
{
    LoadingApp app;
    app.mIsWindowed = true;
    // The full-screen delay of 150 is set but, as the first check shows, a windowed app ignores
    // it.
    app.SetString("FSDelay", L"150");
    // The number after the comma becomes the partner ticks (50), which the loop below counts down
    // to 0.
    app.SetString("PartnerImage1", L"_zeptu,50");
    app.SetBoolean("LoadingMusic", true);
    app.mLoadingMusic = true;
    // Song 0 is made available and loaded, so the loading music can start once the partner entries
    // end.
    app.mMusic->mAvailable = {0};
    app.mMusicInterface->LoadMusic(0, "");
    app.ShowLoadingScreen();
    LoadingScreen* screen = app.mLoadingScreen;
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(0, screen->mStartDelay) << "no start delay in a window";
    EXPECT_FALSE(app.mAutoStartLoadingThread);
    EXPECT_TRUE(screen->mShowMakerLogo);
    EXPECT_EQ(50, screen->mPartnerTicks);
    EXPECT_TRUE(app.mMusic->mLooped.empty() && app.mMusic->mPlayed.empty()) << "music waits for the partners";

    // Fifty updates spend the fifty partner ticks; the loading phase's own tick count starts only
    // after them.
    for (int i = 0; i < 50; ++i)
        screen->Update();
    EXPECT_EQ(0, screen->mPartnerTicks) << "the partner entries are over";
    EXPECT_EQ(0, app.mCurSong) << "the loading music starts when the partners end";
    // The loading phase: the thread starts on its 40th tick, never earlier.
    for (int i = 0; i < 39; ++i)
        screen->Update();
    EXPECT_EQ(39, screen->mTickCount);
    EXPECT_FALSE(app.mLoadingThreadStarted);
    // The fortieth tick of the loading phase starts the thread.
    screen->Update();
    EXPECT_TRUE(app.mLoadingThreadStarted);
    // Joins the thread, so mLoads is read after the work has surely run.
    app.WaitForLoadingThread();
    EXPECT_EQ(1, app.mLoads);
    // The main loop reports the end of the thread; the bar fades for ten ticks.
    app.mLoadingThreadCompleted = true;
    screen->Update();
    // The first update after completion starts the ten-tick fade at 1; nine more bring it to 10
    // and the main menu appears only on the update after that.
    EXPECT_EQ(1, screen->mFinishCount);
    for (int i = 0; i < 9; ++i)
        screen->Update();
    EXPECT_EQ(nullptr, app.mMainMenu);
    screen->Update();
    ASSERT_NE(nullptr, app.mMainMenu) << "the main menu without a transition";
    EXPECT_EQ(nullptr, app.mTransitionScreen);
    EXPECT_EQ(1, app.mMainMenu->mIntroCount);
    // Frees the loading screen, which was only queued for deletion when the menu replaced it.
    app.ProcessSafeDeleteList();
}

TEST(FrontFlowTest, FullScreenWaitsTheStartDelay)
{
    TestGameApp app;
    app.mIsWindowed = false;
    app.SetInteger("FSDelay", 3);
    LoadingScreen screen(&app);
    // Full screen here takes the configured delay as is: three updates pass with the tick count
    // still 0 and the fourth brings it to 1.
    EXPECT_EQ(3, screen.mStartDelay);
    for (int i = 0; i < 3; ++i)
        screen.Update();
    EXPECT_EQ(0, screen.mTickCount) << "nothing moves during the delay";
    screen.Update();
    EXPECT_EQ(1, screen.mTickCount);
}

// A display that answers whether its mode is the desktop's own size.
class SizedDisplay : public NativeDisplay {
public:
    bool mDesktopSize = false;
    NativeImage* GetScreenImage() override { return nullptr; }
    bool IsDesktopResolution() override { return mDesktopSize; }
};

TEST(FrontFlowTest, StartDelayOnlyWhenFullScreenSwitchedTheMode)
{
    struct Case {
        bool windowed;
        bool desktopSize;
        int delay;
    } cases[] = {{false, false, 7}, {false, true, 0}, {true, false, 0}, {true, true, 0}};
    for (const Case& c : cases) {
        TestGameApp app;
        SizedDisplay display;
        display.mDesktopSize = c.desktopSize;
        // The app keeps its own display; the local one is swapped in only while the screen is
        // built.
        NativeDisplay* old = app.mDDInterface;
        app.mDDInterface = &display;
        app.mIsWindowed = c.windowed;
        app.SetInteger("FSDelay", 7);
        {
            LoadingScreen screen(&app);
            EXPECT_EQ(c.delay, screen.mStartDelay) << "windowed " << c.windowed << ", desktop size " << c.desktopSize;
        }
        // Restored before the app and the local display are destroyed at the end of the iteration,
        // so the app is not left pointing at a display that no longer exists.
        app.mDDInterface = old;
    }
}

// ---- Main menu ----

TEST(FrontFlowTest, MainMenuButtonsSitAtTheirRows)
{
    TestGameApp app;
    app.DoDoShowMainMenu(false);
    MainMenu* menu = app.mMainMenu;
    ASSERT_NE(nullptr, menu);
    for (int id = 0; id < MainMenu::NUM_BUTTONS; ++id) {
        ButtonWidget* button = menu->mButtons[id];
        ASSERT_NE(nullptr, button);
        EXPECT_EQ(id, button->mId);
        // Rows step by 40 from 270 and each button is centred on x 405: button 2 with width 200
        // sits at x 305, y 350.
        EXPECT_EQ(270 + 40 * id, button->mY) << "button " << id;
        EXPECT_EQ(405 - button->mWidth / 2, button->mX) << "button " << id;
    }
    ASSERT_NE(nullptr, menu->mProfileButton);
    // The player button is placed 15 above its row of 246 and shifts its label down by the same
    // 15.
    EXPECT_EQ(246 - 15, menu->mProfileButton->mY) << "the clickable area grows 15 upward";
    EXPECT_EQ(15, menu->mProfileButton->mLabelOffsetY);
    EXPECT_FALSE(menu->mProfileButton->mVisible) << "no player: no player button";
    // Child order: the player button first, then buttons 0 to 6.
    auto it = menu->mWidgets.begin();
    EXPECT_EQ(menu->mProfileButton, *it);
    EXPECT_EQ(menu->mButtons[0], *++it);
}

TEST(FrontFlowTest, LocksFollowThePlayersProgress)
{
    struct Case {
        bool player;
        int maxLevel;
        bool storyDone;
        bool modesLocked;
        bool expertLocked;
        int flags;
    };
    // Modes open at maximum level 15 (14 stays locked); expert opens and one flag shows only with
    // level 119 and the story completed. With no player, the expert button brings no locked
    // dialog.
    const Case cases[] = {
        {false, 0, false, true, true, 0}, {true, 0, false, true, true, 0},    {true, 14, false, true, true, 0},
        {true, 15, false, false, true, 0}, {true, 119, true, false, false, 1},
    };
    for (const Case& c : cases) {
        // A fresh folder and app per case; the folder is declared first so the app is destroyed
        // while the working directory is still the copy.
        FrontFolder folder;
        TestGameApp app;
        app.InitPropertiesHook();
        // Declared outside the if so that the profile outlives the menu built from it.
        SmartPtr<FlipwickProfile> profile;
        if (c.player)
            profile = UsePlayer(app, c.maxLevel, c.storyDone);
        MainMenu menu(&app);
        EXPECT_EQ(c.modesLocked, menu.mModesLocked) << c.maxLevel;
        EXPECT_EQ(c.expertLocked, menu.mExpertLocked) << c.maxLevel;
        EXPECT_EQ(c.flags, menu.mNumFlags) << c.maxLevel;
        EXPECT_EQ(c.player, menu.mProfileButton->mVisible);
        // Locked choices answer with dialog 12; open ones start a transition.
        menu.ButtonDepress(1);
        EXPECT_EQ(c.modesLocked, app.GetDialog(MainMenu::DIALOG_LOCKED) != nullptr) << c.maxLevel;
        EXPECT_EQ(!c.modesLocked, app.mTransitionScreen != nullptr) << c.maxLevel;
        app.KillDialog(MainMenu::DIALOG_LOCKED);
        app.KillTransitionScreen();
        menu.ButtonDepress(3);
        EXPECT_EQ(c.player && c.expertLocked, app.GetDialog(MainMenu::DIALOG_LOCKED) != nullptr) << c.maxLevel;
        if (c.player && !c.expertLocked) {
            // Choosing the open expert career switches the profile to story 1.
            EXPECT_EQ(1, profile->mStoryIndex) << "the expert career";
        }
        app.KillDialog(MainMenu::DIALOG_LOCKED);
        app.KillTransitionScreen();
        app.ProcessSafeDeleteList();
        app.mProfileMgr->SetCurProfile(nullptr);
    }
}

TEST(FrontFlowTest, UnlockNoticesShowOnce)
{
    FrontFolder folder;
    TestGameApp app;
    SmartPtr<FlipwickProfile> profile = UsePlayer(app, 119, true);
    MainMenu menu(&app);
    // With level 119 and the story done, both flags are set by the first call, so the second call
    // finds nothing new and opens no dialog.
    menu.CheckShowModeUnlockedDialog();
    ASSERT_NE(nullptr, app.GetDialog(MainMenu::DIALOG_UNLOCKED));
    EXPECT_TRUE(profile->mFlag1);
    EXPECT_TRUE(profile->mFlag2) << "both notices in one dialog";
    app.KillDialog(MainMenu::DIALOG_UNLOCKED);
    menu.CheckShowModeUnlockedDialog();
    EXPECT_EQ(nullptr, app.GetDialog(MainMenu::DIALOG_UNLOCKED));
    app.mProfileMgr->SetCurProfile(nullptr);
}

// With cheats the menu's debug keys open the customer introduction (14,
// centred at y 80), the item choice lists (6: every choice, or the player's
// history), the trophy dialog (18) and the recipe dialog (16: the walker,
// or the book); each answers back to the menu, which closes it.
TEST(FrontFlowTest, DebugKeysOpenTheGameDialogs)
{
    FrontFolder folder;
    TestGameApp app;
    app.InitPropertiesHook();
    SmartPtr<FlipwickProfile> profile = UsePlayer(app, 6, false);
    app.mDebugKeysEnabled = true;
    gCheatAllowed = true;
    app.DoDoShowMainMenu(false);
    MainMenu* menu = app.mMainMenu;
    ASSERT_NE(nullptr, menu);
    struct Case {
        char key;
        int dialog;
    };
    // Each lowercase and uppercase pair opens the same dialog id, in the two forms the comment
    // above names.
    const Case cases[] = {{'i', 14}, {'o', 6}, {'O', 6}, {'t', 18}, {'u', 16}, {'U', 16}};
    for (const Case& c : cases) {
        menu->KeyChar(c.key);
        Dialog* dialog = app.GetDialog(c.dialog);
        ASSERT_NE(nullptr, dialog) << c.key;
        EXPECT_EQ(menu, dialog->mDialogListener) << c.key;
        // Centred on x 400, with one pixel of slack for odd widths.
        EXPECT_NEAR(400 - dialog->mWidth / 2.0, dialog->mX, 1.0) << c.key << " centred";
        if (c.key == 'i') {
            EXPECT_EQ(80, dialog->mY);
        }
        // Answering through the menu queues the dialog for deletion; the dialog is gone once the
        // safe-delete list is processed.
        menu->DialogButtonDepress(c.dialog, Dialog::ID_OK);
        app.ProcessSafeDeleteList();
        EXPECT_EQ(nullptr, app.GetDialog(c.dialog)) << c.key;
    }
    gCheatAllowed = false;
    // Debug keys stay enabled here, so the missing dialog shows that cheats alone gate these keys.
    menu->KeyChar('i');
    EXPECT_EQ(nullptr, app.GetDialog(14)) << "no cheats, no debug dialogs";
    app.mProfileMgr->SetCurProfile(nullptr);
}

TEST(FrontFlowTest, TheWatchedWordOpensTheCreditsAtThePeople)
{
    TestGameApp app;
    gCheatAllowed = false;
    app.DoDoShowMainMenu(false);
    // A wrong letter in the middle starts the word over; case counts.
    for (char c : std::string("vanDrel"))
        app.mMainMenu->KeyChar(c);
    EXPECT_EQ(nullptr, app.mCreditsScreen);
    for (char c : std::string("vanvandrel"))
        app.mMainMenu->KeyChar(c);
    EXPECT_EQ(nullptr, app.mCreditsScreen) << "the wrong letter is not tried as the first";
    MainMenu* menu = app.mMainMenu;
    for (char c : std::string("vandrel"))
        menu->KeyChar(c);
    ASSERT_NE(nullptr, app.mCreditsScreen);
    EXPECT_EQ(nullptr, app.mTransitionScreen) << "at once";
    // The credits open scrolled to 500 above the people's section.
    EXPECT_FLOAT_EQ(static_cast<float>(app.mCreditsScreen->mPeopleY - 500), app.mCreditsScreen->mScrollY);
    app.ProcessSafeDeleteList();
}

// ---- Mode screen ----

TEST(FrontFlowTest, ModeChoicesReachTheBoard)
{
    FrontFolder folder;
    TestGameApp app;
    app.InitPropertiesHook();
    SmartPtr<FlipwickProfile> profile = UsePlayer(app, 119, true);
    LevelParser* parser = app.GetLevelParser();
    // The first level numbers of stages 12 and 13; a panel's index is added to them to form the
    // level played.
    const int challenge = parser->GetLevelNumForStage(12);
    const int relax = parser->GetLevelNumForStage(13);
    ASSERT_GE(challenge, 0);
    ASSERT_GE(relax, 0);

    app.ShowModeScreen(true);
    RunTransition(app);
    ASSERT_NE(nullptr, app.mModeScreen);
    EXPECT_EQ(6, app.mModeScreen->mLastOpenIndex) << "the last level of stage 8 opens panels 0 to 6";
    profile->mModeMeal = 1;
    // Panel 3 of the challenge screen: slot 3, level challenge + 3; the meal played is set to 3
    // while the stored relax meal of 1 is left alone.
    app.mModeScreen->ButtonDepress(3);
    ASSERT_NE(nullptr, app.mTransitionScreen);
    EXPECT_EQ(3, profile->mPlaySlot);
    EXPECT_EQ(3, profile->mPlayMeal) << "a challenge is played with every meal";
    EXPECT_FALSE(profile->mPlayAllItems);
    EXPECT_EQ(challenge + 3, profile->mPlayLevel);
    EXPECT_EQ(1, profile->mModeMeal) << "the stored relax choice stays";
    RunTransition(app);
    EXPECT_NE(nullptr, app.mBoard);

    // A stored round value for slot 0; the relax screen reads it to check its second time radio.
    profile->mRelaxRounds[0] = 4;
    app.ShowModeScreen(false);
    RunTransition(app);
    ModeScreen* screen = app.mModeScreen;
    ASSERT_NE(nullptr, screen);
    EXPECT_TRUE(screen->mTimeRadios[1]->mChecked) << "the stored round length";
    // The checks below show the checked radios becoming the stored mode choices and the play
    // fields, with level relax + 2 from the third level radio.
    screen->mLevelRadios[2]->SetChecked(true);
    screen->mTimeRadios[0]->SetChecked(true);
    screen->mOptionCheckbox->SetChecked(true);
    screen->ButtonDepress(ModeScreen::ID_PLAY);
    EXPECT_EQ(2, profile->mModeSlot);
    EXPECT_EQ(0, profile->mModeMeal);
    EXPECT_TRUE(profile->mModeAllItems);
    EXPECT_EQ(2, profile->mPlaySlot);
    EXPECT_EQ(0, profile->mPlayMeal);
    EXPECT_TRUE(profile->mPlayAllItems);
    EXPECT_EQ(4, profile->mPlayRound);
    EXPECT_EQ(relax + 2, profile->mPlayLevel);
    RunTransition(app);
    EXPECT_NE(nullptr, app.mBoard);
    app.mProfileMgr->SetCurProfile(nullptr);
}

// ---- Strings ----

TEST(FrontFlowTest, F1ShowsAChangedString)
{
    FrontFolder folder;
    TestGameApp app;
    app.InitPropertiesHook();
    app.mDebugKeysEnabled = true;
    gCheatAllowed = true;
    app.DoDoShowMainMenu(false);
    // The test takes string 538 to be the text of the MainAdventure entry and finds that entry in
    // the copied file by it; the assertion below stops the test if it is not there.
    const std::string before = StrLookup(538);
    ASSERT_FALSE(before.empty());
    std::string strings = ReadText("properties/strings.xml");
    const std::string entry = "<String id=\"MainAdventure\">" + before + "</String>";
    const size_t at = strings.find(entry);
    ASSERT_NE(std::string::npos, at);
    // Only the copy in the working directory is rewritten; the key press must read it from there
    // to see "Quest".
    strings.replace(at, entry.size(), "<String id=\"MainAdventure\">Quest</String>");
    folder.mDir.WriteFile("properties/strings.xml", strings);

    EXPECT_TRUE(app.DebugKeyDown(112));
    EXPECT_EQ("Quest", StrLookup(538));
    // One frame lets the menu rebuild its buttons from the reloaded table before the label is
    // checked.
    app.mWidgetManager->UpdateFrame();
    SimpleLabelButton* button = dynamic_cast<SimpleLabelButton*>(app.mMainMenu->mButtons[0]);
    ASSERT_NE(nullptr, button);
    EXPECT_EQ("Quest", button->mText) << "the menu rebuilt its buttons";
    gCheatAllowed = false;
}

} // namespace
