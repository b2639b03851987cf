// The conveyor belt: items ride along a path sampled from the layout's
// spline and queue up at its end, where the player takes them. Items may be
// put back on the belt, or dropped onto a belt item to combine with it. The
// item machine (RezeriTron) feeds the belt at its start.
#pragma once

#include "framework/foundation/Spline.h"
#include "game/board/Station.h"

#include <list>
#include <vector>

namespace Plix {

class Board;
class RezeriTron;

class ConveyorBelt : public Station {
public:
    // Path points between neighbouring items.
    static int BELT_SPACING;
    static constexpr int GROUND_Y = 160;
    static constexpr int ORIG_Y = 130;

    // One item on the belt and its place on the path (a point index).
    struct BeltItem {
        SmartPtr<Item> mItem;
        float mIndex;
    };
    typedef std::list<BeltItem> ItemList;

    explicit ConveyorBelt(Board* board);
    ~ConveyorBelt() override;

    // ---- Station ----
    void Draw(Graphics* g) override;
    void Update() override;
    bool CheckDrop(Item* item, float& dist) override;
    bool DropItem(Item* item, bool testOnly, SmartPtr<Item>* out) override;
    SmartPtr<Item> GrabItem(int x, int y, bool testOnly) override;
    SmartPtr<Item> GrabItem(Item* item) override;
    bool RemoveItem(Item* item, bool flag) override;
    void GetItems(std::vector<Item*>& items) override;
    void GetAvailableItems(AvailableItems& items) override;

    // ---- Belt ----
    void SetRezeriTron(RezeriTron* machine) { mRezeriTron = machine; }
    // The path the items follow (the machine takes its first curve).
    PointPath& GetPath() { return mPath; }
    int GetNumPoints() const { return static_cast<int>(mPath.mPoints.size()); }
    static int GetItemSpacing() { return BELT_SPACING; }
    static void SetItemSpacing(int spacing) { BELT_SPACING = spacing; }
    static int GetHeightAboveGround() { return 40; }

    void AddItemToStart(Item* item);
    bool HasRoomAtStart() const;
    bool IsAlmostFull() const;
    bool HasType(ItemType type) const;
    // Marks a random belt item that may carry a power-up; false when none can.
    bool GivePowerup(PowerupType kind, int ticks);
    // The path index of an item on the belt; -1 when it is not on it.
    float GetItemIndex(Item* item) const;
    const ItemList& GetBeltItems() const { return mItems; }
    void DrawItems(Graphics* g);
    void DrawPath(Graphics* g);
    void DebugClearItems();

    Board* mBoard;
    RezeriTron* mRezeriTron;
    bool mFull;
    int mStopTicks;
    float mSpeed;
    bool mDrawItemsOn;

private:
    void MoveItems();
    void EraseItem(ItemList::iterator it);
    void ReplaceItem(ItemList::iterator it, Item* item);
    ItemList::iterator FindItem(Item* item);
    // The nearest of every 20th path point to p; -1 on an empty path.
    int FindNearestPoint(const PlixVector2& p, float& distSq) const;
    bool DoCheckDrop(Item* item, float& dist, const PlixVector2& p);
    bool DoDropItem(Item* item, bool testOnly, SmartPtr<Item>* out, const PlixVector2& p);
    SmartPtr<Item> TakeItem(ItemList::iterator it, bool testOnly);
    bool AllowedByTutorial(ItemType type) const;

    PointPath mPath;
    ItemList mItems;               // from the start of the path to its end
    std::vector<Item*> mDrawItems; // the same items, drawn in depth order
};

} // namespace Plix
