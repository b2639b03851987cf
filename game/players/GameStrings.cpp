/*
 * Routes the game's string-table calls to the single global gLocalizer, adding a load that ends
 * the program on failure and a step that copies fixed table entries into framework-wide texts.
 * StrLoadData builds on StrTryLoadData, and the id-based wrappers cast their ids to unsigned
 * before passing them on, so a negative id reaches the localizer as a large unsigned value.
 */
#include "game/players/GameStrings.h"

#include "framework/app/PlixAppBase.h"
#include "framework/foundation/Common.h"
#include "framework/widgets/Dialog.h"

#include <cstdio>
#include <cstdlib>

namespace Plix {

Localizer* StrGetLocalizer()
{
    return &gLocalizer;
}

bool StrTryLoadData(const std::string& file, std::string* error)
{
    if (gLocalizer.Parse(file))
        return true;
    if (error != nullptr)
        *error = gLocalizer.GetError();
    return false;
}

void StrLoadData(const std::string& file)
{
    std::string error;
    if (StrTryLoadData(file, &error))
        return;
    PlixAppBase* app = gPlixAppBase;
    // With no app object there is no popup to show, so the message goes to standard error and the
    // process exits with status 1.
    if (app == nullptr) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::exit(1);
    }
    app->Popup(error, false);
    // A failure ends with a failure status.
    app->DoExit(1);
}

void StrSetDefines(const std::string& defines)
{
    gLocalizer.ClearDefines();
    if (!defines.empty())
        gLocalizer.AddDefine(defines);
}

int StrIdToIntId(int id)
{
    return (int)gLocalizer.GetIntIdByStrId((unsigned int)id);
}

int StrIntLookup(int intId)
{
    return gLocalizer.GetInt((unsigned int)intId);
}

std::string StrGetStrParam(int intId)
{
    return gLocalizer.GetStrParam((unsigned int)intId);
}

std::string StrGetIntName(int intId)
{
    return gLocalizer.GetIntName((unsigned int)intId);
}

std::string StrGetStrName(int id)
{
    return gLocalizer.GetStringName((unsigned int)id);
}

int StrGetNumInts(int id)
{
    return gLocalizer.GetNumInts((unsigned int)id);
}

std::string StrGetParamByName(int id, const std::string& name)
{
    return gLocalizer.GetStrParamByName((unsigned int)id, name);
}

std::string StrSubComma(int id, int value)
{
    // The "comma" parameter defaults to 1 when the entry lacks it, so only an explicit 0 turns the
    // separators off.
    bool comma = StrGetIntByName(id, "comma", 1) != 0;
    return StrSub(id, comma ? CommaSeperate(value) : IntToString(value));
}

void StrApplyFrameworkTexts(PlixAppBase* app)
{
    static const char* const kProperties[] = {"HARDWARE_ACCEL_NOT_WORKING", "HARDWARE_ACCEL_CONFIRMATION",
                                              "HARDWARE_ACCEL_SWITCHED_ON", "FATAL_ERROR", "PLEASE_SET_COLOR_DEPTH"};
    if (app != nullptr) {
        // Property i takes string id 18 + i: i = 0 gives "HARDWARE_ACCEL_NOT_WORKING" string 18, i
        // = 4 gives "PLEASE_SET_COLOR_DEPTH" string 22; the count 5 matches the array.
        for (int i = 0; i < 5; ++i)
            app->SetString(kProperties[i], StringToWString(StrLookup(18 + i)));
    }
    // The button texts are set even when app is null.
    DIALOG_YES_STRING = StrLookup(2);
    DIALOG_NO_STRING = StrLookup(3);
    DIALOG_OK_STRING = StrLookup(0);
    DIALOG_CANCEL_STRING = StrLookup(1);
    const std::string& comma = StrLookup(10);
    // Only the first character of string 10 is used; an empty entry sets the separator character
    // to 0.
    gPlixCommaChar = comma.empty() ? 0 : comma[0];
}

} // namespace Plix
