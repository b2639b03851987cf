// Loading and replacing single images by id.
#include <string>

#include "framework/app/ResourceManager.h"
#include "game/resources/Resources.h"

namespace Plix {

Image* LoadImageById(ResourceManager* manager, int id)
{
    Image** global = GetImageRefById(id);
    if (!global)
        return nullptr;
    SharedImageRef ref = manager->LoadImage(GetStringIdById(id));
    *global = ref; // the manager keeps its own reference
    return *global;
}

void ReplaceImageById(ResourceManager* manager, int id, Image* image)
{
    Image** global = GetImageRefById(id);
    if (!global)
        return;
    const std::string name = GetStringIdById(id);
    const bool known = manager->mImageMap.count(name) != 0;
    // The manager refuses an image it cannot hold (not a software image) and
    // deletes it; the global must not keep the freed pointer then.
    if (!manager->ReplaceImage(name, image) && known)
        image = nullptr;
    *global = image;
}

} // namespace Plix
