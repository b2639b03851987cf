// Reverse lookups: from a resource's name, or from the value its global holds,
// back to its id. Each keeps a map built on first use.
#include <cstdint>
#include <cstring>
#include <map>
#include <string>

#include "game/resources/ResourceCatalog.h"
#include "game/resources/Resources.h"

namespace Plix {

namespace {

// The value a global holds, as a map key: pointers by their full width (a
// narrower key would let distinct images collide), sound numbers widened with
// their sign, so that a null pointer and sound number 0 share the key 0.
uintptr_t KeyOfGlobal(int id)
{
    switch (gResourceEntries[id].mKind) {
    case ResourceKind::Image: return reinterpret_cast<uintptr_t>(*static_cast<Image**>(gResources[id]));
    case ResourceKind::Font: return reinterpret_cast<uintptr_t>(*static_cast<Font**>(gResources[id]));
    case ResourceKind::Sound: return static_cast<uintptr_t>(static_cast<intptr_t>(*static_cast<int*>(gResources[id])));
    }
    return 0;
}

} // namespace

int GetIdByStringId(const char* name)
{
    static std::map<std::string, int> aMap;
    if (!name)
        return kNumResources;
    if (aMap.empty()) {
        for (int id = 0; id < kNumResources; ++id)
            aMap[GetStringIdById(id)] = id;
    }
    auto found = aMap.find(name);
    return found == aMap.end() ? kNumResources : found->second;
}

int GetIdByVariable(const void* value)
{
    static std::map<uintptr_t, int> aMap;
    if (gNeedRecalcVariableToIdMap.exchange(false)) {
        aMap.clear();
        for (int id = 0; id < kNumResources; ++id)
            aMap[KeyOfGlobal(id)] = id; // a later id wins
    }
    auto found = aMap.find(reinterpret_cast<uintptr_t>(value));
    return found == aMap.end() ? kNumResources : found->second;
}

int GetIdByImage(Image* image)
{
    return GetIdByVariable(image);
}

int GetIdByFont(Font* font)
{
    return GetIdByVariable(font);
}

int GetIdBySound(int sound)
{
    return GetIdByVariable(reinterpret_cast<const void*>(static_cast<intptr_t>(sound)));
}

} // namespace Plix
