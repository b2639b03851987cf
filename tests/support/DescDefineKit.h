// The "Define name value" statement of the descriptor parsers written for the
// tests and the fuzz target, done the way the font descriptor's Define does
// it. Header only: the fuzz target includes it without the test support
// library.
#pragma once

#include <string>

#include "framework/foundation/DescParser.h"

namespace PlixTest {

// The element a definition stores for `value`: a list with its defined names
// resolved (null, with the parser's error, when one does not resolve), or a
// copy of what a single name stands for, or of the value itself when it names
// nothing. The caller owns it.
inline Plix::DataElement* DefinedValue(Plix::DescParser& parser, const Plix::DataElement* value)
{
    if (value->mIsList) {
        Plix::ListDataElement* list = new Plix::ListDataElement();
        if (!parser.GetValues(static_cast<const Plix::ListDataElement*>(value), list)) {
            delete list;
            return nullptr;
        }
        return list;
    }
    Plix::DataElement* defined = parser.Dereference(static_cast<const Plix::SingleDataElement*>(value)->mString);
    return defined != nullptr ? defined->Duplicate() : value->Duplicate();
}

// Stores the element under the (already upper-cased) key, in place of an
// earlier definition, which is deleted.
inline void StoreDefinition(Plix::DescParser& parser, const std::string& key, Plix::DataElement* stored)
{
    auto it = parser.mDefineMap.find(key);
    if (it != parser.mDefineMap.end())
        delete it->second;
    parser.mDefineMap[key] = stored;
}

} // namespace PlixTest
