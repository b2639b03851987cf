// The mode screen as the player meets it, with the real level list, strings
// and pictures: the challenge panels' play buttons take the game's red label
// look, and with PLIX_FRAME_DIR set both screens are drawn there as pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "ScreenTestKit.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/widgets/SimpleLabelButton.h"
#include "game/app/MyDialogSkin.h"
#include "game/items/GameButtons.h"
#include "game/resources/Resources.h"
#include "game/rules/LevelParser.h"
#include "game/screens/ModeScreen.h"

using namespace Plix;
using namespace PlixTest;

namespace {

class ModeScreenLooksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mKit.mLoaded) << "the start-up resource groups of the built resource folder";
        DialogSkin::mDefSkin = new MyDialogSkin();
        // Every restaurant finished: all eight mode levels are open.
        mKit.Profile()->SetCurMaxLevel(1000);
    }
    void TearDown() override { DialogSkin::StaticDestroy(); }

    void Picture(ModeScreen& screen, const std::string& name)
    {
        if (!std::getenv("PLIX_FRAME_DIR"))
            return;
        MemoryImage target(mKit.mApp.get());
        target.Create(800, 600);
        Graphics g(&target);
        screen.Draw(&g);
        DrawChildren(g, screen);
        SaveScreenPicture(target, name);
    }

    GameScreenKit mKit;
};

TEST_F(ModeScreenLooksTest, ChallengePlayButtonsTakeTheRedLabelLook)
{
    ModeScreen screen(&mKit.mServices, true);
    ASSERT_EQ(7, screen.mLastOpenIndex) << "every level open";
    // What the game's red label look gives a label button.
    SimpleLabelButton red(nullptr, "", 0, nullptr);
    SetupRedLabelButton(&red);
    for (int i = 0; i < 8; ++i) {
        auto* button = dynamic_cast<SimpleLabelButton*>(screen.mChallengeButtons[i]);
        ASSERT_NE(nullptr, button) << "panel " << i;
        for (int look = 0; look < 3; ++look) {
            EXPECT_EQ(red.mTextColors[look], button->mTextColors[look]) << "panel " << i << ", look " << look;
            EXPECT_EQ(red.mLayerColors[look], button->mLayerColors[look]) << "panel " << i << ", look " << look;
        }
        const TRect<int> panel = ModeScreen::GetMenuRect(i);
        EXPECT_EQ(panel, TRect<int>(button->mX, button->mY, button->mWidth, button->mHeight)) << "the whole panel";
    }
    Picture(screen, "mode_challenge");
}

// Playing in the fourth stage, three panels carry a play
// button and its plate; the others are closed and have neither.
TEST_F(ModeScreenLooksTest, ClosedChallengePanelsHaveNoPlayButton)
{
    LevelParser* parser = mKit.mApp->GetLevelParser();
    ASSERT_NE(nullptr, parser);
    const int first = parser->GetLevelNumForStage(4);
    ASSERT_GE(first, 0);
    mKit.Profile()->CurStory().mMaxLevel = 0;
    mKit.Profile()->SetCurMaxLevel(first);
    ModeScreen screen(&mKit.mServices, true);
    ASSERT_EQ(2, screen.mLastOpenIndex);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(i <= 2, screen.mChallengeButtons[i] != nullptr) << "panel " << i;
        EXPECT_EQ(i <= 2, screen.GetPlayPlateRect(i).mWidth > 0) << "panel " << i;
    }
    Picture(screen, "mode_challenge_three_open");
}

TEST_F(ModeScreenLooksTest, RelaxScreenDraws)
{
    ModeScreen screen(&mKit.mServices, false);
    EXPECT_EQ(nullptr, screen.mChallengeButtons[0]);
    EXPECT_TRUE(screen.mPlayButton->mVisible);
    Picture(screen, "mode_relax");
}

} // namespace
