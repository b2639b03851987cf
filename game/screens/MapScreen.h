// The map of the restaurants: the next level begins from here.
#pragma once

#include "game/screens/GameScreen.h"

namespace Plix {

class MapScreen : public GameScreen {
public:
    // The colour behind the screen.
    static constexpr int kBackColor = 0x468246;
    enum { ID_PLAY = 1, ID_MAIN_MENU = 2 };

    int mAppearLevel; // the restaurant that appears; -1 the whole map, -2 none

    // Starts the appear animation of a restaurant (1 to 8) or of the whole map (-1).
    void DoAppear(int level) { mAppearLevel = level; }

    explicit MapScreen(ScreenServices* app);

    void ButtonDepress(int id) override;
};

} // namespace Plix
