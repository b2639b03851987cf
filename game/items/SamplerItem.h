// The sample tray of the treat station: up to 8 treats that fly in from the
// station along a sparkle trail and that customers take one by one; newly
// landed treats blink while sparkles rise from the tray.
#pragma once

#include "game/items/Item.h"

namespace Plix {

class Board;
class ParticleMgr;

class SamplerItem : public Item {
public:
    static constexpr int MAX_TREATS = 8;

    explicit SamplerItem(Board* board);

    void Draw(Graphics* g) override;
    void Update() override;
    TRect<int> GetBoundingRect() override;
    bool CheckPixelCollision(int x, int y) override;
    bool IsStandardDropable() override { return false; }

    void SetFillPercent(float f) { mNumTreats = static_cast<int>(4.0f * f); }
    void SetCurType(ItemType type) { mTreatType = type; }
    void IncNumItems(int n);
    bool DecNumItems();
    void DoTreatFly(const PlixVector2& from, int n);
    void DrawTreatFly(Graphics* g);
    PlixVector2 GetTreatFlyPos(int t);

    Board* mBoard;
    ItemType mTreatType;
    int mNumTreats;
    int mSparkleTime;
    int mNumNew;
    bool mShowTray;
    int mFlyTime;
    int mFlyCount;
    PlixVector2 mFlyFrom;

private:
    void Land();
    // One sparkle rising from the tray while its new treats blink.
    void AddRisingSparkle(ParticleMgr* particles);
};

} // namespace Plix
