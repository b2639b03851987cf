// The game's access to its string table "properties/strings.xml" (held by
// gLocalizer): every text the player sees is reached by string id, and the
// named parameters of an entry carry tuning values. StrLookup, StrSub and
// StrGetIntByName are the foundation's own (foundation/Localizer.h).
//
// A string id is the entry's place in the table; an int id (of one
// parameter of an entry) is the string id shifted left by 8 bits plus the
// parameter's place.
#pragma once

#include "framework/foundation/Localizer.h"

#include <string>

namespace Plix {

class PlixAppBase;

Localizer* StrGetLocalizer();
// Parses the file into the table; false with the parser's message in
// *error (when given) on failure, the table then being whatever was read.
bool StrTryLoadData(const std::string& file, std::string* error);
// As StrTryLoadData; a failure shows the message and ends the program (the
// game cannot run without its texts).
void StrLoadData(const std::string& file);
// Clears the table's defines, then adds the given one when not empty.
void StrSetDefines(const std::string& defines);
int StrIdToIntId(int id);
int StrIntLookup(int intId);
std::string StrGetStrParam(int intId);
std::string StrGetIntName(int intId);
std::string StrGetStrName(int id);
int StrGetNumInts(int id);
std::string StrGetParamByName(int id, const std::string& name);
// The text of the string id with the value as its first substitution,
// written with thousands separators unless the entry's "comma" parameter
// is 0.
std::string StrSubComma(int id, int value);

// The framework texts taken from the table: the settings texts of string
// ids 18 to 22, the yes/no/OK/cancel button texts (2, 3, 0, 1) and the
// thousands separator (the first character of string 10).
void StrApplyFrameworkTexts(PlixAppBase* app);

} // namespace Plix
