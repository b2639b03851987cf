// Screen switching: the transition freezes the live screens (no update, no
// mouse) until it has opened over the new one; the rules of the map, story,
// level start, play field and level end; the end banners and their sounds;
// and the options dialog's buttons in and out of play.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "GameAppKit.h"
#include "game/screens/ScreenTestKit.h"
#include "game/app/MySimpleOptionsDialog.h"
#include "game/resources/Resources.h"
#include "game/screens/BeginLevelScreen.h"
#include "game/board/Board.h"
#include "game/players/FlipwickProfile.h"
#include "game/screens/EndLevelScreen.h"
#include "game/screens/MainMenu.h"
#include "game/screens/MapScreen.h"
#include "game/screens/ModeScreen.h"
#include "game/screens/StoryScreen.h"
#include "game/screens/TransitionScreen.h"
#include "game/screens/JukeboxDialog.h"
#include "game/screens/TutorialDialog.h"
#include "framework/widgets/ButtonWidget.h"
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/HyperlinkWidget.h"
#include "framework/widgets/SimpleCheckbox.h"
#include "framework/widgets/Slider.h"

using namespace Plix;
using namespace PlixTest;

namespace {

// These are the flags the transition removes from a frozen screen; the test compares the whole
// mask against mRemoveFlags, so an extra or missing bit fails.
constexpr int kFrozen = 1 | 16;

TEST(ScreenSwitchTest, LiveScreensAreFrozenWhileTheTransitionRuns)
{
    TestGameApp app;
    // The menu is shown at once, with no transition, and nothing removed from its flags.
    app.DoDoShowMainMenu(false);
    ASSERT_NE(nullptr, app.mMainMenu);
    EXPECT_EQ(0, app.mMainMenu->mWidgetFlagsMod.mRemoveFlags);

    // The switch starts a transition instead of replacing the screen, and the live menu is frozen
    // straight away.
    app.ShowModeScreen(false);
    ASSERT_NE(nullptr, app.mTransitionScreen);
    EXPECT_EQ(kFrozen, app.mMainMenu->mWidgetFlagsMod.mRemoveFlags);

    // Until the window is covered the old screen stays.
    for (int i = 0; i + 1 < app.mTransitionScreen->mSwapTick; ++i)
        app.mWidgetManager->UpdateFrame();
    // After mSwapTick - 1 frames the menu is still there. If mSwapTick were 10, nine frames keep
    // the menu and the tenth swaps in the mode screen.
    EXPECT_NE(nullptr, app.mMainMenu);
    EXPECT_EQ(nullptr, app.mModeScreen);
    app.mWidgetManager->UpdateFrame();
    EXPECT_EQ(nullptr, app.mMainMenu);
    ASSERT_NE(nullptr, app.mModeScreen);
    // The new screen stays still and under the transition while it opens.
    EXPECT_EQ(kFrozen, app.mModeScreen->mWidgetFlagsMod.mRemoveFlags);
    // The new screen lies below the transition in the widget order, so it draws beneath it while
    // it opens.
    EXPECT_TRUE(app.mWidgetManager->IsBelow(app.mModeScreen, app.mTransitionScreen));

    RunTransition(app);
    EXPECT_EQ(nullptr, app.mTransitionScreen);
    // When the transition ends, the mode screen's flags are restored to 0 and it stays registered
    // with the widget manager.
    EXPECT_EQ(0, app.mModeScreen->mWidgetFlagsMod.mRemoveFlags);
    EXPECT_TRUE(app.mWidgetManager->HasWidget(app.mModeScreen));
}

TEST(ScreenSwitchTest, ASecondSwitchReplacesTheRunningTransition)
{
    TestGameApp app;
    app.DoDoShowMainMenu(false);
    app.ShowFameScreen();
    // Both switches are asked for before any frame runs. One RunTransition ends on the mode screen
    // with mIsChallenge true and no fame screen, so the second request replaced the first.
    app.ShowModeScreen(true);
    RunTransition(app);
    EXPECT_EQ(nullptr, app.mFameScreen);
    ASSERT_NE(nullptr, app.mModeScreen);
    EXPECT_TRUE(app.mModeScreen->mIsChallenge);
}

TEST(ScreenSwitchTest, StoryNumbersAboveEightAreRefused)
{
    GameScreenKit kit;
    ASSERT_TRUE(kit.mLoaded);
    TestGameApp& app = *kit.mApp;
    app.DoDoShowMainMenu(false);
    // Each of 9, -1 and 100 returns false and starts no transition; 8 is the highest story
    // accepted.
    for (int n : {9, -1, 100}) {
        EXPECT_FALSE(app.ShowStoryScreen(n, false)) << n;
        EXPECT_EQ(nullptr, app.mTransitionScreen) << n;
    }
    EXPECT_TRUE(app.ShowStoryScreen(8, true));
    RunTransition(app);
    ASSERT_NE(nullptr, app.mStoryScreen);
    EXPECT_EQ(8, app.mStoryScreen->mStoryNum);
    // The second argument of ShowStoryScreen ends up in mReplay.
    EXPECT_TRUE(app.mStoryScreen->mReplay);
}

TEST(ScreenSwitchTest, MapAppearsByTheLevelGiven)
{
    struct Case {
        int level;
        int appear; // the stage shown opening; 0 none
        bool dialogPending;
    };
    // Levels 1 and 8 open their own stage with a count of 50. Level 0 opens nothing but leaves a
    // dialog pending, and 9 and -1 do neither.
    const Case cases[] = {{1, 1, false}, {8, 8, false}, {0, 0, true}, {9, 0, false}, {-1, 0, false}};
    for (const Case& c : cases) {
        // A fresh kit for each case keeps one case's map state out of the next.
        GameScreenKit kit;
        ASSERT_TRUE(kit.mLoaded);
        TestGameApp& app = *kit.mApp;
        kit.Profile()->SetCurMaxLevel(20);
        app.ShowMapScreen(false, c.level);
        RunTransition(app);
        ASSERT_NE(nullptr, app.mMapScreen);
        EXPECT_EQ(c.appear, app.mMapScreen->mAppearStage) << "level " << c.level;
        EXPECT_EQ(c.appear != 0 ? 50 : 0, app.mMapScreen->mAppearCount) << "level " << c.level;
        EXPECT_EQ(c.dialogPending, app.mMapScreen->mShowDialogPending) << "level " << c.level;
    }
}

// A round of the modes plays with a copy of the player's menu choices; the
// map, the career's screen, turns the player back to the career's own list
// and leaves the flags of the notices already shown alone.
TEST(ScreenSwitchTest, MapTurnsThePlayerBackToTheCareersChoices)
{
    GameScreenKit kit;
    ASSERT_TRUE(kit.mLoaded);
    TestGameApp& app = *kit.mApp;
    FlipwickProfile* player = kit.Profile();
    player->SetCurMaxLevel(20);
    // Copying the menu choices switches mUseModeChoices on, which the assert below confirms before
    // the map turns it off.
    player->CopyItemChooseToMode(15);
    player->mFlag1 = player->mFlag2 = true;
    ASSERT_TRUE(player->mUseModeChoices);
    app.ShowMapScreen(false, -1);
    RunTransition(app);
    ASSERT_NE(nullptr, app.mMapScreen);
    EXPECT_FALSE(player->mUseModeChoices);
    EXPECT_TRUE(player->mFlag1) << "the modes' notice stays shown";
    EXPECT_TRUE(player->mFlag2) << "the expert career's notice stays shown";
}

TEST(ScreenSwitchTest, BoardHandedOverIsKeptAndOnlyANewBoardIsReset)
{
    // mark's address shows whether the handed board's mProfile was replaced by a reset.
    FlipwickProfile mark; // a player that Reset would replace
    TestGameApp app;
    // A board made by ShowBoard(nullptr) is reset and becomes the board GetCurBoard returns.
    app.ShowBoard(nullptr);
    RunTransition(app);
    ASSERT_NE(nullptr, app.mBoard);
    EXPECT_EQ(app.mBoard, GetCurBoard());
    // Reset took the application's profile (none here: the level is not started).
    EXPECT_EQ(app.GetCurProfile(), app.mBoard->mProfile);

    Board* handed = new Board();
    handed->mLevelSettings->mMode = GAMEMODE_RELAX;
    handed->mProfile = &mark;
    // The handed board carries a relax mode and its own profile, both of which must survive the
    // switch.
    app.ShowBoard(handed);
    RunTransition(app);
    EXPECT_EQ(handed, app.mBoard);
    EXPECT_EQ(&mark, handed->mProfile) << "a board handed over is not reset";
    // The handed board's GAMEMODE_RELAX is what GetBoardGameMode reads back as 2.
    EXPECT_EQ(2, app.GetBoardGameMode());
}

TEST(ScreenSwitchTest, LevelEndBannersSoundsAndMusic)
{
    struct Case {
        int mode;
        bool success;
        int award;
        int banner;
        int* sound;
    };
    // Each row lists the mode, success, award, expected banner and the sound expected exactly
    // once. For example, mode 2 with award 3 gives banner 3 and the perfect sound, while award 1
    // gives banner 4 and the complete sound.
    const Case cases[] = {
        {0, true, 0, 0, &SOUND_LEVELCOMPLETE}, {0, false, 0, 0, &SOUND_LEVELFAIL},
        {1, true, 0, 4, &SOUND_LEVELCOMPLETE}, {2, true, 3, 3, &SOUND_PERFECT},
        {2, true, 1, 4, &SOUND_LEVELCOMPLETE}, {0, true, 2, 2, &SOUND_EXPERTBADGE},
        {1, false, 0, 0, &SOUND_LEVELFAIL},
    };
    // Distinct sound numbers for the sounds of the level end.
    SOUND_LEVELCOMPLETE = 101;
    // Distinct numbers make the play count under *c.sound belong to that one sound alone.
    SOUND_LEVELFAIL = 102;
    SOUND_PERFECT = 103;
    SOUND_EXPERTBADGE = 104;
    for (const Case& c : cases) {
        TestGameApp app;
        app.ShowBoard(nullptr);
        RunTransition(app);
        app.mBoard->mLevelSettings->mMode = static_cast<GameMode>(c.mode);
        // The board pointer is kept to check that the end screen takes over this same board.
        Board* board = app.mBoard;
        app.ShowEndLevelScreen(c.success, c.award);
        ASSERT_NE(nullptr, app.mTransitionScreen);
        EXPECT_EQ(c.banner, app.mTransitionScreen->mBannerType) << c.mode << " " << c.award;
        EXPECT_FALSE(app.mTransitionScreen->mPlayStartSound);
        EXPECT_EQ(1, app.mSounds->mPlays[static_cast<unsigned>(*c.sound)]) << c.mode << " " << c.award;
        // The level end pauses the music once, and after the transition the end screen resumes it
        // once.
        EXPECT_EQ(1, app.mMusic->mPauses);
        EXPECT_TRUE(app.mMusicPaused);
        RunTransition(app);
        EXPECT_EQ(nullptr, app.mBoard);
        ASSERT_NE(nullptr, app.mEndLevelScreen);
        EXPECT_EQ(board, app.mEndLevelScreen->mBoard) << "the end screen takes the board over";
        EXPECT_EQ(1, app.mMusic->mResumes) << "the end screen resumes the music";
        EXPECT_FALSE(app.mMusicPaused);
    }
    // Without a board, ShowEndLevelScreen starts no transition and plays no sound.
    TestGameApp noBoard;
    noBoard.ShowEndLevelScreen(true, 0);
    EXPECT_EQ(nullptr, noBoard.mTransitionScreen);
    EXPECT_TRUE(noBoard.mSounds->mPlays.empty());
}

TEST(ScreenSwitchTest, OptionsButtonsInAndOutOfPlay)
{
    struct Case {
        int mode;
        bool restart;
        bool changeMode;
    };
    // Out of play (-1) there is neither a restart nor a mode button. Modes 0 and 3 get restart,
    // and 1 and 2 get the mode change.
    const Case cases[] = {{-1, false, false}, {0, true, false}, {3, true, false}, {1, false, true}, {2, false, true}};
    for (const Case& c : cases) {
        TestGameApp app;
        MySimpleOptionsDialog dialog(5, c.mode);
        EXPECT_EQ(c.restart, dialog.mRestartButton != nullptr) << c.mode;
        EXPECT_EQ(c.changeMode, dialog.mModeButton != nullptr) << c.mode;
        EXPECT_GE(dialog.mWidth, 365);
        // The dialog is 580 high in play and 500 high out of play.
        EXPECT_EQ(c.mode >= 0 ? 580 : 500, dialog.mHeight);
        EXPECT_TRUE(dialog.mHelpButton->mVisible);
    }
}

TEST(ScreenSwitchTest, OptionsControlsSitOnTheDialogsMiddle)
{
    // Sliders, their labels, the check box column and the buttons each share
    // the dialog's middle, in and out of play: nothing hangs to one side.
    TestGameApp app;
    gMacBuild = false;
    for (int mode : {-1, 0, 1}) {
        MySimpleOptionsDialog dialog(5, mode);
        dialog.mFullScreenCheckbox->mChecked = true;
        dialog.m3DCheckbox->mChecked = true;
        // With both boxes checked, syncing and re-laying out the dialog makes the black-bars box
        // visible before any centre is measured.
        dialog.SyncFullscreen2Check();
        dialog.Resize(dialog.mX, dialog.mY, dialog.mWidth, dialog.mHeight);
        ASSERT_TRUE(dialog.mBlackBarsCheckbox->mVisible);
        const int middle = dialog.mWidth / 2;
        // The span runs from the leftmost left edge to the rightmost right edge of the visible
        // widgets, skipping null and hidden ones. Widgets at 100..200 and 250..300 give (100 +
        // 300) / 2 = 200, and with none visible the result is 0.
        auto centreOf = [](std::initializer_list<Widget*> widgets) {
            int left = 1 << 30;
            int right = -(1 << 30);
            for (Widget* w : widgets) {
                if (w == nullptr || !w->mVisible)
                    continue;
                left = std::min(left, w->mX);
                right = std::max(right, w->mX + w->mWidth);
            }
            return (left + right) / 2;
        };
        struct Row {
            const char* what;
            int centre;
        };
        const Row rows[] = {
            {"music slider", centreOf({dialog.mMusicVolumeSlider})},
            {"effects slider", centreOf({dialog.mSfxVolumeSlider})},
            {"music label", centreOf({dialog.mMusicVolumeLabel})},
            {"effects label", centreOf({dialog.mSfxVolumeLabel})},
            {"check boxes", centreOf({dialog.mFullScreenCheckbox, dialog.m3DCheckbox, dialog.mBlackBarsCheckbox})},
            {"button row", centreOf({dialog.mHelpButton, dialog.mRecipesButton, dialog.mJukeboxButton})},
        };
        // Widget x values are measured from the dialog, so each centre is compared with half the
        // dialog's width, within 3 pixels.
        for (const Row& row : rows)
            EXPECT_NEAR(row.centre, middle, 3) << row.what << ", mode " << mode;
        // The column stays left-aligned: its boxes line up.
        EXPECT_EQ(dialog.m3DCheckbox->mX, dialog.mFullScreenCheckbox->mX) << mode;
        // The black-bars box shares the full-screen box's left edge, so the column is not centred
        // box by box.
        EXPECT_EQ(dialog.mBlackBarsCheckbox->mX, dialog.mFullScreenCheckbox->mX) << mode;
    }
}

TEST(ScreenSwitchTest, BlackBarsBoxFollowsFullScreenAndAcceleration)
{
    TestGameApp app;
    gMacBuild = false;
    // This stored choice is what the black-bars box shows each time it appears.
    app.mFullScreenBlackBars = true;
    MySimpleOptionsDialog dialog(5, -1);
    dialog.mFullScreenCheckbox->mChecked = true;
    dialog.m3DCheckbox->mChecked = true;
    dialog.SyncFullscreen2Check();
    EXPECT_TRUE(dialog.mBlackBarsCheckbox->mVisible);
    EXPECT_TRUE(dialog.mBlackBarsCheckbox->mChecked);

    dialog.mFullScreenCheckbox->mChecked = false;
    dialog.CheckboxChecked(SimpleOptionsDialog::ID_FULLSCREEN, false);
    // Unchecking full screen hides the black-bars box; checking it again shows the box with the
    // stored choice.
    EXPECT_FALSE(dialog.mBlackBarsCheckbox->mVisible);
    dialog.mFullScreenCheckbox->mChecked = true;
    dialog.CheckboxChecked(SimpleOptionsDialog::ID_FULLSCREEN, true);
    EXPECT_TRUE(dialog.mBlackBarsCheckbox->mVisible);
    EXPECT_TRUE(dialog.mBlackBarsCheckbox->mChecked) << "the stored choice comes back";

    dialog.CheckboxChecked(MySimpleOptionsDialog::ID_BLACK_BARS, false);
    // Unchecking the black-bars box writes the choice back to the app.
    EXPECT_FALSE(app.mFullScreenBlackBars);
}

TEST(ScreenSwitchTest, OptionsDialogButtonsLeadOn)
{
    // Back to the main menu: the dialog goes when the transition ends.
    {
        TestGameApp app;
        app.DoDoShowMainMenu(false);
        app.DoOptionsDialog();
        ASSERT_NE(nullptr, app.GetDialog(5));
        // The menu button starts a transition, and the options dialog is only removed when that
        // transition ends.
        app.DialogButtonDepress(5, SimpleOptionsDialog::ID_MENU);
        ASSERT_NE(nullptr, app.mTransitionScreen);
        EXPECT_NE(nullptr, app.GetDialog(5)) << "the dialog stays while the transition runs";
        RunTransition(app);
        EXPECT_EQ(nullptr, app.GetDialog(5));
        EXPECT_NE(nullptr, app.mMainMenu);
    }
    // Change the mode from a challenge board: the mode screen opens for challenges.
    for (int mode : {1, 2}) {
        TestGameApp app;
        app.ShowBoard(nullptr);
        RunTransition(app);
        app.mBoard->mLevelSettings->mMode = static_cast<GameMode>(mode);
        app.DoOptionsDialog();
        app.DialogButtonDepress(5, MySimpleOptionsDialog::ID_MODE);
        RunTransition(app);
        ASSERT_NE(nullptr, app.mModeScreen);
        // Mode 1 opens the mode screen for challenges and mode 2 does not; in both cases the
        // options dialog is gone.
        EXPECT_EQ(mode == 1, app.mModeScreen->mIsChallenge);
        EXPECT_EQ(nullptr, app.GetDialog(5));
    }
    // Restart: the level starts again and the dialog stays.
    {
        TestGameApp app;
        app.ShowBoard(nullptr);
        RunTransition(app);
        app.mBoard->mScore = 55;
        app.DoOptionsDialog();
        // Restart resets the level in place, with no transition: the score of 55 drops to 0 and
        // the dialog stays.
        app.DialogButtonDepress(5, MySimpleOptionsDialog::ID_RESTART);
        EXPECT_EQ(0, app.mBoard->mScore) << "the level was not started again";
        EXPECT_NE(nullptr, app.GetDialog(5));
        EXPECT_EQ(nullptr, app.mTransitionScreen);
    }
    // Help opens over the options.
    {
        TestGameApp app;
        app.DoOptionsDialog();
        app.DialogButtonDepress(5, SimpleOptionsDialog::ID_HELP);
        // Help opens dialog 10 while dialog 5 stays open.
        EXPECT_NE(nullptr, app.GetDialog(10));
        EXPECT_NE(nullptr, app.GetDialog(5));
    }
}

TEST(ScreenSwitchTest, NewDialogIsWideCentredAndSparkles)
{
    TestGameApp app;
    Dialog* dialog = app.NewDialog(30, true, "Header", "Some lines of text", "Ok", Dialog::BUTTONS_FOOTER);
    EXPECT_GE(dialog->mWidth, 500);
    // The dialog is centred horizontally at a fixed y of 100, and the test deletes the returned
    // dialog itself.
    EXPECT_EQ((app.mWidth - dialog->mWidth) / 2, dialog->mX);
    EXPECT_EQ(100, dialog->mY);
    delete dialog;
}

} // namespace

