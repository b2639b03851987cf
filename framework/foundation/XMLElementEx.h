// The element of the element parser: an XML element with typed attribute
// getters that throw UvoException on a missing required attribute or a
// malformed value. Attribute names are matched exactly (with case).
#pragma once

#include "framework/foundation/XMLElement.h"

#include <string>

namespace Plix {

class XMLElementEx : public XMLElement {
public:
    XMLElementEx() : mThrowOnError(true) {}

    // Missing: the default. Malformed: throws "Integer expected" (without the
    // name) when mThrowOnError is set, else the default.
    int GetInt(const std::string& name, int defaultValue) const;
    // Missing: the default. Malformed: throws the message with the name when
    // mThrowOnError is set, else the default.
    float GetFloat(const std::string& name, float defaultValue) const;
    bool GetBool(const std::string& name, bool defaultValue) const;

    // Missing: false, the output untouched. Malformed: throws the message with
    // the name when mThrowOnError is set, else stores 0 (false) and answers true.
    bool GetIntIfPresent(const std::string& name, int& value) const;
    bool GetFloatIfPresent(const std::string& name, float& value) const;
    bool GetBoolIfPresent(const std::string& name, bool& value) const;

    // Missing: throws "<name> parameter required". Malformed: always throws
    // ("Integer expected" without the name; the others with it).
    int GetIntReq(const std::string& name) const;
    float GetFloatReq(const std::string& name) const;
    bool GetBoolReq(const std::string& name) const;

    // Missing: a reference to the shared empty string.
    const std::string& GetString(const std::string& name) const;
    const std::string& GetStringReq(const std::string& name) const;
    bool GetStringIfPresent(const std::string& name, std::string& value) const;

    // True when the value holds a character other than blank, CR, LF and tab.
    bool HasNonWhitespace() const;

    // The one shared empty string handed out for missing texts.
    static const std::string& EmptyString();

    bool mThrowOnError;

private:
    const std::string* FindAttribute(const std::string& name) const;
    template <class T>
    bool GetIfPresent(const std::string& name, T& value, T (*parse)(const std::string&, const char*, bool, T)) const;
};

// "0x..." is read with "%x", anything else with "%d" (sscanf rules). When
// nothing converts: throws "Integer expected (<name>)" ("Integer expected"
// when name is null) if throwOnError is set, else returns the default.
int UvoParseInt(const std::string& text, const char* name, bool throwOnError, int defaultValue);
// The same with "%f" and "Float expected".
float UvoParseFloat(const std::string& text, const char* name, bool throwOnError, float defaultValue);
// true/on/yes/1 and false/off/no/0 in any case; anything else throws
// "Boolean expected (<name>)" ("Boolean expected") if throwOnError is set,
// else returns the default.
bool UvoParseBool(const std::string& text, const char* name, bool throwOnError, bool defaultValue);

// A backslash and the character after it become that character; "\n" becomes
// a line feed. A backslash at the very end is kept.
std::string ParseStrWithEscapes(const std::string& text);

} // namespace Plix
