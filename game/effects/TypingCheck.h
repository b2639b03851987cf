// Watches typed characters for one word: each complete typing of the word,
// letter case counting, reports true once.
#pragma once

#include <string>

namespace Plix {

class TypingCheck {
public:
    TypingCheck() : mPos(0) {}

    // Watches for the word from its start.
    void Init(const std::string& word)
    {
        mWord = word;
        mPos = 0;
    }
    // True when the character completes the word. A wrong character starts
    // the match over without being tried as the word's first letter.
    bool CheckChar(char ch);

    std::string mWord;
    int mPos;
};

} // namespace Plix
