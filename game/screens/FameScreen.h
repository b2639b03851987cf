// The high scores and trophies.
#pragma once

#include "screens/GameScreen.h"

namespace Plix {

class FameScreen : public GameScreen {
public:
    enum { ID_MAIN_MENU = 1 };


    explicit FameScreen(MyApp* app);

    void ButtonDepress(int id) override;
};

} // namespace Plix
