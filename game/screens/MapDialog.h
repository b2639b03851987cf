// The oval panel over the map that describes the selected level (number,
// text, best money, service stars) and starts it; a translucent pointer
// joins it to the selected pip.
#pragma once

#include <memory>

#include "framework/foundation/Point.h"
#include "framework/widgets/SimpleDialog.h"

namespace Plix {

class MapScreen;
class MemoryImage;
class SimpleLabelButton;

class MapDialog : public SimpleDialog {
public:
    static constexpr int kDialogId = 7;
    static constexpr int kPlayLabel = 573;   // the highest level reached
    static constexpr int kReplayLabel = 574; // a level played before

    MapScreen* mMapScreen; // not owned; the buttons' listener
    std::unique_ptr<SimpleLabelButton> mPlayButton;
    std::unique_ptr<SimpleLabelButton> mReplayButton;
    TPoint<int> mTriangle[3]; // tip (the pip centre) and two base points, screen pixels
    bool mTriangleValid;
    TPoint<int> mCachedTriangle[3];
    std::unique_ptr<MemoryImage> mTriangleImage;
    TPoint<int> mTriangleImagePos; // its top-left corner, screen pixels
    int mTriangleBuilds;           // how often the cached picture was made

public:
    explicit MapDialog(MapScreen* mapScreen);
    ~MapDialog() override;

    void Update() override;
    void Draw(Graphics* g) override;
    void Resize(int x, int y, int width, int height) override;
    bool IsPointVisible(int x, int y) override;

    void MakeButtons();
    void SyncButtonVisibility();
    void MapPointChanged();
    // Zooms on from the selected pip.
    void DoAppear();
    void CalcTriangle();
    void DrawTriangle(Graphics* g);

    // The texts the dialog shows for the selected level; empty when none.
    std::string GetTitleText() const;
    std::string GetDescriptionText() const;
    std::string GetMoneyText() const;
    // The best money on the selected level (made-up statistics included).
    int GetShownMoney() const;
    // The stars of the selected level's service (0 none; 6 and more is the text).
    int GetShownStars() const;
    // The plate under a play button, in the dialog's coordinates.
    static TRect<int> GetButtonPlateRect(const SimpleLabelButton* button);

private:
    void RemoveButtons();
};

} // namespace Plix
