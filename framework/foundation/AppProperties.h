// The application's typed properties: five maps filled from XML property
// files ("properties/default.xml" for the framework, the game's own file), from
// which every part reads its settings by key with a default.
//
// The application object derives from this class and supplies the two
// services a property load needs: reading a whole file (which also records or
// replays it in a demo) and showing an error box.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace Plix {

class Buffer;

class AppProperties {
public:
    std::map<std::string, std::wstring> mStringProperties;
    std::map<std::string, bool> mBoolProperties;
    std::map<std::string, int> mIntProperties;
    std::map<std::string, double> mDoubleProperties;
    std::map<std::string, std::vector<std::string>> mStringVectorProperties;

    AppProperties() {}
    virtual ~AppProperties() {}

    // ---- Services of the application object ----
    // Reads the whole file into buffer; false when it cannot be read.
    virtual bool ReadBufferFromFile(const std::string& path, Buffer* buffer, bool dontWriteToDemo) = 0;
    // Shows an error box; ends the program when exit is set.
    virtual void Popup(const std::string& text, bool exit) = 0;

    // ---- Loading ----
    // Reads, optionally verifies and parses a property file into the maps.
    // An unreadable file is an error only when required. Errors are shown
    // with Popup; the answer is false then.
    bool LoadProperties(const std::string& name, bool required, bool checkSig, bool dontWriteToDemo);
    // The framework's own file "properties/default.xml".
    bool LoadProperties();
    // True when name + ".sig" can be read and holds exactly the HMAC of buffer.
    virtual bool CheckSignature(const Buffer& buffer, const std::string& name);

    // ---- Setters: insert the key or overwrite its value ----
    void SetString(const std::string& name, const std::wstring& value);
    void SetBoolean(const std::string& name, bool value);
    void SetInteger(const std::string& name, int value);
    void SetDouble(const std::string& name, double value);

    // ---- Getters; a missing key gives the default ----
    // The wide value narrowed by taking the low byte of each character.
    std::string GetString(const std::string& name, const std::string& defaultValue) const;
    bool GetBoolean(const std::string& name, bool defaultValue) const;
    int GetInteger(const std::string& name, int defaultValue) const;
    double GetDouble(const std::string& name, double defaultValue) const;

    std::string GetString(const std::string& name) const;
    bool GetBoolean(const std::string& name) const;
    int GetInteger(const std::string& name) const;
    double GetDouble(const std::string& name) const;
    std::vector<std::string> GetStringVector(const std::string& name) const;
};

} // namespace Plix
