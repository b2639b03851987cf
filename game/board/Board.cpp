#include "board/Board.h"

namespace Plix {

namespace {
Board* gCurBoard = nullptr;
}

Board* GetCurBoard()
{
    return gCurBoard;
}

void SetCurBoard(Board* board)
{
    gCurBoard = board;
}

} // namespace Plix
