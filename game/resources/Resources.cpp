// Resource ids: the getters by id, the group bindings and the dispatcher by
// group name.
#include "game/resources/Resources.h"

#include <cstring>
#include <string>

#include "framework/app/ResourceManager.h"
#include "game/resources/ResourceCatalog.h"

namespace Plix {

// Set before a binding writes any global, so a lookup made after a binding that stopped partway
// still rebuilds its value map.
std::atomic<bool> gNeedRecalcVariableToIdMap(false);

const ResourceEntry* GetResourceEntry(int id)
{
    // Only ids 0 to kNumResources - 1 reach the table; -1 or kNumResources gives null.
    if (id < 0 || id >= kNumResources)
        return nullptr;
    return &gResourceEntries[id];
}

namespace {

// The address of the id's global when the id is of that kind, else null.
void* GlobalOfKind(int id, ResourceKind kind)
{
    const ResourceEntry* entry = GetResourceEntry(id);
    // The kind check stops an image id asked for as a font from being read through the wrong
    // pointer type.
    if (!entry || entry->mKind != kind)
        return nullptr;
    // gResources holds the address of each id's global, not its current value.
    return gResources[id];
}

} // namespace

Image** GetImageRefById(int id)
{
    return static_cast<Image**>(GlobalOfKind(id, ResourceKind::Image));
}

Font** GetFontRefById(int id)
{
    return static_cast<Font**>(GlobalOfKind(id, ResourceKind::Font));
}

int* GetSoundRefById(int id)
{
    return static_cast<int*>(GlobalOfKind(id, ResourceKind::Sound));
}

Image* GetImageById(int id)
{
    Image** global = GetImageRefById(id);
    // Null both for a rejected id and for an image global whose group is not bound yet.
    return global ? *global : nullptr;
}

Font* GetFontById(int id)
{
    Font** global = GetFontRefById(id);
    return global ? *global : nullptr;
}

int GetSoundById(int id)
{
    int* global = GetSoundRefById(id);
    // 0 stands both for a rejected id and for a sound not bound yet.
    return global ? *global : 0;
}

const char* GetStringIdById(int id)
{
    const ResourceEntry* entry = GetResourceEntry(id);
    return entry ? entry->mName : "";
}

bool BindResourceGroup(ResourceManager* manager, const ResourceGroup& group)
{
    // Raised before the loop, so it stays raised even when a getter throws partway.
    gNeedRecalcVariableToIdMap = true;
    try {
        // Globals are written in the group's binding order; when a getter throws, the ids before
        // it keep their new values and the later ones keep their old values.
        for (int i = 0; i < group.mCount; ++i) {
            const int id = group.mBindingOrder[i];
            const std::string name = gResourceEntries[id].mName;
            switch (gResourceEntries[id].mKind) {
            case ResourceKind::Image: {
                SharedImageRef ref = manager->GetImageThrow(name);
                *static_cast<Image**>(gResources[id]) = ref;
                break;
            }
            case ResourceKind::Font: *static_cast<Font**>(gResources[id]) = manager->GetFontThrow(name); break;
            case ResourceKind::Sound: *static_cast<int*>(gResources[id]) = manager->GetSoundThrow(name); break;
            }
        }
    } catch (ResourceManagerException&) {
        // Only ResourceManagerException is turned into false; any other exception passes to the
        // caller.
        return false;
    }
    return true;
}

bool ExtractResourcesByName(ResourceManager* manager, const char* groupName)
{
    if (!groupName)
        return false;
    // Group names are distinct, so the first exact match is the only one.
    for (const ResourceGroup& group : gResourceGroups) {
        // The comparison is byte by byte, so case counts.
        if (std::strcmp(groupName, group.mName) == 0)
            return BindResourceGroup(manager, group);
    }
    // An unknown name binds nothing and leaves the recalculation flag as it was.
    return false;
}

} // namespace Plix
