#include "game/board/PlayFieldServices.h"

#include "game/board/Board.h"

namespace Plix {

bool PlayFieldServices::IsPlayPaused()
{
    Board* board = GetCurBoard();
    return board != nullptr && board->IsPaused();
}

int PlayFieldServices::GetGameMode()
{
    Board* board = GetCurBoard();
    return board != nullptr ? board->GetGameMode() : 0;
}

void InstallPlayFieldServices()
{
    static PlayFieldServices services;
    SetEffectsServices(&services);
    SetItemServices(&services);
}

} // namespace Plix
