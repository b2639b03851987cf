// The item machine that feeds the conveyor belt, as the level rules and the
// tutorial drive it: items queued to come out next, and a pause of its own
// item generation.
#pragma once

#include "game/board/Station.h"

#include "game/items/Item.h"

#include <vector>

namespace Plix {

class RezeriTron : public Station {
public:
    RezeriTron() : mPauseGen(0), mGenCounter(0) {}
    ~RezeriTron() override {}
    RezeriTron(const RezeriTron&) = delete;
    RezeriTron& operator=(const RezeriTron&) = delete;

    void AddNextItem(Item* item) { mNextItems.push_back(SmartPtr<Item>(item)); }
    void PauseItemGen(int mode) { mPauseGen = mode; }
    void ClearItems()
    {
        mNextItems.clear();
        mBeltItems.clear();
    }

    void AddAnger(int anger) { mAnger += anger; }

    int mAnger = 0;
    std::vector<SmartPtr<Item>> mNextItems; // queued to come out next
    std::vector<SmartPtr<Item>> mBeltItems; // on the belt
    int mPauseGen;
    int mGenCounter;
};

} // namespace Plix
