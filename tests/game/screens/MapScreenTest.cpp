// The adventure map over the real level list: where the pips lie, which
// stages and levels a player at several points of the career sees open, the
// pip under the mouse, the building buttons and where they lead, the opening
// of a building, the dust over closed buildings and the debug choice list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <tuple>

#include "ScreenTestKit.h"
#include "support/TextContrastKit.h"
#include "support/XvfbAppKit.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/widgets/SimpleLabelButton.h"
#include "framework/widgets/WidgetHelpers.h"
#include "framework/widgets/WidgetManager.h"
#include "game/items/GameHelpers.h"
#include "game/players/FlipwickProfile.h"
#include "game/rules/ItemChooseInfo.h"
#include "game/rules/ItemChooser.h"
#include "game/rules/LevelParser.h"
#include "game/rules/LevelSettings.h"
#include "game/screens/MapDialog.h"
#include "game/screens/MapScreen.h"

using namespace Plix;
using namespace PlixTest;

namespace {

class MapScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mKit.mLoaded) << mKit.Resources()->GetErrorText();
        mKit.mApp->mActive = true;
    }

    // A map for a player whose highest level reached is maxLevel.
    std::unique_ptr<MapScreen> MakeMap(int maxLevel, int playLevel = -1)
    {
        mKit.Profile()->SetCurMaxLevel(maxLevel);
        mKit.Profile()->mPlayLevel = playLevel;
        return std::unique_ptr<MapScreen>(new MapScreen(&mKit.mServices));
    }

    static int ActiveCount(const MapScreen& map)
    {
        int n = 0;
        for (const MapPoint& p : map.mMapPoints)
            n += p.mActive ? 1 : 0;
        return n;
    }

    static std::vector<int> VisibleBuildings(const MapScreen& map)
    {
        std::vector<int> visible;
        for (int i = 0; i < MapScreen::kNumBuildings; ++i)
            if (map.mBuildingButtons[i]->mVisible)
                visible.push_back(i);
        return visible;
    }

    GameScreenKit mKit;
};

TEST_F(MapScreenTest, OnePipPerAdventureLevelAtTheTablePositions)
{
    std::unique_ptr<MapScreen> map = MakeMap(0);
    ASSERT_EQ(120u, map->mMapPoints.size());
    const int half = IMAGE_MAP_PIP->GetCelWidth() / 2;
    const int bigHalf = IMAGE_MAP_PIP_BIG->GetCelWidth() / 2;
    ASSERT_GT(bigHalf, half);
    for (size_t i = 0; i + 1 < map->mMapPoints.size(); ++i) {
        const MapPoint& p = map->mMapPoints[i];
        const LevelSettings* level = p.mLevel;
        ASSERT_NE(nullptr, level);
        EXPECT_EQ(static_cast<int>(i), (level->mStage - 1) * 15 + level->mLevelInStage - 1) << i;
        EXPECT_EQ(gMapPoints[i].mX + half, p.mX) << i;
        EXPECT_EQ(gMapPoints[i].mY + half, p.mY) << i;
    }
    // Spot checks of the table itself: the first pip, stage 6's first (it is
    // drawn again over the sports bar) and the big last one.
    EXPECT_EQ(481 + half, map->mMapPoints[0].mX);
    EXPECT_EQ(123 + half, map->mMapPoints[0].mY);
    EXPECT_EQ(296 + half, map->mMapPoints[75].mX);
    EXPECT_EQ(425 + half, map->mMapPoints[75].mY);
    EXPECT_EQ(85 + bigHalf, map->mMapPoints.back().mX);
    EXPECT_EQ(242 + bigHalf, map->mMapPoints.back().mY);
}

