// The conveyor belt as the board drives it: power-ups handed to it ride on
// its items.
#pragma once

#include "game/board/Station.h"

namespace Plix {

class ConveyorBelt : public Station {
public:
    ConveyorBelt() {}
    ~ConveyorBelt() override {}

    // Puts a power-up on an item of the belt; false when it took none.
    virtual bool GivePowerup(int /*kind*/, int /*ticks*/) { return false; }
    // Empties the belt.
    virtual void ClearItems() {}
};

} // namespace Plix
