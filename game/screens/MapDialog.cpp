/*
 * Draws and lays out the oval level panel on the map, and the translucent pointer from it to the
 * selected pip. It keeps no level state of its own. Every text, figure and button choice is read
 * on each draw from the owning MapScreen's selected point and profile. MapScreen calls
 * MapPointChanged when the selection moves, Resize to place the panel for a stage, and DoAppear to
 * zoom it in. Each of these recomputes the pointer triangle, which DrawTriangle turns into a
 * cached picture. Both buttons report to the MapScreen, and they are rebuilt whenever the
 * application reloads its strings.
 */
#include "game/screens/MapDialog.h"

#include <algorithm>
#include <cmath>

#include "framework/foundation/Localizer.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/widgets/SimpleLabelButton.h"
#include "framework/widgets/WidgetHelpers.h"
#include "game/effects/UiFunctions.h"
#include "game/players/FlipwickProfile.h"
#include "game/players/GameStrings.h"
#include "game/resources/Resources.h"
#include "game/rules/LevelSettings.h"
#include "game/screens/MapScreen.h"
#include "game/items/GameButtons.h"
#include "game/screens/ScreenServices.h"

namespace Plix {

namespace {

// Step of the base-point search: 2 degrees in radians, so a 90-degree sweep tests about 45 angles.
constexpr double kTwoDegrees = 0.034906585;
constexpr double kHalfPi = 1.57079632679489661923;

// The level of the selected pip, or null when nothing is selected; every text and figure below
// goes through it.
const LevelSettings* SelectedLevel(const MapScreen* map)
{
    return map->mCurMapPoint != nullptr ? map->mCurMapPoint->mLevel : nullptr;
}

} // namespace

// Starts at (100, 100), at the size of the panel picture (0 by 0 without it);
// MapScreen::SetDialogPos moves it per stage later. The buttons are made before Resize, because
// Resize places them.
MapDialog::MapDialog(MapScreen* mapScreen)
    : SimpleDialog(kDialogId, false, "", "", "", 0), mMapScreen(mapScreen), mTriangleValid(false),
      mTriangleBuilds(0)
{
    mClip = false; // the pointer reaches out to the pip
    MakeButtons();
    mComponentImage = IMAGE_MAP_DIALOG;
    const int width = IMAGE_MAP_DIALOG != nullptr ? IMAGE_MAP_DIALOG->GetWidth() : 0;
    const int height = IMAGE_MAP_DIALOG != nullptr ? IMAGE_MAP_DIALOG->GetHeight() : 0;
    Resize(100, 100, width, height);
}

MapDialog::~MapDialog()
{
    RemoveButtons();
}

// Each button leaves the widget tree before its unique_ptr frees it, so no freed widget stays
// registered. Also used to rebuild the buttons after a string reload.
void MapDialog::RemoveButtons()
{
    if (mPlayButton)
        RemoveWidget(mPlayButton.get());
    if (mReplayButton)
        RemoveWidget(mReplayButton.get());
    mPlayButton.reset();
    mReplayButton.reset();
}

// Both buttons send MapScreen::ID_BEGIN_LEVEL to the map screen, so either one begins the selected
// level; only the label differs, and SyncButtonVisibility shows one at a time.
void MapDialog::MakeButtons()
{
    mPlayButton.reset(CreateSmallLabelButton(FONT_MAINMENU_BUTTON_SMALL, MapScreen::ID_BEGIN_LEVEL,
                                                            mMapScreen, StrLookup(kPlayLabel), 0, 255));
    mReplayButton.reset(CreateSmallLabelButton(FONT_MAINMENU_BUTTON_SMALL, MapScreen::ID_BEGIN_LEVEL,
                                                              mMapScreen, StrLookup(kReplayLabel), 0, 255));
    SetupRedLabelButton(mPlayButton.get());
    SetupRedLabelButton(mReplayButton.get());
    mPlayButton->mDoFinger = true;
    mReplayButton->mDoFinger = true;
    AddWidget(mPlayButton.get());
    AddWidget(mReplayButton.get());
}

// Centres each button at the panel's foot, 16 pixels up, shifted by two offsets. They are read as
// string numbers at the label id times 256 (x) and that plus 1 (y): for the play label 573 these
// are 146688 and 146689. The pointer is then recomputed, since its base sits on the moved oval.
void MapDialog::Resize(int x, int y, int width, int height)
{
    SimpleDialog::Resize(x, y, width, height);
    const std::pair<SimpleLabelButton*, int> buttons[] = {{mPlayButton.get(), kPlayLabel},
                                                          {mReplayButton.get(), kReplayLabel}};
    for (const auto& entry : buttons) {
        SimpleLabelButton* button = entry.first;
        if (button == nullptr)
            continue;
        const int dx = StrIntLookup(entry.second * 256 + 0);
        const int dy = StrIntLookup(entry.second * 256 + 1);
        button->Resize((mWidth - button->mWidth) / 2 + dx, mHeight - button->mHeight + dy - 16, button->mWidth,
                       button->mHeight);
    }
    CalcTriangle();
}

// During a building's appear animation neither button shows; otherwise play shows on the highest
// reached level and replay on any earlier one.
void MapDialog::SyncButtonVisibility()
{
    const bool appearing = mMapScreen->mAppearCount > 0;
    if (mPlayButton)
        mPlayButton->SetVisible(!appearing && mMapScreen->mOnMaxLevel);
    if (mReplayButton)
        mReplayButton->SetVisible(!appearing && !mMapScreen->mOnMaxLevel);
}

void MapDialog::MapPointChanged()
{
    CalcTriangle();
    SyncButtonVisibility();
}

// The zoom starts at the pip's centre and lasts 15 ticks; without a selected pip the previous zoom
// origin is kept.
void MapDialog::DoAppear()
{
    if (const MapPoint* point = mMapScreen->mCurMapPoint) {
        mZoomFromX = static_cast<float>(point->mX);
        mZoomFromY = static_cast<float>(point->mY);
    }
    mZoomTime = 15;
    ZoomOn();
}

void MapDialog::Update()
{
    // Read before the base update, which may finish the zoom this tick, so the pointer is still
    // refitted to the final size.
    const bool zooming = mZoomDir != 0;
    SimpleDialog::Update();
    // After a string reload the buttons are remade with the new words, shown or hidden for the
    // selection again, and repositioned by Resize.
    if (mMapScreen->mApp->StringsReloaded()) {
        RemoveButtons();
        MakeButtons();
        MapPointChanged();
        MarkDirty();
        Resize(mX, mY, mWidth, mHeight);
    }
    if (zooming)
        CalcTriangle();
}

// Only pixels of the panel picture with alpha above 192 count as the dialog, so the see-through
// corners around the oval are not part of it; points outside the picture or without it never are.
bool MapDialog::IsPointVisible(int x, int y)
{
    Image* image = IMAGE_MAP_DIALOG;
    if (image == nullptr || x < 0 || y < 0 || x >= image->GetWidth() || y >= image->GetHeight())
        return false;
    return (GetPixelFromImage(image, x, y) >> 24) > 192;
}

// a and b are the oval's half axes, 5 pixels in from the rim, scaled by the zoom's progress while
// zooming. theta is the pip's angle from the oval centre, with y pointing up. The first guesses
// for the base are the oval points 90 degrees to either side of theta: for a pip straight right of
// the centre (theta 0) they are the bottom and the top of the oval. Without a pip or panel
// picture, mTriangleValid stays false and nothing is drawn.
void MapDialog::CalcTriangle()
{
    mTriangleValid = false;
    const MapPoint* point = mMapScreen->mCurMapPoint;
    Image* image = IMAGE_MAP_DIALOG;
    if (point == nullptr || image == nullptr)
        return;
    double a = image->GetWidth() / 2.0;
    double b = image->GetHeight() / 2.0;
    double cx = mX + a;
    double cy = mY + b;
    if (mZoomDir != 0 && mZoomTime > 0) {
        cx = mX + mZoomCenterX;
        cy = mY + mZoomCenterY;
        const double scale = static_cast<double>(mZoomTick) / mZoomTime;
        a *= scale;
        b *= scale;
    }
    a -= 5.0;
    b -= 5.0;
    const double px = point->mX;
    const double py = point->mY;
    const double theta = std::atan2(cy - py, px - cx);
    auto at = [&](double t) {
        return TPoint<int>(static_cast<int>(cx + a * std::cos(t)), static_cast<int>(cy - b * std::sin(t)));
    };
    mTriangle[0] = TPoint<int>(static_cast<int>(px), static_cast<int>(py));
    mTriangle[1] = at(theta - kHalfPi);
    mTriangle[2] = at(theta + kHalfPi);
    mTriangleValid = true;

    // The base points where the lines to the tip touch the oval: the angle
    // whose line to the tip is nearest the oval's tangent there. Angles whose
    // slopes cannot be taken (a vertical line, a flat oval) are skipped.
    auto search = [&](double from, double dir, TPoint<int>& out) {
        double best = 100000.0;
        bool found = false;
        double bestT = from;
        // Sweeps from a first guess toward theta, forwards from the lower side and backwards from
        // the upper one.
        for (double t = from; dir > 0 ? t < theta : t > theta; t += dir * kTwoDegrees) {
            const double ox = cx + a * std::cos(t);
            const double oy = cy - b * std::sin(t);
            const double dx = ox - px;
            const double s = std::sin(t);
            if (std::fabs(dx) < 1e-9 || std::fabs(s) < 1e-9 || std::fabs(a) < 1e-9)
                continue;
            // m1 is the slope from the oval point to the tip and m2 the value it is matched
            // against. Slopes of different sign never match, and the angle with the smallest
            // difference wins; with no match the first guess stays.
            const double m1 = (py - oy) / dx;
            const double m2 = -(b / a) * (std::cos(t) / s);
            if ((m1 >= 0) != (m2 >= 0))
                continue;
            const double diff = std::fabs(m1 - m2);
            if (diff < best) {
                best = diff;
                bestT = t;
                found = true;
            }
        }
        if (found)
            out = at(bestT);
    };
    search(theta - kHalfPi, 1.0, mTriangle[1]);
    search(theta + kHalfPi, -1.0, mTriangle[2]);
}

void MapDialog::DrawTriangle(Graphics* g)
{
    if (!mTriangleValid)
        return;
    // The picture is rebuilt only when a point has moved since the last build, so a still pointer
    // costs one image draw per frame; mTriangleBuilds counts the rebuilds.
    bool changed = !mTriangleImage;
    for (int i = 0; i < 3; ++i)
        if (mTriangle[i].mX != mCachedTriangle[i].mX || mTriangle[i].mY != mCachedTriangle[i].mY)
            changed = true;
    if (changed) {
        for (int i = 0; i < 3; ++i)
            mCachedTriangle[i] = mTriangle[i];
        mTriangleImage.reset();
        int minX = mTriangle[0].mX, maxX = minX, minY = mTriangle[0].mY, maxY = minY;
        for (const TPoint<int>& p : mTriangle) {
            minX = std::min(minX, p.mX);
            maxX = std::max(maxX, p.mX);
            minY = std::min(minY, p.mY);
            maxY = std::max(maxY, p.mY);
        }
        mTriangleImagePos = TPoint<int>(minX, minY);
        ++mTriangleBuilds;
        // A pointer less than 2 pixels wide or high gets no picture and draws nothing.
        if (maxX - minX >= 2 && maxY - minY >= 2) {
            mTriangleImage.reset(new MemoryImage());
            mTriangleImage->Create(maxX - minX, maxY - minY);
            mTriangleImage->SetImageMode(true, true);
            Graphics ig(mTriangleImage.get());
            // White at alpha 96, antialiased, in the picture's own coordinates, which start at the
            // points' top-left corner.
            ig.SetColor(Color(255, 255, 255, 96));
            TPoint<int> local[3];
            for (int i = 0; i < 3; ++i)
                local[i] = TPoint<int>(mTriangle[i].mX - minX, mTriangle[i].mY - minY);
            ig.PolyFillAA(local, 3, true);
            mTriangleImage->BitsChanged();
        }
    }
    if (mTriangleImage)
        g->DrawImage(mTriangleImage.get(), mTriangleImagePos.mX, mTriangleImagePos.mY);
}

TRect<int> MapDialog::GetButtonPlateRect(const SimpleLabelButton* button)
{
    // A short word gets the plate of a longer one, so that both buttons
    // look alike.
    constexpr int kLeastWidth = 100;
    // A plate under 100 pixels is widened to 100 about its centre: an 80-pixel plate moves 10 left
    // and becomes 100 wide. A zero or negative width is left alone.
    TRect<int> plate = GetLabelPlateRect(button, 18, 3);
    if (plate.mWidth > 0 && plate.mWidth < kLeastWidth) {
        plate.mX -= (kLeastWidth - plate.mWidth) / 2;
        plate.mWidth = kLeastWidth;
    }
    return plate;
}

int MapDialog::GetShownMoney() const
{
    const LevelSettings* level = SelectedLevel(mMapScreen);
    if (level == nullptr)
        return 0;
    // The debug statistics flag forces fixed figures for any selected level.
    if (gDebugLevelStats)
        return 234;
    const FlipwickProfile* profile = mMapScreen->mProfile;
    return profile != nullptr ? profile->GetLevelMoney(level->mLevelNum) : 0;
}

int MapDialog::GetShownStars() const
{
    const LevelSettings* level = SelectedLevel(mMapScreen);
    if (level == nullptr)
        return 0;
    if (gDebugLevelStats)
        return 4;
    const FlipwickProfile* profile = mMapScreen->mProfile;
    return profile != nullptr ? static_cast<int>(profile->GetLevelService(level->mLevelNum)) : 0;
}

std::string MapDialog::GetTitleText() const
{
    const LevelSettings* level = SelectedLevel(mMapScreen);
    // The number shown is one-based: level number 0 shows as 1.
    return level != nullptr ? StrSub(569, std::to_string(level->mLevelNum + 1)) : std::string();
}

std::string MapDialog::GetDescriptionText() const
{
    const LevelSettings* level = SelectedLevel(mMapScreen);
    // Only stages 1-8 have descriptions. The string id depends on the story, stage and level in
    // stage: stage 2, level 3 outside the expert story gives 1185 + 15 + 3 = 1203.
    if (level == nullptr || level->mStage < 1 || level->mStage > 8)
        return std::string();
    const bool expert = mMapScreen->mProfile != nullptr && mMapScreen->mProfile->mStoryIndex == 1;
    const int id = (expert ? 1305 : 1185) + (level->mStage - 1) * 15 + level->mLevelInStage;
    return StrSub(570, StrLookup(id));
}

std::string MapDialog::GetMoneyText() const
{
    const int money = GetShownMoney();
    // No money means no line: an unplayed level shows no money text and, in Draw, no stars.
    return money != 0 ? StrSub(571, GetMoneyString(money, true)) : std::string();
}

void MapDialog::Draw(Graphics* g)
{
    // Nothing is drawn while a building is appearing; the panel comes back once MapScreen zooms it
    // on.
    if (mMapScreen->mAppearCount > 0)
        return;
    // The pointer is stored in screen pixels, so the panel's offset is undone around it. It is
    // left out of the picture taken for the zoom.
    if (mTriangleValid && !mCapturingZoom) {
        g->PushState();
        g->Translate(-mX, -mY);
        DrawTriangle(g);
        g->PopState();
    }
    // While zooming, the base class draws the captured picture instead of the live contents.
    if (mZoomDir != 0 && mZoomImage) {
        SimpleDialog::Draw(g);
        return;
    }
    if (IMAGE_MAP_DIALOG != nullptr)
        g->DrawImage(IMAGE_MAP_DIALOG, 0, 0);
    // The button's word stands on a plate, so that it reads as a button.
    for (SimpleLabelButton* button : {mPlayButton.get(), mReplayButton.get()})
        if (button != nullptr && button->mVisible)
            DrawLabelPlate(g, button, GetButtonPlateRect(button));
    if (SelectedLevel(mMapScreen) == nullptr)
        return;

    // With money, the title and description sit higher (30 and 40 instead of 40 and 65) to leave
    // room for the money line at 96 and the stars at 100.
    const int money = GetShownMoney();
    const Color ink(69, 68, 66);
    if (Font* font = FONT_MEDIUM) {
        g->SetFont(font);
        g->SetColor(ink);
        WriteCenteredLine(g, money != 0 ? 30 : 40, GetTitleText());
    }
    const std::string desc = GetDescriptionText();
    if (Font* tiny = FONT_TINY) {
        if (!desc.empty()) {
            g->SetFont(tiny);
            g->SetColor(ink);
            g->WriteWordWrapped(TRect<int>(36, money != 0 ? 40 : 65, mWidth - 72, 100), desc, 12, 0);
        }
    }
    if (money == 0 || FONT_SMALL == nullptr)
        return;
    g->SetFont(FONT_SMALL);
    g->SetColor(ink);
    WriteCenteredLine(g, 96, GetMoneyText());
    const int stars = GetShownStars();
    // One to five stars are centred 16 pixels apart: 3 stars start at (width - 48) / 2. Six or
    // more show a text instead, and 0 shows nothing.
    if (stars >= 1 && stars <= 5 && IMAGE_MAP_STAR != nullptr) {
        const int left = (mWidth - 16 * stars) / 2;
        for (int i = 0; i < stars; ++i)
            g->DrawImage(IMAGE_MAP_STAR, left + 16 * i, 100);
    } else if (stars >= 6 && FONT_TINY != nullptr) {
        g->SetFont(FONT_TINY);
        g->SetColor(Color(171, 77, 15));
        WriteCenteredLine(g, 100, StrLookup(572));
    }
}

} // namespace Plix
