/*
 * Reads a descriptor file statement by statement, splits each statement into a tree of tokens and
 * nested lists, and resolves tokens against the table of defined names. LoadDescriptor strips
 * carriage returns and '#' comment lines and collects characters into mCurrentLine until a
 * semicolon or, with CMDSEP_NO_INDENT, an unindented line ends the statement. ExecuteCurrentLine
 * then parses that text with ParseToList and hands the list to HandleCommand. The DataTo* helpers
 * turn parsed elements into strings, ints, lists or vectors, replacing names by their entries in
 * mDefineMap and unquoting quoted text. Failures return false, usually with a message left in
 * mError by Error.
 */
#include "framework/foundation/DescParser.h"

#include "framework/foundation/Common.h"

#include <cstdio>
#include <memory>

namespace Plix {

// Semicolons separate statements by default, and no statement is in progress.
DescParser::DescParser() : mCmdSep(CMDSEP_SEMICOLON), mCurrentLineNum(0) {}

DescParser::~DescParser()
{
    // The define map owns its elements, so each value is deleted here.
    for (auto& entry : mDefineMap)
        delete entry.second;
}

// Returns false so that callers can fail and record the message in one step with `return
// Error(...)`.
bool DescParser::Error(const std::string& text)
{
    mError = text;
    return false;
}

DataElement* DescParser::Dereference(const std::string& name)
{
    // The name is upper-cased before the lookup; null when no entry has that key.
    auto it = mDefineMap.find(StringToUpper(name));
    return it == mDefineMap.end() ? nullptr : it->second;
}

std::string DescParser::DereferenceError(const std::string& name)
{
    return "Unable to Dereference \"" + name + "\"";
}

// A token is taken literally when it starts with a digit, a sign or a quote, so "-x" counts as
// literal and an empty text does not.
bool DescParser::IsImmediate(const std::string& text) const
{
    if (text.empty())
        return false;
    char c = text[0];
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '\'' || c == '"';
}

// Text that does not begin with a quote comes back unchanged. Only the opening kind of quote is
// special, so "it's" keeps its apostrophe.
std::string DescParser::Unquote(const std::string& text) const
{
    if (text.empty() || (text[0] != '\'' && text[0] != '"'))
        return text;
    char quote = text[0];
    std::string result;
    result.reserve(text.size());
    // The opening quote and every lone quote are dropped; a doubled quote
    // gives one quote ('it''s' is it's, '' is empty).
    for (size_t i = 1; i < text.size(); i++) {
        if (text[i] != quote)
            result += text[i];
        else if (i + 1 < text.size() && text[i + 1] == quote) {
            result += quote;
            i++;
        }
    }
    return result;
}

// Empty tokens are dropped, and lists are resolved recursively into new sublists. On failure, dest
// keeps the elements added before the failing one.
bool DescParser::GetValues(const ListDataElement* source, ListDataElement* dest)
{
    dest->Clear();
    for (const DataElement* child : source->mElementVector) {
        if (child->mIsList) {
            // If the recursion fails, the unique_ptr frees the half-built sublist.
            std::unique_ptr<ListDataElement> sub(new ListDataElement());
            if (!GetValues(static_cast<const ListDataElement*>(child), sub.get()))
                return false;
            dest->mElementVector.push_back(sub.release());
            continue;
        }
        const std::string& text = static_cast<const SingleDataElement*>(child)->mString;
        if (text.empty())
            continue;
        if (text[0] == '\'' || text[0] == '"')
            dest->mElementVector.push_back(new SingleDataElement(Unquote(text)));
        else if (IsImmediate(text))
            dest->mElementVector.push_back(new SingleDataElement(text));
        else {
            DataElement* defined = Dereference(text);
            if (defined == nullptr)
                return Error(DereferenceError(text));
            // The definition may be a list; dest gets its own duplicate of it, so the define map
            // keeps ownership of the original.
            dest->mElementVector.push_back(defined->Duplicate());
        }
    }
    return true;
}

// Tokens come out raw with their quotes kept, and lists as "(a, b)". For example, a list holding 1
// and the list (x, y) gives "(1, (x, y))".
std::string DescParser::DataElementToString(const DataElement* element) const
{
    if (!element->mIsList)
        return static_cast<const SingleDataElement*>(element)->mString;
    const ListDataElement* list = static_cast<const ListDataElement*>(element);
    std::string result = "(";
    for (size_t i = 0; i < list->mElementVector.size(); i++) {
        if (i > 0)
            result += ", ";
        result += DataElementToString(list->mElementVector[i]);
    }
    return result + ")";
}

// Only one lookup is done. A name defined as a list, or a list itself, gives false with *out empty
// and no message in mError. Undefined text is used as written, after unquoting.
bool DescParser::DataToString(const DataElement* element, std::string* out)
{
    *out = "";
    if (element->mIsList)
        return false;
    const SingleDataElement* single = static_cast<const SingleDataElement*>(element);
    DataElement* defined = Dereference(single->mString);
    if (defined != nullptr) {
        if (defined->mIsList)
            return false;
        single = static_cast<const SingleDataElement*>(defined);
    }
    *out = Unquote(single->mString);
    return true;
}

// *out stays 0 when the element does not resolve to a single text.
bool DescParser::DataToInt(const DataElement* element, int* out)
{
    *out = 0;
    std::string text;
    if (!DataToString(element, &text))
        return false;
    return StringToInt(text, out);
}

// An inline list is resolved element by element. A name must be defined as a list, and its
// definition is assigned without resolving its tokens. An undefined name fails without setting
// mError.
bool DescParser::DataToList(const DataElement* element, ListDataElement* list)
{
    if (element->mIsList)
        return GetValues(static_cast<const ListDataElement*>(element), list);
    DataElement* defined = Dereference(static_cast<const SingleDataElement*>(element)->mString);
    if (defined == nullptr || !defined->mIsList)
        return false;
    *list = *static_cast<ListDataElement*>(defined);
    return true;
}

// The result must be flat: any nested list makes it fail with out cleared. A defined name's tokens
// come out as stored, quotes included. An undefined name sets mError, while a name defined as a
// single fails silently.
bool DescParser::DataToStringVector(const DataElement* element, std::vector<std::string>* out)
{
    out->clear();
    ListDataElement resolved;
    const ListDataElement* list = &resolved;
    if (element->mIsList) {
        if (!GetValues(static_cast<const ListDataElement*>(element), &resolved))
            return false;
    } else {
        const std::string& name = static_cast<const SingleDataElement*>(element)->mString;
        DataElement* defined = Dereference(name);
        if (defined == nullptr)
            return Error(DereferenceError(name));
        if (!defined->mIsList)
            return false;
        list = static_cast<const ListDataElement*>(defined);
    }
    for (const DataElement* child : list->mElementVector) {
        if (child->mIsList) {
            out->clear();
            return false;
        }
        out->push_back(static_cast<const SingleDataElement*>(child)->mString);
    }
    return true;
}

// Converts the texts in order; the first one that does not convert ends it
// with false, keeping the values converted before it.
template <class T>
static bool ConvertTexts(const std::vector<std::string>& texts, bool (*convert)(const std::string&, T*),
                         std::vector<T>* out)
{
    for (const std::string& text : texts) {
        T value;
        if (!convert(text, &value))
            return false;
        out->push_back(value);
    }
    return true;
}

bool DescParser::DataToIntVector(const DataElement* element, std::vector<int>* out)
{
    out->clear();
    std::vector<std::string> texts;
    return DataToStringVector(element, &texts) && ConvertTexts<int>(texts, StringToInt, out);
}

bool DescParser::DataToDoubleVector(const DataElement* element, std::vector<double>* out)
{
    out->clear();
    std::vector<std::string> texts;
    return DataToStringVector(element, &texts) && ConvertTexts<double>(texts, StringToDouble, out);
}

// Parsing starts at offset 0 when no position is given. Otherwise *position is advanced past the
// consumed text, so the caller can continue from there.
bool DescParser::ParseToList(const std::string& text, ListDataElement* list, bool expectListEnd, size_t* position)
{
    size_t start = 0;
    return ParseToList(text, list, expectListEnd, position != nullptr ? position : &start, 0);
}

bool DescParser::ParseToList(const std::string& text, ListDataElement* list, bool expectListEnd, size_t* position,
                             int depth)
{
    // Nested lists recurse; a cap keeps hostile input from exhausting the stack.
    if (depth > MAX_LIST_DEPTH)
        return Error("List Nesting Too Deep");

    // A separator resets token, so the next character starts a new element.
    SingleDataElement* token = nullptr; // the token in progress, owned by list
    bool inSingleQuotes = false;
    bool inDoubleQuotes = false;
    bool escaped = false;

    auto appendChar = [&](char c) {
        if (token == nullptr) {
            token = new SingleDataElement();
            list->mElementVector.push_back(token);
        }
        token->mString += c;
    };

    while (*position < text.size()) {
        // The position is shared with the recursive calls, so after a sublist returns it points
        // just past its ')'.
        char c = text[(*position)++];
        if (escaped) {
            appendChar(c);
            escaped = false;
            continue;
        }
        // The backslash stays in the token together with the character after it. For example, a\,b
        // is the single token "a\,b".
        if (c == '\\') {
            appendChar(c);
            escaped = true;
            continue;
        }
        // Quotes stay in the token and toggle quoting. Inside quotes, separators and parentheses
        // are ordinary characters, so 'a b' is one token.
        if (c == '\'' && !inDoubleQuotes) {
            inSingleQuotes = !inSingleQuotes;
            appendChar(c);
            continue;
        }
        if (c == '"' && !inSingleQuotes) {
            inDoubleQuotes = !inDoubleQuotes;
            appendChar(c);
            continue;
        }
        if (inSingleQuotes || inDoubleQuotes) {
            appendChar(c);
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\n' || c == ',') {
            token = nullptr;
            continue;
        }
        // A '(' right after token characters, as in f(x), is an error. The sublist belongs to list
        // before the recursion, so it is freed with list if parsing fails.
        if (c == '(') {
            if (token != nullptr)
                return Error("Unexpected List Start");
            ListDataElement* sub = new ListDataElement();
            list->mElementVector.push_back(sub);
            if (!ParseToList(text, sub, true, position, depth + 1))
                return false;
            continue;
        }
        // Inside a sublist, ')' returns to the caller; at the top level, a ')' is stray.
        if (c == ')') {
            if (expectListEnd)
                return true;
            return Error("Unexpected List End");
        }
        appendChar(c);
    }

    // When the text ends, an open quote, or a missing ')' in a sublist, is an error.
    if (inSingleQuotes)
        return Error("Unterminated Single Quotes");
    if (inDoubleQuotes)
        return Error("Unterminated Double Quotes");
    if (expectListEnd)
        return Error("Unterminated List");
    return true;
}

// A blank statement succeeds without running any command. Its first element must be a token, taken
// as the command word.
bool DescParser::ParseDescriptorLine(const std::string& text)
{
    ListDataElement list;
    if (!ParseToList(text, &list, false, nullptr))
        return false;
    if (list.mElementVector.empty())
        return true;
    if (list.mElementVector[0]->mIsList)
        return Error("Missing Command");
    return HandleCommand(list);
}

bool DescParser::ExecuteCurrentLine()
{
    // The statement is cleared whether or not it succeeded.
    bool ok = ParseDescriptorLine(mCurrentLine);
    mCurrentLine.clear();
    mCurrentLineNum = 0;
    return ok;
}

bool DescParser::LoadDescriptor(const std::string& fileName)
{
    mError.clear();
    mCurrentLine.clear();
    mCurrentLineNum = 0;

    std::unique_ptr<FILE, int (*)(FILE*)> file(fopen(fileName.c_str(), "rb"), fclose);
    // The function returns false with mError empty when the file cannot be opened.
    if (!file)
        return false;

    // These flags live outside the chunk loop, so quotes, comments and line starts carry across
    // 4096-byte reads.
    int lineNum = 1;
    bool atLineStart = true; // no non-blank character seen on this line yet
    bool indented = false;   // the line began with blanks
    bool inComment = false;
    bool inSingleQuotes = false;
    bool inDoubleQuotes = false;
    bool escaped = false;

    // Quote state is reset so that an unbalanced quote does not leak into the next statement. An
    // empty statement does nothing.
    auto endStatement = [&]() -> bool {
        inSingleQuotes = inDoubleQuotes = escaped = false;
        if (mCurrentLine.empty())
            return true;
        return ExecuteCurrentLine();
    };

    char chunk[4096];
    size_t count;
    while ((count = fread(chunk, 1, sizeof(chunk), file.get())) > 0) {
        for (size_t i = 0; i < count; i++) {
            char c = chunk[i];
            // Carriage returns are dropped, so CRLF files read like LF files.
            if (c == '\r')
                continue;
            if (inComment) {
                if (c == '\n') {
                    inComment = false;
                    atLineStart = true;
                    indented = false;
                    lineNum++;
                }
                continue;
            }
            // Leading blanks are skipped but remembered. '#' starts a comment only as the first
            // non-blank character of a line, and comment lines never end a statement.
            if (atLineStart) {
                if (c == ' ' || c == '\t') {
                    indented = true;
                    continue;
                }
                if (c == '\n') {
                    indented = false; // empty line
                    lineNum++;
                    continue;
                }
                // With CMDSEP_NO_INDENT, "A 1\n  2\nB 3" runs "A 1\n2\n" when B is met, then "B 3"
                // at the end. The indent of the "2" line is dropped.
                atLineStart = false;
                if (c == '#') {
                    inComment = true;
                    continue;
                }
                // A line starting in column 0 begins a new statement.
                if ((mCmdSep & CMDSEP_NO_INDENT) != 0 && !indented && !endStatement())
                    return false;
            }

            // Quote tracking keeps a ';' inside quotes from splitting the statement; a backslash
            // escapes only within quotes here.
            bool quoted = inSingleQuotes || inDoubleQuotes;
            if (escaped)
                escaped = false;
            else if (quoted && c == '\\')
                escaped = true;
            else if (c == '\'' && !inDoubleQuotes)
                inSingleQuotes = !inSingleQuotes;
            else if (c == '"' && !inSingleQuotes)
                inDoubleQuotes = !inDoubleQuotes;
            else if (c == ';' && !quoted && (mCmdSep & CMDSEP_SEMICOLON) != 0) {
                if (!endStatement())
                    return false;
                continue;
            }

            // A newline inside a statement stays in mCurrentLine, where ParseToList treats it as a
            // separator.
            if (c == '\n') {
                atLineStart = true;
                indented = false;
            }
            // A statement begins at its first character that is not a separator,
            // so that its line number is the line of its command word.
            if (mCurrentLine.empty() && (c == ' ' || c == '\t' || c == '\n')) {
                if (c == '\n')
                    lineNum++;
                continue;
            }
            if (mCurrentLine.empty())
                mCurrentLineNum = lineNum;
            mCurrentLine += c;
            if (c == '\n')
                lineNum++;
        }
    }
    // The last statement needs no separator after it.
    return endStatement();
}

} // namespace Plix
