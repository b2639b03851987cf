/*
 * Loads property files into the typed maps and reads them back by key. LoadProperties reads the
 * file through the application's ReadBufferFromFile and, when asked, checks its signature. It then
 * hands the buffer to PropertiesParser, which is given this object to fill the maps, and each
 * failure is reported with Popup. Getters fall back to a default when the key is absent, and the
 * one-argument forms use empty, false, 0 or 0.0.
 */
#include "framework/foundation/AppProperties.h"

#include "framework/foundation/Buffer.h"
#include "framework/foundation/Common.h"
#include "framework/foundation/PropertiesParser.h"

#include <algorithm>

namespace Plix {

bool AppProperties::LoadProperties(const std::string& name, bool required, bool checkSig, bool dontWriteToDemo)
{
    Buffer buffer;
    if (!ReadBufferFromFile(name, &buffer, dontWriteToDemo)) {
        // An optional file that cannot be read counts as success, and the maps are left as they
        // were.
        if (!required)
            return true;
        Popup(GetString("UNABLE_OPEN_PROPERTIES", "Unable to open properties file ") + name + "'", false);
        return false;
    }
    // The signature is checked before parsing, so a file that fails the check never reaches the
    // parser.
    if (checkSig && !CheckSignature(buffer, name)) {
        Popup(GetString("PROPERTIES_SIG_FAILED", "Signature check failed on ") + name + "'", false);
        return false;
    }
    // The parser is given this object, so the values it parses go into these maps.
    PropertiesParser parser(this);
    if (!parser.ParsePropertiesBuffer(buffer, name)) {
        // The parser supplies its own message, so the file name is not added here.
        Popup(parser.GetErrorText(), false);
        return false;
    }
    return true;
}

bool AppProperties::LoadProperties()
{
    return LoadProperties("properties/default.xml", true, false, false);
}

bool AppProperties::CheckSignature(const Buffer& buffer, const std::string& name)
{
    Buffer signature;
    if (!ReadBufferFromFile(name + ".sig", &signature, false))
        return false;
    Buffer hmac = buffer.GetHMAC();
    // Lengths are compared first, so std::equal only runs over a signature of the same length. For
    // an empty file the HMAC is empty, so an empty signature file matches.
    return signature.GetDataLen() == hmac.GetDataLen() &&
           std::equal(hmac.mData.begin(), hmac.mData.begin() + hmac.GetDataLen(), signature.mData.begin());
}

void AppProperties::SetString(const std::string& name, const std::wstring& value)
{
    // operator[] inserts the key or replaces its value, and the other setters do the same.
    mStringProperties[name] = value;
}

void AppProperties::SetBoolean(const std::string& name, bool value)
{
    mBoolProperties[name] = value;
}

void AppProperties::SetInteger(const std::string& name, int value)
{
    mIntProperties[name] = value;
}

void AppProperties::SetDouble(const std::string& name, double value)
{
    mDoubleProperties[name] = value;
}

std::string AppProperties::GetString(const std::string& name, const std::string& defaultValue) const
{
    auto it = mStringProperties.find(name);
    // Only a found value is narrowed, with WStringToString; the default is returned as given.
    return it == mStringProperties.end() ? defaultValue : WStringToString(it->second);
}

bool AppProperties::GetBoolean(const std::string& name, bool defaultValue) const
{
    auto it = mBoolProperties.find(name);
    return it == mBoolProperties.end() ? defaultValue : it->second;
}

int AppProperties::GetInteger(const std::string& name, int defaultValue) const
{
    auto it = mIntProperties.find(name);
    return it == mIntProperties.end() ? defaultValue : it->second;
}

double AppProperties::GetDouble(const std::string& name, double defaultValue) const
{
    auto it = mDoubleProperties.find(name);
    return it == mDoubleProperties.end() ? defaultValue : it->second;
}

std::string AppProperties::GetString(const std::string& name) const
{
    return GetString(name, "");
}

bool AppProperties::GetBoolean(const std::string& name) const
{
    return GetBoolean(name, false);
}

int AppProperties::GetInteger(const std::string& name) const
{
    return GetInteger(name, 0);
}

double AppProperties::GetDouble(const std::string& name) const
{
    return GetDouble(name, 0.0);
}

std::vector<std::string> AppProperties::GetStringVector(const std::string& name) const
{
    auto it = mStringVectorProperties.find(name);
    // A copy of the stored vector, or an empty vector when the key is missing.
    return it == mStringVectorProperties.end() ? std::vector<std::string>() : it->second;
}

} // namespace Plix
