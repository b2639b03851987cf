#include "game/screens/EndLevelScreen.h"

#include "game/screens/ScreenServices.h"
#include "game/screens/BoardScreen.h"

namespace Plix {

EndLevelScreen::EndLevelScreen(ScreenServices* app, BoardScreen* board)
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
    case ID_CONTINUE: mApp->ShowMapScreen(true, -1); break;
    case ID_MAIN_MENU: mApp->ShowMainMenu(); break;
    default: break;
    }
}

} // namespace Plix
