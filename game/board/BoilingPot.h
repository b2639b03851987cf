// The boiling pot: a filling station that boils the vegetables of dinner
// plates and cooks potatoes and pasta. It converts the item at the drop,
// keeps the raw copy to show while the plate slides in and sinks, and draws
// its own water, steam, flames and lights.
#pragma once

#include "game/board/FillingStation.h"

namespace Plix {

class BoilingPot : public FillingStation {
public:
    BoilingPot();

    void Update() override;
    StationOutline* CreateOutline() override;
    PlixVector2 GetRightClickDropPos() override;
    bool DropItem(Item* item, bool checkOnly, SmartPtr<Item>* out) override;
    void FinalizeFill() override;
    FillInfo* GetFillInfo(Item* item, bool& takeAsIs) override;
    void DrawBackground(Graphics* g) override;
    void DrawForeground(Graphics* g) override;

    PlixVector2 GetSpeedyPos() const override;
    // Draws the plate where it is in its slide, sink and rise; true when the
    // pot's front is to be drawn over it.
    bool DrawItem(Graphics* g);

    int mAnimCounter;
    FillInfo mCookInfo;
    SmartPtr<Item> mRawItem;
    PlixVector2 mDropOffset;
    int mSinkDelay; // -1: not drawn yet (becomes 10)
};

} // namespace Plix
