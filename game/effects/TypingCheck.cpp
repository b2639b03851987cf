#include "game/effects/TypingCheck.h"

namespace Plix {

bool TypingCheck::CheckChar(char ch)
{
    if (mPos < 0 || mPos >= static_cast<int>(mWord.size()))
        return false;
    if (mWord[static_cast<size_t>(mPos)] != ch) {
        mPos = 0;
        return false;
    }
    ++mPos;
    if (mPos < static_cast<int>(mWord.size()))
        return false;
    mPos = 0;
    return true;
}

} // namespace Plix
