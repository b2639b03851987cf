// What the id tables know about every resource id and every manifest group:
// the name, kind and group of an id, and each group's id run with the order in
// which its binding walks it. The tables themselves are produced from the
// manifest (ResourceTables.cpp); Resources.cpp reads them.
#pragma once

#include "game/resources/ResourceTables.h"

namespace Plix {

enum class ResourceKind { Image, Font, Sound };

struct ResourceEntry {
    const char* mName; // the global's name, kind prefix included
    ResourceKind mKind;
    int mGroup; // index into gResourceGroups
};

struct ResourceGroup {
    const char* mName;
    int mFirstId;
    int mCount;
    const int* mBindingOrder; // mCount ids, their names in byte-wise ascending order
};

extern const ResourceEntry gResourceEntries[kNumResources];
extern const ResourceGroup gResourceGroups[kNumResourceGroups];

// The entry of the id, or null for an id outside 0..kNumResources-1.
const ResourceEntry* GetResourceEntry(int id);

// Copies the group's loaded resources out of the manager into their globals,
// in the group's binding order. Sets gNeedRecalcVariableToIdMap first. A
// resource the manager does not have stops the walk: the globals bound so far
// keep their new values, the rest keep theirs, and the answer is false.
bool BindResourceGroup(ResourceManager* manager, const ResourceGroup& group);

} // namespace Plix
