// The base of every actor on the play field: stations of every kind, the
// tip meter, the belt and its machine, and the customers. The board holds
// them all in one ordered list and reaches them only through the virtual
// operations below; each kind overrides those it answers.
#pragma once

#include "framework/foundation/Rect.h"
#include "framework/foundation/Vector.h"
#include "game/effects/Element.h"
#include "game/items/Item.h"
#include "game/items/ItemType.h"

#include <string>
#include <vector>

namespace Plix {

class AvailableItems;
class Board;
class Graphics;

// The machine type customers carry.
constexpr MachineType MACHINE_CUSTOMER = static_cast<MachineType>(1);

// The hover outline of a station (deleted with it).
class StationOutline {
public:
    virtual ~StationOutline() {}
};

// A position given by the layout and the move since it: dx, dy = the
// current position minus (x, y). -1000 marks a position never given.
struct StationPos {
    int x = -1000;
    int y = -1000;
    int dx = 0;
    int dy = 0;
};

class Station : public Element {
public:
    Station();
    ~Station() override;
    Station(const Station&) = delete;
    Station& operator=(const Station&) = delete;

    void Draw(Graphics* g) override;
    void Update() override;
    TRect<int> ElementGetBounds() override;
    PlixVector2 ElementGetAnchorPoint() override;
    void ElementSetAnchorPoint(float x, float y) override;
    void ElementInit() override;
    virtual StationOutline* CreateOutline() { return nullptr; }
    // Moves the station's parts by the deltas of mLayoutPos and mLastPos.
    virtual void DoTranslateFromOldPos() {}
    // Where an item placed by right click flies to.
    virtual PlixVector2 GetRightClickDropPos();
    virtual void Clear() {}
    // Once for every station at the end of level set-up.
    virtual void InitLevel(Board* /*board*/) {}
    virtual void SetPos(int x, int y);
    virtual bool NeedDrawOverlay() { return false; }
    virtual void StopSound() {}
    // Drawn once into the board's prebuilt background.
    virtual void DrawStaticBackground(Graphics* /*g*/) {}
    virtual void DrawOverlay(Graphics* /*g*/) {}
    // True when the station takes the item; `dist` is then how near the drop is.
    virtual bool CheckDrop(Item* /*item*/, float& /*dist*/) { return false; }
    // Takes the item (or, testing, tells whether it would); what it hands
    // back goes to *out (null: nothing).
    virtual bool DropItem(Item* /*item*/, bool /*testOnly*/, SmartPtr<Item>* /*out*/) { return false; }
    // The item under (x, y) that the station would hand out.
    virtual SmartPtr<Item> GrabItem(int /*x*/, int /*y*/, bool /*testOnly*/) { return SmartPtr<Item>(); }
    virtual bool CheckHiliteForClick(int /*x*/, int /*y*/) { return false; }
    // Hands out a known item.
    virtual SmartPtr<Item> GrabItem(Item* /*item*/) { return SmartPtr<Item>(); }
    virtual bool RemoveItem(Item* /*item*/, bool /*flag*/) { return false; }
    virtual bool CheckClick(int /*x*/, int /*y*/) { return false; }
    virtual void GetItems(std::vector<Item*>& /*items*/) {}
    virtual void GetAvailableItems(AvailableItems& /*items*/) {}
    virtual void SetSpeedy(bool /*on*/) {}
    // Where a speed spark lands; false when the station takes none.
    virtual bool DoSpeedySpawn(PlixVector2& /*out*/, int /*ticks*/) { return false; }
    virtual void DoSpeedyBlink(int /*ticks*/) {}
    virtual void SetMachineType(MachineType type) { mMachineType = type; }
    // Re-reads tuned positions.
    virtual void DebugArrange() {}

    // Records the move from the layout position and the last position and
    // lets the station move its parts.
    void TranslateFromOldPos();
    // n blinks of 40 ticks.
    void DoAttentionBlink(int n) { mAttentionBlink = n * 40 - 1; }
    void DeleteOutline();

    std::string mId;
    MachineType mMachineType;
    bool mHilite;
    bool mNewMachine;
    bool mRedrawStatic;
    StationOutline* mOutline;
    StationPos mLayoutPos;
    StationPos mLastPos;
    int mAttentionBlink;
    int mX;
    int mY;
    bool mAllowRightClickDrop;
    int mDropPri;

    // True while the board asks for or performs a right-click placement.
    static bool mIsRightClickDrop;
};

} // namespace Plix
