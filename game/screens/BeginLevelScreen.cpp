#include "screens/BeginLevelScreen.h"

#include "app/MyApp.h"

namespace Plix {

BeginLevelScreen::BeginLevelScreen(MyApp* app) : GameScreen(app, "Begin Level", Color(kBackColor))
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
