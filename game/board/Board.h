// The play field as the item and effect code sees it: whether the running
// level is paused and which game mode it plays. The play field's own class
// grows here; the items depend only on what is declared below.
#pragma once

namespace Plix {

class Board {
public:
    Board() : mPaused(false), mGameMode(0) {}
    virtual ~Board() {}
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    bool IsPaused() const { return mPaused; }
    // The game mode of the running level's settings (2 is relax).
    int GetGameMode() const { return mGameMode; }

    bool mPaused;
    int mGameMode;
};

// The application's current board, null when no level is shown.
Board* GetCurBoard();
void SetCurBoard(Board* board);

} // namespace Plix
