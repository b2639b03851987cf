/*
 * Forwards each method of the default clock to the framework's common time and sleep functions.
 */
#include "framework/app/TimeSource.h"

#include "framework/foundation/Common.h"

namespace Plix {

uint32_t TimeSource::GetTicks()
{
    return Plix::GetTicks();
}

uint32_t TimeSource::GetAccurateTime()
{
    return Plix::GetAccurateTime();
}

void TimeSource::Sleep(uint32_t ms)
{
    ThreadSleep(ms);
}

TimeSource* TimeSource::GetDefault()
{
    // Built on the first call and the same object for every caller afterwards.
    static TimeSource sDefault;
    return &sDefault;
}

} // namespace Plix
