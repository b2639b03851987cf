/*
 * Keeps the installed ScreenServices in a ServiceSlot and provides the base class's one
 * out-of-line default, which hands back the running application base.
 */
#include "game/screens/ScreenServices.h"

#include "framework/app/PlixAppBase.h"
#include "framework/foundation/ServiceSlot.h"

namespace Plix {

bool gStringsReloaded = false;

namespace {
ServiceSlot<ScreenServices> gScreenServices;
}

PlixAppBase* ScreenServices::GetAppBase()
{
    return gPlixAppBase;
}

void ScreenServices::KillDialogInTransition(int dialogId)
{
    // Does nothing when no application base is running.
    if (PlixAppBase* app = GetAppBase())
        app->KillDialog(dialogId);
}

ScreenServices* SetScreenServices(ScreenServices* services)
{
    return gScreenServices.Set(services);
}

ScreenServices& GetScreenServices()
{
    return gScreenServices.Get();
}

} // namespace Plix
