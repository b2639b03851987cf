// The screen before a level: its goals, then the play field.
#pragma once

#include "game/screens/GameScreen.h"

namespace Plix {

class BeginLevelCharWidget;

class BeginLevelScreen : public GameScreen {
public:
    // The colour behind the screen.
    static constexpr int kBackColor = 0x966E32;
    enum { ID_START = 1, ID_MAP = 2 };


    explicit BeginLevelScreen(ScreenServices* app);

    void ButtonDepress(int id) override;
    // A portrait was clicked (the portraits come with the level's board).
    void NotifyMouseDownChar(BeginLevelCharWidget*) {}
};

} // namespace Plix
