// An ingredient generator: a fixed set of places, each holding at most one
// item of the generator's one item type, and a button beside it that refills
// every place after a delay.
#pragma once

#include "game/board/Station.h"

namespace Plix {

class GenStation : public Station {
public:
    struct ItemInfo {
        int mOffsetX = 0;
        int mOffsetY = 0;
        SmartPtr<Item> mItem; // null: the place is empty
    };

    explicit GenStation(ItemType type);

    void Draw(Graphics* g) override;
    void Update() override;
    void InitLevel(Board* board) override;
    void SetPos(int x, int y) override;
    bool CheckDrop(Item* item, float& dist) override;
    bool DropItem(Item* item, bool testOnly, SmartPtr<Item>* out) override;
    SmartPtr<Item> GrabItem(int x, int y, bool testOnly) override;
    bool CheckHiliteForClick(int x, int y) override;
    SmartPtr<Item> GrabItem(Item* item) override;
    bool RemoveItem(Item* item, bool force) override;
    bool CheckClick(int x, int y) override;
    void GetItems(std::vector<Item*>& items) override;
    void GetAvailableItems(AvailableItems& items) override;
    void SetSpeedy(bool on) override;
    void DoSpeedyBlink(int /*ticks*/) override {}

    void AddItemPos(int x, int y);
    void GenItems();
    void PositionItems();
    bool IsFull() const;
    bool CanDrop(Item* item) const;
    bool IsNearButton(int x, int y) const;
    bool IsGenerating() const { return mGenCounter >= 1; }

    ItemType mItemType;
    std::vector<ItemInfo> mItemInfos;
    bool mButtonHilite;
    bool mSpeedy;
    int mGenTime;
    int mGenDuration;
    int mGenCounter;
};

} // namespace Plix
