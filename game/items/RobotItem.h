// The helper robot that the full tip meter sends to serve a customer: one
// cel of its rotation strip per direction, with a flickering exhaust.
#pragma once

#include "game/items/Item.h"

namespace Plix {

class RobotItem : public Item {
public:
    RobotItem();

    void Draw(Graphics* g) override;
    bool CreateOutline() override;
    bool CheckPixelCollision(int x, int y) override;
    TRect<int> GetBoundingRect() override;
    bool IsStandardDropable() override { return false; }

    void SetRotationAng(float radians);
    static Image* GetImage();
    static TPoint<int> GetOrig() { return TPoint<int>(28, 56); }

    bool mRobotFlag;
    int mRotationCel;
};

} // namespace Plix
