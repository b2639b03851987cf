// The mode screen as the player meets it, with the real level list, strings
// and pictures: the challenge panels' play buttons take the game's red label
// look, the relax badge's words read on its card, and with PLIX_FRAME_DIR set
// both screens are drawn there as pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "ScreenTestKit.h"
#include "support/TextContrastKit.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/widgets/SimpleLabelButton.h"
#include "game/app/MyDialogSkin.h"
#include "game/items/GameButtons.h"
#include "game/resources/Resources.h"
#include "game/rules/LevelParser.h"
#include "game/rules/RelaxBadgeInfo.h"
#include "game/rules/TrophyMgr.h"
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

// A player new to relax play has the first badge: its light words alone.
// They stand where the screen draws the badge, on what the badge card puts
// behind them there, which must be dark enough for light letters: the mean
// of the screen without the badge, over the words' box, against their white.
TEST_F(ModeScreenLooksTest, FirstBadgeWordsReadOnTheBadgeCard)
{
    // The recorder, with the application's trophies (the relax badges).
    struct BadgeServices : RecordingServices {
        TrophyMgr* GetTrophyMgr() override { return mApp->GetTrophyMgr(); }
    } services;
    services.mApp = mKit.mApp.get();
    TrophyMgr* trophies = mKit.mApp->GetTrophyMgr();
    ASSERT_NE(nullptr, trophies);
    if (trophies->trophies.empty()) {
        ASSERT_TRUE(trophies->InitTrophies()) << trophies->errorText;
    }
    ModeScreen screen(&services, false);
    RelaxBadgeInfo* badge = screen.mRelaxBadge;
    ASSERT_NE(nullptr, badge) << "no relax money yet gives the first badge";
    ASSERT_TRUE(badge->textImage);
    auto draw = [&screen](MemoryImage& target) {
        target.Create(800, 600);
        Graphics g(&target);
        screen.Draw(&g);
    };
    MemoryImage with(mKit.mApp.get());
    draw(with);
    screen.mRelaxBadge = nullptr;
    MemoryImage without(mKit.mApp.get());
    draw(without);
    screen.mRelaxBadge = badge;
    // The words' box: where the badge changed the card (above the next
    // goal's lines, which differ too: without a badge there is none).
    TRect<int> box(800, 600, 0, 0);
    int right = 0;
    int bottom = 0;
    int light = 0;
    for (int y = 240; y < 428; ++y)
        for (int x = 520; x < 740; ++x) {
            const uint32_t a = GetPixelFromImage(&with, x, y) & 0xFFFFFF;
            if (a == (GetPixelFromImage(&without, x, y) & 0xFFFFFF))
                continue;
            box.mX = std::min(box.mX, x);
            box.mY = std::min(box.mY, y);
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
            light += Luminance(a) > 0.8;
        }
    ASSERT_LT(box.mX, right) << "the badge draws nothing";
    box.mWidth = right - box.mX;
    box.mHeight = bottom - box.mY;
    EXPECT_GT(light, 100) << "light letters";
    // Inside the card's badge place, around x 628 between y 280 and 402.
    EXPECT_GE(box.mX, 540);
    EXPECT_LE(right, 716);
    EXPECT_GE(box.mY, 272);
    EXPECT_LE(bottom, 410);
    double sum = 0;
    for (int y = box.mY; y < bottom; ++y)
        for (int x = box.mX; x < right; ++x)
            sum += Luminance(GetPixelFromImage(&without, x, y) & 0xFFFFFF);
    const double contrast = Contrast(Luminance(0xEFEEED), sum / (box.mWidth * box.mHeight));
    RecordProperty("contrast", std::to_string(contrast));
    EXPECT_GE(contrast, 4.5) << "light words over the card at " << box.mX << "," << box.mY << " " << box.mWidth
                             << "x" << box.mHeight;
    Picture(screen, "mode_relax_first_badge");
}

} // namespace