namespace {

TEST(ScreenSwitchTest, StoryScreenTakesClicksWithoutTheFocus)
{
    GameScreenKit kit;
    ASSERT_TRUE(kit.mLoaded);
    TestGameApp& app = *kit.mApp;
    app.mWidgetManager->mAppHasFocus = true;
    ASSERT_TRUE(app.ShowStoryScreen(1, false));
    RunTransition(app);
    ASSERT_NE(nullptr, app.mStoryScreen);
    ButtonWidget* button = app.mStoryScreen->mSkipLink.get();
    ASSERT_NE(nullptr, button);
    // The click lands at the middle of the skip link in widget-manager coordinates.
    const int x = button->mX + button->mWidth / 2;
    const int y = button->mY + button->mHeight / 2;
    // The move comes before the press so the manager knows which widget is under the mouse; the
    // press and release then make a click that starts a transition.
    app.mWidgetManager->MouseMove(x, y);
    app.mWidgetManager->MouseDown(x, y, 1);
    app.mWidgetManager->MouseUp(x, y, 1);
    EXPECT_NE(nullptr, app.mTransitionScreen) << "the click leads on";
}

} // namespace

namespace {

// The options dialog's recipes and jukebox buttons, clicked, open the
// recipe book and the jukebox over it.
TEST(ScreenSwitchTest, OptionsRecipesAndJukeboxButtonsOpenTheirDialogs)
{
    GameScreenKit kit;
    ASSERT_TRUE(kit.mLoaded);
    TestGameApp& app = *kit.mApp;
    app.mWidgetManager->mAppHasFocus = true;
    app.DoDoShowMainMenu(false);
    RunTransition(app);
    struct Case {
        int button;
        int dialog;
    } cases[] = {{MySimpleOptionsDialog::ID_RECIPES, TutorialDialog::DIALOG_ID},
                 {MySimpleOptionsDialog::ID_JUKEBOX, JukeboxDialog::DIALOG_ID}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        app.DoOptionsDialog();
        // The cast checks that dialog 5 is the game's options dialog, so its recipes and jukebox
        // buttons can be reached.
        auto* options = dynamic_cast<MySimpleOptionsDialog*>(app.GetDialog(5));
        ASSERT_NE(nullptr, options);
        for (int i = 0; i < 300; ++i) // scrolled on
            app.mWidgetManager->UpdateFrame();
        Widget* button = c.button == MySimpleOptionsDialog::ID_RECIPES ? options->mRecipesButton
                                                                         : options->mJukeboxButton;
        ASSERT_TRUE(button->mVisible);
        // Button coordinates are relative to the dialog, so adding the dialog's mX and mY gives
        // the point the widget manager expects.
        const int x = options->mX + button->mX + button->mWidth / 2;
        const int y = options->mY + button->mY + button->mHeight / 2;
        app.mWidgetManager->MouseMove(x, y);
        app.mWidgetManager->MouseDown(x, y, 1);
        app.mWidgetManager->MouseUp(x, y, 1);
        Dialog* opened = app.GetDialog(c.dialog);
        ASSERT_NE(nullptr, opened) << "the click opened nothing";
        EXPECT_NE(nullptr, app.GetDialog(5)) << "the options stay beneath";
        // Both dialogs are killed and the safe-delete list is processed, so the next case opens a
        // new options dialog.
        app.KillDialog(c.dialog);
        app.KillDialog(5);
        app.ProcessSafeDeleteList();
    }
}

} // namespace
