#include "graphics/GraphicsServices.h"

#include "graphics/MemoryImage.h"

#include <atomic>
#include <cstdio>

namespace Plix {

namespace {
// Null while the defaults answer. Zero-initialised, so it is valid even for
// images made during static initialisation; read from the loading thread too.
std::atomic<GraphicsServices*> gGraphicsServices{nullptr};
} // namespace

void GraphicsServices::Popup(const std::string& text)
{
    fprintf(stderr, "%s\n", text.c_str());
}

SharedImageHandle GraphicsServices::GetSharedImage(const std::string& /*fileName*/, const std::string& /*variant*/,
                                                   bool* isNew)
{
    if (isNew != nullptr)
        *isNew = false;
    return SharedImageHandle();
}

MemoryImage* GraphicsServices::CreateNativeImage()
{
    return new MemoryImage(GetDefaultApp());
}

GraphicsServices* SetGraphicsServices(GraphicsServices* services)
{
    return gGraphicsServices.exchange(services);
}

GraphicsServices& GetGraphicsServices()
{
    GraphicsServices* services = gGraphicsServices.load();
    if (services != nullptr)
        return *services;
    static GraphicsServices defaults;
    return defaults;
}

} // namespace Plix
