// The end of a level: it takes the finished board over, resumes the music
// that the level's end paused, and leads back to the map or the main menu.
#pragma once

#include <memory>

#include "game/screens/GameScreen.h"

namespace Plix {

class Board;

class EndLevelScreen : public GameScreen {
public:
    // The colour behind the screen.
    static constexpr int kBackColor = 0x3C6E96;
    enum { ID_CONTINUE = 1, ID_MAIN_MENU = 2 };

    std::unique_ptr<Board> mBoard; // the finished level's board

    EndLevelScreen(ScreenServices* app, Board* board);
    ~EndLevelScreen() override;

    void ButtonDepress(int id) override;
};

} // namespace Plix
