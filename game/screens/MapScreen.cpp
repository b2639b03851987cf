/*
 * Runs the adventure map: a clickable pip per adventure level, stage buildings that turn from
 * dingy to shiny and animate as stages open, drifting clouds, a billboard with money and rank, and
 * the MapDialog for the selected pip. RecalcActiveLevels is the central step. From the profile's
 * highest level it marks the active pips, selects one, shows the building buttons and re-bakes the
 * static background picture, which holds the sky, the lower mountain and all active pips. Each
 * frame Draw lays the animated parts over that picture in a fixed order and defers the appearing
 * building, the hint bubble and the screen frame to overlays. Update advances mAnimCount, the tick
 * counter most animations share.
 */
#include "game/screens/MapScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "framework/app/PlixAppBase.h"
#include "framework/app/ResourceManager.h"
#include "framework/foundation/Common.h"
#include "framework/foundation/Localizer.h"
#include "framework/foundation/Transform.h"
#include "framework/graphics/AnimInfo.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/graphics/NativeImage.h"
#include "framework/widgets/Dialog.h"
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/KeyCode.h"
#include "framework/widgets/SimpleInputDialog.h"
#include "framework/widgets/WidgetHelpers.h"
#include "framework/widgets/WidgetManager.h"
#include "game/effects/BubbleText.h"
#include "game/effects/SoundMgr.h"
#include "game/effects/UiFunctions.h"
#include "game/items/GameHelpers.h"
#include "game/players/FlipwickProfile.h"
#include "game/players/GameStrings.h"
#include "game/resources/Resources.h"
#include "game/rules/ItemChooseInfo.h"
#include "game/rules/ItemChooser.h"
#include "game/rules/LevelParser.h"
#include "game/rules/LevelSettings.h"
#include "game/screens/MapDialog.h"
#include "game/items/GameButtons.h"
#include "game/screens/ScreenServices.h"

