/*
 * Splits data-file text into words at white space and, when asked, at commas.
 */
#include "game/items/WordList.h"

namespace Plix {

std::vector<std::string> SplitWordList(const std::string& text, bool commas)
{
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        // A separator ends the word in progress; a run of separators adds no empty words.
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || (commas && c == ',')) {
            if (!word.empty())
                words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    // The last word has no separator after it.
    if (!word.empty())
        words.push_back(word);
    return words;
}

} // namespace Plix
