// The recycler: takes any standard item dropped on it. The item glides into
// the can's mouth and sinks in, the can bulges, and the belt's item machine
// looks angry for a while. Items can also be flown to it from elsewhere.
#pragma once

#include "game/board/Station.h"

#include <list>
#include <memory>

namespace Plix {

class Board;
class MemoryImage;

// The bulge picture's place for each cel of its animation.
extern const int gBulgeData[16][2];

class TrashCan : public Station {
public:
    // An item flying to the can (copies share the item).
    struct ItemFly {
        SmartPtr<Item> mItem;
        int mTicks;
        float mStartX;
        float mStartY;
    };
    // An item on its way into the can: rising to the mouth (phase 0) or
    // falling in (phase 1).
    struct ItemMove {
        SmartPtr<Item> mItem;
        float mVelX;
        float mVelY;
        int mPhase;
    };

    explicit TrashCan(Board* board);
    ~TrashCan() override;

    // ---- Station ----
    void Draw(Graphics* g) override;
    void Update() override;
    StationOutline* CreateOutline() override;
    void Clear() override;
    bool NeedDrawOverlay() override { return !mFlyItems.empty(); }
    void DrawStaticBackground(Graphics* g) override;
    void DrawOverlay(Graphics* g) override;
    bool CheckDrop(Item* item, float& dist) override;
    bool DropItem(Item* item, bool testOnly, SmartPtr<Item>* out) override;

    // ---- Can ----
    void AddItem(Item* item, int phase);
    bool AddItemFly(Item* item);
    void DrawBulgeFrame(Graphics* g, int cel, int alpha);
    bool IsEmpty() const { return mItems.empty() && mFlyItems.empty(); }

    Board* mBoard;
    std::list<ItemMove> mItems;
    std::list<ItemFly> mFlyItems;
    int mBulge;

private:
    bool IsHilited() const;
    void UpdateMove(ItemMove& move);
    void DrawFalling(Graphics* g, ItemMove& move);
};

} // namespace Plix
