// A cursor over a zero-terminated text, used by the level and layout parsers
// to read attribute texts word by word. White space is that of isspace.
#pragma once

#include <string>

namespace Plix {

class StringParser {
public:
    explicit StringParser(const char* text = "") : mText(text != nullptr ? text : ""), mPos(0) {}

    void SkipWhitespace();
    void SkipNonWhitespace();
    // Skips the characters found in `delims`.
    void SkipDelims(const char* delims);
    // Moves past the next line feed, or to the end.
    void GotoNextLine();
    // White space, an optional "-", decimal digits. Without a digit the
    // position is left after the white space and the default is returned.
    int ReadInt(int defaultValue);
    // Skips the delimiters (skipDelims) or white space (otherwise), then
    // collects characters up to a delimiter or the end.
    std::string ReadString(const char* delims, bool skipDelims);
    // Searches forward, word by word, for `word` followed by white space; true
    // leaves the position behind it.
    bool FindWord(const char* word);
    // Skips white space; true, consuming `c`, when it comes next.
    bool CheckNextCharWS(char c);

    const char* mText;
    int mPos;

private:
    char Cur() const { return mText[mPos]; }
};

} // namespace Plix
