/*
 * Runs the play field's screen: it installs its own board state as the current board while it
 * exists, counts resets and restarts, and turns the win, lose and options buttons into screen
 * changes.
 */
#include "game/screens/BoardScreen.h"

#include "game/players/FlipwickProfile.h"
#include "game/players/FlipwickProfile.h"
#include "game/screens/ScreenServices.h"

namespace Plix {

BoardScreen::BoardScreen(ScreenServices* app)
    : GameScreen(app, "Play Field", Color(kBackColor)), mResetCount(0), mRestartCount(0)
{
    AddButton(ID_WIN, "Finish Level");
    AddButton(ID_LOSE, "Give Up");
    AddButton(ID_OPTIONS, "Options");
    // The screen's own board state is the current board for as long as the screen lives.
    SetCurBoard(&mBoardState);
}

BoardScreen::~BoardScreen()
{
    // The current board is cleared only if it is still this screen's own, so a board set since
    // then is left alone.
    if (GetCurBoard() == &mBoardState)
        SetCurBoard(nullptr);
}

void BoardScreen::Reset()
{
    ++mResetCount;
    // A reset also unpauses the board.
    mBoardState.mPaused = false;
}

void BoardScreen::RestartLevel()
{
    ++mRestartCount;
    // A restart also counts as a reset.
    Reset();
}

void BoardScreen::ButtonDepress(int id)
{
    switch (id) {
    case ID_WIN:
        // The level is won: the career moves on to the next level.
        if (FlipwickProfile* profile = mApp->GetCurProfile()) {
            // Only the career story advances, and only when the played level is not past the
            // newest. Example: newest 5 and played 3 both become 6.
            if (profile->mStoryIndex == 0 && profile->mPlayLevel <= profile->GetCurMaxLevel()) {
                profile->SetCurMaxLevel(profile->GetCurMaxLevel() + 1);
                profile->mPlayLevel = profile->GetCurMaxLevel();
            }
        }
        mApp->ShowEndLevelScreen(true, 0);
        break;
    case ID_LOSE: mApp->ShowEndLevelScreen(false, 0); break;
    case ID_OPTIONS: mApp->DoOptionsDialog(); break;
    default: break;
    }
}

} // namespace Plix
