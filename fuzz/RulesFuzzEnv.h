// The item catalogue, an empty geometry table, the combiner and the menu-item
// catalogue (key names "STR_<id>") for the level-rule fuzz targets.
#pragma once

#include "foundation/Common.h"
#include "items/CoordParser.h"
#include "items/ItemCatalogue.h"
#include "items/ItemCombiner.h"
#include "items/ItemInfo.h"
#include "rules/ItemChooser.h"

inline void InitRulesFuzzEnv()
{
    static bool initialised = [] {
        Plix::CommonInit();
        static Plix::CoordParser coords;
        Plix::gItemInfo = coords.mItemInfo;
        Plix::gCoordParser = &coords;
        Plix::gItemCombiner.Init();
        Plix::ItemChooser::StringLookup strings;
        strings.keyName = [](int id) { return Plix::StrFormat("STR_%d", id); };
        Plix::gItemChooser.Init(strings, nullptr);
        return true;
    }();
    (void)initialised;
}
