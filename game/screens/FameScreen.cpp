#include "screens/FameScreen.h"

#include "app/MyApp.h"

namespace Plix {

FameScreen::FameScreen(MyApp* app) : GameScreen(app, "Hall of Fame", Color(kBackColor))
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
