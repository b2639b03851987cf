#include "game/screens/MainMenu.h"

#include "framework/app/PlixAppBase.h"
#include "game/screens/ScreenServices.h"
#include "framework/graphics/Graphics.h"
#include "game/resources/Resources.h"

namespace Plix {

MainMenu::MainMenu(ScreenServices* app) : GameScreen(app, "Main Menu", Color(kBackColor)), mIntroTick(-1)
{
    mBackImage = IMAGE_MM_BACKGROUND;
    mTypingCheck.Init("vandrel");
    AddButton(ID_PLAY, "Play");
    AddButton(ID_OPTIONS, "Options");
    AddButton(ID_FAME, "Hall of Fame");
    AddButton(ID_CREDITS, "Credits");
    AddButton(ID_QUIT, "Quit");
}

void MainMenu::DoIntro()
{
    mIntroTick = 0;
    mApp->StopAllMusic();
}

void MainMenu::Update()
{
    GameScreen::Update();
    if (mIntroTick < 0)
        return;
    ++mIntroTick;
    MarkDirty();
    if (mIntroTick >= kIntroTicks) {
        mIntroTick = -1;
        if (!mApp->IsPlayingMainMusic())
            mApp->PlayMainMusic();
    }
}

void MainMenu::Draw(Graphics* g)
{
    GameScreen::Draw(g);
    if (mIntroTick >= 0) {
        // The intro fades the menu in from black.
        const int alpha = 255 - 255 * mIntroTick / kIntroTicks;
        g->SetColor(Color(0, 0, 0, alpha < 0 ? 0 : alpha));
        g->FillRect(0, 0, mWidth, mHeight);
    }
}

void MainMenu::KeyChar(char c)
{
    if (mTypingCheck.CheckChar(c))
        mApp->DoShowCreditsScreen();
}

void MainMenu::ButtonDepress(int id)
{
    switch (id) {
    case ID_PLAY: mApp->ShowModeScreen(false); break;
    case ID_OPTIONS: mApp->DoOptionsDialog(); break;
    case ID_FAME: mApp->ShowFameScreen(); break;
    case ID_CREDITS: mApp->ShowCreditsScreen(false); break;
    case ID_QUIT: mApp->GetAppBase()->Shutdown(); break;
    default: break;
    }
}

} // namespace Plix
