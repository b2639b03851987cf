#include "game/screens/FameScreen.h"

#include "game/screens/ScreenServices.h"

namespace Plix {

FameScreen::FameScreen(ScreenServices* app) : GameScreen(app, "Hall of Fame", Color(kBackColor))
{
    AddButton(ID_MAIN_MENU, "Main Menu");
}

void FameScreen::ButtonDepress(int id)
{
    switch (id) {
    case ID_MAIN_MENU: mApp->ShowMainMenu(); break;
    default: break;
    }
}

} // namespace Plix
