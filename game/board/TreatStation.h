// The treat station: a stand holding the sample tray with up to 8 treats.
// The player takes the whole tray, or single treats when the level says so;
// the tray is put back on the stand or flies back by itself. On levels with
// a belt, the stand draws the belt's items over itself.
#pragma once

#include "game/board/Station.h"
#include "game/items/SamplerItem.h"

namespace Plix {

class Board;
class ConveyorBelt;

class TreatStation : public Station {
public:
    static constexpr int FLY_TICKS = 20;

    explicit TreatStation(Board* board);
    ~TreatStation() override;

    // ---- Station ----
    void Draw(Graphics* g) override;
    void Update() override;
    StationOutline* CreateOutline() override;
    void DoTranslateFromOldPos() override { PositionTray(); }
    void SetPos(int x, int y) override;
    bool NeedDrawOverlay() override;
    void DrawStaticBackground(Graphics* g) override;
    void DrawOverlay(Graphics* g) override;
    bool CheckDrop(Item* item, float& dist) override;
    bool DropItem(Item* item, bool testOnly, SmartPtr<Item>* out) override;
    SmartPtr<Item> GrabItem(int x, int y, bool testOnly) override;
    SmartPtr<Item> GrabItem(Item* item) override;

    // ---- Treats ----
    // Remembers the belt; when active, this station draws the belt's items.
    void SetConveyorBelt(ConveyorBelt* belt, bool active);
    void SetSampleTraySinglePickup(bool on);
    PlixVector2 GetTrayPos() const;
    void PositionTray();
    // Treats flying in from the item (n of them), or added at once without one.
    void AddTreat(Item* from, int n);
    bool IsFull() const;
    void SetNumTreats(int n);
    int GetNumTreats() const;
    // Starts the tray's flight back; false for anything but a tray, and
    // while a tray stands or flies.
    bool SetItemFly(Item* tray);
    SmartPtr<Item> GrabSingleItem();
    bool HasTray() const { return mTray.get() != nullptr; }
    // The stand's ground line, for drawing in depth order.
    int GetGroundY() const { return mGroundY; }

    SmartPtr<SamplerItem> mTray;
    SmartPtr<SamplerItem> mSampler;
    SmartPtr<SamplerItem> mFlyTray;
    int mFlyTicks;
    float mFlyStartX;
    float mFlyStartY;
    Board* mBoard;
    bool mSinglePickup;
    ConveyorBelt* mBelt;
    int mGroundY;

private:
    bool IsBlinkOn() const { return mAttentionBlink >= 1 && (mAttentionBlink / 20) % 2 == 0; }
};

} // namespace Plix