namespace Plix {

// -1 shows the profile's own money total on the billboard; the cheat keys '.' and ',' step it
// through rank amounts.
int MapScreen::gDebugMoney = -1;
// When set, the map dialog shows made-up money and stars for every level; the 'd' cheat key
// toggles it.
bool gDebugLevelStats = false;

// Top-left corners of the pips, 15 per stage in stage order, indexed by (stage - 1) * 15 + level
// in stage - 1; the constructor adds half a pip to get each centre.
const TPoint<int> gMapPoints[kNumMapPoints] = {
    // Stage 1
    {481, 123}, {503, 120}, {525, 119}, {558, 120}, {580, 121}, {602, 122}, {636, 128}, {656, 135},
    {674, 143}, {699, 162}, {708, 176}, {714, 190}, {719, 216}, {718, 231}, {716, 246},
    // Stage 2
    {635, 314}, {613, 314}, {596, 305}, {592, 277}, {595, 262}, {600, 247}, {610, 221}, {613, 206},
    {610, 191}, {584, 175}, {562, 177}, {544, 186}, {515, 204}, {495, 211}, {473, 212},
    // Stage 3
    {378, 169}, {363, 158}, {348, 147}, {322, 132}, {304, 124}, {283, 120}, {252, 120}, {232, 126},
    {216, 136}, {198, 157}, {192, 172}, {191, 187}, {199, 217}, {211, 230}, {227, 241},
    // Stage 4
    {374, 269}, {396, 268}, {418, 265}, {449, 257}, {471, 254}, {493, 253}, {523, 259}, {539, 269},
    {548, 282}, {551, 306}, {546, 320}, {534, 332}, {508, 346}, {488, 352}, {466, 355},
    // Stage 5
    {304, 336}, {288, 327}, {273, 317}, {250, 300}, {236, 289}, {222, 278}, {192, 263}, {170, 262},
    {151, 269}, {138, 291}, {137, 306}, {141, 321}, {160, 344}, {175, 355}, {190, 366},
    // Stage 6
    {296, 425}, {316, 431}, {338, 435}, {378, 438}, {400, 439}, {422, 440}, {458, 441}, {480, 441},
    {502, 441}, {538, 437}, {560, 434}, {582, 431}, {620, 426}, {642, 424}, {664, 423},
    // Stage 7
    {686, 487}, {670, 496}, {651, 504}, {620, 514}, {599, 520}, {577, 524}, {548, 529}, {526, 532},
    {504, 535}, {473, 537}, {451, 538}, {429, 538}, {391, 537}, {369, 536}, {347, 534},
    // Stage 8
    {229, 504}, {211, 495}, {194, 485}, {160, 463}, {146, 452}, {133, 440}, {111, 411}, {103, 397},
    {97, 382}, {91, 350}, {89, 335}, {89, 320}, {90, 284}, {91, 269}, {85, 242},
};

// Hit rectangles (x, y, width, height) of the building buttons. Entries 0-7 go with stages 1-8,
// and entry 8 with the billboard, whose hilite uses index 8.
const int MapScreen::kBuildingRects[kNumBuildings][4] = {
    {408, 65, 135, 73},   {640, 234, 108, 124}, {378, 146, 129, 99}, {243, 171, 135, 152}, {309, 298, 164, 98},
    {187, 339, 142, 121}, {673, 400, 125, 105}, {240, 451, 124, 122}, {30, 28, 162, 175},
};

namespace {

constexpr int kStagesInMap = 8;
constexpr int kLevelsInStage = 15;
// Length of a building's appear animation in update ticks; when it runs out, the dialog zooms in.
constexpr int kAppearTicks = 50;
constexpr double kPi = 3.14159265358979323846;

// The separators between the groups of three pips, by separator index.
const TPoint<int> kSeparators[32] = {
    {550, 121}, {626, 128}, {693, 156}, {721, 209}, {594, 296}, {607, 239}, {605, 185}, {535, 199},
    {340, 143}, {276, 122}, {211, 150}, {197, 207}, {440, 264}, {515, 257}, {552, 299}, {527, 343},
    {265, 312}, {214, 273}, {145, 284}, {153, 338}, {367, 438}, {448, 443}, {528, 441}, {607, 430},
    {641, 511}, {570, 529}, {496, 538}, {418, 540}, {179, 478}, {126, 429}, {97, 371},  {93, 308},
};

// Billboard bulbs in order around its frame: bottom right to left, up the left side, across the
// top and down the right. Lighting every other one and flipping the parity therefore makes a
// chase.
const TPoint<int> kBillboardLights[38] = {
    {184, 160}, {172, 160}, {160, 160}, {148, 160}, {136, 160}, {124, 160}, {112, 160}, {100, 160},
    {88, 160},  {76, 160},  {64, 160},  {52, 160},  {40, 160},  {31, 153},  {31, 141},  {31, 129},
    {31, 117},  {31, 105},  {31, 93},   {31, 81},   {43, 68},   {55, 68},   {67, 68},   {79, 68},
    {91, 68},   {103, 68},  {115, 68},  {126, 68},  {138, 68},  {151, 68},  {175, 68},  {184, 76},
    {184, 88},  {184, 99},  {184, 111}, {184, 123}, {184, 135}, {184, 147},
};

// A cloud's image is reached through the address of its global, read at draw time. The other
// fields are its speed along a 1200-unit track, its start on that track and its height.
struct CloudInfo {
    Image** image;
    float speed;
    float phase;
    float height;
};

const CloudInfo kClouds[10] = {
    {&IMAGE_MAP_CLOUD_BACKGROUND1, 0.08f, 0, 20},    {&IMAGE_MAP_CLOUD_BACKGROUND2, 0.09f, 300, 20},
    {&IMAGE_MAP_CLOUD_BACKGROUND3, 0.10f, 600, 30},  {&IMAGE_MAP_CLOUD_BACKGROUND4, 0.11f, 900, 40},
    {&IMAGE_MAP_CLOUD_BACKGROUND5, 0.12f, 1200, 30}, {&IMAGE_MAP_CLOUD_FOREGROUND1, 0.18f, 0, 30},
    {&IMAGE_MAP_CLOUD_FOREGROUND2, 0.19f, 500, 40},  {&IMAGE_MAP_CLOUD_FOREGROUND3, 0.20f, 1000, 50},
    {&IMAGE_MAP_CLOUD_FOREGROUND4, 0.21f, 1500, 30}, {&IMAGE_MAP_CLOUD_FOREGROUND5, 0.22f, 2000, 40},
};

// Positions of the dingy (closed) and shiny (open) buildings, by stage - 1.
const TPoint<int> kDingyPos[kStagesInMap] = {{0, 0},     {640, 245}, {378, 156}, {243, 181},
                                             {309, 288}, {183, 366}, {674, 405}, {240, 451}};
const TPoint<int> kShinyPos[kStagesInMap] = {{373, 68},  {640, 234}, {378, 146}, {243, 171},
                                             {309, 288}, {187, 339}, {673, 400}, {240, 451}};

// The lit picture of each stage's building for stages 1-8; null otherwise, which makes
// DrawShinyBuilding draw nothing.
Image* ShinyImage(int stage)
{
    switch (stage) {
    case 1: return IMAGE_MAP_DINER_SHINY;
    case 2: return IMAGE_MAP_BOARDWALK_SHINY;
    case 3: return IMAGE_MAP_SALOON_SHINY;
    case 4: return IMAGE_MAP_CITY_SHINY;
    case 5: return IMAGE_MAP_CIRCUS_SHINY;
    case 6: return IMAGE_MAP_SPORTSBAR_SHINY;
    case 7: return IMAGE_MAP_BEACHHUT_SHINY;
    case 8: return IMAGE_MAP_PAGODA_SHINY;
    default: return nullptr;
    }
}

// Cel count of an image, at least 1, so callers can divide and wrap by it without a zero.
int NumCels(Image* image)
{
    return image != nullptr && image->GetNumCels() > 0 ? image->GetNumCels() : 1;
}

// A modulo that stays in [0, count) for negative values: Wrap(-1, 4) is 3. A count of 0 or less
// gives 0.
int Wrap(int value, int count)
{
    return count > 0 ? ((value % count) + count) % count : 0;
}

void DrawCelCentered(Graphics* g, Image* image, int x, int y, int cel)
{
    if (image != nullptr)
        g->DrawImageCel(image, x - image->GetCelWidth() / 2, y - image->GetCelHeight() / 2, cel);
}

// A waving flag that moves to the next cel every 8 ticks and loops.
void DrawFlag(Graphics* g, Image* image, int x, int y, int t)
{
    if (image != nullptr)
        g->DrawImageCel(image, x, y, Wrap(t / 8, NumCels(image)));
}

// A fish jump: u 0-74 runs through all cels once, and any other u draws nothing. With 15 cels, u
// 30 shows cel 6.
void DrawFish(Graphics* g, int x, int y, int u)
{
    if (IMAGE_MAP_FISH != nullptr && u >= 0 && u < 75)
        g->DrawImageCel(IMAGE_MAP_FISH, x, y, u * NumCels(IMAGE_MAP_FISH) / 75);
}

// A balloon rising 62 pixels over u 0-199, with nothing drawn outside that range. It shows cel 0
// until 180, then cel 1 until 190, then cel 2; at u 100 it is 31 pixels up.
void DrawBalloon(Graphics* g, Image* image, int x, int y, int u)
{
    if (image == nullptr || u < 0 || u >= 200)
        return;
    const int cel = u < 180 ? 0 : (u < 190 ? 1 : 2);
    DrawCelCentered(g, image, x, y - u * 62 / 200, Wrap(cel, NumCels(image)));
}

// A lantern swinging up to pi/6 either way about its top centre over swingPeriod ticks, with its
// cels played forwards and back: with 3 cels, k runs 0,1,2,3 and shows 0,1,2,1.
void DrawLantern(Graphics* g, Image* image, int x, int y, int u, int swingPeriod, int frameTime)
{
    if (image == nullptr)
        return;
    const int n = NumCels(image);
    int cel = 0;
    if (n > 1) {
        const int k = Wrap(u / frameTime, 2 * n - 2);
        cel = k < n ? k : 2 * n - 2 - k;
    }
    const double angle = std::sin(Wrap(u, swingPeriod) * 2.0 * kPi / swingPeriod) * kPi / 6.0;
    const TRect<int> src = image->GetCelRect(cel);
    const int w = image->GetCelWidth();
    g->DrawImageRotated(image, x - w / 2, y, angle, w / 2, 0, &src);
}

// An image tinted with the colour (alpha included).
void DrawTinted(Graphics* g, Image* image, int x, int y, const Color& color, bool additive)
{
    if (image == nullptr)
        return;
    g->PushState();
    g->SetColorizeImages(true);
    g->SetColor(color);
    if (additive)
        g->SetDrawMode(1);
    g->DrawImage(image, x, y);
    g->PopState();
}

} // namespace

// ---- BuildingButton ----

BuildingButton::BuildingButton(int id, MapScreen* mapScreen) : ButtonWidget(id, mapScreen), mMapScreen(mapScreen)
{
    mDoFinger = true;
}

// Redraws so that the building's hilite, which the map screen draws, follows the mouse in and out.
void BuildingButton::MouseEnter()
{
    ButtonWidget::MouseEnter();
    MarkDirty();
}

void BuildingButton::MouseLeave()
{
    ButtonWidget::MouseLeave();
    MarkDirty();
}

void BuildingButton::MouseMove(int x, int y)
{
    ButtonWidget::MouseMove(x, y);
}

// The building gives up points within 20 pixels of an active pip, so a pip over a building still
// gets the click. Adding the button's corner turns local x, y into map coordinates.
bool BuildingButton::IsPointVisible(int x, int y)
{
    return mMapScreen->GetMapPointAt(x + mX, y + mY, true) == nullptr;
}

// ---- MapScreen ----

MapScreen::MapScreen(ScreenServices* app)
    : mApp(app), mProfile(app->GetCurProfile()), mLevelParser(app->GetLevelParser()), mDrawingBackground(false),
      mCurMapPoint(nullptr), mHoverMapPoint(nullptr), mNumActiveStages(1), mPipBlinkCount(0), mPipBlinkOn(false),
      mAnimCount(0), mAppearStage(0), mAppearCount(0), mShowDialogPending(false), mDustCountdown(0), mDustCycle(0),
      mSunbeamAlpha(255), mShowHint(false), mOnMaxLevel(false)
{
    // The debug overrides are reset on each visit to the map.
    gDebugMoney = -1;
    gDebugLevelStats = false;
    // The map is the career's: the player's choices are its own again, not
    // the copy a challenge or relax round played with. (The notices of what
    // the progress opened keep their flags: each shows once.)
    if (mProfile != nullptr)
        mProfile->mUseModeChoices = false;

    // An 800×600 picture receives the baked background. If the map's resources fail to load, the
    // app shows its resource error; the drawing code checks each image for null.
    PlixAppBase* base = mApp->GetAppBase();
    mSoundMgr.reset(new SoundMgr(base));
    mBackgroundImage.reset(new MemoryImage());
    mBackgroundImage->Create(800, 600);
    ResourceManager* resources = base != nullptr ? base->mResourceManager.get() : nullptr;
    if (resources == nullptr || !resources->LoadResources("Map") || !ExtractMapResources(resources)) {
        if (base != nullptr)
            base->ShowResourceError(true);
    }

    // These flickers drive the neon letters: 0-2 on the billboard, 3-5 on the diner.
    for (Flicker& flicker : mFlickers) {
        flicker.SetParams(50, 800, 1600);
        flicker.SetSoundMgr(mSoundMgr.get(), 0.0f);
        flicker.mVolume = 0.3f;
        flicker.InitNextFlickerTimeToRand(0);
    }

    InitButtons();
    mMapDialog.reset(new MapDialog(this));

    // One map point per adventure level. The loop stops at the first level of another mode and
    // skips levels outside gMapPoints: stage 2, level 1 has index 15 and centre (635, 314) plus
    // half a pip.
    if (mLevelParser != nullptr && IMAGE_MAP_PIP != nullptr) {
        const int halfW = IMAGE_MAP_PIP->GetCelWidth() / 2;
        const int halfH = IMAGE_MAP_PIP->GetCelHeight() / 2;
        for (LevelSettings& level : mLevelParser->mLevels) {
            if (level.mMode != GAMEMODE_ADVENTURE)
                break;
            const int index = (level.mStage - 1) * kLevelsInStage + (level.mLevelInStage - 1);
            if (index < 0 || index >= kNumMapPoints)
                continue;
            MapPoint point;
            point.mX = gMapPoints[index].mX + halfW;
            point.mY = gMapPoints[index].mY + halfH;
            point.mLevel = &level;
            mMapPoints.push_back(point);
        }
        // The last pip is drawn big, so its centre moves by the difference of the two half sizes.
        if (!mMapPoints.empty() && IMAGE_MAP_PIP_BIG != nullptr) {
            MapPoint& last = mMapPoints.back();
            last.mX += IMAGE_MAP_PIP_BIG->GetCelWidth() / 2 - halfW;
            last.mY += IMAGE_MAP_PIP_BIG->GetCelHeight() / 2 - halfH;
        }
    }

    // The building buttons must exist before RecalcActiveLevels, which sets their visibility.
    // RecalcActiveLevels comes last because it selects the pip, places the dialog and bakes the
    // background.
    mAppearStage = 0;
    mAppearCount = 0;
    mDustQueue.clear();
    mDustCountdown = 0;
    mDustCycle = 0;
    InitBuildingButtons();
    InitAnims();
    RecalcActiveLevels(-1);
}

MapScreen::~MapScreen()
{
    // Widgets leave the tree before their unique_ptrs free them.
    if (mMenuButton)
        RemoveWidget(mMenuButton.get());
    for (auto& button : mBuildingButtons)
        if (button)
            RemoveWidget(button.get());
    DeleteAnims();
}

void MapScreen::InitButtons()
{
    mMenuButton.reset(CreateSmallMenuButton(ID_MENU, this));
    mMenuButton->mDoFinger = true;
    // Above the screen frame, whose corner is the button's backing plate.
    mMenuButton->mPriority = 1;
    AddWidget(mMenuButton.get());
}

void MapScreen::InitBuildingButtons()
{
    // A new hint bubble is made on each call, so a string reload picks up the new text. Buttons
    // are made and added only when missing, so calling again keeps them.
    mHintBubble = new BubbleText();
    mHintBubble->mAnimate = false; // shown at full size while the mouse is on the building
    mHintBubble->Init(StrLookup(575), 0, -20, 0, 0);
    for (int i = 0; i < kNumBuildings; ++i) {
        if (!mBuildingButtons[i])
            mBuildingButtons[i].reset(new BuildingButton(ID_FIRST_BUILDING + i, this));
        BuildingButton* button = mBuildingButtons[i].get();
        button->Resize(kBuildingRects[i][0], kBuildingRects[i][1], kBuildingRects[i][2], kBuildingRects[i][3]);
        if (!HasWidget(button))
            AddWidget(button);
    }
}

void MapScreen::InitAnims()
{
    // Fast wave: a ping-pong through the wave cels at 4 ticks a frame, with the last two frames
    // held for 8. The total is summed again because the delays changed after Compute.
    mWaveAnim.reset(new AnimInfo());
    mWaveAnim->mAnimType = AnimType_PingPong;
    mWaveAnim->mFrameDelay = 4;
    const int waveCels = NumCels(IMAGE_MAP_WAVE2);
    mWaveAnim->Compute(waveCels);
    const int frames = static_cast<int>(mWaveAnim->mPerFrameDelay.size());
    for (int f = std::max(0, frames - 2); f < frames; ++f)
        mWaveAnim->mPerFrameDelay[f] = 8;
    mWaveAnim->mTotalAnimTime = 0;
    for (int d : mWaveAnim->mPerFrameDelay)
        mWaveAnim->mTotalAnimTime += d;

    // Slow wave: 10 frames with the last held for 12; its cels are wrapped to the image's count
    // when drawn.
    mSlowWaveAnim.reset(new AnimInfo());
    mSlowWaveAnim->mAnimType = AnimType_PingPong;
    mSlowWaveAnim->mFrameDelay = 8;
    mSlowWaveAnim->Compute(10);
    if (!mSlowWaveAnim->mPerFrameDelay.empty())
        mSlowWaveAnim->mPerFrameDelay.back() = 12;
    mSlowWaveAnim->mTotalAnimTime = 0;
    for (int d : mSlowWaveAnim->mPerFrameDelay)
        mSlowWaveAnim->mTotalAnimTime += d;
}

void MapScreen::DeleteAnims()
{
    mWaveAnim.reset();
    mSlowWaveAnim.reset();
}

// A level of -1 uses the profile's highest reached level; a level of 0 or more shows the map as if
// that were the highest. The play level is clamped into 0..shown.
void MapScreen::RecalcActiveLevels(int level)
{
    const int maxLevel = mProfile != nullptr ? mProfile->GetCurMaxLevel() : 0;
    const int shown = level >= 0 ? level : maxLevel;
    if (mProfile != nullptr && (mProfile->mPlayLevel < 0 || mProfile->mPlayLevel > shown))
        mProfile->mPlayLevel = shown;

    int stage = 1;
    int levelInStage = 1;
    // A level the parser cannot place falls back to stage 1, level 1 with one open stage.
    if (mLevelParser == nullptr || !mLevelParser->GetStageAndLevelFromLevelNum(shown, stage, levelInStage)) {
        stage = 1;
        levelInStage = 1;
        mNumActiveStages = 1;
    } else {
        mNumActiveStages = stage;
    }
    const bool expert = IsExpertStory();
    // The expert story counts every stage as open, so no building is drawn dingy.
    if (expert)
        mNumActiveStages = 9;

    // Everything before the shown stage is active, plus that stage up to the shown level. For
    // stage 3, level 5: all of stages 1-2 and levels 1-5 of stage 3.
    for (MapPoint& point : mMapPoints) {
        const int s = point.mLevel->mStage;
        point.mActive = s < stage || (s == stage && point.mLevel->mLevelInStage <= levelInStage);
    }

    mCurMapPoint = nullptr;
    mHoverMapPoint = nullptr;
    MapPoint* select = nullptr;
    // The pip of the profile's play level is selected, or the last point when none matches.
    const int playLevel = mProfile != nullptr ? mProfile->mPlayLevel : -1;
    if (playLevel >= 0)
        for (MapPoint& point : mMapPoints)
            if (point.mLevel->mLevelNum == playLevel) {
                select = &point;
                break;
            }
    if (select == nullptr && !mMapPoints.empty())
        select = &mMapPoints.back();
    if (select != nullptr)
        SetCurMapPoint(select);

    // Building i opens with stage i + 1. In the expert story only the last button (the billboard)
    // shows, and only once the shown level is past the last pip.
    for (int i = 0; i < kNumBuildings; ++i) {
        bool visible = i < mNumActiveStages;
        if (expert)
            visible = i == kNumBuildings - 1 && shown >= kNumMapPoints;
        if (mBuildingButtons[i])
            mBuildingButtons[i]->SetVisible(visible);
    }

    // The blink restarts dark, the dust queue is checked against the new count of closed stages,
    // and the background is re-baked because the active pips changed.
    mPipBlinkCount = 0;
    mPipBlinkOn = false;
    CalcDustCountdown();
    MarkDirty();
    CreateBackgroundImage();
}

// The profile's play level follows the selection (-1 for none), and the stage's music flourish is
// cued. mOnMaxLevel then decides between the play and replay button.
void MapScreen::SetCurMapPoint(MapPoint* point)
{
    mPipBlinkCount = 0;
    mCurMapPoint = point;
    if (mProfile != nullptr) {
        if (point != nullptr && point->mLevel != nullptr) {
            mProfile->mPlayLevel = point->mLevel->mLevelNum;
            mApp->SetCurMusicFlourish(point->mLevel->mStage);
        } else {
            mProfile->mPlayLevel = -1;
        }
        mOnMaxLevel = mProfile->mPlayLevel == mProfile->GetCurMaxLevel();
    } else {
        mOnMaxLevel = false;
    }
    if (mMapDialog) {
        mMapDialog->MapPointChanged();
        SetDialogPos();
    }
    MarkDirty();
}

// Compares squared distances: 400 is 20 pixels and 900 is 30. Only active points count, the
// nearest strictly inside the limit wins, and on a tie the earlier point wins.
MapPoint* MapScreen::GetMapPointAt(int x, int y, bool near)
{
    const int limit = near ? 400 : 900;
    MapPoint* best = nullptr;
    int bestDist = limit;
    for (MapPoint& point : mMapPoints) {
        if (!point.mActive)
            continue;
        const int dx = point.mX - x;
        const int dy = point.mY - y;
        const int dist = dx * dx + dy * dy;
        if (dist < bestDist) {
            bestDist = dist;
            best = &point;
        }
    }
    return best;
}

// Moves the selection by step points, clamped to the list. When the new index reaches the
// profile's highest level, that level is raised to the index and the map recomputed.
void MapScreen::IncLevel(int step)
{
    if (mMapPoints.empty())
        return;
    int index = mCurMapPoint != nullptr ? static_cast<int>(mCurMapPoint - &mMapPoints[0]) : 0;
    index = std::max(0, std::min(index + step, static_cast<int>(mMapPoints.size()) - 1));
    SetCurMapPoint(&mMapPoints[index]);
    if (mProfile != nullptr && index >= mProfile->GetCurMaxLevel()) {
        mProfile->SetCurMaxLevel(index);
        RecalcActiveLevels(-1);
    }
}

TPoint<int> MapScreen::GetDialogPosForStage(int stage)
{
    switch (stage) {
    case 1:
    case 3:
    case 8: return TPoint<int>(465, 350);
    case 2:
    case 4: return TPoint<int>(15, 225);
    case 5: return TPoint<int>(430, 415);
    case 6:
    case 7: return TPoint<int>(490, 100);
    default: return TPoint<int>(300, 425);
    }
}

void MapScreen::SetDialogPos()
{
    if (!mMapDialog)
        return;
    // Stage 0 (no selection) gets the default position.
    const int stage = mCurMapPoint != nullptr && mCurMapPoint->mLevel != nullptr ? mCurMapPoint->mLevel->mStage : 0;
    const TPoint<int> pos = GetDialogPosForStage(stage);
    mMapDialog->Resize(pos.mX, pos.mY, mMapDialog->mWidth, mMapDialog->mHeight);
}

// The current pip alternates every 30 ticks, using cel 1 for counts 0-29 and cel 0 for 30-59; it
// is redrawn only when this changes.
void MapScreen::UpdatePipBlink()
{
    ++mPipBlinkCount;
    const bool on = (mPipBlinkCount / 30) % 2 == 1;
    if (on != mPipBlinkOn) {
        mPipBlinkOn = on;
        MarkDirty();
    }
}

void MapScreen::ZoomDialogOn()
{
    mMapDialog->SetVisible(true);
    mMapDialog->DoAppear();
}

// A negative stage hides the dialog and leaves the zoom to the next Update. Otherwise the building
// appears over 50 ticks: the drop sound plays now, and the second sound is delayed 50 ticks to
// land as the dialog returns.
void MapScreen::DoAppear(int stage)
{
    if (stage < 0) {
        mMapDialog->SetVisible(false);
        mShowDialogPending = true;
        return;
    }
    mAppearStage = stage;
    mAppearCount = kAppearTicks;
    mMapDialog->SyncButtonVisibility();
    mSoundMgr->AddSound(SOUND_CONE_DROP, 5);
    mSoundMgr->AddSoundDelay(SOUND_HAPPY_POWERUP, kAppearTicks, 5);
}

// The next dust puff is 300-599 ticks away. The queue holds the closed stages, mNumActiveStages +
// 1 to 8, and its front gets the dust.
void MapScreen::CalcDustCountdown()
{
    mDustCountdown = 300 + Rand() % 300;
    const int closed = std::max(0, kStagesInMap - mNumActiveStages);
    // A changed count rebuilds the queue, and the cycle of 1000 forces an immediate shuffle.
    if (static_cast<int>(mDustQueue.size()) != closed) {
        mDustQueue.clear();
        for (int s = mNumActiveStages + 1; s <= kStagesInMap; ++s)
            mDustQueue.push_back(s);
        mDustCycle = 1000;
    }
    if (!mDustQueue.empty()) {
        // Rotates until each stage has been at the front once, then shuffles with the new front
        // kept different from the old. With 3 closed stages: shuffle (cycle 1), rotate (2), rotate
        // (3), then shuffle again.
        if (static_cast<int>(mDustQueue.size()) > mDustCycle) {
            mDustQueue.push_back(mDustQueue.front());
            mDustQueue.pop_front();
        } else {
            const int front = mDustQueue.front();
            for (size_t i = mDustQueue.size(); i > 1; --i)
                std::swap(mDustQueue[i - 1], mDustQueue[Rand() % i]);
            if (mDustQueue.front() == front)
                std::swap(mDustQueue.front(), mDustQueue.back());
            mDustCycle = 0;
        }
    }
    ++mDustCycle;
}

void MapScreen::UpdateDust()
{
    // The puff is visible while the countdown is below 200, so only then does the map need
    // redrawing for it.
    --mDustCountdown;
    if (mDustCountdown < 0)
        CalcDustCountdown();
    if (mDustCountdown <= 199 && !mDustQueue.empty())
        MarkDirty();
}

void MapScreen::AddedToManager(WidgetManager* manager)
{
    // The dialog joins the application's dialog list when the screen is added and is killed when
    // the screen is removed.
    Widget::AddedToManager(manager);
    if (PlixAppBase* base = mApp->GetAppBase())
        base->AddDialog(mMapDialog.get());
}

void MapScreen::RemovedFromManager(WidgetManager* manager)
{
    Widget::RemovedFromManager(manager);
    if (PlixAppBase* base = mApp->GetAppBase())
        base->KillDialog(kMapDialogId, true, false);
}

void MapScreen::ShowAppearingDialog()
{
    mMapDialog->SyncButtonVisibility();
    ZoomDialogOn();
}

void MapScreen::Update()
{
    Widget::Update();
    // Set by DoAppear(-1); the zoom is done here, once, on the next tick.
    if (mShowDialogPending) {
        mShowDialogPending = false;
        ZoomDialogOn();
    }
    // After a string reload the menu button, building buttons, hint and wave animations are
    // rebuilt, and reselecting the current pip refreshes the dialog.
    if (mApp->StringsReloaded()) {
        RemoveWidget(mMenuButton.get());
        mMenuButton.reset();
        InitButtons();
        InitBuildingButtons();
        InitAnims();
        SetCurMapPoint(mCurMapPoint);
    }
    PlixAppBase* base = mApp->GetAppBase();
    if (base != nullptr) {
        if (!base->mActive)
            return;
        // Animation and sound stop while the application is inactive or a dialog other than the
        // map's own is topmost.
        if (!base->mDialogList.empty() && base->mDialogList.back()->mId != kMapDialogId)
            return;
    }
    mSoundMgr->Update();
    for (Flicker& flicker : mFlickers)
        if (flicker.Update(base))
            MarkDirty();
    UpdateDust();
    UpdatePipBlink();
    ++mAnimCount;
    // When the appear count reaches 0, the dialog zooms on from the selected pip.
    if (mAppearCount > 0) {
        --mAppearCount;
        if (mAppearCount == 0)
            ShowAppearingDialog();
        MarkDirty();
    }
    // Clouds move every tick, so the whole map redraws each update.
    MarkDirty();
}

void MapScreen::MouseDown(int x, int y, int clickCount)
{
    // Only clicks within 30 pixels of an active pip select it; other presses are ignored.
    if (clickCount < 1)
        return;
    if (MapPoint* point = GetMapPointAt(x, y, false)) {
        SetCurMapPoint(point);
        PlaySound(SOUND_BUTTON_CLICK);
    }
}

void MapScreen::MouseMove(int x, int y)
{
    Widget::MouseMove(x, y);
    MapPoint* point = GetMapPointAt(x, y, false);
    if (point != mHoverMapPoint) {
        mHoverMapPoint = point;
        MarkDirty();
    }
}

void MapScreen::MouseLeave()
{
    Widget::MouseLeave();
    mHoverMapPoint = nullptr;
    if (PlixAppBase* base = mApp->GetAppBase())
        base->SetCursor(0);
    MarkDirty();
}

// Building buttons open the story of their index, or the credits in the expert story. The dialog's
// buttons begin the selected level, and the menu button returns to the main menu.
void MapScreen::ButtonDepress(int id)
{
    if (id >= ID_FIRST_BUILDING && id < ID_FIRST_BUILDING + kNumBuildings) {
        if (mProfile != nullptr && mProfile->mStoryIndex == 1)
            mApp->ShowCreditsScreen(true);
        else
            mApp->ShowStoryScreen(id - ID_FIRST_BUILDING, true);
    } else if (id == ID_BEGIN_LEVEL) {
        mApp->ShowBeginLevelScreen();
    } else if (id == ID_MENU) {
        mApp->ShowMainMenu();
    }
}

void MapScreen::WriteChoicesToFile()
{
    PlixAppBase* base = mApp->GetAppBase();
    // Writes the display names of the profile's item choices, one per line, to _choices.txt in the
    // working folder; nothing is written during a demo or without a profile.
    if (mProfile == nullptr || (base != nullptr && base->mPlayingDemo))
        return;
    FILE* file = std::fopen("_choices.txt", "w");
    if (file == nullptr)
        return;
    for (unsigned char id : mProfile->mItemChoices) {
        const ItemChooseInfo* info = gItemChooser.GetInfoById(id);
        if (info != nullptr && !info->mDisplayName.empty())
            std::fprintf(file, "%s\n", info->mDisplayName.c_str());
    }
    std::fclose(file);
}

void MapScreen::KeyChar(char c)
{
    // Every key here is a cheat key and does nothing unless cheats are enabled.
    if (!CheatEnabled())
        return;
    WidgetManager* manager = mWidgetManager;
    const bool ctrl = manager != nullptr && manager->mKeyDown[KEYCODE_CONTROL];
    const char lower = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    // Control letters arrive either with Control held or as codes 1-26 (code 1 for 'a'), and both
    // forms map to the letter.
    if (ctrl || (c >= 1 && c <= 26)) {
        const char key = c >= 1 && c <= 26 ? static_cast<char>('a' + c - 1) : lower;
        if (key == 's' && mCurMapPoint != nullptr && mProfile != nullptr) {
            mProfile->SetCurMaxLevel(mCurMapPoint->mLevel->mLevelNum);
            RecalcActiveLevels(-1);
        } else if (key == 'c') {
            WriteChoicesToFile();
        } else if (key == 'z' && mHoverMapPoint != nullptr && mProfile != nullptr) {
            const int n = mHoverMapPoint->mLevel->mLevelNum;
            // Toggles the hovered level between perfect service (5.0) and just under it, then
            // re-bakes the background, whose pips show perfect levels.
            mProfile->DebugSetLevelService(n, mProfile->GetLevelService(n) == 5.0f ? 4.9f : 5.0f);
            CreateBackgroundImage();
        }
        return;
    }
    // The shifted digits: the position in this string gives the stage, so '#' at position 2 means
    // stage 3.
    static const char kShifted[] = "!@#$%^&*(";
    int stageKey = 0;
    bool shifted = false;
    if (c >= '1' && c <= '9') {
        stageKey = c - '0';
    } else if (const char* at = c != 0 ? std::strchr(kShifted, c) : nullptr) {
        stageKey = static_cast<int>(at - kShifted) + 1;
        shifted = true;
    }
    // A stage key raises the highest level to the stage's first level; the shifted form also plays
    // that building's appear animation.
    if (stageKey > 0) {
        if (mProfile != nullptr && mLevelParser != nullptr) {
            const int first = mLevelParser->GetLevelNumForStage(stageKey);
            if (first >= 0)
                mProfile->SetCurMaxLevel(first);
            RecalcActiveLevels(-1);
            if (shifted)
                DoAppear(stageKey);
        }
        return;
    }
    switch (c) {
    case 'a': ZoomDialogOn(); break;
    case 'm': IncLevel(-1); break;
    case 'n': IncLevel(1); break;
    case 'f': mAnimCount += 100; break;
    case 'd': gDebugLevelStats = !gDebugLevelStats; break;
    // '.' starts the money override at 0, then takes the next amount GetRezeriRankEx gives for the
    // current one, staying put when it gives none.
    case '.':
        if (gDebugMoney < 0) {
            gDebugMoney = 0;
        } else {
            int next = -1;
            GetRezeriRankEx(mProfile != nullptr && mProfile->mStoryIndex == 1, gDebugMoney, &next, nullptr, nullptr,
                            nullptr);
            if (next >= 0)
                gDebugMoney = next;
        }
        break;
    // ',' turns the override off below 1. Otherwise it drops to the amount's own rank value when
    // that is lower, else to the previous one.
    case ',':
        if (gDebugMoney < 1) {
            gDebugMoney = -1;
        } else {
            int prev = 0;
            int cur = 0;
            GetRezeriRankEx(mProfile != nullptr && mProfile->mStoryIndex == 1, gDebugMoney, nullptr, nullptr, &prev,
                            &cur);
            gDebugMoney = cur < gDebugMoney ? cur : prev;
        }
        break;
    // Asks for "stage-level": input "2-5" sets and selects the stage's first level number plus 4.
    case 's': {
        if (mProfile == nullptr || mLevelParser == nullptr)
            break;
        std::string answer;
        if (!SimpleInputDialog::DoDialog(answer, "Input Stage-Level", "Input Level", 0, ""))
            break;
        int stage = 0;
        int lv = 0;
        if (std::sscanf(answer.c_str(), "%d-%d", &stage, &lv) != 2)
            break;
        const int first = std::max(0, mLevelParser->GetLevelNumForStage(stage));
        const int levelNum = first + lv - 1;
        mProfile->SetCurMaxLevel(levelNum);
        RecalcActiveLevels(-1);
        for (MapPoint& point : mMapPoints)
            if (point.mLevel->mLevelNum == levelNum)
                SetCurMapPoint(&point);
        break;
    }
    default: break;
    }
    MarkDirty();
}

// ---- Drawing ----

namespace {

// The expert story's evening pictures, loaded from these files on first use.
const char* const kEveningImageFile = "images/map_evening.png";
const char* const kEveningMountainsFile = "images/map_evening_mountains.png";
// The evening's light on the clouds and the sun's rays.
const Color kEveningCloudTint(255, 208, 184);
const Color kEveningSunbeamColor(255, 168, 96);

} // namespace

bool MapScreen::IsExpertStory() const
{
    return mProfile != nullptr && mProfile->mStoryIndex == 1;
}

void MapScreen::LoadEveningLook()
{
    if (gPlixAppBase == nullptr)
        return;
    // Each picture is loaded once and then kept.
    if (!mEveningImage)
        mEveningImage.reset(gPlixAppBase->GetImage(kEveningImageFile, true));
    if (!mEveningMountains)
        mEveningMountains.reset(gPlixAppBase->GetImage(kEveningMountainsFile, true));
}

Image* MapScreen::GetMountainImage() const
{
    if (IsExpertStory() && mEveningMountains)
        return mEveningMountains.get();
    return IMAGE_MAP_MOUNTAINS;
}

// Bakes the sky, the lower mountain and every active pip into mBackgroundImage, so Draw need not
// redraw them.
void MapScreen::CreateBackgroundImage()
{
    if (!mBackgroundImage)
        return;
    if (IsExpertStory())
        LoadEveningLook();
    mDrawingBackground = true;
    MapPoint* cur = mCurMapPoint;
    MapPoint* hover = mHoverMapPoint;
    // The selection and hover are cleared while baking so that every pip is baked in its plain cel
    // 2; Draw paints the current and hovered pips over them.
    mCurMapPoint = nullptr;
    mHoverMapPoint = nullptr;
    {
        Graphics g(mBackgroundImage.get());
        if (IsExpertStory() && mEveningImage) {
            g.DrawImage(mEveningImage.get(), 0, 0);
        } else if (IMAGE_MAP_BACKGROUND_TOP != nullptr) {
            g.DrawImage(IMAGE_MAP_BACKGROUND_TOP, 0, 0);
            if (IMAGE_MAP_BACKGROUND_BOTTOM != nullptr)
                g.DrawImage(IMAGE_MAP_BACKGROUND_BOTTOM, 0, IMAGE_MAP_BACKGROUND_TOP->GetHeight());
        }
        DrawMountain(&g);
        DrawPips(&g);
    }
    mBackgroundImage->BitsChanged();
    mCurMapPoint = cur;
    mHoverMapPoint = hover;
    mDrawingBackground = false;
}

void MapScreen::DrawMountain(Graphics* g)
{
    Image* image = GetMountainImage();
    if (image == nullptr)
        return;
    const int x = 622;
    const int y = 68;
    // The mountain splits at screen y 110 (42 rows into the picture). The baked background holds
    // the part below, and each frame draws the part above over the clouds.
    const int split = 110 - y;
    if (mDrawingBackground) {
        if (image->GetHeight() > split)
            g->DrawImage(image, x, y + split, TRect<int>(0, split, image->GetWidth(), image->GetHeight() - split));
    } else {
        g->DrawImage(image, x, y, TRect<int>(0, 0, image->GetWidth(), std::min(split, image->GetHeight())));
    }
}

void MapScreen::DrawPips(Graphics* g)
{
    for (const MapPoint& point : mMapPoints)
        if (point.mActive)
            DrawPip(g, point);
}

void MapScreen::DrawSeparator(Graphics* g, const LevelSettings& level)
{
    Image* image = IMAGE_MAP_SEPARATOR;
    // Four separators per stage, before levels 4, 7, 10 and 13: stage 1 level 4 gives 1 + 4 - 5 =
    // 0, and stage 8 level 13 gives 4 + 32 - 5 = 31.
    const int index = level.mLevelInStage / 3 + level.mStage * 4 - 5;
    if (image == nullptr || index < 0 || index > 31 || index >= image->GetNumCels())
        return;
    g->DrawImageCel(image, kSeparators[index].mX, kSeparators[index].mY, index);
}

void MapScreen::DrawPip(Graphics* g, const MapPoint& point)
{
    Image* image = IMAGE_MAP_PIP;
    const LevelSettings* level = point.mLevel;
    if (level != nullptr) {
        if (level->mLevelInStage > 3 && (level->mLevelInStage - 1) % 3 == 0)
            DrawSeparator(g, *level);
        // The last level of stage 8 uses the big pip. Perfect service takes precedence over the
        // expert mark.
        const bool big = level->mStage == kStagesInMap && level->mLevelInStage == kLevelsInStage;
        const int n = level->mLevelNum;
        if (mProfile != nullptr && mProfile->GetLevelService(n) == 5.0f)
            image = big ? IMAGE_MAP_PIP_PERFECT_BIG : IMAGE_MAP_PIP_PERFECT;
        else if (mProfile != nullptr && mProfile->GotExpert(n))
            image = big ? IMAGE_MAP_PIP_EXPERT_BIG : IMAGE_MAP_PIP_EXPERT;
        else
            image = big ? IMAGE_MAP_PIP_BIG : IMAGE_MAP_PIP;
    }
    if (image == nullptr)
        return;
    // Cel 2 is the plain pip, and the current one alternates between cels 0 and 1.
    int cel = 2;
    if (&point == mCurMapPoint)
        cel = mPipBlinkOn ? 0 : 1;
    const int x = point.mX - image->GetCelWidth() / 2;
    const int y = point.mY - image->GetCelHeight() / 2;
    g->DrawImageCel(image, x, y, cel);
    // The hovered pip is drawn a second time, tinted grey in draw mode 1, to brighten it.
    if (&point == mHoverMapPoint) {
        g->PushState();
        g->SetDrawMode(1);
        g->SetColorizeImages(true);
        g->SetColor(Color(100, 100, 100));
        g->DrawImageCel(image, x, y, cel);
        g->PopState();
    }
}

void MapScreen::DrawCloud(Graphics* g, Image* image, int ticks, float speed, float phase, float height)
{
    if (image == nullptr)
        return;
    // p runs over 0-1200 at half the cloud's speed per tick, and the angle goes from 0.2 at p 0
    // through 0 at p 600 to -0.2 at p 1200. The rotation is about a point 3000 pixels below, so
    // the cloud sweeps across the sky in a flat arc.
    const float p = std::fmod(0.5f * speed * static_cast<float>(ticks) + phase, 1200.0f);
    const float angle = (2.0f * p / 1200.0f - 1.0f) * -0.2f;
    Transform transform;
    transform.Translate(0.0f, -3000.0f);
    transform.RotateRad(angle);
    transform.Translate(400.0f, height + 3000.0f);
    if (IsExpertStory()) {
        g->PushState();
        g->SetColorizeImages(true);
        g->SetColor(kEveningCloudTint);
        g->DrawImageTransformF(image, transform, 0.0f, 0.0f);
        g->PopState();
    } else {
        g->DrawImageTransformF(image, transform, 0.0f, 0.0f);
    }

    // The cloud's box dims the sunbeam where it covers the sun.
    const float hw = image->GetWidth() / 2.0f;
    const float hh = image->GetHeight() / 2.0f;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (int i = 0; i < 4; ++i) {
        const float x = (i & 1) ? hw : -hw;
        const float y = ((i & 2) ? hh : -hh) - 3000.0f;
        const float rx = x * c - y * s + 400.0f;
        const float ry = x * s + y * c + height + 3000.0f;
        minX = std::min(minX, rx);
        maxX = std::max(maxX, rx);
        minY = std::min(minY, ry);
        maxY = std::max(maxY, ry);
    }
    // The sun box is x 700-720, y 0-60. Each cloud removes the covered share of its area times 255
    // from the sunbeam alpha: half the width and the full height takes 127.
    const float ox = std::min(maxX, 720.0f) - std::max(minX, 700.0f);
    const float oy = std::min(maxY, 60.0f) - std::max(minY, 0.0f);
    if (ox > 0 && oy > 0)
        mSunbeamAlpha -= static_cast<int>(ox / 20.0f * oy / 60.0f * 255.0f);
}

void MapScreen::DrawClouds(Graphics* g)
{
    for (const CloudInfo& cloud : kClouds)
        DrawCloud(g, *cloud.image, mAnimCount, cloud.speed, cloud.phase, cloud.height);
}

bool MapScreen::DrawDirtyBuilding(Graphics* g, int stage, int x, int y)
{
    // Returns true when the stage is closed and not appearing, telling the caller to draw nothing
    // more for it. The dingy image is drawn, and the front stage of the dust queue gets the puff.
    Image* image = GetImageById(868 + 2 * stage);
    if (stage <= mNumActiveStages || IsAppearing(stage))
        return false;
    if (image != nullptr) {
        g->DrawImage(image, x, y);
        if (!mDustQueue.empty() && mDustQueue.front() == stage && mDustCountdown < 200 && IMAGE_MAP_DUST != nullptr) {
            const int alpha = LinearRamp4(mDustCountdown, 0, 255, 255, 0, 20, 180, 200);
            const int cel = Wrap(mDustCountdown / 10, NumCels(IMAGE_MAP_DUST));
            g->PushState();
            g->SetColorizeImages(true);
            g->SetColor(Color(255, 255, 255, std::max(0, std::min(255, alpha))));
            DrawCelCentered(g, IMAGE_MAP_DUST, x + image->GetWidth() / 2, y + image->GetHeight() / 2, cel);
            g->PopState();
        }
    }
    return true;
}

void MapScreen::DrawShinyBuilding(Graphics* g, int stage, bool overlay)
{
    Image* image = ShinyImage(stage);
    if (image == nullptr)
        return;
    const TPoint<int> pos = kShinyPos[stage - 1];
    if (IsAppearing(stage)) {
        if (!overlay)
            return;
        // The appearing building fades in as the count runs down: at 25 of 50 ticks left, alpha is
        // 255 - 127 = 128. It is scaled about its centre and drawn only in the overlay pass, so it
        // lies above everything.
        const int alpha = std::max(0, std::min(255, 255 - mAppearCount * 255 / kAppearTicks));
        const float scale = LinearCombineF(mAppearCount, 1.0f, 4.0f, kAppearTicks);
        Transform transform;
        transform.Scale(scale, scale);
        g->PushState();
        g->SetColorizeImages(true);
        g->SetColor(Color(255, 255, 255, alpha));
        g->DrawImageTransformF(image, transform, pos.mX + image->GetWidth() / 2.0f, pos.mY + image->GetHeight() / 2.0f);
        g->PopState();
        return;
    }
    if (overlay)
        return;
    g->DrawImage(image, pos.mX, pos.mY);
    CheckStoryButtonHilite(g, image, pos.mX, pos.mY, stage - 1);
}

void MapScreen::CheckStoryButtonHilite(Graphics* g, Image* image, int x, int y, int index)
{
    BuildingButton* button = mBuildingButtons[index].get();
    // The hover hilite draws the image again, tinted grey with additive mode, for a visible button
    // under the mouse.
    if (button == nullptr || !button->mVisible || !button->mIsOver)
        return;
    DrawTinted(g, image, x, y, Color(128, 128, 128), true);
    if (mHintBubble.get() == nullptr)
        return;
    // The hint is centred on the building, 30 pixels above its bottom edge, and kept 10 pixels
    // inside the 800×600 map. mShowHint makes Draw schedule the overlay that draws it.
    int bx = button->mX + button->mWidth / 2 - mHintBubble->mWidth / 2;
    int by = button->mY + button->mHeight - 30 - mHintBubble->mHeight;
    bx = std::max(10, std::min(bx, 800 - 10 - mHintBubble->mWidth));
    by = std::max(10, std::min(by, 600 - 10 - mHintBubble->mHeight));
    mHintBubble->MoveCorner(bx, by);
    mShowHint = true;
}

void MapScreen::DrawDiner(Graphics* g)
{
    // The diner, stage 1, is always drawn lit; its three neon words follow flickers 3-5.
    DrawShinyBuilding(g, 1, false);
    if (!mFlickers[3].mOff && IMAGE_MAP_DINER_FLIP != nullptr)
        g->DrawImage(IMAGE_MAP_DINER_FLIP, 441, 80);
    if (!mFlickers[4].mOff && IMAGE_MAP_DINER_WICK != nullptr)
        g->DrawImage(IMAGE_MAP_DINER_WICK, 473, 77);
    if (!mFlickers[5].mOff && IMAGE_MAP_DINER_2 != nullptr)
        g->DrawImage(IMAGE_MAP_DINER_2, 494, 76);
}

void MapScreen::DrawBoardwalk(Graphics* g)
{
    if (DrawDirtyBuilding(g, 2, kDingyPos[1].mX, kDingyPos[1].mY))
        return;
    DrawShinyBuilding(g, 2, false);
    // The boat advances a cel every 10 ticks, and only once the boardwalk has fully appeared.
    if (!IsAppearing(2) && IMAGE_MAP_BOAT != nullptr)
        g->DrawImageCel(IMAGE_MAP_BOAT, 725, 330, Wrap(mAnimCount / 10, NumCels(IMAGE_MAP_BOAT)));
}

void MapScreen::DrawTumbleweed(Graphics* g)
{
    // The tumbleweed rolls during the first 400 of every 800 ticks, from (500, 196) to (424, 245).
    // It fades in over its first 40 ticks and out over the last 40: at u 200 it is at (462, 220)
    // at full strength.
    const int u = mAnimCount % 800;
    if (u >= 400)
        return;
    const float f = u / 400.0f;
    const float x = 500.0f + (424.0f - 500.0f) * f;
    const float y = 196.0f + (245.0f - 196.0f) * f;
    const float spin = 10.0f * f;
    // The bounce height lifts the weed up to 10 pixels, while the shadow gets fainter as the weed
    // rises.
    const float b = (1.0f + std::sin(10.0f * f + 2.0f)) / 2.0f;
    float fade = 1.0f;
    if (u < 40)
        fade = u / 40.0f;
    else if (u >= 361)
        fade = (400 - u) / 40.0f;
    if (fade <= 0.0f)
        return;
    if (IMAGE_MAP_TUMBLEWEED_SHADOW != nullptr) {
        const int a = std::max(0, std::min(255, static_cast<int>((1.0f - b) * 175.0f + 80.0f)));
        g->PushState();
        g->SetColorizeImages(true);
        g->SetColor(Color(255, 255, 255, static_cast<int>(a * fade)));
        DrawCelCentered(g, IMAGE_MAP_TUMBLEWEED_SHADOW, static_cast<int>(x), static_cast<int>(y + 8), 0);
        g->PopState();
    }
    if (IMAGE_MAP_TUMBLEWEED != nullptr) {
        Transform transform;
        transform.Translate(0.0f, -2.0f);
        transform.RotateRad(spin);
        g->PushState();
        if (fade < 1.0f) {
            g->SetColorizeImages(true);
            g->SetColor(Color(255, 255, 255, static_cast<int>(255 * fade)));
        }
        g->DrawImageTransformF(IMAGE_MAP_TUMBLEWEED, transform, x, y - 10.0f * b);
        g->PopState();
    }
}

void MapScreen::DrawSaloon(Graphics* g)
{
    if (DrawDirtyBuilding(g, 3, kDingyPos[2].mX, kDingyPos[2].mY))
        return;
    DrawShinyBuilding(g, 3, false);
    if (!IsAppearing(3))
        DrawTumbleweed(g);
}

void MapScreen::DrawCity(Graphics* g)
{
    if (DrawDirtyBuilding(g, 4, kDingyPos[3].mX, kDingyPos[3].mY))
        return;
    DrawShinyBuilding(g, 4, false);
    Image* lights = IMAGE_MAP_CITY_LIGHTS;
    if (IsAppearing(4) || lights == nullptr)
        return;
    // Two light patterns take turns every 250 ticks. Each holds for 200 ticks and then crossfades
    // over 50: at u 225, the next pattern has alpha 127.
    const int t = mAnimCount % 500;
    const int shown = t < 250 ? 0 : 1;
    const int u = t % 250;
    if (u < 200) {
        g->DrawImageCel(lights, 258, 189, shown);
        return;
    }
    const int a = std::min(255, (u - 200) * 255 / 50);
    g->PushState();
    g->SetColorizeImages(true);
    g->SetColor(Color(255, 255, 255, 255 - a));
    g->DrawImageCel(lights, 258, 189, shown);
    g->SetColor(Color(255, 255, 255, a));
    g->DrawImageCel(lights, 258, 189, 1 - shown);
    g->PopState();
}

void MapScreen::DrawBall(Graphics* g)
{
    const int u = mAnimCount % 150;
    // A 150-tick bounce offset by a fixed phase and folded into 0..pi. At u 0 the sine is about
    // 0.16, so the ball is 4 pixels up, and it peaks 25 pixels up.
    double phase = u / 150.0 * kPi + 2.984513;
    if (phase > kPi)
        phase -= kPi;
    const double b = std::sin(phase);
    if (IMAGE_MAP_TUMBLEWEED_SHADOW != nullptr) {
        const int a = std::max(0, std::min(255, static_cast<int>((1.0 - b) * 175.0 + 80.0)));
        g->PushState();
        g->SetColorizeImages(true);
        g->SetColor(Color(255, 255, 255, a));
        DrawCelCentered(g, IMAGE_MAP_TUMBLEWEED_SHADOW, 440, 359, 0);
        g->PopState();
    }
    if (IMAGE_MAP_CIRCUS_BALL != nullptr) {
        // The ball runs through all its cels during the first 50 ticks of each bounce, then rests
        // on cel 0.
        const int cel = u < 50 ? u * NumCels(IMAGE_MAP_CIRCUS_BALL) / 50 : 0;
        DrawCelCentered(g, IMAGE_MAP_CIRCUS_BALL, 440, static_cast<int>(355 - 25 * b), cel);
    }
}

void MapScreen::DrawCircus(Graphics* g)
{
    if (DrawDirtyBuilding(g, 5, kDingyPos[4].mX, kDingyPos[4].mY))
        return;
    const bool appearing = IsAppearing(5);
    if (!appearing) {
        // Balloons are drawn before the building so that they rise from behind it. Their staggered
        // offsets launch one at a time within the 700-tick cycle.
        const int u = mAnimCount % 700;
        DrawBalloon(g, IMAGE_MAP_BALLOON_PURPLE, 363, 350, u);
        DrawBalloon(g, IMAGE_MAP_BALLOON_GREEN, 406, 350, u - 100);
        DrawBalloon(g, IMAGE_MAP_BALLOON_YELLOW, 415, 350, u - 250);
        DrawBalloon(g, IMAGE_MAP_BALLOON_RED, 360, 350, u - 400);
        DrawBalloon(g, IMAGE_MAP_BALLOON_YELLOW, 415, 350, u - 475);
        DrawFlag(g, IMAGE_MAP_FLAG_ORANGE, 391, 289, mAnimCount);
    }
    DrawShinyBuilding(g, 5, false);
    if (!appearing)
        DrawBall(g);
}

void MapScreen::DrawSportsBar(Graphics* g)
{
    // The water moves even while the stage is closed, so the wave is drawn before the
    // closed-building check.
    if (IMAGE_MAP_WAVE2 != nullptr && mSlowWaveAnim) {
        const int u = mAnimCount % 420;
        if (u < mSlowWaveAnim->mTotalAnimTime)
            g->DrawImageCel(IMAGE_MAP_WAVE2, 477, 390, Wrap(mSlowWaveAnim->GetCel(u), NumCels(IMAGE_MAP_WAVE2)));
    }
    if (DrawDirtyBuilding(g, 6, kDingyPos[5].mX, kDingyPos[5].mY))
        return;
    if (!IsAppearing(6)) {
        DrawFlag(g, IMAGE_MAP_FLAG_WHITE, 300, 354, mAnimCount);
        DrawFlag(g, IMAGE_MAP_FLAG_ORANGE, 255, 340, mAnimCount);
        DrawFlag(g, IMAGE_MAP_FLAG_WHITE, 210, 354, mAnimCount);
    }
    DrawShinyBuilding(g, 6, false);
    // The building covers stage 6's first pip, so that point is drawn again on top. Index 75 is
    // that pip only when every adventure level has a point.
    const size_t firstOfStage6 = 75;
    if (mMapPoints.size() > firstOfStage6 && mMapPoints[firstOfStage6].mActive)
        DrawPip(g, mMapPoints[firstOfStage6]);
}

void MapScreen::DrawBeachHut(Graphics* g)
{
    const int t = mAnimCount;
    // Each fish appears only after a given number of stages has opened.
    if (mNumActiveStages > 1)
        DrawFish(g, 700, 370, (t + 50) % 400);
    if (mNumActiveStages > 6)
        DrawFish(g, 580, 455, (t + 300) % 450);
    if (IMAGE_MAP_WAVE2 != nullptr && mWaveAnim) {
        const int u = t % 400;
        if (u < mWaveAnim->mTotalAnimTime)
            g->DrawImageCel(IMAGE_MAP_WAVE2, 647, 486, Wrap(mWaveAnim->GetCel(u), NumCels(IMAGE_MAP_WAVE2)));
    }
    if (DrawDirtyBuilding(g, 7, kDingyPos[6].mX, kDingyPos[6].mY))
        return;
    if (IMAGE_MAP_TIKI_PALM != nullptr) {
        const int n = NumCels(IMAGE_MAP_TIKI_PALM);
        // The palm steps forwards through its cels, then from cel 1 on again, then rests: with 5
        // cels, k 0-4 shows 0-4, k 5-8 shows 1-4, and k 9-49 shows 0.
        const int k = (t % 500) / 10;
        int cel = 0;
        if (k < n)
            cel = k;
        else if (k - n + 1 < n)
            cel = k - n + 1;
        g->DrawImageCel(IMAGE_MAP_TIKI_PALM, 710, 380, cel);
    }
    DrawShinyBuilding(g, 7, false);
    if (!IsAppearing(7) && IMAGE_MAP_TIKI_FLAME != nullptr) {
        const int cel = Wrap(t / 10, NumCels(IMAGE_MAP_TIKI_FLAME));
        g->DrawImageCel(IMAGE_MAP_TIKI_FLAME, 694, 437, cel);
        g->DrawImageCel(IMAGE_MAP_TIKI_FLAME, 761, 423, cel);
    }
}

void MapScreen::DrawPagoda(Graphics* g)
{
    const int t = mAnimCount;
    if (IMAGE_MAP_WAVE2 != nullptr && mWaveAnim) {
        const int u = t % 450;
        if (u < mWaveAnim->mTotalAnimTime)
            g->DrawImageCel(IMAGE_MAP_WAVE2, 267, 541, Wrap(mWaveAnim->GetCel(u), NumCels(IMAGE_MAP_WAVE2)));
    }
    if (mNumActiveStages > 7)
        DrawFish(g, 470, 500, (t + 200) % 510);
    if (DrawDirtyBuilding(g, 8, kDingyPos[7].mX, kDingyPos[7].mY))
        return;
    DrawShinyBuilding(g, 8, false);
    if (!IsAppearing(8)) {
        DrawLantern(g, IMAGE_MAP_LANTERN_MEDIUM, 258, 484, t, 310, 19);
        DrawLantern(g, IMAGE_MAP_LANTERN_BIG, 290, 499, t + 30, 320, 20);
        DrawLantern(g, IMAGE_MAP_LANTERN_MEDIUM, 318, 503, t + 50, 330, 21);
        DrawLantern(g, IMAGE_MAP_LANTERN_SMALL, 344, 496, t + 70, 340, 22);
    }
}

void MapScreen::DrawBillboardLights(Graphics* g)
{
    Image* light = IMAGE_MAP_BILLBOARD_LIGHT;
    if (light == nullptr)
        return;
    const int t = mAnimCount;
    // Once every level is passed, the first 150 of each 300 ticks flash all bulbs, lit in every
    // odd 25-tick block. Otherwise alternate bulbs trade places every 20 ticks.
    const bool finished = mProfile != nullptr && mProfile->GetCurMaxLevel() >= kNumMapPoints;
    if (finished && t % 300 < 150) {
        if (((t % 300) / 25) % 2 == 1)
            for (const TPoint<int>& p : kBillboardLights)
                g->DrawImage(light, p.mX, p.mY);
        return;
    }
    for (int i = (t / 20) % 2; i < 38; i += 2)
        g->DrawImage(light, kBillboardLights[i].mX, kBillboardLights[i].mY);
}

void MapScreen::DrawBillboardText(Graphics* g)
{
    Font* font = FONT_MEDIUM;
    if (font == nullptr)
        return;
    // The money shown is the override when it is set.
    const int money = gDebugMoney >= 0 ? gDebugMoney : (mProfile != nullptr ? mProfile->GetMoneyTotal() : 0);
    const Color color(69, 68, 66);
    g->SetColor(color);
    g->SetFont(font);
    int y = 80;
    DrawCenteredString(g, StrSub(560, GetMoneyString(money, true)), 114, y + font->GetAscent());
    y += font->GetHeight() + 2;
    int next = -1;
    const std::string rank =
        GetRezeriRankEx(mProfile != nullptr && mProfile->mStoryIndex == 1, money, &next, nullptr, nullptr, nullptr);
    if (Font* tiny = FONT_TINY) {
        g->SetFont(tiny);
        g->SetColor(color);
        const std::string text = StrSub(561, rank);
        const int h = g->GetWordWrappedHeight(136, text, 12);
        // A rank text under 36 pixels high is moved 6 pixels down. The next rank's amount is shown
        // at y 153 only when there is one.
        if (h < 36)
            y += 6;
        g->WriteWordWrapped(TRect<int>(46, y, 136, 100), text, 12, 0);
        if (next >= 0)
            DrawCenteredString(g, StrSub(562, GetMoneyString(next, true)), 114, 153);
    }
}

void MapScreen::DrawBillboard(Graphics* g)
{
    if (IMAGE_MAP_BILLBOARD != nullptr) {
        g->DrawImage(IMAGE_MAP_BILLBOARD, 11, 26);
        CheckStoryButtonHilite(g, IMAGE_MAP_BILLBOARD, 11, 26, 8);
    }
    DrawBillboardLights(g);
    if (!mFlickers[0].mOff && IMAGE_MAP_BILLBOARD_FLIP != nullptr)
        g->DrawImage(IMAGE_MAP_BILLBOARD_FLIP, 25, 37);
    if (!mFlickers[1].mOff && IMAGE_MAP_BILLBOARD_WICK != nullptr)
        g->DrawImage(IMAGE_MAP_BILLBOARD_WICK, 125, 35);
    if (!mFlickers[2].mOff && IMAGE_MAP_BILLBOARD_2 != nullptr)
        g->DrawImage(IMAGE_MAP_BILLBOARD_2, 184, 38);
    DrawBillboardText(g);
}

void MapScreen::Draw(Graphics* g)
{
    // Each cloud that crosses the sun lowers this during DrawClouds; the hint is re-shown only by
    // a hovered building this frame.
    mSunbeamAlpha = 255;
    mShowHint = false;
    if (mBackgroundImage)
        g->DrawImage(mBackgroundImage.get(), 0, 0);
    DrawClouds(g);
    DrawMountain(g);
    // The current and hovered pips go over their plain baked copies.
    if (mCurMapPoint != nullptr)
        DrawPip(g, *mCurMapPoint);
    if (mHoverMapPoint != nullptr && mHoverMapPoint != mCurMapPoint)
        DrawPip(g, *mHoverMapPoint);
    // Buildings are drawn in stage order, so a later stage's picture covers an earlier one where
    // they overlap.
    DrawDiner(g);
    DrawBoardwalk(g);
    DrawSaloon(g);
    DrawCity(g);
    DrawCircus(g);
    DrawSportsBar(g);
    DrawBeachHut(g);
    DrawPagoda(g);
    DrawBillboard(g);
    // The opening building is drawn over everything, with the hint.
    if (mShowHint || mAppearCount >= 1)
        DeferOverlay(2);
    // The sunbeam is drawn only while the clouds leave some alpha. It takes the evening colour in
    // the expert story.
    if (mSunbeamAlpha > 0) {
        Color beam = IsExpertStory() ? kEveningSunbeamColor : Color(255, 255, 255);
        beam.mAlpha = std::min(255, mSunbeamAlpha);
        DrawTinted(g, IMAGE_MAP_SUNBEAM, 289, 16, beam, false);
    }
    DeferOverlay(0);
}

void MapScreen::DrawOverlay(Graphics* g, int priority)
{
    // Layer 0 draws the screen frame. Layer 2 draws the appearing building and the hint bubble
    // over everything else.
    if (priority != 2) {
        DrawScreenFrame(g, true);
        return;
    }
    if (mAppearCount >= 1)
        DrawShinyBuilding(g, mAppearStage, true);
    if (mShowHint && mHintBubble.get() != nullptr)
        mHintBubble->Draw(g);
}

} // namespace Plix
