/*
 * Answers the effects and item layers' questions from the current board. When there is no board,
 * the answers are neutral: not paused, not playing, mode 0, no particle manager, and robot
 * highlighting allowed.
 */
#include "game/board/PlayFieldServices.h"

#include "game/board/Board.h"
#include "game/board/TutorialMgr2.h"
#include "game/effects/ParticleMgr.h"

namespace Plix {

bool PlayFieldServices::IsPlayPaused()
{
    Board* board = GetCurBoard();
    return board != nullptr && board->IsPaused();
}

bool PlayFieldServices::IsLevelPlaying()
{
    Board* board = GetCurBoard();
    return board != nullptr && board->mActive;
}

int PlayFieldServices::GetGameMode()
{
    Board* board = GetCurBoard();
    return board != nullptr ? board->GetGameMode() : 0;
}

ParticleMgr* PlayFieldServices::GetParticleMgr()
{
    Board* board = GetCurBoard();
    return board != nullptr ? board->mParticleMgr.get() : nullptr;
}

bool PlayFieldServices::AllowRobotHilite()
{
    Board* board = GetCurBoard();
    TutorialMgr2* tutorial = board != nullptr ? board->GetTutorialMgr() : nullptr;
    return tutorial == nullptr || tutorial->AllowRobotHilite();
}

void InstallPlayFieldServices()
{
    // One static object serves both interfaces for the program's whole run, so the pointers handed
    // out stay valid; calling again installs the same object.
    static PlayFieldServices services;
    SetEffectsServices(&services);
    SetItemServices(&services);
}

} // namespace Plix
