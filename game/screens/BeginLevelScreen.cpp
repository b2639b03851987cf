#include "game/screens/BeginLevelScreen.h"

#include "game/screens/ScreenServices.h"

namespace Plix {

BeginLevelScreen::BeginLevelScreen(ScreenServices* app) : GameScreen(app, "Begin Level", Color(kBackColor))
{
    AddButton(ID_START, "Start");
    AddButton(ID_MAP, "Map");
}

void BeginLevelScreen::ButtonDepress(int id)
{
    switch (id) {
    case ID_START: mApp->ShowBoard(nullptr); break;
    case ID_MAP: mApp->ShowMapScreen(false, -1); break;
    default: break;
    }
}

} // namespace Plix
