// The tray of treats (the sample tray's station).
#pragma once

#include "game/board/Station.h"

#include "game/items/Item.h"

namespace Plix {

class TreatStation : public Station {
public:
    TreatStation() : mNumTreats(0) {}
    ~TreatStation() override {}
    TreatStation(const TreatStation&) = delete;
    TreatStation& operator=(const TreatStation&) = delete;

    void AddTreat(Item* /*item*/, int count) { mNumTreats += count; }

    bool IsFull() const { return mNumTreats >= 8; }
    // Sends the held treat tray back; false when it cannot go.
    bool SetItemFly(Item* /*tray*/) { return false; }

    int mNumTreats;
};

} // namespace Plix
