#include "game/screens/EndLevelScreen.h"

#include "game/screens/ScreenServices.h"
#include "game/board/Board.h"
#include "game/players/FlipwickProfile.h"

namespace Plix {

EndLevelScreen::EndLevelScreen(ScreenServices* app, Board* board)
    : GameScreen(app, "Level Complete", Color(kBackColor)), mBoard(board)
{
    AddButton(ID_CONTINUE, "Continue");
    AddButton(ID_MAIN_MENU, "Main Menu");
    mApp->ResumeMusic();
}

EndLevelScreen::~EndLevelScreen() {}

void EndLevelScreen::ButtonDepress(int id)
{
    switch (id) {
    case ID_CONTINUE:
        // A won level of the career opens the next one.
        if (FlipwickProfile* profile = mApp->GetCurProfile()) {
            if (mBoard && mBoard->mLevelWon && mBoard->GetGameMode() == GAMEMODE_ADVENTURE &&
                profile->mStoryIndex == 0 && profile->mPlayLevel <= profile->GetCurMaxLevel()) {
                profile->SetCurMaxLevel(profile->GetCurMaxLevel() + 1);
                profile->mPlayLevel = profile->GetCurMaxLevel();
            }
        }
        mApp->ShowMapScreen(true, -1);
        break;
    case ID_MAIN_MENU: mApp->ShowMainMenu(); break;
    default: break;
    }
}

} // namespace Plix
