// The credits.
#pragma once

#include "game/screens/GameScreen.h"

namespace Plix {

class CreditsScreen : public GameScreen {
public:
    // The colour behind the screen.
    static constexpr int kBackColor = 0x1E1E3C;
    enum { ID_MAIN_MENU = 1 };


    explicit CreditsScreen(ScreenServices* app);

    void ButtonDepress(int id) override;
};

} // namespace Plix
