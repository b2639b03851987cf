/*
 * Holds the installed GraphicsAppServices pointer and supplies default behaviour: popups are
 * written to standard error, shared image lookups give an empty handle and report it as not new,
 * and native images are plain MemoryImage objects. GetGraphicsAppServices returns the installed
 * object, or a function-local default while none is set.
 */
#include "graphics/GraphicsSeams.h"

#include "graphics/MemoryImage.h"

#include <cstdio>

namespace Plix {

namespace {
// Null until the application installs its services.
GraphicsAppServices* gGraphicsAppServices = nullptr;
} // namespace

void GraphicsAppServices::Popup(PlixAppBase* /*app*/, const std::string& text)
{
    fprintf(stderr, "%s\n", text.c_str());
}

SharedImageHandle GraphicsAppServices::GetSharedImage(PlixAppBase* /*app*/, const std::string& /*fileName*/,
                                                      const std::string& /*variant*/, bool* isNew)
{
    if (isNew != nullptr)
        *isNew = false;
    return SharedImageHandle();
}

MemoryImage* GraphicsAppServices::CreateNativeImage(PlixAppBase* app)
{
    return new MemoryImage(app);
}

void SetGraphicsAppServices(GraphicsAppServices* services)
{
    // Passing null makes GetGraphicsAppServices fall back to the default again.
    gGraphicsAppServices = services;
}

GraphicsAppServices& GetGraphicsAppServices()
{
    if (gGraphicsAppServices != nullptr)
        return *gGraphicsAppServices;
    static GraphicsAppServices defaultServices;
    return defaultServices;
}

} // namespace Plix
