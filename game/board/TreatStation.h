// The tray of treats (the sample tray's station).
#pragma once

#include "game/items/Item.h"

namespace Plix {

class TreatStation {
public:
    TreatStation() : mNumTreats(0) {}
    virtual ~TreatStation() {}
    TreatStation(const TreatStation&) = delete;
    TreatStation& operator=(const TreatStation&) = delete;

    void AddTreat(Item* /*item*/, int count) { mNumTreats += count; }

    int mNumTreats;
};

} // namespace Plix
