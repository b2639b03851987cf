/*
 * Default services used until the application installs its own, and the slot that holds whichever
 * services are installed.
 */
#include "framework/graphics/GraphicsServices.h"

#include "framework/foundation/ServiceSlot.h"
#include "framework/graphics/MemoryImage.h"

#include <cstdio>

namespace Plix {

namespace {
// Constant-initialised: valid even for images made during static
// initialisation.
ServiceSlot<GraphicsServices> gGraphicsServices;
} // namespace

// Writes the text and a newline to standard error.
void GraphicsServices::Popup(const std::string& text)
{
    fprintf(stderr, "%s\n", text.c_str());
}

// Reports the image as not newly loaded and returns an empty handle, so callers see a file that
// could not be read.
SharedImageHandle GraphicsServices::GetSharedImage(const std::string& /*fileName*/, const std::string& /*variant*/,
                                                   bool* isNew)
{
    if (isNew != nullptr)
        *isNew = false;
    return SharedImageHandle();
}

MemoryImage* GraphicsServices::CreateNativeImage()
{
    // Joins the default application, which the defaults give as null.
    return new MemoryImage(GetDefaultApp());
}

GraphicsServices* SetGraphicsServices(GraphicsServices* services)
{
    // The slot returns the services it held before.
    return gGraphicsServices.Set(services);
}

GraphicsServices& GetGraphicsServices()
{
    return gGraphicsServices.Get();
}

} // namespace Plix
