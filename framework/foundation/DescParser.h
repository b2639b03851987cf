// Reader of descriptor scripts (font descriptors): splits a file into
// statements, turns each statement into a tree of data elements and hands it
// to the subclass's HandleCommand. Also resolves defined names and converts
// tokens into strings, numbers and lists.
#pragma once

#include "framework/foundation/DataElement.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace Plix {

// Defined names (upper-cased) to owned elements.
typedef std::map<std::string, DataElement*> DataElementMap;

class DescParser {
public:
    enum {
        CMDSEP_SEMICOLON = 1, // ";" outside quotes ends a statement
        CMDSEP_NO_INDENT = 2  // a line starting in column 0 starts a new statement
    };

    // Deepest nesting of parenthesised lists a statement may have.
    static const int MAX_LIST_DEPTH = 256;

    int mCmdSep;
    std::string mError;
    // Line on which the statement being handled began (1-based); 0 when idle.
    int mCurrentLineNum;
    // Text of the statement being collected or handled.
    std::string mCurrentLine;
    // Filled by the subclass's commands; the destructor deletes the elements.
    DataElementMap mDefineMap;

    DescParser();
    virtual ~DescParser();
    DescParser(const DescParser&) = delete;
    DescParser& operator=(const DescParser&) = delete;

    // Stores the text in mError; always returns false.
    virtual bool Error(const std::string& text);
    // The element defined under the upper-cased name, or null.
    virtual DataElement* Dereference(const std::string& name);
    // Executes one statement; params' first element is the command word.
    virtual bool HandleCommand(const ListDataElement& params) = 0;

    bool IsImmediate(const std::string& text) const;
    std::string Unquote(const std::string& text) const;

    bool GetValues(const ListDataElement* source, ListDataElement* dest);
    std::string DataElementToString(const DataElement* element) const;
    bool DataToString(const DataElement* element, std::string* out);
    bool DataToInt(const DataElement* element, int* out);
    bool DataToStringVector(const DataElement* element, std::vector<std::string>* out);
    bool DataToList(const DataElement* element, ListDataElement* list);
    bool DataToIntVector(const DataElement* element, std::vector<int>* out);
    bool DataToDoubleVector(const DataElement* element, std::vector<double>* out);

    // Tokenizes text from *position on into list. A nested list continues
    // from where its "(" was; with expectListEnd the list ends at ")".
    // A null position starts at 0.
    bool ParseToList(const std::string& text, ListDataElement* list, bool expectListEnd, size_t* position);
    bool ParseDescriptorLine(const std::string& text);
    bool LoadDescriptor(const std::string& fileName);

private:
    bool ParseToList(const std::string& text, ListDataElement* list, bool expectListEnd, size_t* position, int depth);
    std::string DereferenceError(const std::string& name);
    bool ExecuteCurrentLine();
};

} // namespace Plix
