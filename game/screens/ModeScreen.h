// The choice of game mode: the adventure career leads on to the map.
#pragma once

#include "game/screens/GameScreen.h"

namespace Plix {

class ModeScreen : public GameScreen {
public:
    // The colour behind the screen.
    static constexpr int kBackColor = 0x2E548C;
    enum { ID_ADVENTURE = 1, ID_MAIN_MENU = 2 };

    bool mChallengeFirst; // opened from a challenge board

    ModeScreen(ScreenServices* app, bool challengeFirst);

    void ButtonDepress(int id) override;
};

} // namespace Plix