TEST_F(MapScreenTest, StagesLevelsAndBuildingsOpenWithTheCareer)
{
    struct Case {
        int maxLevel;
        int activePips;
        int stages;
        std::vector<int> buildings;
        std::set<int> closed; // the stages the dust visits
    };
    const Case cases[] = {
        {0, 1, 1, {0}, {2, 3, 4, 5, 6, 7, 8}},
        {14, 15, 1, {0}, {2, 3, 4, 5, 6, 7, 8}},
        {15, 16, 2, {0, 1}, {3, 4, 5, 6, 7, 8}},
        {57, 58, 4, {0, 1, 2, 3}, {5, 6, 7, 8}},
        {119, 120, 8, {0, 1, 2, 3, 4, 5, 6, 7}, {}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<MapScreen> map = MakeMap(c.maxLevel);
        EXPECT_EQ(c.activePips, ActiveCount(*map)) << c.maxLevel;
        EXPECT_EQ(c.stages, map->mNumActiveStages) << c.maxLevel;
        EXPECT_EQ(c.buildings, VisibleBuildings(*map)) << c.maxLevel;
        EXPECT_EQ(c.closed, std::set<int>(map->mDustQueue.begin(), map->mDustQueue.end())) << c.maxLevel;
        EXPECT_EQ(c.closed.size(), map->mDustQueue.size()) << c.maxLevel;
        // The pips open in level order: the active ones come first.
        for (int i = 0; i < 120; ++i)
            EXPECT_EQ(i < c.activePips, map->mMapPoints[i].mActive) << c.maxLevel << " pip " << i;
        // With no level chosen the highest level reached is selected.
        ASSERT_NE(nullptr, map->mCurMapPoint);
        EXPECT_EQ(c.maxLevel, map->mCurMapPoint->mLevel->mLevelNum);
        EXPECT_EQ(c.maxLevel, mKit.Profile()->mPlayLevel);
        EXPECT_TRUE(map->mOnMaxLevel);
    }
}

TEST_F(MapScreenTest, TheChosenLevelStaysSelectedUnlessItLiesAboveTheHighest)
{
    std::unique_ptr<MapScreen> map = MakeMap(40, 12);
    ASSERT_NE(nullptr, map->mCurMapPoint);
    EXPECT_EQ(12, map->mCurMapPoint->mLevel->mLevelNum);
    EXPECT_FALSE(map->mOnMaxLevel);
    EXPECT_EQ(3, map->mNumActiveStages);

    map = MakeMap(40, 90);
    EXPECT_EQ(40, map->mCurMapPoint->mLevel->mLevelNum);
    EXPECT_EQ(40, mKit.Profile()->mPlayLevel);
}

TEST_F(MapScreenTest, ExpertStoryOpensEveryBuildingButShowsOnlyTheBillboardAtTheEnd)
{
    mKit.Profile()->mStoryIndex = 1;
    std::unique_ptr<MapScreen> map = MakeMap(20);
    EXPECT_EQ(9, map->mNumActiveStages);
    EXPECT_TRUE(map->mDustQueue.empty());
    EXPECT_EQ(std::vector<int>{}, VisibleBuildings(*map));
    // The expert career's own level list is the one on the map.
    EXPECT_EQ(mKit.mApp->mExpLevelParser.get(), map->mLevelParser);
    map->RecalcActiveLevels(120);
    EXPECT_EQ(std::vector<int>{8}, VisibleBuildings(*map));

    // Its billboard leads to the credits, not to a story.
    map->ButtonDepress(MapScreen::ID_FIRST_BUILDING + 8);
    EXPECT_EQ("credits:1", mKit.mServices.Last());
}

TEST_F(MapScreenTest, PipUnderTheMouseWithinThirtyOrTwentyPixels)
{
    std::unique_ptr<MapScreen> map = MakeMap(30);
    // The second pip: its neighbours lie 22 pixels to the left and right, so
    // points straight above and below it are nearest to it.
    MapPoint* pip = &map->mMapPoints[1];
    struct Case {
        int dy;
        bool near;
        bool hit;
    };
    const Case cases[] = {
        {0, false, true},  {29, false, true}, {30, false, false}, {-29, false, true}, {-30, false, false},
        {19, true, true},  {20, true, false}, {-19, true, true},  {-20, true, false},
    };
    for (const Case& c : cases) {
        MapPoint* found = map->GetMapPointAt(pip->mX, pip->mY + c.dy, c.near);
        if (c.hit)
            EXPECT_EQ(pip, found) << c.dy << " near " << c.near;
        else
            EXPECT_EQ(nullptr, found) << c.dy << " near " << c.near;
    }
    // A pip that is not open yet is never found; far from the road, nothing is.
    MapPoint* closed = &map->mMapPoints[31];
    ASSERT_FALSE(closed->mActive);
    EXPECT_NE(closed, map->GetMapPointAt(closed->mX, closed->mY, false));
    EXPECT_EQ(nullptr, map->GetMapPointAt(5, 590, false));
    // Between two pips the nearer one wins.
    const MapPoint& a = map->mMapPoints[3];
    const MapPoint& b = map->mMapPoints[4];
    EXPECT_EQ(&map->mMapPoints[4], map->GetMapPointAt((a.mX + 2 * b.mX) / 3, (a.mY + 2 * b.mY) / 3, false));
}

TEST_F(MapScreenTest, AClickSelectsTheNearestOpenPipAndMovesTheDialog)
{
    std::unique_ptr<MapScreen> map = MakeMap(119);
    struct Case {
        int index;
        TPoint<int> dialog;
    };
    const Case cases[] = {{3, {465, 350}},  {20, {15, 225}},  {40, {465, 350}}, {50, {15, 225}},
                          {65, {430, 415}}, {80, {490, 100}}, {100, {490, 100}}, {110, {465, 350}}};
    for (const Case& c : cases) {
        const MapPoint& p = map->mMapPoints[c.index];
        map->MouseDown(p.mX + 3, p.mY - 2, 1);
        ASSERT_EQ(&p, map->mCurMapPoint) << c.index;
        EXPECT_EQ(c.index, mKit.Profile()->mPlayLevel);
        EXPECT_EQ(c.dialog.mX, map->mMapDialog->mX) << c.index;
        EXPECT_EQ(c.dialog.mY, map->mMapDialog->mY) << c.index;
        EXPECT_FALSE(map->mOnMaxLevel);
    }
    // A right click selects nothing.
    const MapPoint& last = map->mMapPoints.back();
    map->MouseDown(last.mX, last.mY, -1);
    EXPECT_NE(&last, map->mCurMapPoint);
    map->MouseDown(last.mX, last.mY, 1);
    EXPECT_TRUE(map->mOnMaxLevel);
}

TEST_F(MapScreenTest, PipsOnABuildingTakeTheClickFromItsButton)
{
    std::unique_ptr<MapScreen> map = MakeMap(119);
    // The diner's button covers the first pips of the road.
    BuildingButton* diner = map->mBuildingButtons[0].get();
    const MapPoint& first = map->mMapPoints[0];
    ASSERT_TRUE(diner->Contains(first.mX, first.mY));
    EXPECT_FALSE(diner->IsPointVisible(first.mX - diner->mX, first.mY - diner->mY));
    EXPECT_FALSE(diner->IsPointVisible(first.mX + 19 - diner->mX, first.mY - diner->mY));
    EXPECT_TRUE(diner->IsPointVisible(420 - diner->mX, 80 - diner->mY));
}

TEST_F(MapScreenTest, ButtonsLeadToTheStoriesTheLevelAndTheMenu)
{
    std::unique_ptr<MapScreen> map = MakeMap(119);
    for (int i = 0; i < 8; ++i) {
        map->ButtonDepress(MapScreen::ID_FIRST_BUILDING + i);
        EXPECT_EQ("story:" + std::to_string(i) + ":1", mKit.mServices.Last());
    }
    map->ButtonDepress(MapScreen::ID_BEGIN_LEVEL);
    EXPECT_EQ("begin", mKit.mServices.Last());
    map->ButtonDepress(MapScreen::ID_MENU);
    EXPECT_EQ("menu", mKit.mServices.Last());
}

TEST_F(MapScreenTest, IncLevelStepsAlongThePipsAndRaisesTheHighestLevel)
{
    std::unique_ptr<MapScreen> map = MakeMap(10);
    map->IncLevel(-3);
    EXPECT_EQ(7, map->mCurMapPoint->mLevel->mLevelNum);
    map->IncLevel(-20);
    EXPECT_EQ(0, map->mCurMapPoint->mLevel->mLevelNum);
    EXPECT_EQ(10, mKit.Profile()->GetCurMaxLevel());
    map->IncLevel(11);
    EXPECT_EQ(11, mKit.Profile()->GetCurMaxLevel());
    EXPECT_EQ(12, ActiveCount(*map));
}

TEST_F(MapScreenTest, AnOpeningBuildingHidesTheDialogButtonsForFiftyTicks)
{
    std::unique_ptr<MapScreen> map = MakeMap(45);
    mKit.mApp->mWidgetManager->AddWidget(map.get());
    MapDialog* dialog = map->mMapDialog.get();
    ASSERT_EQ(dialog, mKit.mApp->GetDialog(MapDialog::kDialogId));
    EXPECT_TRUE(dialog->mPlayButton->mVisible);
    EXPECT_FALSE(dialog->mReplayButton->mVisible);

    map->DoAppear(4);
    EXPECT_TRUE(map->IsAppearing(4));
    EXPECT_FALSE(dialog->mPlayButton->mVisible);
    EXPECT_FALSE(dialog->mReplayButton->mVisible);
    for (int i = 0; i < 49; ++i)
        map->Update();
    EXPECT_TRUE(map->IsAppearing(4));
    EXPECT_FALSE(dialog->mPlayButton->mVisible);
    map->Update();
    EXPECT_FALSE(map->IsAppearing(4));
    EXPECT_TRUE(dialog->mPlayButton->mVisible);
    EXPECT_EQ(1, dialog->mZoomDir) << "the dialog zooms on when the building has opened";

    // A negative stage shows the dialog on the next update.
    dialog->EndZoom();
    dialog->SetVisible(true);
    map->DoAppear(-1);
    EXPECT_FALSE(dialog->mVisible);
    EXPECT_TRUE(map->mShowDialogPending);
    map->Update();
    EXPECT_TRUE(dialog->mVisible);
    EXPECT_EQ(1, dialog->mZoomDir);

    // While another dialog is on top the map stands still.
    const int anim = map->mAnimCount;
    mKit.mApp->DoDialog(30, false, "x", "y", "z", 3);
    map->Update();
    EXPECT_EQ(anim, map->mAnimCount);
    mKit.mApp->KillDialog(30);
    map->Update();
    EXPECT_EQ(anim + 1, map->mAnimCount);

    mKit.mApp->mWidgetManager->RemoveWidget(map.get());
    EXPECT_EQ(nullptr, mKit.mApp->GetDialog(MapDialog::kDialogId));
}

// The debug keys act only with cheats enabled: digits open a stage, "n"
// and "m" step the level, "." and "," walk the money through the ranks,
// Ctrl+S takes the selected pip's level, Ctrl+Z toggles the hovered level's
// rating, "f" and "d" jump the animation and toggle the level statistics.
TEST_F(MapScreenTest, DebugKeysActOnlyWithCheats)
{
    std::unique_ptr<MapScreen> map = MakeMap(0);
    FlipwickProfile* profile = mKit.Profile();
    LevelParser* parser = mKit.mServices.GetLevelParser();
    ASSERT_NE(nullptr, parser);
    const bool oldCheat = gCheatAllowed;
    const bool oldKeys = mKit.mApp->mDebugKeysEnabled;

    gCheatAllowed = false;
    map->KeyChar('3');
    EXPECT_EQ(0, profile->GetCurMaxLevel()) << "no cheats: keys do nothing";

    gCheatAllowed = true;
    mKit.mApp->mDebugKeysEnabled = true;
    map->KeyChar('3');
    EXPECT_EQ(parser->GetLevelNumForStage(3), profile->GetCurMaxLevel());
    const int opened = ActiveCount(*map);
    EXPECT_GT(opened, 1);

    const int anim = map->mAnimCount;
    map->KeyChar('f');
    EXPECT_EQ(anim + 100, map->mAnimCount);
    const bool stats = gDebugLevelStats;
    map->KeyChar('d');
    EXPECT_NE(stats, gDebugLevelStats);
    map->KeyChar('d');

    EXPECT_EQ(-1, MapScreen::gDebugMoney);
    map->KeyChar('.');
    EXPECT_EQ(0, MapScreen::gDebugMoney);
    map->KeyChar('.');
    const int firstRank = MapScreen::gDebugMoney;
    EXPECT_GT(firstRank, 0) << "the next rank's money";
    map->KeyChar('.');
    EXPECT_GT(MapScreen::gDebugMoney, firstRank);
    map->KeyChar(',');
    EXPECT_EQ(firstRank, MapScreen::gDebugMoney);
    map->KeyChar(',');
    map->KeyChar(',');
    EXPECT_EQ(-1, MapScreen::gDebugMoney) << "below 1 the override is off";

    // Ctrl+S (character 19): the selected pip's level becomes the highest.
    ASSERT_NE(nullptr, map->mCurMapPoint);
    MapPoint* first = &map->mMapPoints[0];
    map->SetCurMapPoint(first);
    map->KeyChar(19);
    EXPECT_EQ(first->mLevel->mLevelNum, profile->GetCurMaxLevel());

    // Ctrl+Z (character 26) on the hovered pip: 5.0 and 4.9 in turn.
    map->mHoverMapPoint = first;
    const int n = first->mLevel->mLevelNum;
    map->KeyChar(26);
    const float once = profile->GetLevelService(n);
    map->KeyChar(26);
    EXPECT_NE(once, profile->GetLevelService(n));
    EXPECT_TRUE((once == 5.0f && profile->GetLevelService(n) == 4.9f) ||
                (once == 4.9f && profile->GetLevelService(n) == 5.0f));
    map->mHoverMapPoint = nullptr;

    gCheatAllowed = oldCheat;
    mKit.mApp->mDebugKeysEnabled = oldKeys;
}

TEST_F(MapScreenTest, DustNeverVisitsTheSameClosedBuildingTwiceInARow)
{
    std::unique_ptr<MapScreen> map = MakeMap(20);
    int front = map->mDustQueue.front();
    for (int i = 0; i < 200; ++i) {
        map->CalcDustCountdown();
        EXPECT_GE(map->mDustCountdown, 300);
        EXPECT_LT(map->mDustCountdown, 600);
        ASSERT_EQ(6u, map->mDustQueue.size());
        EXPECT_NE(front, map->mDustQueue.front()) << i;
        front = map->mDustQueue.front();
    }
}

TEST_F(MapScreenTest, DrawsTheWholeMapAndItsOpeningBuilding)
{
    std::unique_ptr<MapScreen> map = MakeMap(60);
    map->Resize(0, 0, 800, 600);
    map->mHoverMapPoint = &map->mMapPoints[10];
    map->DoAppear(5);
    map->mAppearCount = 25;
    MemoryImage image;
    image.Create(800, 600);
    Graphics g(&image);
    map->Draw(&g);
    map->DrawOverlay(&g, 2);
    map->DrawOverlay(&g, 0);
    // The background was painted: the map is not empty where the grass is.
    const uint32_t* bits = image.GetBits();
    int painted = 0;
    for (int i = 0; i < 800 * 600; i += 97)
        painted += (bits[i] >> 24) != 0 ? 1 : 0;
    EXPECT_GT(painted, 800 * 600 / 97 * 9 / 10);
    // Kept for a look when a frame folder is given.
    SaveFrame(std::vector<uint32_t>(bits, bits + 800 * 600), 800, 600, "map-opening-building");
}

// The two careers share one map; the expert career paints it in the evening
// light (sky, land, mountains, clouds) so that a player sees which career the
// map belongs to. A sky point and a meadow point of each painted background.
TEST_F(MapScreenTest, TheExpertCareersMapIsPaintedInTheEveningLight)
{
    struct Look {
        Color mSky, mMeadow, mMountain;
        bool mEvening;
    };
    auto lookOf = [&](int story) {
        mKit.Profile()->mStoryIndex = story;
        std::unique_ptr<MapScreen> map = MakeMap(60);
        Look look;
        const uint32_t* bits = map->mBackgroundImage->GetBits();
        auto at = [&](int x, int y) { return Color(static_cast<int>(bits[y * 800 + x] & 0xFFFFFF)); };
        look.mSky = at(400, 70);
        look.mMeadow = at(60, 300);
        look.mMountain = at(700, 120);
        look.mEvening = map->mEveningImage != nullptr && map->GetMountainImage() != IMAGE_MAP_MOUNTAINS;
        return look;
    };
    const Look day = lookOf(0);
    const Look evening = lookOf(1);
    EXPECT_FALSE(day.mEvening);
    EXPECT_TRUE(evening.mEvening);
    // A blue day sky, a warm evening sky.
    EXPECT_GT(day.mSky.mBlue, day.mSky.mRed + 40);
    EXPECT_GT(evening.mSky.mRed, evening.mSky.mBlue + 40);
    // The same meadow and mountain, in another light.
    EXPECT_NE(day.mMeadow.ToInt() & 0xFFFFFF, evening.mMeadow.ToInt() & 0xFFFFFF);
    EXPECT_NE(day.mMountain.ToInt() & 0xFFFFFF, evening.mMountain.ToInt() & 0xFFFFFF);
    mKit.Profile()->mStoryIndex = 0;
}

// The game's title on the billboard and on the diner's roof sign, drawn as
// the map draws it: the sign's picture, and the three lit words ("Flip",
// "wick", "2") at their spots over it.
struct TitleSign {
    const char* mName;
    Image* mSign;
    int mSignX, mSignY;
    Image* mWords[3];
    int mWordX[3], mWordY[3];
};

// One 800 x 600 transparent layer with the given pictures drawn at their spots.
static std::unique_ptr<MemoryImage> Layer(const std::vector<std::tuple<Image*, int, int>>& pictures)
{
    std::unique_ptr<MemoryImage> layer(new MemoryImage());
    layer->Create(800, 600);
    Graphics g(layer.get());
    for (const auto& [image, x, y] : pictures)
        if (image != nullptr)
            g.DrawImage(image, x, y);
    return layer;
}

static std::vector<TitleSign> TitleSigns()
{
    return {{"billboard", IMAGE_MAP_BILLBOARD, 11, 26,
             {IMAGE_MAP_BILLBOARD_FLIP, IMAGE_MAP_BILLBOARD_WICK, IMAGE_MAP_BILLBOARD_2}, {25, 125, 184}, {37, 35, 38}},
            {"diner", IMAGE_MAP_DINER_SHINY, 373, 68, {IMAGE_MAP_DINER_FLIP, IMAGE_MAP_DINER_WICK, IMAGE_MAP_DINER_2},
             {441, 473, 494}, {80, 77, 76}}};
}

// Every lit letter stands on its sign: no part of the title hangs beside the
// sign's board in the open air. And "Flip" and "wick" read as one word:
// across the title, from the first letter of "Flip" through the seam into the
// "w" of "wick", every column of the lit words holds some of the letters'
// plate, so no strip of the sign shows between the two pictures; the two
// words share one letter height. And the title reads from the map at a
// glance: the lit mustard faces of "wick" stand at least 8 pixels high (from
// the top of the "k" to the baseline), on the diner's small roof sign too.
TEST_F(MapScreenTest, TheTitleStandsOnItsSignAndReadsAsOneWord)
{
    std::unique_ptr<MapScreen> map = MakeMap(0);
    for (const TitleSign& sign : TitleSigns()) {
        SCOPED_TRACE(sign.mName);
        ASSERT_NE(nullptr, sign.mSign);
        std::unique_ptr<MemoryImage> board = Layer({{sign.mSign, sign.mSignX, sign.mSignY}});
        std::unique_ptr<MemoryImage> words = Layer({{sign.mWords[0], sign.mWordX[0], sign.mWordY[0]},
                                                    {sign.mWords[1], sign.mWordX[1], sign.mWordY[1]},
                                                    {sign.mWords[2], sign.mWordX[2], sign.mWordY[2]}});
        std::unique_ptr<MemoryImage> title = Layer({{sign.mWords[0], sign.mWordX[0], sign.mWordY[0]},
                                                    {sign.mWords[1], sign.mWordX[1], sign.mWordY[1]}});
        const uint32_t* boardBits = board->GetBits();
        const uint32_t* wordBits = words->GetBits();
        const uint32_t* titleBits = title->GetBits();
        int lit = 0;
        int offBoard = 0;
        int first = 800;
        std::vector<int> filled(800, 0);
        int top[2] = {600, 600};
        int bottom[2] = {-1, -1};
        for (int y = 0; y < 600; ++y) {
            for (int x = 0; x < 800; ++x) {
                const int i = y * 800 + x;
                if ((wordBits[i] >> 24) >= 128) {
                    ++lit;
                    offBoard += (boardBits[i] >> 24) < 128 ? 1 : 0;
                }
                if ((titleBits[i] >> 24) < 200)
                    continue;
                ++filled[x];
                first = std::min(first, x);
                const int word = x < sign.mWordX[1] ? 0 : 1;
                top[word] = std::min(top[word], y);
                bottom[word] = std::max(bottom[word], y);
            }
        }
        EXPECT_GT(lit, 100) << "the title's words are drawn";
        EXPECT_EQ(0, offBoard) << "lit title pixels beside the sign";
        ASSERT_LT(first, sign.mWordX[1]);
        const int through = sign.mWordX[1] + sign.mWords[1]->mWidth / 3;
        std::vector<int> gaps;
        for (int x = first; x <= through; ++x)
            if (filled[x] == 0)
                gaps.push_back(x);
        EXPECT_TRUE(gaps.empty()) << "empty columns in the title, the first at x " << gaps.front();
        // "Flip" (with the descender of its "p") reaches at least as low as
        // "wick", and "wick" at most a pixel higher than the "F" and "l".
        EXPECT_GE(bottom[0], bottom[1]);
        EXPECT_NEAR(top[0], top[1], 1);
        int faceTop = 600;
        int faceBottom = -1;
        for (int y = 0; y < 600; ++y) {
            for (int x = sign.mWordX[1]; x < std::min(800, sign.mWordX[1] + sign.mWords[1]->mWidth); ++x) {
                const uint32_t c = wordBits[y * 800 + x];
                const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
                if ((c >> 24) >= 200 && r > b + 80 && g > b + 40 && g > 120) {
                    faceTop = std::min(faceTop, y);
                    faceBottom = std::max(faceBottom, y);
                }
            }
        }
        EXPECT_GE(faceBottom - faceTop + 1, 8) << "the lit \"wick\" from row " << faceTop << " to " << faceBottom;
    }
}

// The level markers stand out from the road they lie on: the face of a
// marker against the road around its spot on the painted map (day), by the
// contrast ratio of their luminances.
TEST_F(MapScreenTest, TheMarkersStandOutFromTheRoad)
{
    // Every level's point is on the map, open or not.
    std::unique_ptr<MapScreen> map = MakeMap(0);
    ASSERT_EQ(120u, map->mMapPoints.size());
    std::unique_ptr<MemoryImage> land =
        Layer({{IMAGE_MAP_BACKGROUND_TOP, 0, 0},
               {IMAGE_MAP_BACKGROUND_BOTTOM, 0, IMAGE_MAP_BACKGROUND_TOP ? IMAGE_MAP_BACKGROUND_TOP->mHeight : 300}});
    ASSERT_NE(nullptr, IMAGE_MAP_PIP);
    // The face of the marker as every unselected level shows it (cel 2).
    const int cel = IMAGE_MAP_PIP->mHeight / 3;
    const double face =
        Luminance(GetPixelFromImage(IMAGE_MAP_PIP, IMAGE_MAP_PIP->mWidth / 2, 2 * cel + cel / 2 + 2) & 0xFFFFFF);
    ASSERT_FALSE(map->mMapPoints.empty());
    double worst = 21.0;
    int worstLevel = -1;
    for (size_t i = 0; i < map->mMapPoints.size(); ++i) {
        const MapPoint& p = map->mMapPoints[i];
        // The road's own colour at the spot: the middle value of sixteen
        // points on a ring of radius 5 round it, inside the lane (the lane's
        // dashes along its middle touch only a few of them).
        std::vector<double> around;
        for (int k = 0; k < 16; ++k) {
            const double a = k * 3.14159265358979 / 8;
            const int x = p.mX + static_cast<int>(std::lround(5 * std::cos(a)));
            const int y = p.mY + static_cast<int>(std::lround(5 * std::sin(a)));
            around.push_back(Luminance(GetPixelFromImage(land.get(), x, y) & 0xFFFFFF));
        }
        std::nth_element(around.begin(), around.begin() + around.size() / 2, around.end());
        const double contrast = Contrast(face, around[around.size() / 2]);
        if (contrast < worst) {
            worst = contrast;
            worstLevel = static_cast<int>(i);
        }
    }
    EXPECT_GE(worst, 1.3) << "the marker of level " << worstLevel + 1 << " hardly stands out from the road";
}

TEST_F(MapScreenTest, ChoicesFileListsTheNamesOfThePlayersChoices)
{
    std::unique_ptr<MapScreen> map = MakeMap(10);
    std::vector<std::string> names;
    for (int id = 0; names.size() < 3; ++id) {
        const ItemChooseInfo* info = gItemChooser.GetInfoById(id);
        ASSERT_NE(nullptr, info) << "the catalogue has fewer than three named choices";
        if (info->mDisplayName.empty())
            continue;
        mKit.Profile()->mItemChoices.push_back(static_cast<unsigned char>(id));
        names.push_back(info->mDisplayName);
    }
    PlatTempDir out;
    ChangeDir(out.Path());
    map->WriteChoicesToFile();
    ChangeDir(FLIPWICK_RESOURCE_DIR);
    std::ifstream file(out.Path() + "_choices.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    EXPECT_EQ(names, lines);
}

TEST(MapScreenResourcesTest, AMissingMapGroupEndsTheProgram)
{
    EXPECT_EXIT(
        {
            PlatTempDir empty;
            ChangeDir(empty.Path());
            TestGameApp app;
            RecordingServices services;
            services.mApp = &app;
            MapScreen map(&services);
        },
        ::testing::ExitedWithCode(1), "");
}

} // namespace
