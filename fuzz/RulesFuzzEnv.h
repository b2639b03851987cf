// The item catalogue, an empty geometry table, the combiner and the menu-item
// catalogue (key names "STR_<id>") for the level-rule fuzz targets.
#pragma once

#include "framework/foundation/Common.h"
#include "game/items/CoordParser.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/ItemCombiner.h"
#include "game/items/ItemInfo.h"
#include "game/rules/ItemChooser.h"

#include <cstddef>
#include <cstdint>
#include <string>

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

// Sets the catalogues up; true when the input is to be skipped: includes are
// the element parser's own (fuzzed on their own), and here they would let an
// input name any file of the machine.
inline bool SkipRulesFuzzInput(const uint8_t* data, size_t size)
{
    InitRulesFuzzEnv();
    std::string text(reinterpret_cast<const char*>(data), size);
    return text.find("IncludeFile") != std::string::npos;
}
