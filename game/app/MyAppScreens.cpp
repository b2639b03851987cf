// Screen switching: every change of screen stores its arguments and starts a
// transition; when the transition covers the window its midpoint member
// removes the old screens and builds the new one.
#include "game/app/MyApp.h"

#include "game/players/FlipwickProfile.h"
#include "framework/app/MusicInterface.h"
#include "game/players/MyProfileMgr.h"
#include "game/resources/Resources.h"
#include "game/screens/BeginLevelScreen.h"
#include "game/board/Board.h"
#include "game/screens/CreditsScreen.h"
#include "game/screens/EndLevelScreen.h"
#include "game/screens/FameScreen.h"
#include "game/screens/LoadingScreen.h"
#include "game/screens/MainMenu.h"
#include "game/screens/MapScreen.h"
#include "game/screens/ModeScreen.h"
#include "game/screens/StoryScreen.h"
#include "game/screens/TransitionScreen.h"
#include "framework/widgets/Dialog.h"
#include "framework/widgets/WidgetManager.h"

namespace Plix {

namespace {

// The remove mask of live screens during a transition: no update, no mouse.
constexpr int kFrozenScreenFlags = 1 | 16;
// The highest story number.
constexpr unsigned kLastStory = 8;
// Game modes of the level settings.
constexpr int kModeChallenge = 1;
constexpr int kModeRelax = 2;

} // namespace

int MyApp::GetBoardGameMode() const
{
    // -1 stands for no board, as DoOptionsDialog passes it on.
    return mBoard ? mBoard->GetGameMode() : -1;
}

// ---- Show operations ----

void MyApp::ShowMainMenu()
{
    DoTransition(&MyApp::DoShowMainMenu, true);
}

void MyApp::ShowFameScreen()
{
    DoTransition(&MyApp::DoShowFameScreen, true);
}

void MyApp::ShowCreditsScreen(bool arg)
{
    // Arguments are stored before the transition because the midpoint member reads them later; a
    // second call before the midpoint overwrites them.
    mScreenArg = arg;
    DoTransition(&MyApp::DoShowCreditsScreen, true);
}

bool MyApp::ShowStoryScreen(int n, bool arg)
{
    // The unsigned cast rejects negative numbers as well as numbers above 8: -1 becomes a huge
    // value.
    if (static_cast<unsigned>(n) > kLastStory)
        return false;
    mStoryNum = n;
    mScreenArg = arg;
    DoTransition(&MyApp::DoShowStoryScreen, true);
    return true;
}

void MyApp::ShowModeScreen(bool arg)
{
    mModeScreenArg = arg;
    DoTransition(&MyApp::DoShowModeScreen, true);
}

void MyApp::ShowBoard(Board* board)
{
    // The app owns the pending board: an earlier one that was never shown is deleted, unless it is
    // the same board passed again.
    if (mPendingBoard != board)
        delete mPendingBoard;
    mPendingBoard = board;
    DoTransition(&MyApp::DoShowBoard, true);
}

void MyApp::ShowBeginLevelScreen()
{
    DoTransition(&MyApp::DoShowBeginLevelScreen, true);
}

void MyApp::ShowMapScreen(bool checkStory, int level)
{
    if (FlipwickProfile* profile = GetCurProfile()) {
        // A new career opens with the first story.
        if (profile->GetMaxLevel() < 1 && profile->mStoryIndex == 0) {
            mStoryNum = 0;
            mScreenArg = false;
            DoTransition(&MyApp::DoShowStoryScreen, true);
            return;
        }
        if (checkStory && profile->GetShowStory()) {
            // Every 15 levels reached open the next story: level 37 gives story 2.
            const int n = profile->GetCurMaxLevel() / 15;
            if (n > static_cast<int>(kLastStory))
                return;
            mStoryNum = n;
            mScreenArg = false;
            DoTransition(&MyApp::DoShowStoryScreen, true);
            return;
        }
    }
    // Stored for DoShowMapScreen, which reads them at the midpoint.
    mMapCheckStory = checkStory;
    mMapLevel = level;
    DoTransition(&MyApp::DoShowMapScreen, true);
}

void MyApp::ShowEndLevelScreen(bool success, int award)
{
    if (!mBoard)
        return;
    const int mode = mBoard->GetGameMode();
    int banner = award;
    // A successful challenge or relax level shows banner 4, except relax with award 3, which keeps
    // banner 3: the relax perfect plays SOUND_PERFECT, a challenge win plays SOUND_LEVELCOMPLETE.
    if (success && (mode == kModeChallenge || mode == kModeRelax) && !(mode == kModeRelax && award == 3))
        banner = 4;
    if (banner == 0)
        PlaySample(success ? SOUND_LEVELCOMPLETE : SOUND_LEVELFAIL);
    if (!mMusicPaused) {
        // The music pauses once and ResumeMusic resumes it.
        mMusicPaused = true;
        if (mMusicInterface)
            mMusicInterface->PauseAllMusic();
    }
    if (banner == 1 || banner == 4)
        PlaySample(SOUND_LEVELCOMPLETE);
    else if (banner == 2)
        PlaySample(SOUND_EXPERTBADGE);
    else if (banner == 3)
        PlaySample(SOUND_PERFECT);
    DoTransition(&MyApp::DoShowEndLevelScreen, false);
    // The banner is set after DoTransition because that call creates the transition screen.
    if (banner >= 1)
        mTransitionScreen->SetBannerType(banner);
}

// ---- Transitions ----

void MyApp::DoTransition(ScreenMember member, bool flag)
{
    // A running transition is replaced, and its pending member never runs.
    KillTransitionScreen();
    // The member is called when the transition reaches its midpoint.
    mTransitionScreen = new TransitionScreen_Buns(this, [this, member]() { (this->*member)(); }, flag);
    mTransitionScreen->Resize(0, 0, mWidth, mHeight);
    mWidgetManager->AddWidget(mTransitionScreen);
    // The live screens stop updating and taking the mouse until the transition is killed.
    SyncScreenFlagsForTransition();
    ClearUpdateBacklog(false);
}

void MyApp::SyncScreenFlagsForTransition()
{
    // Each filled slot gets the frozen flags while a transition exists and none otherwise; this
    // runs after creating a transition and after killing one.
    for (Widget** slot : mScreenSlots)
        if (*slot)
            (*slot)->mWidgetFlagsMod.mRemoveFlags = mTransitionScreen ? kFrozenScreenFlags : 0;
}

void MyApp::KillTransitionScreen()
{
    if (mTransitionScreen) {
        mWidgetManager->RemoveWidget(mTransitionScreen);
        SafeDeleteWidget(mTransitionScreen);
        mTransitionScreen = nullptr;
    }
    SyncScreenFlagsForTransition();
}

void MyApp::KillWidgets()
{
    // Each screen slot is removed from the widget manager, deleted and emptied, so the next screen
    // starts from empty slots.
    for (Widget** slot : mScreenSlots) {
        if (!*slot)
            continue;
        mWidgetManager->RemoveWidget(*slot);
        SafeDeleteWidget(*slot);
        *slot = nullptr;
    }
}

void MyApp::KillDialogInTransition(int dialogId)
{
    Dialog* dialog = GetDialog(dialogId);
    if (!dialog)
        return;
    // During a transition the transition screen closes the dialog at its midpoint; otherwise it
    // closes at once. A missing dialog is ignored.
    if (mTransitionScreen)
        mTransitionScreen->AddKillDialog(dialog);
    else
        KillDialog(dialog);
}

// ---- Midpoint members ----

namespace {

template <class T> void ShowScreen(MyApp* app, T*& field, T* screen, bool focus)
{
    // The field is set before the screen is added, so the app already refers to the new screen.
    field = screen;
    screen->Resize(0, 0, app->mWidth, app->mHeight);
    app->mWidgetManager->AddWidget(screen);
    if (focus)
        app->mWidgetManager->SetFocus(screen);
}

} // namespace

void MyApp::ShowLoadingScreen()
{
    KillWidgets();
    ShowScreen(this, mLoadingScreen, new LoadingScreen(this), true);
}

void MyApp::DoDoShowMainMenu(bool intro)
{
    KillWidgets();
    mCurFlourish = -1;
    mMainMenu = new MainMenu(this);
    mMainMenu->Resize(0, 0, mWidth, mHeight);
    // The intro is set up before the menu joins the widget manager.
    if (intro)
        mMainMenu->DoIntro();
    mWidgetManager->AddWidget(mMainMenu);
    mWidgetManager->SetFocus(mMainMenu);
    // Without a profile, the create-profile dialog appears instead of the unlock check.
    if (GetCurProfile())
        mMainMenu->CheckShowModeUnlockedDialog();
    else
        mProfileMgr->DoCreateProfileDialog(false, nullptr);
    // What became of damaged or newer player files, on top of the rest.
    mProfileMgr->ShowNotices();
}

void MyApp::DoShowMainMenu()
{
    DoDoShowMainMenu(false);
}

void MyApp::DoShowFameScreen()
{
    KillWidgets();
    ShowScreen(this, mFameScreen, new FameScreen(this), false);
}

void MyApp::DoShowCreditsScreen()
{
    KillWidgets();
    ShowScreen(this, mCreditsScreen, new CreditsScreen(this, mScreenArg), true);
    // Credits without the argument play song 10 and leave the main position untouched.
    if (!mScreenArg)
        PlayMusic(10, false);
}

void MyApp::DoShowStoryScreen()
{
    KillWidgets();
    ShowScreen(this, mStoryScreen, new StoryScreen(this, mStoryNum, mScreenArg), false);
}

void MyApp::DoShowModeScreen()
{
    if (FlipwickProfile* profile = GetCurProfile())
        profile->mStoryIndex = 0;
    KillWidgets();
    mCurFlourish = -1;
    ShowScreen(this, mModeScreen, new ModeScreen(this, mModeScreenArg), true);
}

void MyApp::DoShowMapScreen()
{
    KillWidgets();
    ShowScreen(this, mMapScreen, new MapScreen(this), true);
    // Levels 1 to 8 appear with that level and 0 appears with -1; any other value shows the map
    // with no appear call.
    if (mMapLevel >= 1 && mMapLevel <= 8)
        mMapScreen->DoAppear(mMapLevel);
    else if (mMapLevel == 0)
        mMapScreen->DoAppear(-1);
}

void MyApp::DoShowBeginLevelScreen()
{
    KillWidgets();
    // The first level of a new normal career starts at once.
    FlipwickProfile* profile = GetCurProfile();
    // The board opens directly when the story index is 0 and the play level is negative, or is 0
    // with a current maximum of 0.
    if (profile && profile->mStoryIndex == 0 &&
        (profile->mPlayLevel < 0 || (profile->mPlayLevel == 0 && profile->GetCurMaxLevel() == 0))) {
        DoShowBoard();
        return;
    }
    ShowScreen(this, mBeginLevelScreen, new BeginLevelScreen(this), true);
}

void MyApp::DoShowBoard()
{
    KillWidgets();
    // The pending board is consumed; with none, a new board is created and only that one is reset,
    // while a passed board is shown as it is.
    Board* board = mPendingBoard;
    mPendingBoard = nullptr;
    const bool created = board == nullptr;
    if (created)
        board = new Board();
    ShowScreen(this, mBoard, board, true);
    if (created)
        board->Reset();
}

void MyApp::DoShowEndLevelScreen()
{
    Board* board = mBoard;
    // mBoard is emptied and the board removed from the widget manager before KillWidgets; the end
    // screen receives the board, which may be null.
    mBoard = nullptr;
    if (board)
        mWidgetManager->RemoveWidget(board);
    KillWidgets();
    ShowScreen(this, mEndLevelScreen, new EndLevelScreen(this, board), true);
}

} // namespace Plix
