/*
 * Parses attribute texts into typed values and gives XMLElementEx its getters. Each getter finds
 * the attribute by its exact name, then hands the text to UvoParseInt, UvoParseFloat or
 * UvoParseBool with the element's mThrowOnError flag, while the Req getters always pass true.
 * Errors leave by ThrowUvoException, through ThrowExpected for malformed values.
 */
#include "framework/foundation/XMLElementEx.h"

#include "framework/foundation/Common.h"
#include "framework/foundation/UvoException.h"

#include <cstdio>

namespace Plix {

namespace {

[[noreturn]] void ThrowExpected(const char* what, const char* name)
{
    if (name != nullptr)
        ThrowUvoException("%s expected (%s)", what, name);
    // Reached only when name is null, since the call before it does not return.
    ThrowUvoException("%s expected", what);
}

} // namespace

int UvoParseInt(const std::string& text, const char* name, bool throwOnError, int defaultValue)
{
    int value = 0;
    int converted;
    // Example: "0x1F" is read with "%x" and gives 31; "1F" goes to "%d" and gives 1.
    if (text.compare(0, 2, "0x") == 0) {
        unsigned int u = 0;
        converted = sscanf(text.c_str(), "%x", &u);
        value = (int)u;
    } else {
        // "%d" stops at the first non-digit, so "12abc" gives 12 and counts as converted. An empty
        // text makes sscanf return EOF rather than 1, so it is treated as malformed.
        converted = sscanf(text.c_str(), "%d", &value);
    }
    if (converted == 1)
        return value;
    if (throwOnError)
        ThrowExpected("Integer", name);
    return defaultValue;
}

float UvoParseFloat(const std::string& text, const char* name, bool throwOnError, float defaultValue)
{
    float value = 0.0f;
    // As with integers, trailing characters are ignored: "1.5x" gives 1.5.
    if (sscanf(text.c_str(), "%f", &value) == 1)
        return value;
    if (throwOnError)
        ThrowExpected("Float", name);
    return defaultValue;
}

bool UvoParseBool(const std::string& text, const char* name, bool throwOnError, bool defaultValue)
{
    const char* s = text.c_str();
    // The comparison ignores case, so "TRUE" and "Yes" count as true, while "2" matches neither
    // list.
    if (stricmp(s, "true") == 0 || stricmp(s, "on") == 0 || stricmp(s, "yes") == 0 || stricmp(s, "1") == 0)
        return true;
    if (stricmp(s, "false") == 0 || stricmp(s, "off") == 0 || stricmp(s, "no") == 0 || stricmp(s, "0") == 0)
        return false;
    if (throwOnError)
        ThrowExpected("Boolean", name);
    return defaultValue;
}

std::string ParseStrWithEscapes(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Example: a, backslash, n, b becomes a, line feed, b. Two backslashes become one
        // backslash, and a backslash followed by t becomes just t.
        if (c == '\\' && i + 1 < text.size()) {
            c = text[++i];
            if (c == 'n')
                c = '\n';
        }
        out += c;
    }
    return out;
}

// ---------------------------------------------------------------------------

const std::string& XMLElementEx::EmptyString()
{
    // A function-local static is built once, so every reference handed out names the same object,
    // and that object lives until the program ends.
    static const std::string empty;
    return empty;
}

// The attribute map ignores case; the getters want the name as written.
const std::string* XMLElementEx::FindAttribute(const std::string& name) const
{
    auto it = mAttributes.find(name);
    // Example: with "Path" stored, asking for "path" finds "Path" through the case-blind map, but
    // the key differs, so the answer is null.
    if (it == mAttributes.end() || it->first != name)
        return nullptr;
    return &it->second;
}

int XMLElementEx::GetInt(const std::string& name, int defaultValue) const
{
    const std::string* text = FindAttribute(name);
    return text != nullptr ? UvoParseInt(*text, nullptr, mThrowOnError, defaultValue) : defaultValue;
}

float XMLElementEx::GetFloat(const std::string& name, float defaultValue) const
{
    const std::string* text = FindAttribute(name);
    return text != nullptr ? UvoParseFloat(*text, name.c_str(), mThrowOnError, defaultValue) : defaultValue;
}

bool XMLElementEx::GetBool(const std::string& name, bool defaultValue) const
{
    const std::string* text = FindAttribute(name);
    return text != nullptr ? UvoParseBool(*text, name.c_str(), mThrowOnError, defaultValue) : defaultValue;
}

// The IfPresent getters: false when missing, else the parsed value (0 when
// malformed and not throwing).
template <class T>
bool XMLElementEx::GetIfPresent(const std::string& name, T& value,
                                T (*parse)(const std::string&, const char*, bool, T)) const
{
    const std::string* text = FindAttribute(name);
    if (text == nullptr)
        return false;
    value = parse(*text, name.c_str(), mThrowOnError, T());
    return true;
}

bool XMLElementEx::GetIntIfPresent(const std::string& name, int& value) const
{
    return GetIfPresent(name, value, UvoParseInt);
}

bool XMLElementEx::GetFloatIfPresent(const std::string& name, float& value) const
{
    return GetIfPresent(name, value, UvoParseFloat);
}

bool XMLElementEx::GetBoolIfPresent(const std::string& name, bool& value) const
{
    return GetIfPresent(name, value, UvoParseBool);
}

int XMLElementEx::GetIntReq(const std::string& name) const
{
    // GetStringReq throws first when the attribute is missing, so the parser only ever sees text
    // that is present.
    return UvoParseInt(GetStringReq(name), nullptr, true, 0);
}

float XMLElementEx::GetFloatReq(const std::string& name) const
{
    return UvoParseFloat(GetStringReq(name), name.c_str(), true, 0.0f);
}

bool XMLElementEx::GetBoolReq(const std::string& name) const
{
    return UvoParseBool(GetStringReq(name), name.c_str(), true, false);
}

const std::string& XMLElementEx::GetString(const std::string& name) const
{
    const std::string* text = FindAttribute(name);
    // A found value is a reference into mAttributes and stays valid only while that entry does.
    return text != nullptr ? *text : EmptyString();
}

const std::string& XMLElementEx::GetStringReq(const std::string& name) const
{
    const std::string* text = FindAttribute(name);
    if (text == nullptr)
        ThrowUvoException("%s parameter required", name.c_str());
    return *text;
}

bool XMLElementEx::GetStringIfPresent(const std::string& name, std::string& value) const
{
    const std::string* text = FindAttribute(name);
    if (text == nullptr)
        return false;
    value = *text;
    return true;
}

bool XMLElementEx::HasNonWhitespace() const
{
    // An empty value has no such character and gives false.
    return mValue.find_first_not_of(" \r\n\t") != std::string::npos;
}

} // namespace Plix
