#include "game/screens/CreditsScreen.h"

#include "game/screens/ScreenServices.h"

namespace Plix {

CreditsScreen::CreditsScreen(ScreenServices* app) : GameScreen(app, "Credits", Color(kBackColor))
{
    AddButton(ID_MAIN_MENU, "Main Menu");
}

void CreditsScreen::ButtonDepress(int id)
{
    switch (id) {
    case ID_MAIN_MENU: mApp->ShowMainMenu(); break;
    default: break;
    }
}

} // namespace Plix
