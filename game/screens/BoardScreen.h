// The play field's screen as it stands now: it holds the board's state (the
// running level's game mode and pause), ends the level won or lost, and opens
// the options dialog. It is the application's current board while it lives.
#pragma once

#include "game/board/Board.h"
#include "game/screens/GameScreen.h"

namespace Plix {

class BoardScreen : public GameScreen {
public:
    // The colour behind the screen.
    static constexpr int kBackColor = 0xC8AA78;
    enum { ID_WIN = 1, ID_LOSE = 2, ID_OPTIONS = 3 };

    Board mBoardState;
    int mResetCount;   // Reset calls
    int mRestartCount; // RestartLevel calls

    explicit BoardScreen(ScreenServices* app);
    ~BoardScreen() override;

    // Starts the level afresh.
    void Reset();
    void RestartLevel();
    bool IsPaused() const { return mBoardState.IsPaused(); }
    int GetGameMode() const { return mBoardState.GetGameMode(); }

    void ButtonDepress(int id) override;
};

} // namespace Plix
