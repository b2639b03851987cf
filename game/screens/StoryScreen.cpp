#include "game/screens/StoryScreen.h"

#include "game/screens/ScreenServices.h"

namespace Plix {

StoryScreen::StoryScreen(ScreenServices* app, int storyNum, bool fromCredits)
    : GameScreen(app, "Story", Color(kBackColor)), mStoryNum(storyNum), mFromCredits(fromCredits)
{
    AddButton(ID_CONTINUE, "Continue");
}

void StoryScreen::ButtonDepress(int id)
{
    switch (id) {
    case ID_CONTINUE:
        // The opening story leads into the first level.
        if (mStoryNum == 0)
            mApp->ShowBeginLevelScreen();
        else
            mApp->ShowMapScreen(false, -1);
        break;
    default: break;
    }
}

} // namespace Plix
