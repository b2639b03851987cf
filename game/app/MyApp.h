// The game's application object: start-up and data loading, the loading
// thread, the screens and the transitions between them, the order of the
// music, the game's command-line switches, debug keys and dialogs.
//
// The operations are spread over several source files:
//   MyApp.cpp         construction, start-up hooks, loading thread, update, shutdown
//   MyAppScreens.cpp  screen switching and transitions
//   MyAppMusic.cpp    the order of the songs
//   MyAppInput.cpp    command line, debug keys and the game's dialogs
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/app/GameLevelInfo.h"
#include "game/app/GameStringLoader.h"
#include "framework/app/PlixAppBase.h"
#include "game/board/BoardServices.h"
#include "game/screens/ScreenServices.h"

namespace Plix {

class BeginLevelScreen;
class Board;
class CoordParser;
class FlipwickProfile;
class HighScoreMgr;
class LevelParser;
class MyProfileMgr;
class StoryParser;
class TrophyMgr;
class CreditsScreen;
class Dialog;
class EndLevelScreen;
class FameScreen;
class LoadingScreen;
class MainMenu;
class MapScreen;
class ModeScreen;
class StoryScreen;
class TransitionScreen;
class Widget;

// The game's globals of the application layer.
extern bool gMacBuild;        // the platform look: hides the black-bars box
extern bool gLocalize;        // the "Localize" property: loads the "Localization" group
extern bool gCheatAllowed;    // the "Cheat" property (with the game helpers)

class MyApp : public PlixAppBase, public ScreenServices, public BoardServices {
public:
    // A midpoint member: builds the new screen when the transition covers the window.
    typedef void (MyApp::*ScreenMember)();

    // ---- Music (MyAppMusic.cpp) ----
    int mCurSong;                    // song now playing; -1 none, 0 the loading song
    int mCurFlourish;                // remembered flourish song; -1 none
    bool mMusicPaused;               // paused by the end-of-level screen
    std::vector<int> mSongPlayOrder; // song ids in playing order
    std::vector<int> mSongList;      // every main song that loaded, ascending
    std::vector<int> mSongOrder;     // from "SongOrder"
    bool mShuffleSongs;
    int mSongPos; // index of the next song in mSongPlayOrder
    bool mLoadingMusic;
    bool mFirstMainSong;   // no main song was chosen yet
    bool mInPlayMainMusic; // recursion guard of PlayMainMusic

    // ---- Screens (MyAppScreens.cpp) ----
    bool mMapCheckStory;
    int mMapLevel;
    int mStoryNum;
    bool mScreenArg;
    Board* mPendingBoard; // not owned until DoShowBoard takes it
    BeginLevelScreen* mBeginLevelScreen;
    Board* mBoard;
    CreditsScreen* mCreditsScreen;
    EndLevelScreen* mEndLevelScreen;
    FameScreen* mFameScreen;
    LoadingScreen* mLoadingScreen;
    MainMenu* mMainMenu;
    MapScreen* mMapScreen;
    ModeScreen* mModeScreen;
    StoryScreen* mStoryScreen;
    TransitionScreen* mTransitionScreen;
    std::vector<Widget**> mScreenSlots; // the ten screen fields above, in order
    bool mModeScreenArg;

    // ---- Start-up ----
    bool mTimeLoad;                   // "-timeload" was given
    std::string mPartner;             // the "Partner" property
    std::atomic<bool> mLoadingFailed; // a loading-thread group failed
    // The load-time counters: the process clock at the first frame of the main menu.
    bool mMainMenuDrawn;
    std::unique_ptr<CoordParser> mCoordParser; // "levels/Coords.xml": the item geometry
    std::unique_ptr<MyProfileMgr> mProfileMgr;
    std::unique_ptr<HighScoreMgr> mHighScoreMgr;
    std::unique_ptr<LevelParser> mLevelParser;       // "levels/Game.xml": the normal career
    std::unique_ptr<LevelParser> mExpLevelParser;    // "levels/GameExp.xml": the expert career
    std::unique_ptr<LevelParser> mComplexItemParser; // "levels/ComplexItems.xml"
    std::unique_ptr<StoryParser> mStoryParser;
    GameLevelInfo mLevelInfo; // the normal career's stages and medals, for the trophies
    std::unique_ptr<TrophyMgr> mTrophyMgr;
    GameStringLoader mStringLoader;

public:
    MyApp();
    ~MyApp() override;
    MyApp(const MyApp&) = delete;
    MyApp& operator=(const MyApp&) = delete;

    // ---- Start-up and life (MyApp.cpp) ----
    void InitPropertiesHook() override;
    void InitHook() override;
    void LoadingThreadProc() override;
    void PreDisplayHook() override;
    void UpdateFrames() override;
    void ShutdownHook() override;
    bool DrawDirtyStuff() override;
    // The loading screen is done: the main menu, without a transition.
    void FinishLoadingScreen() override;
    // Parses a data file until it succeeds; a cancelled retry box ends the
    // process with status 0. Returns once parse returned true.
    void ParseWithRetry(const std::function<bool(std::string* error)>& parse, const std::string& caption);
    // The string table with the trophies, the story and the dialogs' texts
    // (again by the string debug key).
    void LoadStrings();
    // The menu-item catalogue from the string table and the complex items.
    void InitItemChooser();
    // The current player, or null.
    FlipwickProfile* GetCurProfile() override;
    // The expert career's level list for a player in the expert story, else
    // the normal one.
    LevelParser* GetLevelParser() override;
    // Under "-timeload": prints what happened and when, in ms after the start.
    void ReportLoadTime(const char* what);
    // The groups of the loading thread, in loading order.
    std::vector<std::string> GetLoadingGroups() const;

