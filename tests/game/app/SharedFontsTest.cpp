// The fonts are loaded once and shared by every screen and dialog. A screen
// that draws a font's layers (its outline, its shadow) in colours of its own
// must give the font back as it found it: the main menu's labels, drawn in the
// same fonts, otherwise keep the last screen's colours until the game starts
// again. Every screen and dialog is visited here through the application's
// own changes of screen and drawn for a while; back on the main menu, every
// font's layer colours are as they were loaded and the menu's buttons are
// drawn as before any other screen. With PLIX_FRAME_DIR set, the main menu
// after each visit is written there as a picture.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "GameAppKit.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/ImageFont.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/widgets/Dialog.h"
#include "framework/widgets/SimpleLabelButton.h"
#include "game/app/MyDialogSkin.h"
#include "game/board/Board.h"
#include "game/players/FlipwickProfile.h"
#include "game/resources/Resources.h"
#include "game/rules/LevelSettings.h"
#include "game/rules/TrophyMgr.h"
#include "game/screens/CreditsScreen.h"
#include "game/screens/EndLevelScreen.h"
#include "game/screens/MainMenu.h"
#include "game/screens/ScreenTestKit.h"

using namespace Plix;
using namespace PlixTest;

namespace {

// One layer's colour overrides of one font.
struct LayerColors {
    std::string mWhere; // font resource and layer name
    Color mMult;
    Color mAdd;
};

std::string Describe(const Color& c)
{
    std::ostringstream out;
    out << "(" << c.mRed << "," << c.mGreen << "," << c.mBlue << "," << c.mAlpha << ")";
    return out.str();
}

// The layer colours of every font of the resource table, in table order.
std::vector<LayerColors> AllFontLayerColors()
{
    std::vector<LayerColors> all;
    for (int id = 0; id < kNumResources; ++id) {
        Font** font = GetFontRefById(id);
        auto* image = font ? dynamic_cast<ImageFont*>(*font) : nullptr;
        if (!image)
            continue;
        image->Prepare();
        for (const ActiveFontLayer& layer : image->mActiveLayerList)
            all.push_back({std::string(GetStringIdById(id)) + " " + layer.mBaseFontLayer->mLayerName, layer.mColorMult,
                           layer.mColorAdd});
    }
    return all;
}

// Puts the colours of AllFontLayerColors back, so that the next screen is
// judged on its own.
void SetAllFontLayerColors(const std::vector<LayerColors>& colors)
{
    size_t next = 0;
    for (int id = 0; id < kNumResources; ++id) {
        Font** font = GetFontRefById(id);
        auto* image = font ? dynamic_cast<ImageFont*>(*font) : nullptr;
        if (!image)
            continue;
        for (ActiveFontLayer& layer : image->mActiveLayerList) {
            if (next < colors.size()) {
                layer.mColorMult = colors[next].mMult;
                layer.mColorAdd = colors[next].mAdd;
            }
            ++next;
        }
    }
}

// The layers whose colours differ from the loaded ones, one per line.
std::string ChangedLayers(const std::vector<LayerColors>& loaded, const std::vector<LayerColors>& now)
{
    std::ostringstream out;
    if (loaded.size() != now.size())
        out << "the fonts have " << now.size() << " layers, loaded " << loaded.size() << "\n";
    for (size_t i = 0; i < loaded.size() && i < now.size(); ++i)
        if (!(loaded[i].mMult == now[i].mMult) || !(loaded[i].mAdd == now[i].mAdd))
            out << now[i].mWhere << ": colour " << Describe(now[i].mAdd) << " times " << Describe(now[i].mMult)
                << ", loaded " << Describe(loaded[i].mAdd) << " times " << Describe(loaded[i].mMult) << "\n";
    return out.str();
}

// A screen or dialog, reached as the player reaches it, and the updates it
// runs (drawn every tenth and at the end).
struct Visit {
    const char* mName;
    std::function<void(TestGameApp&, FlipwickProfile&)> mGo;
    int mUpdates;
};

class SharedFontsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mKit.mLoaded);
        mApp = mKit.mApp.get();
        mApp->mWidgetManager->mAppHasFocus = true;
        // What the loading thread makes after its last group.
        DialogSkin::mDefSkin = new MyDialogSkin();
        TrophyMgr* trophies = mApp->GetTrophyMgr();
        ASSERT_NE(nullptr, trophies);
        if (trophies->trophies.empty()) {
            ASSERT_TRUE(trophies->InitTrophies()) << trophies->errorText;
        }
        // Every career and mode open, their notices seen.
        FlipwickProfile* player = mKit.Profile();
        for (FlipwickProfile::StoryInfo& story : player->mStories)
            story.SetCurMaxLevel(FlipwickProfile::LAST_LEVEL + 1);
        player->mFlag1 = true;
        player->mFlag2 = true;
    }
    void TearDown() override
    {
        CloseDialogs();
        DialogSkin::StaticDestroy();
    }

    void CloseDialogs()
    {
        while (!mApp->mDialogMap.empty())
            mApp->KillDialog(mApp->mDialogMap.begin()->first);
        mApp->ProcessSafeDeleteList();
    }

    // Everything on the window, as the widget manager draws it.
    void DrawWindow()
    {
        Graphics g(&mWindow);
        mApp->mWidgetManager->DrawWidgetsTo(&g);
    }

    // Back to the main menu through its transition (which takes the screen
    // and the dialogs it owns away); the dialogs left are closed and the menu
    // alone drawn, the mouse away from its buttons.
    void ShowMenu(MemoryImage& picture)
    {
        mApp->ShowMainMenu();
        RunTransition(*mApp);
        CloseDialogs();
        ASSERT_NE(nullptr, mApp->mMainMenu);
        mApp->mWidgetManager->MouseMove(2, 2);
        for (int i = 0; i < 3; ++i)
            mApp->mWidgetManager->UpdateFrame();
        picture.Create(800, 600);
        Graphics g(&picture);
        mApp->mMainMenu->Draw(&g);
        DrawChildren(g, *mApp->mMainMenu);
    }

    // The pixels of the menu's label buttons that differ between two
    // pictures of it, by button.
    std::string ChangedButtons(MemoryImage& before, MemoryImage& after)
    {
        std::ostringstream out;
        for (Widget* child : mApp->mMainMenu->mWidgets) {
            auto* button = dynamic_cast<SimpleLabelButton*>(child);
            if (!button || !button->mVisible)
                continue;
            int changed = 0;
            for (int y = std::max(0, button->mY); y < std::min(600, button->mY + button->mHeight); ++y)
                for (int x = std::max(0, button->mX); x < std::min(800, button->mX + button->mWidth); ++x)
                    if (before.GetBits()[y * 800 + x] != after.GetBits()[y * 800 + x])
                        ++changed;
            if (changed > 0)
                out << "\"" << button->mText << "\": " << changed << " pixels\n";
        }
        return out.str();
    }

    GameScreenKit mKit;
    TestGameApp* mApp = nullptr;
    MemoryImage mWindow;
};

