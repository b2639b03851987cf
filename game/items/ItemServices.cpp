/*
 * Keeps the one installed ItemServices in a slot and supplies the default answers. The free setter
 * and getter only pass through to that slot.
 */
#include "game/items/ItemServices.h"

#include "framework/foundation/ServiceSlot.h"

namespace Plix {

namespace {
ServiceSlot<ItemServices> gItemServices;
}

int ItemServices::GetGameMode()
{
    return 0;
}

ParticleMgr* ItemServices::GetParticleMgr()
{
    return nullptr;
}

bool ItemServices::AllowRobotHilite()
{
    return true;
}

ItemServices* SetItemServices(ItemServices* services)
{
    return gItemServices.Set(services);
}

ItemServices& GetItemServices()
{
    return gItemServices.Get();
}

} // namespace Plix
