// The high scores and trophies.
#pragma once

#include "game/screens/GameScreen.h"

namespace Plix {

class FameScreen : public GameScreen {
public:
    // The colour behind the screen.
    static constexpr int kBackColor = 0x5A3C78;
    enum { ID_MAIN_MENU = 1 };


    explicit FameScreen(ScreenServices* app);

    void ButtonDepress(int id) override;
};

} // namespace Plix
