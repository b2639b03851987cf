// A station of the play field as the level rules and the tutorial see it:
// its layout id, its machine and its attention blink.
#pragma once

#include "framework/foundation/RefCount.h"
#include "game/items/ItemType.h"

#include <string>

namespace Plix {

class Station : public RefCount {
public:
    Station(const std::string& id, int machine)
        : mId(id), mMachineType(machine), mBlink(false), mBlinkTicks(0), mGenItemType(IT_None)
    {}
    ~Station() override {}
    Station(const Station&) = delete;
    Station& operator=(const Station&) = delete;

    void DoAttentionBlink(int ticks) { mBlinkTicks = ticks; }

    std::string mId;
    int mMachineType; // a MachineType, 0 when the station has no machine
    bool mBlink;      // blinks as a newly chosen machine
    int mBlinkTicks;  // attention blink still to run
    int mGenItemType; // the item an ingredient station hands out
};

} // namespace Plix
