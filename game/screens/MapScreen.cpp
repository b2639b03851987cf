#include "game/screens/MapScreen.h"

#include "game/screens/ScreenServices.h"

namespace Plix {

MapScreen::MapScreen(ScreenServices* app) : GameScreen(app, "Map", Color(kBackColor)), mAppearLevel(-2)
{
    AddButton(ID_PLAY, "Play Level");
    AddButton(ID_MAIN_MENU, "Main Menu");
}

void MapScreen::ButtonDepress(int id)
{
    switch (id) {
    case ID_PLAY: mApp->ShowBeginLevelScreen(); break;
    case ID_MAIN_MENU: mApp->ShowMainMenu(); break;
    default: break;
    }
}

} // namespace Plix
