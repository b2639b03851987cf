// What the screens ask of the application above them: the changes of screen
// (each through a transition, but for the two that swap at once), the music,
// the game's dialogs, the current player and level list, the loading state.
// The application installs itself when it starts; until then (tests) the
// defaults answer: each does nothing, or answers "none".
#pragma once

#include <set>
#include <vector>

namespace Plix {

class Board;
class CreditsScreen;
class FlipwickProfile;
class HighScoreMgr;
class LevelParser;
class PlixAppBase;
class ProfileMgr;
class TrophyMgr;
class StoryParser;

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
    // The board at once, without a transition (debug keys).
    virtual void DoShowBoard() {}
    // The credits screen up now, or null.
    virtual CreditsScreen* GetCreditsScreen() { return nullptr; }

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
    // The jukebox: its songs (empty: the general song order is offered), the
    // general song order, the songs in the mix, the song playing (-1 none).
    virtual std::vector<int> GetJukeboxSongs() { return std::vector<int>(); }
    virtual std::vector<int> GetGeneralSongs() { return std::vector<int>(); }
    virtual std::set<int> GetMusicMix() { return std::set<int>(); }
    virtual void SetMusicMix(const std::set<int>& /*mix*/) {}
    virtual int GetCurSong() const { return -1; }
    virtual bool GetShuffleSongs() const { return false; }
    virtual void SetShuffleSongs(bool /*shuffle*/) {}
    virtual void ShuffleMusic() {}
    virtual void PlayMusic(int /*song*/, bool /*advance*/) {}
    virtual void SyncMixWithProfile() {}
    virtual void DebugJumpMusicToEnd() {}
    // The restaurant's flourish is the next to play; false when it has none.
    virtual bool SetCurMusicFlourish(int /*stage*/) { return false; }

    // ---- Dialogs ----
    virtual void DoOptionsDialog() {}
    virtual void DoHelpDialog() {}
    virtual void DoJukeboxDialog() {}

    // ---- State ----
    // The application base (default: the one running, if any).
    virtual PlixAppBase* GetAppBase();
    // The current player, or null.
    virtual FlipwickProfile* GetCurProfile() { return nullptr; }
    // The level list of the current player's career, or null.
    virtual LevelParser* GetLevelParser() { return nullptr; }
    // The player list and its dialogs, or null.
    virtual ProfileMgr* GetProfileMgr() { return nullptr; }
    // The trophies, or null.
    virtual TrophyMgr* GetTrophyMgr() { return nullptr; }
    // A group of the loading thread failed to load.
    virtual bool LoadingFailed() const { return false; }
    // The string table was reloaded in this update (a debug key).
    virtual bool StringsReloaded() const { return false; }
    // The high-score tables, or null.
    virtual HighScoreMgr* GetHighScoreMgr() { return nullptr; }
    // Kills the dialog, or hands it to the running transition to kill when
    // the window is covered.
    virtual void KillDialogInTransition(int dialogId);
    // The "Localize" property: a localised build.
    virtual bool IsLocalized() const { return false; }
    // A screen transition is up.
    virtual bool IsTransitionRunning() const { return false; }
    // The stories between the restaurants, or null.
    virtual StoryParser* GetStoryParser() { return nullptr; }
};

// The string table was read again in this update (the string debug key):
// screens rebuild their texts.
extern bool gStringsReloaded;

// Installs `services` (not owned; null puts the defaults back) and returns the
// services installed before (null for the defaults).
ScreenServices* SetScreenServices(ScreenServices* services);
// The services installed, or the defaults.
ScreenServices& GetScreenServices();

} // namespace Plix
