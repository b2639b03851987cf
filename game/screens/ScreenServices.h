// What the screens ask of the application above them: the changes of screen
// (each through a transition, but for the two that swap at once), the music,
// the game's dialogs, the current player and level list, the loading state.
// The application installs itself when it starts; until then (tests) the
// defaults answer: each does nothing, or answers "none".
#pragma once

namespace Plix {

class Board;
class FlipwickProfile;
class LevelParser;
class PlixAppBase;

class ScreenServices {
public:
    virtual ~ScreenServices() {}

    // ---- Changes of screen ----
    virtual void ShowMainMenu() {}
    virtual void ShowFameScreen() {}
    virtual void ShowCreditsScreen(bool /*fromEnding*/) {}
    // False when the story cannot be shown.
    virtual bool ShowStoryScreen(int /*story*/, bool /*arg*/) { return false; }
    virtual void ShowModeScreen(bool /*arg*/) {}
    // Plays the board given (null: the application builds one and resets it).
    virtual void ShowBoard(Board* /*board*/) {}
    virtual void ShowBeginLevelScreen() {}
    virtual void ShowMapScreen(bool /*checkStory*/, int /*level*/) {}
    virtual void ShowEndLevelScreen(bool /*success*/, int /*award*/) {}
    // The credits at once, without a transition (the watched word).
    virtual void DoShowCreditsScreen() {}
    // The loading screen is done: the main menu at once.
    virtual void FinishLoadingScreen() {}

    // ---- Transitions ----
    // The screens' update and input flags while a transition is up.
    virtual void SyncScreenFlagsForTransition() {}
    // The transition has ended: the application drops it.
    virtual void KillTransitionScreen() {}

    // ---- Music ----
    virtual void PlayMainMusic() {}
    virtual void PlayLoadingMusic() {}
    virtual void StopAllMusic() {}
    virtual bool IsPlayingMainMusic() const { return false; }
    virtual void ResumeMusic() {}
    // The "LoadingMusic" property.
    virtual bool WantsLoadingMusic() const { return false; }

    // ---- Dialogs ----
    virtual void DoOptionsDialog() {}
    virtual void DoHelpDialog() {}

    // ---- State ----
    // The application base (default: the one running, if any).
    virtual PlixAppBase* GetAppBase();
    // The current player, or null.
    virtual FlipwickProfile* GetCurProfile() { return nullptr; }
    // The level list of the current player's career, or null.
    virtual LevelParser* GetLevelParser() { return nullptr; }
    // A group of the loading thread failed to load.
    virtual bool LoadingFailed() const { return false; }
};

// Installs `services` (not owned; null puts the defaults back) and returns the
// services installed before (null for the defaults).
ScreenServices* SetScreenServices(ScreenServices* services);
// The services installed, or the defaults.
ScreenServices& GetScreenServices();

} // namespace Plix
