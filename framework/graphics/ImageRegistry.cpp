#include "graphics/ImageRegistry.h"

namespace Plix {

namespace {
// Null until the application installs its services (zero-initialised, so it is
// valid even for images made during static initialisation).
ImageAppServices* gImageAppServices = nullptr;
} // namespace

void SetImageAppServices(ImageAppServices* services)
{
    gImageAppServices = services;
}

ImageAppServices& GetImageAppServices()
{
    if (gImageAppServices)
        return *gImageAppServices;
    static ImageAppServices defaultServices;
    return defaultServices;
}

} // namespace Plix
