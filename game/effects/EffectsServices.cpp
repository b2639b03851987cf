/*
 * Keeps the installed effects services in a slot private to this file, which the two free
 * functions set and read.
 */
#include "game/effects/EffectsServices.h"

#include "framework/foundation/ServiceSlot.h"

namespace Plix {

namespace {
ServiceSlot<EffectsServices> gEffectsServices;
}

bool EffectsServices::IsPlayPaused()
{
    return false;
}

EffectsServices* SetEffectsServices(EffectsServices* services)
{
    return gEffectsServices.Set(services);
}

EffectsServices& GetEffectsServices()
{
    return gEffectsServices.Get();
}

} // namespace Plix
