// A story between the restaurants; it goes on to the map, the opening
// story to the first level.
#pragma once

#include "game/screens/GameScreen.h"

namespace Plix {

class StoryScreen : public GameScreen {
public:
    // The colour behind the screen.
    static constexpr int kBackColor = 0x785028;
    enum { ID_CONTINUE = 1 };

    int mStoryNum;
    bool mFromCredits;

    StoryScreen(ScreenServices* app, int storyNum, bool fromCredits);

    void ButtonDepress(int id) override;
};

} // namespace Plix