TEST_F(SharedFontsTest, EveryScreenGivesTheFontsBackAsItFoundThem)
{
    const std::vector<LayerColors> loaded = AllFontLayerColors();
    ASSERT_FALSE(loaded.empty());
    mWindow.Create(800, 600);

    mApp->DoDoShowMainMenu(false);
    MemoryImage first(mApp);
    ShowMenu(first);
    SaveScreenPicture(first, "main_menu_first");
    EXPECT_EQ("", ChangedLayers(loaded, AllFontLayerColors())) << "after the main menu itself";
    SetAllFontLayerColors(loaded);

    // A level of the career shown on the play field (its introductions closed).
    auto playLevel = [](TestGameApp& app, FlipwickProfile& player, int level, GameMode mode) {
        player.mStoryIndex = 0;
        player.mPlayLevel = level;
        app.ShowBoard(nullptr);
        RunTransition(app);
        while (!app.mDialogMap.empty())
            app.KillDialog(app.mDialogMap.begin()->first);
        if (app.mBoard)
            app.mBoard->mLevelSettings->mMode = mode;
    };
    const Visit visits[] = {
        {"mode_challenge", [](TestGameApp& app, FlipwickProfile&) { app.ShowModeScreen(true); }, 20},
        {"mode_relax", [](TestGameApp& app, FlipwickProfile&) { app.ShowModeScreen(false); }, 20},
        {"mode_relax_badge",
         [](TestGameApp& app, FlipwickProfile& player) {
             // Relax money earned: the badge carries its sum.
             player.mRelaxMoney[0] = 1200;
             app.ShowModeScreen(false);
         },
         20},
        {"fame", [](TestGameApp& app, FlipwickProfile&) { app.ShowFameScreen(); }, 20},
        {"credits",
         [](TestGameApp& app, FlipwickProfile&) {
             app.ShowCreditsScreen(false);
             RunTransition(app);
             // Scrolled on to the first title.
             if (CreditsScreen* credits = app.mCreditsScreen)
                 for (const CreditsScreen::CreditInfo& info : credits->mCredits)
                     if (info.mFont == FONT_TITLE) {
                         credits->mScrollY = static_cast<float>(info.mY - 100);
                         break;
                     }
         },
         20},
        {"story", [](TestGameApp& app, FlipwickProfile&) { app.ShowStoryScreen(1, false); }, 60},
        {"map", [](TestGameApp& app, FlipwickProfile&) { app.ShowMapScreen(false, -1); }, 60},
        {"begin_level",
         [](TestGameApp& app, FlipwickProfile& player) {
             player.mStoryIndex = 0;
             player.mPlayLevel = 16;
             app.ShowBeginLevelScreen();
         },
         40},
        {"play_field",
         [&](TestGameApp& app, FlipwickProfile& player) { playLevel(app, player, 16, GAMEMODE_ADVENTURE); }, 60},
        {"level_end",
         [&](TestGameApp& app, FlipwickProfile& player) {
             playLevel(app, player, 16, GAMEMODE_ADVENTURE);
             app.ShowEndLevelScreen(true, 0);
         },
         900},
        {"relax_end",
         [&](TestGameApp& app, FlipwickProfile& player) {
             playLevel(app, player, 16, GAMEMODE_RELAX);
             app.ShowEndLevelScreen(true, 1);
         },
         900},
        {"options_help_jukebox",
         [](TestGameApp& app, FlipwickProfile&) {
             app.DoOptionsDialog();
             app.DoHelpDialog();
             app.DoJukeboxDialog();
         },
         60},
    };
    for (const Visit& visit : visits) {
        SCOPED_TRACE(visit.mName);
        visit.mGo(*mApp, *mKit.Profile());
        RunTransition(*mApp);
        for (int i = 1; i <= visit.mUpdates; ++i) {
            mApp->mWidgetManager->UpdateFrame();
            if (i % 10 == 0 || i == visit.mUpdates)
                DrawWindow();
        }
        SaveScreenPicture(mWindow, std::string("visit_") + visit.mName);

        MemoryImage menu(mApp);
        ShowMenu(menu);
        SaveScreenPicture(menu, std::string("main_menu_after_") + visit.mName);
        EXPECT_EQ("", ChangedLayers(loaded, AllFontLayerColors())) << "font layers changed by " << visit.mName;
        EXPECT_EQ("", ChangedButtons(first, menu)) << "menu labels changed by " << visit.mName;
        SetAllFontLayerColors(loaded);
    }
}

} // namespace
