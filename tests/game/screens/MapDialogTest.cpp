// The map's level panel: what it says about a level played before and about
// the highest level reached, which button it offers, where clicks pass
// through it, and the pointer to the selected pip.
#include <gtest/gtest.h>

#include <cmath>

#include "ScreenTestKit.h"
#include "framework/foundation/Localizer.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/widgets/SimpleLabelButton.h"
#include "framework/widgets/WidgetHelpers.h"
#include "game/effects/UiFunctions.h"
#include "game/players/GameStrings.h"
#include "game/rules/LevelSettings.h"
#include "game/screens/MapDialog.h"
#include "game/screens/MapScreen.h"

using namespace Plix;
using namespace PlixTest;

namespace {

class MapDialogTest : public ::testing::Test {
protected:
    // Every test needs the game's resources; when loading failed, the resource manager's error
    // text explains why and the test stops here.
    void SetUp() override { ASSERT_TRUE(mKit.mLoaded) << mKit.Resources()->GetErrorText(); }

    // The profile is set before the screen is built, because the new screen selects its pip and
    // fills its dialog from the profile's highest and chosen levels.
    std::unique_ptr<MapScreen> MakeMap(int maxLevel, int playLevel)
    {
        mKit.Profile()->SetCurMaxLevel(maxLevel);
        mKit.Profile()->mPlayLevel = playLevel;
        return std::unique_ptr<MapScreen>(new MapScreen(&mKit.mServices));
    }

