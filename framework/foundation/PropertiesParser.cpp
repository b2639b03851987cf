/*
 * Parses XML property text from a file or a UTF-8 buffer into the application's property maps.
 * Both entry points clear the error state, set up an XMLParser and call DoParseProperties, which
 * accepts only "Properties" sections at the top level. ParseProperties then hands each child to
 * ParseSingleElement or ParseStringArray, and StoreValue converts single values. Every failure
 * goes through Fail, which keeps only the first message, so callers just return false and unwind.
 * The reader is dropped after each parse, and AppendFileName relies on that to choose between the
 * reader's file name and mSourceName.
 */
#include "framework/foundation/PropertiesParser.h"

#include "framework/foundation/AppProperties.h"
#include "framework/foundation/Buffer.h"
#include "framework/foundation/Common.h"

#include <algorithm>

namespace Plix {

PropertiesParser::PropertiesParser(AppProperties* app) : mApp(app), mHasFailed(false) {}

PropertiesParser::~PropertiesParser() {}

bool PropertiesParser::Fail(const std::string& text)
{
    // A later failure returns false and leaves the first message as it stands, so errors met while
    // unwinding add nothing.
    if (mHasFailed)
        return false;
    mHasFailed = true;
    mError = text;
    // Fail dereferences mXMLParser, so it may only run while a reader exists; for that reason
    // DecodeUTF8 records its own error.
    int line = mXMLParser->GetCurrentLineNum();
    if (line > 0)
        mError += StrFormat(" on Line %d", line);
    AppendFileName();
    return false;
}

void PropertiesParser::AppendFileName()
{
    // The reader's file name comes first; a buffer parse has a reader with no file name, or no
    // reader at all while decoding, so it falls back to mSourceName.
    const std::string& file =
        mXMLParser && !mXMLParser->GetFileName().empty() ? mXMLParser->GetFileName() : mSourceName;
    if (!file.empty())
        mError += StrFormat(" in File '%s'", file.c_str());
}

// Decodes the whole buffer as UTF-8 (a leading byte order mark is dropped);
// false, with the error naming the line, at the first byte that is not UTF-8.
bool PropertiesParser::DecodeUTF8(const Buffer& buffer, std::wstring* text)
{
    const std::vector<uint8_t>& data = buffer.mData;
    size_t size = data.size();
    text->clear();
    text->reserve(size);
    int line = 1;
    for (size_t pos = 0; pos < size;) {
        uint32_t ch;
        // At most 8 bytes are offered; a return of 0 marks the byte at pos as not UTF-8, and any
        // other return is the number of bytes consumed.
        int used = DecodeUTF8Char(&data[pos], (int)std::min<size_t>(size - pos, 8), &ch);
        if (used == 0) {
            mHasFailed = true;
            mError = StrFormat("Invalid UTF-8 Byte 0x%02X on Line %d", data[pos], line);
            AppendFileName();
            return false;
        }
        // Lines are counted from 1 by decoded newlines, so a failure reports the line that holds
        // the bad byte.
        if (ch == '\n')
            ++line;
        // Only a byte order mark at the very start is dropped; a U+FEFF later in the text is kept.
        if (!(pos == 0 && ch == 0xFEFF))
            *text += (wchar_t)ch;
        pos += (size_t)used;
    }
    return true;
}

bool PropertiesParser::ParsePropertiesFile(const std::string& name)
{
    mError.clear();
    mHasFailed = false;
    mSourceName.clear();
    // A file that fails to open leaves the reader failed, and DoParseProperties checks for that
    // before reading.
    mXMLParser.reset(new XMLParser());
    mXMLParser->OpenFile(name);
    return DoParseProperties();
}

bool PropertiesParser::ParsePropertiesBuffer(const Buffer& buffer, const std::string& sourceName)
{
    mError.clear();
    mHasFailed = false;
    mSourceName = sourceName;
    // Dropping the old reader before decoding makes AppendFileName name mSourceName in a decoding
    // error.
    mXMLParser.reset();
    std::wstring text;
    if (!DecodeUTF8(buffer, &text))
        return false;
    mXMLParser.reset(new XMLParser());
    mXMLParser->SetStringSource(text);
    return DoParseProperties();
}

bool PropertiesParser::DoParseProperties()
{
    // A reader that failed already could not open its file.
    if (!mXMLParser->HasFailed()) {
        XMLElement element;
        // The loop stops at the first failure of this parser or of the reader; top-level end tags
        // and any other element types are skipped.
        while (!mHasFailed && !mXMLParser->HasFailed() && mXMLParser->NextElement(&element)) {
            if (element.mType == XMLElement::TYPE_START) {
                if (element.mValue == "Properties")
                    ParseProperties();
                else
                    Fail("Invalid Section '" + element.mValue + "'");
            } else if (element.mType == XMLElement::TYPE_ELEMENT)
                Fail("Element Not Expected '" + element.mValue + "'");
        }
    }
    // Fail ignores this when an earlier failure is already recorded, so the reader's message
    // appears only when it is the first error.
    if (mXMLParser->HasFailed())
        Fail(mXMLParser->GetErrorText());
    // Releasing the reader restores the state of having none between parses.
    mXMLParser.reset();
    return !mHasFailed;
}

bool PropertiesParser::NextElementInside(XMLElement* element)
{
    if (mXMLParser->NextElement(element))
        return true;
    // A reader failure is reported once the parse ends.
    if (!mXMLParser->HasFailed())
        Fail("Unexpected End of File");
    return false;
}

bool PropertiesParser::StoreValue(const std::string& section, const std::string& id, const std::string& value)
{
    if (section == "String") {
        mApp->SetString(id, StringToWString(value));
        return true;
    }
    if (section == "Boolean") {
        // The match ignores case, so "Yes" and "on" are accepted; anything else, such as "2" or an
        // empty value, fails.
        std::string upper = StringToUpper(value);
        if (upper == "1" || upper == "YES" || upper == "ON" || upper == "TRUE")
            mApp->SetBoolean(id, true);
        else if (upper == "0" || upper == "NO" || upper == "OFF" || upper == "FALSE")
            mApp->SetBoolean(id, false);
        else
            return Fail("Invalid Boolean Value: '" + value + "'");
        return true;
    }
    if (section == "Integer") {
        int number;
        if (!StringToInt(value, &number))
            return Fail("Invalid Integer Value: '" + value + "'");
        mApp->SetInteger(id, number);
        return true;
    }
    // This is reached for "Double", the last section that ParseProperties passes here.
    double number;
    if (!StringToDouble(value, &number))
        return Fail("Invalid Double Value: '" + value + "'");
    mApp->SetDouble(id, number);
    return true;
}

bool PropertiesParser::ParseProperties()
{
    XMLElement element;
    while (mXMLParser->NextElement(&element)) {
        if (element.mType == XMLElement::TYPE_START) {
            const std::string& section = element.mValue;
            auto idIt = element.mAttributes.find("id");
            // A missing id attribute stores the value under the empty name.
            std::string id = idIt == element.mAttributes.end() ? std::string() : idIt->second;
            if (section == "StringArray") {
                std::vector<std::string> array;
                if (!ParseStringArray(&array))
                    return false;
                // The first array of a name wins.
                mApp->mStringVectorProperties.insert(std::make_pair(id, array));
            } else if (section == "String" || section == "Boolean" || section == "Integer" || section == "Double") {
                std::string value;
                // ParseSingleElement consumes the element's end tag, so the loop resumes at the
                // next sibling.
                if (!ParseSingleElement(&value) || !StoreValue(section, id, value))
                    return false;
            } else
                return Fail("Invalid Section '" + section + "'");
        } else if (element.mType == XMLElement::TYPE_ELEMENT)
            return Fail("Element Not Expected '" + element.mValue + "'");
        else if (element.mType == XMLElement::TYPE_END)
            return true; // the end tag of "Properties"
    }
    return !mXMLParser->HasFailed();
}

bool PropertiesParser::ParseSingleElement(std::string* value)
{
    *value = "";
    XMLElement element;
    // Reads up to and including the end tag of the current element.
    while (NextElementInside(&element)) {
        if (element.mType == XMLElement::TYPE_ELEMENT)
            *value = element.mValue; // the last run of text counts
        else if (element.mType == XMLElement::TYPE_START)
            return Fail("Unexpected Section: '" + element.mValue + "'");
        else if (element.mType == XMLElement::TYPE_END)
            return true;
    }
    return false;
}

bool PropertiesParser::ParseStringArray(std::vector<std::string>* array)
{
    array->clear();
    XMLElement element;
    while (NextElementInside(&element)) {
        // Each child must be a String element; a child with no text adds an empty string to the
        // array.
        if (element.mType == XMLElement::TYPE_START) {
            if (element.mValue != "String")
                return Fail("Invalid Section '" + element.mValue + "'");
            std::string value;
            if (!ParseSingleElement(&value))
                return false;
            array->push_back(value);
        } else if (element.mType == XMLElement::TYPE_ELEMENT)
            return Fail("Element Not Expected '" + element.mValue + "'");
        else if (element.mType == XMLElement::TYPE_END)
            return true;
    }
    return false;
}

} // namespace Plix
