// What the play field asks of the game application above it: the screen
// that follows a level, the options dialog, the current player and level
// list, the music flourish, a new reading of the string table, and the
// message box of a level that cannot be set up. (Focus, dialogs and cursor it takes from the framework.) The application installs itself; until then (tests) the
// defaults answer: each does nothing, or answers "none".
#pragma once

#include <string>

namespace Plix {

class DialogListener;
class FlipwickProfile;
class LevelParser;
class LevelSettings;

class BoardServices {
public:
    virtual ~BoardServices() {}

    // ---- Screens that follow a level ----
    virtual void ShowEndLevelScreen(bool /*won*/, int /*award*/) {}
    virtual void ShowMapScreen(bool /*checkStory*/, int /*level*/) {}
    virtual void ShowModeScreen(bool /*challenge*/) {}
    virtual void DoOptionsDialog() {}

    // ---- Dialogs the board opens, answered to `listener` ----
    // The introduction of a challenge or relax level.
    virtual void ShowModeIntroDialog(LevelSettings* /*level*/, DialogListener* /*listener*/) {}
    // The introduction of customer kind `customer` (0-20), a debug view.
    virtual void ShowCustomerIntroDialog(int /*customer*/, DialogListener* /*listener*/) {}
    // A tutorial's lesson dialog (BOARD_DIALOG_PARTICLES): the title, the text
    // and one button, over the board, answered to `listener` and taking the
    // focus. It slides in unless `again` (the same dialog shown anew after the
    // texts were reloaded) or a change of screen is running.
    virtual void ShowTutorialDialog(const std::string& /*title*/, const std::string& /*text*/, bool /*again*/,
                                    DialogListener* /*listener*/)
    {}

    // ---- State ----
    virtual FlipwickProfile* GetCurProfile() { return nullptr; }
    virtual LevelParser* GetLevelParser() { return nullptr; }
    // The Mac key set: "p" pauses and the space bar is a right click.
    virtual bool IsMacBuild() { return false; }
    // The "Localize" property: texts in place of the pictures that carry words.
    virtual bool IsLocalized() const { return false; }
    // The string table was read again in this update (a debug key): the
    // board makes its texts again.
    virtual bool StringsReloaded() const { return false; }

    // A challenge run's result for the high-score table.
    virtual void SubmitChallengeScore(FlipwickProfile* /*profile*/, int /*restaurant*/, int /*score*/, int /*round*/,
                                      int /*served*/)
    {}
    // Writes the current player's profile.
    virtual void SaveProfile() {}

    // ---- Music ----
    // The music flourish of a restaurant; Start plays it now.
    virtual void SetMusicFlourish(int /*restaurant*/) {}
    virtual void StartMusicFlourish() {}

    // ---- Failures ----
    // A message box with retry and quit; returns 2 for quit.
    virtual int LevelErrorBox(const std::string& /*text*/, const std::string& /*title*/) { return 2; }
    // Ends the program (after a level that cannot be set up).
    virtual void Quit() {}
};

// Installs `services` (not owned; null puts the defaults back) and returns the
// services installed before (null for the defaults).
BoardServices* SetBoardServices(BoardServices* services);
// The services installed, or the defaults.
BoardServices& GetBoardServices();

} // namespace Plix
