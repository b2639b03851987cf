// Shared set-up of the level-rule tests: the item catalogue and combiner,
// the menu-item catalogue with key names "STR_<id>", and scratch files.
#pragma once

#include "../items/ItemTestEnv.h"
#include "support/XmlTestFiles.h"
#include "framework/foundation/Common.h"
#include "game/rules/ItemChooser.h"
#include "game/rules/LevelParser.h"

#include <string>

namespace PlixTest {

inline std::string ChoiceKeyName(int strId)
{
    return Plix::StrFormat("STR_%d", strId);
}

// The menu-item catalogue built without pictures (no complex-item file).
inline void InitRulesEnv()
{
    ItemEnv::Get();
    static bool once = [] {
        Plix::ItemChooser::StringLookup strings;
        strings.keyName = ChoiceKeyName;
        strings.text = [](int id) { return Plix::StrFormat("text %d", id); };
        Plix::gItemChooser.Init(strings, nullptr);
        return true;
    }();
    (void)once;
}

} // namespace PlixTest
