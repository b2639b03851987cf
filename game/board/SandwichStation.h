// The work table: holds one item on which the player builds. An item dropped
// onto it is combined with what lies there by the item combiner; the
// combination goes back to the hand.
#pragma once

#include "game/board/Station.h"

namespace Plix {

class SandwichStation : public Station {
public:
    SandwichStation();

    void Draw(Graphics* g) override;
    void Update() override;
    StationOutline* CreateOutline() override;
    void Clear() override { mItem = nullptr; }
    void SetPos(int x, int y) override;
    void DrawStaticBackground(Graphics* g) override;
    bool CheckDrop(Item* item, float& dist) override;
    bool DropItem(Item* item, bool testOnly, SmartPtr<Item>* out) override;
    SmartPtr<Item> GrabItem(int x, int y, bool testOnly) override;
    SmartPtr<Item> GrabItem(Item* item) override;
    bool RemoveItem(Item* item, bool force) override;
    void GetItems(std::vector<Item*>& items) override;
    void GetAvailableItems(AvailableItems& items) override;
    void DebugArrange() override;

    bool CanDrop(Item* item) const { return item != nullptr && item->IsStandardDropable(); }

    SmartPtr<Item> mItem;
};

} // namespace Plix
