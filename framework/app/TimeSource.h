// The clock the main loop reads and sleeps on. The default is the system's
// tick count (SDL_GetTicks) and SDL_Delay; a test installs its own to drive
// the loop with chosen times.
#pragma once

#include <cstdint>

namespace Plix {

class TimeSource {
public:
    virtual ~TimeSource() {}

    // Milliseconds since start.
    virtual uint32_t GetTicks();
    // Milliseconds from the finer source.
    virtual uint32_t GetAccurateTime();
    virtual void Sleep(uint32_t ms);

    // The system clock, shared by every user.
    static TimeSource* GetDefault();
};

} // namespace Plix
