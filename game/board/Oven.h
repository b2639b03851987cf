// The oven: a filling station that bakes pizzas and grills meats. It turns
// the item into the cooked one the moment it is dropped, keeps a raw copy to
// show while it cooks, and draws its own door, grill, lights and bolt.
#pragma once

#include "game/board/FillingStation.h"

namespace Plix {

class Oven : public FillingStation {
public:
    explicit Oven(bool hasFeet);

    bool DropItem(Item* item, bool checkOnly, SmartPtr<Item>* out) override;
    void FinalizeFill() override;
    FillInfo* GetFillInfo(Item* item, bool& takeAsIs) override;
    void DrawBackground(Graphics* g) override;
    void DrawForeground(Graphics* g) override;

    PlixVector2 GetSpeedyPos() const override;
    // The item moved into the oven by the door's fraction (1 closed).
    void DrawItem(Graphics* g, float doorFraction);
    bool IsCooking() const { return IsFilling(); }

    bool mHasFeet;
    FillInfo mCookInfo;
    SmartPtr<Item> mRawItem;
};

} // namespace Plix
