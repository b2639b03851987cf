// The notices of what the player's progress opened ("New Modes Unlocked!",
// the expert career), across the application's screens: each shows once, on
// the first return to the main menu after its unlock, and never again, not
// after visits to the map nor after the player's file is read again.
#include <gtest/gtest.h>

#include <string>

#include "GameAppKit.h"
#include "game/screens/ScreenTestKit.h"
#include "framework/widgets/Dialog.h"
#include "game/players/FlipwickProfile.h"
#include "game/players/GameStrings.h"
#include "game/players/MyProfileMgr.h"
#include "game/screens/MainMenu.h"
#include "game/screens/MapScreen.h"

using namespace Plix;
using namespace PlixTest;

namespace {

// The header of the unlock notice open now, or "" for none.
std::string NoticeShown(TestGameApp& app)
{
    Dialog* notice = app.GetDialog(MainMenu::DIALOG_UNLOCKED);
    return notice != nullptr ? notice->mDialogHeader : "";
}

// Closes the notice by its button, as the player does.
void Answer(TestGameApp& app)
{
    Dialog* notice = app.GetDialog(MainMenu::DIALOG_UNLOCKED);
    ASSERT_NE(nullptr, notice);
    notice->mDialogListener->DialogButtonDepress(MainMenu::DIALOG_UNLOCKED, Dialog::ID_FOOTER);
    app.ProcessSafeDeleteList();
    ASSERT_EQ(nullptr, app.GetDialog(MainMenu::DIALOG_UNLOCKED));
}

TEST(UnlockNoticeTest, EachNoticeShowsOnceAcrossTheScreens)
{
    GameScreenKit kit;
    ASSERT_TRUE(kit.mLoaded);
    TestGameApp& app = *kit.mApp;
    const std::string modes = StrLookup(549);
    const std::string expert = StrLookup(548);
    ASSERT_NE(modes, expert);

    struct Step {
        const char* what;
        int maxLevel;       // the player's progress before the step (-1: unchanged)
        bool viaMap;        // to the map and back; else the mode screen and back
        std::string notice; // the notice on the return to the menu ("" none)
    };
    const Step steps[] = {
        {"modes still closed", 14, true, ""},
        {"the modes open", 15, true, modes},
        {"back from the map", -1, true, ""},
        {"back from the map again", -1, true, ""},
        {"back from the mode screen", -1, false, ""},
        {"further on", 60, true, ""},
        {"the expert career opens", 120, true, expert},
        {"back from the map after both", -1, true, ""},
    };
    app.DoDoShowMainMenu(false);
    ASSERT_NE(nullptr, app.mMainMenu);
    EXPECT_EQ("", NoticeShown(app)) << "a new player";
    for (const Step& s : steps) {
        FlipwickProfile* player = kit.Profile();
        if (s.maxLevel >= 0)
            player->SetCurMaxLevel(s.maxLevel);
        if (s.viaMap) {
            app.ShowMapScreen(true, -1);
            RunTransition(app);
            ASSERT_NE(nullptr, app.mMapScreen) << s.what;
        } else {
            app.ShowModeScreen(true);
            RunTransition(app);
            ASSERT_NE(nullptr, app.mModeScreen) << s.what;
        }
        app.ShowMainMenu();
        RunTransition(app);
        ASSERT_NE(nullptr, app.mMainMenu) << s.what;
        EXPECT_EQ(s.notice, NoticeShown(app)) << s.what;
        if (!s.notice.empty()) {
            Answer(app);
            EXPECT_TRUE(player->mDirty) << s.what << ": the notice is kept in the player's file";
        }
    }
}

// The notices shown are part of the player's file: after it is written and
// read again (the next start of the game) neither comes back.
TEST(UnlockNoticeTest, NoticesShownStayShownInThePlayersFile)
{
    GameScreenKit kit;
    ASSERT_TRUE(kit.mLoaded);
    TestGameApp& app = *kit.mApp;
    kit.Profile()->SetCurMaxLevel(120);
    app.DoDoShowMainMenu(false);
    EXPECT_EQ(StrLookup(549), NoticeShown(app)) << "both notices in one";
    Answer(app);

    // The menu shown keeps its own hold on the player read before.
    struct ProfileFolder {
        std::string mOld = Profile::mProfileDir;
        explicit ProfileFolder(const std::string& path) { Profile::InitProfileDir(path, true); }
        ~ProfileFolder() { Profile::mProfileDir = mOld; }
    } folder(kit.mSettings.Path() + "users/");
    ASSERT_TRUE(app.mProfileMgr->Save());
    const std::string name = kit.Profile()->mName;
    app.mProfileMgr.reset(new MyProfileMgr(&app, FlipwickProfile::Factory));
    ASSERT_TRUE(app.mProfileMgr->Load(""));
    app.mProfileMgr->SetCurProfile(app.mProfileMgr->GetProfile(name, true));
    ASSERT_NE(nullptr, kit.Profile());
    EXPECT_EQ(120, kit.Profile()->GetCurMaxLevel());

    app.ShowMapScreen(true, -1);
    RunTransition(app);
    ASSERT_NE(nullptr, app.mMapScreen);
    app.ShowMainMenu();
    RunTransition(app);
    ASSERT_NE(nullptr, app.mMainMenu);
    EXPECT_EQ("", NoticeShown(app));
}

} // namespace
