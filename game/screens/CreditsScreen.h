// The credits.
#pragma once

#include "screens/GameScreen.h"

namespace Plix {

class CreditsScreen : public GameScreen {
public:
    // The colour behind the screen.
    static constexpr int kBackColor = 0x1E1E3C;
    enum { ID_MAIN_MENU = 1 };


    explicit CreditsScreen(MyApp* app);

    void ButtonDepress(int id) override;
};

} // namespace Plix
