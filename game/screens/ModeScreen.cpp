#include "game/screens/ModeScreen.h"

#include "game/screens/ScreenServices.h"

namespace Plix {

ModeScreen::ModeScreen(ScreenServices* app, bool challengeFirst)
    : GameScreen(app, "Choose a Mode", Color(kBackColor)), mChallengeFirst(challengeFirst)
{
    AddButton(ID_ADVENTURE, "Adventure");
    AddButton(ID_MAIN_MENU, "Main Menu");
}

void ModeScreen::ButtonDepress(int id)
{
    switch (id) {
    case ID_ADVENTURE: mApp->ShowMapScreen(true, -1); break;
    case ID_MAIN_MENU: mApp->ShowMainMenu(); break;
    default: break;
    }
}

} // namespace Plix