    // Debug reload (Shift+F2): parses the manifest again, reloads the
    // game-play sounds and images from their files, puts a blank 10 x 10 image
    // in place of every image that fails and names every failure in one
    // message box. Does nothing until the loading thread has completed.
    void ReloadResources();

    // ---- Screens (MyAppScreens.cpp) ----
    void ShowLoadingScreen();
    void ShowMainMenu() override;
    void ShowFameScreen() override;
    void ShowCreditsScreen(bool arg) override;
    bool ShowStoryScreen(int n, bool arg) override;
    void ShowModeScreen(bool arg) override;
    void ShowBoard(Board* board) override;
    void ShowBeginLevelScreen() override;
    void ShowMapScreen(bool checkStory, int level) override;
    void ShowEndLevelScreen(bool success, int award) override;

    void DoDoShowMainMenu(bool intro);
    void DoShowMainMenu();
    void DoShowFameScreen();
    void DoShowCreditsScreen() override;
    void DoShowStoryScreen();
    void DoShowModeScreen();
    void DoShowMapScreen();
    void DoShowBeginLevelScreen();
    void DoShowBoard() override;
    void DoShowEndLevelScreen();

    void DoTransition(ScreenMember member, bool flag);
    void KillWidgets();
    void KillTransitionScreen() override;
    void SyncScreenFlagsForTransition() override;
    void KillDialogInTransition(int dialogId) override;
    // The game mode of the running board; -1 without one.
    int GetBoardGameMode() const;

    // ---- Music (MyAppMusic.cpp) ----
    void ReadSongOrder();
    void ShuffleMusic() override;
    void SetShuffleSongs(bool shuffle) override;
    bool GetShuffleSongs() const override { return mShuffleSongs; }
    // The play order becomes the loaded songs less the excluded ones, with
    // the player's shuffle choice; an excluded song that plays is replaced.
    void ApplyMix(bool shuffle, const std::set<int>& exclude);
    // The current player's shuffle choice and exclusions; nothing without a player.
    void SyncMixWithProfile() override;
    void PlayMainMusic() override;
    void PlayMusic(int song, bool advance) override;
    int GetCurSong() const override { return mCurSong; }
    // The jukebox offers the songs of "SongOrder"; the general order is every song that loaded.
    std::vector<int> GetJukeboxSongs() override { return mSongOrder; }
    std::vector<int> GetGeneralSongs() override { return mSongList; }
    // The mix: the songs of the play order.
    std::set<int> GetMusicMix() override;
    void SetMusicMix(const std::set<int>& mix) override;
    // Moves the song playing near its end (jukebox debug key).
    void DebugJumpMusicToEnd() override;
    void PlayLoadingMusic() override;
    void StopAllMusic() override;
    bool IsPlayingMainMusic() const override { return mCurSong > 9; }
    void ResumeMusic() override;
    bool SetCurMusicFlourish(int n) override;
    void StartMusicFlourish() override {}

    // ---- What the play field asks of the application ----
    void SetMusicFlourish(int restaurant) override { SetCurMusicFlourish(restaurant); }
    bool IsMacBuild() override;
    int LevelErrorBox(const std::string& text, const std::string& title) override;
    void Quit() override;
    void SubmitChallengeScore(FlipwickProfile* profile, int restaurant, int score, int round, int served) override;
    void SaveProfile() override;
    void SyncMusicFadeVolume(int song);

    // ---- Command line, debug keys, dialogs (MyAppInput.cpp) ----
    void HandleCmdLineParam(const std::string& name, const std::string& value) override;
    bool DebugKeyDown(int key) override;
    Dialog* NewDialog(int id, bool isModal, const std::string& header, const std::string& lines,
                      const std::string& footer, int buttonMode) override;
    void DialogButtonDepress(int dialogId, int buttonId) override;
    void GotFocus() override;
    void LostFocus() override;
    bool CheatEnabled() const { return mDebugKeysEnabled && gCheatAllowed; }
    // Alt+R: the board's, else the credits', else the story's values read again.
    void ReparseModValues();
    void DoOptionsDialog() override;
    void ShowModeIntroDialog(LevelSettings* level, DialogListener* listener) override;
    void ShowCustomerIntroDialog(int customer, DialogListener* listener) override;
    void ShowTutorialDialog(const std::string& title, const std::string& text, bool again,
                            DialogListener* listener) override;
    void DoHelpDialog() override;
    void DoJukeboxDialog() override;
    void SetCursorToArrow(bool) { SetCursor(0); }

    // ---- The rest of what the screens ask of the application ----
    bool WantsLoadingMusic() const override { return mLoadingMusic; }
    PlixAppBase* GetAppBase() override { return this; }
    bool LoadingFailed() const override { return mLoadingFailed; }
    bool StringsReloaded() const override { return gStringsReloaded; }
    ProfileMgr* GetProfileMgr() override;
    bool IsLocalized() const override { return gLocalize; }
    bool IsTransitionRunning() const override { return mTransitionScreen != nullptr; }
    TrophyMgr* GetTrophyMgr() override { return mTrophyMgr.get(); }
    HighScoreMgr* GetHighScoreMgr() override { return mHighScoreMgr.get(); }
    CreditsScreen* GetCreditsScreen() override { return mCreditsScreen; }
    StoryParser* GetStoryParser() override { return mStoryParser.get(); }
};

} // namespace Plix