    GameScreenKit mKit;
};

TEST_F(MapDialogTest, APlayedLevelShowsItsMoneyStarsAndTheReplayButton)
{
    FlipwickProfile* profile = mKit.Profile();
    // Money is kept per level, one entry for each of the 120 levels; only level 17 has earned any.
    profile->mStories[0].mLevelMoney.assign(120, 0);
    profile->mStories[0].mLevelMoney[17] = 1234;
    // A rating of 4.6 is shown later as 4 stars, so the dialog rounds the rating down rather than
    // to the nearest star.
    profile->DebugSetLevelService(17, 4.6f);
    std::unique_ptr<MapScreen> map = MakeMap(30, 17);
    MapDialog* dialog = map->mMapDialog.get();
    const LevelSettings* level = map->mCurMapPoint->mLevel;
    // Level 17 is the third level of stage 2, since the level number equals (stage - 1) * 15 +
    // levelInStage - 1, here 15 + 3 - 1 = 17.
    ASSERT_EQ(17, level->mLevelNum);
    ASSERT_EQ(2, level->mStage);
    ASSERT_EQ(3, level->mLevelInStage);

    // The title shows the level number plus one, so level 17 is titled "18".
    EXPECT_EQ(StrSub(569, "18"), dialog->GetTitleText());
    // The description string is found at a base index plus (stage - 1) * 15 + levelInStage; for
    // stage 2, level 3 that is 1185 + 15 + 3.
    EXPECT_EQ(StrSub(570, StrLookup(1185 + 15 + 3)), dialog->GetDescriptionText());
    EXPECT_FALSE(StrLookup(1185 + 15 + 3).empty());
    EXPECT_EQ(StrSub(571, GetMoneyString(1234, true)), dialog->GetMoneyText());
    EXPECT_EQ(1234, dialog->GetShownMoney());
    EXPECT_EQ(4, dialog->GetShownStars());
    // A level below the highest reached offers only the replay button, with its own label.
    EXPECT_FALSE(dialog->mPlayButton->mVisible);
    EXPECT_TRUE(dialog->mReplayButton->mVisible);
    EXPECT_EQ(StrLookup(574), dialog->mReplayButton->mText);
}

TEST_F(MapDialogTest, TheHighestLevelReachedHasNoMoneyLineAndThePlayButton)
{
    // Playing the highest level reached, 30, which is stage 3, level 1, so the title is "31" and
    // the description index is 1185 + 30 + 1.
    std::unique_ptr<MapScreen> map = MakeMap(30, 30);
    MapDialog* dialog = map->mMapDialog.get();
    EXPECT_EQ(StrSub(569, "31"), dialog->GetTitleText());
    EXPECT_EQ(StrSub(570, StrLookup(1185 + 2 * 15 + 1)), dialog->GetDescriptionText());
    EXPECT_EQ("", dialog->GetMoneyText());
    EXPECT_EQ(0, dialog->GetShownStars());
    EXPECT_TRUE(dialog->mPlayButton->mVisible);
    EXPECT_FALSE(dialog->mReplayButton->mVisible);
    EXPECT_EQ(StrLookup(573), dialog->mPlayButton->mText);

    // Both buttons start the selected level.
    EXPECT_EQ(MapScreen::ID_BEGIN_LEVEL, dialog->mPlayButton->mId);
    EXPECT_EQ(MapScreen::ID_BEGIN_LEVEL, dialog->mReplayButton->mId);
    // The button's listener is the map screen, which handles ID_BEGIN_LEVEL by asking the services
    // to begin the level.
    dialog->mPlayButton->mButtonListener->ButtonDepress(dialog->mPlayButton->mId);
    EXPECT_EQ("begin", mKit.mServices.Last());
}

TEST_F(MapDialogTest, TheExpertStoryDescribesItsOwnLevels)
{
    // Set before the map is built, so the map and its dialog use the second story's levels.
    mKit.Profile()->mStoryIndex = 1;
    std::unique_ptr<MapScreen> map = MakeMap(50, 50);
    const LevelSettings* level = map->mCurMapPoint->mLevel;
    // The expert story uses the same stage and level layout, but counts from another base index.
    EXPECT_EQ(StrSub(570, StrLookup(1305 + (level->mStage - 1) * 15 + level->mLevelInStage)),
              map->mMapDialog->GetDescriptionText());
}

TEST_F(MapDialogTest, MadeUpStatisticsForTheDebugKey)
{
    std::unique_ptr<MapScreen> map = MakeMap(30, 30);
    // With the global flag on, the dialog shows fixed figures whatever the profile holds; the flag
    // is cleared again afterwards so that later tests see real statistics.
    gDebugLevelStats = true;
    EXPECT_EQ(234, map->mMapDialog->GetShownMoney());
    EXPECT_EQ(4, map->mMapDialog->GetShownStars());
    gDebugLevelStats = false;
}

TEST_F(MapDialogTest, ButtonsSitAtTheBottomCentreOfTheOval)
{
    std::unique_ptr<MapScreen> map = MakeMap(30, 30);
    MapDialog* dialog = map->mMapDialog.get();
    // The dialog takes the size of its oval picture.
    ASSERT_EQ(IMAGE_MAP_DIALOG->GetWidth(), dialog->mWidth);
    ASSERT_EQ(IMAGE_MAP_DIALOG->GetHeight(), dialog->mHeight);
    for (SimpleLabelButton* button : {dialog->mPlayButton.get(), dialog->mReplayButton.get()}) {
        const int label = button == dialog->mPlayButton.get() ? 573 : 574;
        // Each button is centred across the oval and moved by a horizontal offset read from the
        // string table at label * 256.
        EXPECT_EQ((dialog->mWidth - button->mWidth) / 2 + StrIntLookup(label * 256), button->mX);
        // Vertically the button sits on the oval's bottom edge, moved by the offset at label * 256
        // + 1 and then raised 16 pixels.
        EXPECT_EQ(dialog->mHeight - button->mHeight + StrIntLookup(label * 256 + 1) - 16, button->mY);
    }
}

// The level's button is a word on a plate, not a bare word: the plate lies
// inside the oval's opaque part, holds the word, and keeps clear of the
// money line and the stars above it; under the mouse it lights up.
TEST_F(MapDialogTest, TheButtonWordStandsOnAPlateInsideTheOval)
{
    FlipwickProfile* profile = mKit.Profile();
    profile->mStories[0].mLevelMoney.assign(120, 0);
    profile->mStories[0].mLevelMoney[17] = 1234;
    profile->DebugSetLevelService(17, 5.0f);
    struct Case {
        const char* name;
        int playLevel;
    };
    // Level 17, with money and a rating, gives the replay button; level 30, the highest reached,
    // gives the play button.
    for (const Case& c : {Case{"replay", 17}, Case{"play", 30}}) {
        std::unique_ptr<MapScreen> map = MakeMap(30, c.playLevel);
        MapDialog* dialog = map->mMapDialog.get();
        SimpleLabelButton* button = c.playLevel == 30 ? dialog->mPlayButton.get() : dialog->mReplayButton.get();
        ASSERT_TRUE(button->mVisible) << c.name;
        // Draws the map, then the dialog and its children at the dialog's position, so the picture
        // holds screen coordinates.
        auto draw = [&](MemoryImage& target) {
            target.Create(800, 600);
            Graphics g(&target);
            map->Draw(&g);
            g.Translate(dialog->mX, dialog->mY);
            dialog->Draw(&g);
            DrawChildren(g, *dialog);
        };
        MemoryImage shot(mKit.mApp.get());
        draw(shot);
        SaveScreenPicture(shot, std::string("map_dialog_") + c.name);

        const TRect<int> plate = MapDialog::GetButtonPlateRect(button);
        ASSERT_GT(plate.mWidth, 0) << c.name;
        // The word inside the plate.
        const int labelX = button->mX + (button->mWidth - button->mTextWidth) / 2 + button->mLabelOffsetX;
        const int labelY = button->mY + button->mLabelOffsetY;
        EXPECT_GE(labelX, plate.mX + 8) << c.name;
        EXPECT_LE(labelX + button->mTextWidth, plate.mX + plate.mWidth - 8) << c.name;
        EXPECT_GE(labelY, plate.mY) << c.name;
        EXPECT_LE(labelY + button->mTextHeight, plate.mY + plate.mHeight) << c.name;
        // The plate with its dark edge inside the opaque oval.
        for (int x : {plate.mX - 2, plate.mX + plate.mWidth + 1})
            for (int y : {plate.mY + 1, plate.mY + plate.mHeight})
                EXPECT_TRUE(dialog->IsPointVisible(x, y)) << c.name << ": plate corner " << x << "," << y;
        // Clear of the stars (y 100, 16 high) and the money line above them.
        EXPECT_GE(plate.mY - 2, 100 + 16) << c.name;
        // Beside the word, the plate's own colour is painted there.
        const uint32_t beside =
            GetPixelFromImage(&shot, dialog->mX + plate.mX + 4, dialog->mY + plate.mY + plate.mHeight / 2) & 0xFFFFFF;
        EXPECT_EQ(0xF2B632u, beside) << c.name;

        // Under the mouse it lights up.
        button->mIsOver = true;
        MemoryImage over(mKit.mApp.get());
        draw(over);
        button->mIsOver = false;
        EXPECT_EQ(0xF8CC5Cu, GetPixelFromImage(&over, dialog->mX + plate.mX + 4,
                                               dialog->mY + plate.mY + plate.mHeight / 2) & 0xFFFFFF)
            << c.name;
    }
}

TEST_F(MapDialogTest, ClicksPassThroughTheClearCornersOfTheOval)
{
    std::unique_ptr<MapScreen> map = MakeMap(30, 30);
    MapDialog* dialog = map->mMapDialog.get();
    // Points are in dialog coordinates; the transparent corners and any point outside the picture
    // report false, so clicks there reach the map.
    EXPECT_FALSE(dialog->IsPointVisible(0, 0));
    EXPECT_FALSE(dialog->IsPointVisible(dialog->mWidth - 1, dialog->mHeight - 1));
    EXPECT_TRUE(dialog->IsPointVisible(dialog->mWidth / 2, dialog->mHeight / 2));
    EXPECT_FALSE(dialog->IsPointVisible(-5, 10));
}

TEST_F(MapDialogTest, PointerTouchesTheOvalAndPointsAtThePip)
{
    // The pointer's tip is the selected pip, and its two base points must lie on the oval.
    std::unique_ptr<MapScreen> map = MakeMap(119, 3);
    MapDialog* dialog = map->mMapDialog.get();
    const MapPoint& pip = *map->mCurMapPoint;
    ASSERT_TRUE(dialog->mTriangleValid);
    EXPECT_EQ(pip.mX, dialog->mTriangle[0].mX);
    EXPECT_EQ(pip.mY, dialog->mTriangle[0].mY);
    // The oval is treated as an ellipse 5 pixels inside the picture's edges; a point on it gives
    // an ellipse equation value near 1.
    const double a = dialog->mWidth / 2.0 - 5;
    const double b = dialog->mHeight / 2.0 - 5;
    const double cx = dialog->mX + dialog->mWidth / 2.0;
    const double cy = dialog->mY + dialog->mHeight / 2.0;
    for (int i = 1; i <= 2; ++i) {
        const double ex = (dialog->mTriangle[i].mX - cx) / a;
        const double ey = (dialog->mTriangle[i].mY - cy) / b;
        EXPECT_NEAR(1.0, ex * ex + ey * ey, 0.05) << "base point " << i << " lies on the oval";
    }
    // The two base points lie on either side of the line from the centre to the tip.
    const double tx = pip.mX - cx;
    const double ty = pip.mY - cy;
    // The cross products with the centre-to-tip direction have opposite signs when the base points
    // lie on opposite sides of that line.
    const double s1 = tx * (dialog->mTriangle[1].mY - cy) - ty * (dialog->mTriangle[1].mX - cx);
    const double s2 = tx * (dialog->mTriangle[2].mY - cy) - ty * (dialog->mTriangle[2].mX - cx);
    EXPECT_LT(s1 * s2, 0.0);
}

TEST_F(MapDialogTest, APipStraightBelowTheCentreGivesASymmetricPointer)
{
    std::unique_ptr<MapScreen> map = MakeMap(119, 3);
    MapDialog* dialog = map->mMapDialog.get();
    // A local copy of the pip is put straight into mCurMapPoint, bypassing SetCurMapPoint, so
    // CalcTriangle has to be called by hand.
    MapPoint below = *map->mCurMapPoint;
    below.mX = dialog->mX + dialog->mWidth / 2;
    below.mY = dialog->mY + dialog->mHeight + 60;
    map->mCurMapPoint = &below;
    dialog->CalcTriangle();
    ASSERT_TRUE(dialog->mTriangleValid);
    const int cx = dialog->mX + dialog->mWidth / 2;
    // Integer pixel positions allow the symmetry to be off by one pixel.
    EXPECT_NEAR(cx - dialog->mTriangle[1].mX, dialog->mTriangle[2].mX - cx, 1);
    EXPECT_NEAR(dialog->mTriangle[1].mY, dialog->mTriangle[2].mY, 1);
    // No pip: no pointer.
    map->mCurMapPoint = nullptr;
    dialog->CalcTriangle();
    EXPECT_FALSE(dialog->mTriangleValid);
}

TEST_F(MapDialogTest, ThePointerPictureIsMadeAgainOnlyWhenAPointMoved)
{
    std::unique_ptr<MapScreen> map = MakeMap(119, 3);
    MapDialog* dialog = map->mMapDialog.get();
    MemoryImage image;
    image.Create(800, 600);
    Graphics g(&image);
    dialog->DrawTriangle(&g);
    // The first drawing builds the pointer picture; the second, with no point moved, reuses it.
    EXPECT_EQ(1, dialog->mTriangleBuilds);
    ASSERT_NE(nullptr, dialog->mTriangleImage);
    dialog->DrawTriangle(&g);
    EXPECT_EQ(1, dialog->mTriangleBuilds);
    // Selecting another pip moves the tip, so the next drawing builds the picture again.
    map->SetCurMapPoint(&map->mMapPoints[60]);
    dialog->DrawTriangle(&g);
    EXPECT_EQ(2, dialog->mTriangleBuilds);
}

} // namespace
