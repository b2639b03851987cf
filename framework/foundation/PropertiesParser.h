// Reader of XML property files: a "Properties" element holding "String",
// "Boolean", "Integer", "Double" and "StringArray" elements, each with an "id"
// attribute and its value as text, stored into the application's property
// maps. Errors are kept, not thrown: only the first is recorded, followed by
// " on Line %d" and " in File '%s'" where known.
#pragma once

#include "framework/foundation/XMLParser.h"

#include <memory>
#include <string>
#include <vector>

namespace Plix {

class AppProperties;
class Buffer;

class PropertiesParser {
public:
    AppProperties* mApp;
    // The XML reader of the parse under way (none between parses).
    std::unique_ptr<XMLParser> mXMLParser;
    std::string mError;
    bool mHasFailed;
    // The file named in errors of a buffer parse (empty: none).
    std::string mSourceName;

    explicit PropertiesParser(AppProperties* app);
    virtual ~PropertiesParser();

    bool ParsePropertiesFile(const std::string& name);
    // Decodes the buffer as UTF-8 and parses the text. A byte that is not
    // UTF-8 fails the parse (nothing after it would be read). `sourceName`,
    // when given, is the file the bytes came from and is named in errors.
    bool ParsePropertiesBuffer(const Buffer& buffer, const std::string& sourceName = std::string());
    std::string GetErrorText() const { return mError; }

protected:
    // Records the first failure with the reader's line and file; returns false.
    bool Fail(const std::string& text);
    // Appends " in File '...'" for the file being parsed, if any.
    void AppendFileName();
    bool DecodeUTF8(const Buffer& buffer, std::wstring* text);
    bool DoParseProperties();
    bool ParseProperties();
    // Converts and stores the value of a "String", "Boolean", "Integer" or "Double".
    bool StoreValue(const std::string& section, const std::string& id, const std::string& value);
    bool ParseSingleElement(std::string* value);
    bool ParseStringArray(std::vector<std::string>* array);
    // Reads the next element; a plain end of input is a failure here.
    bool NextElementInside(XMLElement* element);
};

} // namespace Plix
