/*
 * Moves a position through a zero-terminated text: skipping white space, delimiters or lines, and
 * reading integers, strings and words. Every loop tests for the terminating zero before it
 * advances, so the position never passes the end of the text.
 */
#include "framework/foundation/StringParser.h"

#include <cctype>
#include <cstdint>
#include <cstring>

namespace Plix {

namespace {

inline bool IsSpace(char c)
{
    // The cast to unsigned char keeps isspace defined for characters with the high bit set.
    return isspace((unsigned char)c) != 0;
}

} // namespace

void StringParser::SkipWhitespace()
{
    while (Cur() != 0 && IsSpace(Cur()))
        ++mPos;
}

void StringParser::SkipNonWhitespace()
{
    while (Cur() != 0 && !IsSpace(Cur()))
        ++mPos;
}

void StringParser::SkipDelims(const char* delims)
{
    // strchr also finds the terminator of delims, so the zero test has to come first or the scan
    // would run past the end.
    while (Cur() != 0 && strchr(delims, Cur()) != nullptr)
        ++mPos;
}

void StringParser::GotoNextLine()
{
    while (Cur() != 0 && Cur() != '\n')
        ++mPos;
    if (Cur() == '\n')
        ++mPos;
}

int StringParser::ReadInt(int defaultValue)
{
    SkipWhitespace();
    int start = mPos;
    bool negative = false;
    if (Cur() == '-') {
        negative = true;
        ++mPos;
    }
    if (Cur() < '0' || Cur() > '9') {
        // A minus sign without a digit is given back as well: "  -x" leaves the position at the
        // "-".
        mPos = start;
        return defaultValue;
    }
    // Accumulated without sign so that long digit runs wrap instead of overflowing.
    uint32_t value = 0;
    while (Cur() >= '0' && Cur() <= '9') {
        value = value * 10u + (uint32_t)(Cur() - '0');
        ++mPos;
    }
    // Unsigned negation wraps: "-12" gives 0u - 12 = 4294967284, which the cast turns into -12.
    if (negative)
        value = 0u - value;
    return (int)(int32_t)value;
}

std::string StringParser::ReadString(const char* delims, bool skipDelims)
{
    if (skipDelims)
        SkipDelims(delims);
    else
        SkipWhitespace();
    int start = mPos;
    while (Cur() != 0 && strchr(delims, Cur()) == nullptr)
        ++mPos;
    // Empty when a delimiter or the end comes first.
    return std::string(mText + start, (size_t)(mPos - start));
}

bool StringParser::FindWord(const char* word)
{
    size_t len = strlen(word);
    for (;;) {
        SkipWhitespace();
        if (Cur() == 0)
            return false;
        // In "endless end x", searching for "end" rejects "endless" because 'l' is not white
        // space, then matches the second word. A match at the very end of the text, with no white
        // space after it, is not found.
        if (strncmp(mText + mPos, word, len) == 0 && mText[mPos + len] != 0 && IsSpace(mText[mPos + len])) {
            mPos += (int)len;
            return true;
        }
        SkipNonWhitespace();
    }
}

bool StringParser::CheckNextCharWS(char c)
{
    SkipWhitespace();
    if (Cur() == 0 || Cur() != c)
        return false;
    ++mPos;
    return true;
}

} // namespace Plix
