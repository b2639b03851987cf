// The map of the adventure career: eight restaurants joined by a road of
// level pips, the dialog of the selected level, buttons over the buildings
// that show a restaurant's story again, and the billboard with the money and
// the rank.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "framework/foundation/Point.h"
#include "framework/foundation/RefCount.h"
#include "framework/widgets/ButtonListener.h"
#include "framework/widgets/ButtonWidget.h"
#include "framework/widgets/DialogListener.h"
#include "framework/widgets/Widget.h"
#include "game/effects/Flicker.h"

namespace Plix {

class AnimInfo;
class BubbleText;
class FlipwickProfile;
class Image;
class LevelParser;
class LevelSettings;
class MapDialog;
class MapScreen;
class MemoryImage;
class ScreenServices;
class SoundMgr;

// One level's pip on the map.
struct MapPoint {
    int mX = 0; // pip centre in screen pixels
    int mY = 0;
    LevelSettings* mLevel = nullptr; // not owned
    bool mActive = false;
};

// The map's pip table: top-left corners of the small pip's cel, entry
// (stage - 1) x 15 + (level in stage - 1).
constexpr int kNumMapPoints = 120;
extern const TPoint<int> gMapPoints[kNumMapPoints];

// An invisible button over a building: the map draws the buildings.
class BuildingButton : public ButtonWidget {
public:
    MapScreen* mMapScreen; // not owned

    BuildingButton(int id, MapScreen* mapScreen);

    void Draw(Graphics*) override {}
    void MouseEnter() override;
    void MouseLeave() override;
    void MouseMove(int x, int y) override;
    // A pip near the point takes the click from the building.
    bool IsPointVisible(int x, int y) override;
};

class MapScreen : public Widget, public ButtonListener, public DialogListener {
public:
    enum { ID_BEGIN_LEVEL = 0, ID_MENU = 1, ID_FIRST_BUILDING = 100 };
    static constexpr int kNumBuildings = 9;
    static constexpr int kMapDialogId = 7;
    // The building buttons' rectangles (x, y, width, height), button id - 100.
    static const int kBuildingRects[kNumBuildings][4];

    ScreenServices* mApp;       // not owned
    FlipwickProfile* mProfile;  // not owned; may be null
    LevelParser* mLevelParser;  // not owned; may be null
    std::unique_ptr<MemoryImage> mBackgroundImage;
    // The expert career's evening look: the landscape and the mountains in
    // the evening light, read from their files when the map first paints an
    // expert career; null otherwise or when a file is missing (the day look
    // then stands in).
    std::unique_ptr<Image> mEveningImage;
    std::unique_ptr<Image> mEveningMountains;
    std::unique_ptr<MapDialog> mMapDialog;
    std::unique_ptr<SoundMgr> mSoundMgr;
    bool mDrawingBackground;
    Flicker mFlickers[6];
    std::vector<MapPoint> mMapPoints;
    MapPoint* mCurMapPoint;   // into mMapPoints, or null
    MapPoint* mHoverMapPoint; // into mMapPoints, or null
    int mNumActiveStages;
    int mPipBlinkCount;
    bool mPipBlinkOn;
    int mAnimCount;
    int mAppearStage;
    int mAppearCount;
    bool mShowDialogPending;
    std::deque<int> mDustQueue;
    int mDustCountdown;
    int mDustCycle;
    std::unique_ptr<AnimInfo> mWaveAnim;
    std::unique_ptr<AnimInfo> mSlowWaveAnim;
    int mSunbeamAlpha;
    std::unique_ptr<BuildingButton> mBuildingButtons[kNumBuildings];
    std::unique_ptr<ButtonWidget> mMenuButton;
    SmartPtr<BubbleText> mHintBubble;
    bool mShowHint;
    bool mOnMaxLevel;

    // Debug: the billboard's money (-1 off), and made-up level statistics in
    // the map dialog.
    static int gDebugMoney;

public:
    explicit MapScreen(ScreenServices* app);
    ~MapScreen() override;
    MapScreen(const MapScreen&) = delete;
    MapScreen& operator=(const MapScreen&) = delete;

    void AddedToManager(WidgetManager* manager) override;
    void RemovedFromManager(WidgetManager* manager) override;
    void Update() override;
    void Draw(Graphics* g) override;
    void DrawOverlay(Graphics* g, int priority) override;
    void KeyChar(char c) override;
    void MouseLeave() override;
    void MouseMove(int x, int y) override;
    void MouseDown(int x, int y, int clickCount) override;
    void ButtonDepress(int id) override;
    void DialogButtonDepress(int, int) override {}

    void InitButtons();
    void InitBuildingButtons();
    void InitAnims();
    void DeleteAnims();
    // Opens the stages and levels up to the level (the player's highest
    // level reached when negative) and selects the play level.
    void RecalcActiveLevels(int level);
    void IncLevel(int step);
    void SetCurMapPoint(MapPoint* point);
    // The nearest active pip within 20 pixels (near) or 30, or null.
    MapPoint* GetMapPointAt(int x, int y, bool near);
    void SetDialogPos();
    // Shows the stage's building opening (1 to 8); a negative stage shows
    // the dialog with a zoom on the next update.
    void DoAppear(int stage);
    bool IsAppearing(int stage) const { return mAppearStage == stage && mAppearCount >= 1; }
    void UpdatePipBlink();
    void CalcDustCountdown();
    void UpdateDust();
    void CreateBackgroundImage();
    // The profile plays the expert career.
    bool IsExpertStory() const;
    // Reads the evening pictures once.
    void LoadEveningLook();
    // The mountains in the light of the career shown.
    Image* GetMountainImage() const;
    // Writes the names of the player's menu choices to "_choices.txt".
    void WriteChoicesToFile();
    // The map dialog's stage position for the stage.
    static TPoint<int> GetDialogPosForStage(int stage);

    // ---- Drawing ----
    void DrawPips(Graphics* g);
    void DrawPip(Graphics* g, const MapPoint& point);
    void DrawSeparator(Graphics* g, const LevelSettings& level);
    void DrawClouds(Graphics* g);
    void DrawCloud(Graphics* g, Image* image, int ticks, float speed, float phase, float height);
    void DrawMountain(Graphics* g);
    bool DrawDirtyBuilding(Graphics* g, int stage, int x, int y);
    void DrawShinyBuilding(Graphics* g, int stage, bool overlay);
    void CheckStoryButtonHilite(Graphics* g, Image* image, int x, int y, int index);
    void DrawDiner(Graphics* g);
    void DrawBoardwalk(Graphics* g);
    void DrawSaloon(Graphics* g);
    void DrawCity(Graphics* g);
    void DrawCircus(Graphics* g);
    void DrawSportsBar(Graphics* g);
    void DrawBeachHut(Graphics* g);
    void DrawPagoda(Graphics* g);
    void DrawBillboard(Graphics* g);
    void DrawBillboardLights(Graphics* g);
    void DrawBillboardText(Graphics* g);
    void DrawTumbleweed(Graphics* g);
    void DrawBall(Graphics* g);

private:
    void ZoomDialogOn();
    void ShowAppearingDialog();
};

// Debug: the map dialog shows made-up statistics.
extern bool gDebugLevelStats;

} // namespace Plix
