/*
 * Runs the application's start-up, loading, per-frame and shutdown hooks. The constructor creates
 * the parsers and managers and wires the string loader and the service hooks. InitPropertiesHook
 * reads the properties, the strings and the level files; InitHook loads the music, the first
 * resource groups, the profiles and the high scores, then shows the loading screen, whose thread
 * runs LoadingThreadProc over the remaining groups. ShutdownHook saves the players' data, waits
 * for that thread and frees the screens and resources, and the destructor clears any globals that
 * still point at this object.
 */
#include "game/app/MyApp.h"

#include "game/board/PlayFieldServices.h"
#include "game/board/SmallCharacterImages.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "game/players/FlipwickProfile.h"
#include "game/players/HighScoreMgr.h"
#include "framework/app/MusicInterface.h"
#include "game/players/MyProfileMgr.h"
#include "game/players/StoryParser.h"
#include "framework/foundation/Localizer.h"
#include "game/rules/ItemChooser.h"
#include "game/rules/LevelParser.h"
#include "game/rules/TrophyMgr.h"
#include "game/app/MyDialogSkin.h"
#include "framework/app/Platform.h"
#include "framework/app/ResourceManager.h"
#include "framework/graphics/MemoryImage.h"
#include "game/items/CoordParser.h"
#include "game/items/GameHelpers.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/ItemCombiner.h"
#include "game/items/ItemInfo.h"
#include "game/resources/Resources.h"
#include "game/board/Board.h"
#include "game/screens/LoadingScreen.h"
#include "game/screens/MainMenu.h"
#include "framework/widgets/DialogSkin.h"
#include "framework/widgets/WidgetManager.h"

namespace Plix {

bool gMacBuild = false;
bool gLocalize = false;

namespace {

// The game-play sounds: every sound of "LoadingThread".
constexpr int kFirstReloadSound = 30; // SOUND_RECYCLE_SLURP
constexpr int kLastReloadSound = 108; // SOUND_PICKUP

// The game-play images: the items and their masks, then three images of
// the board and the fame screen that game code draws from files.
std::vector<int> ReloadImageIds()
{
    std::vector<int> ids;
    // The range is inclusive, so it yields 302 ids; with the three below, the list holds 305.
    for (int id = 450; id <= 751; ++id) // IMAGE_FOOD_BottomBun .. IMAGE_FLOATMID_COLA_SM
        ids.push_back(id);
    ids.push_back(446); // IMAGE_CHECKERBOX1_OVER
    ids.push_back(345); // IMAGE_PATIENCE_WIDGET
    ids.push_back(777); // IMAGE_FAME_TAB_BACK
    return ids;
}

// The image files of the loading thread's groups are read by this many
// threads ahead of it: counted from the cores the game may run on.
int LoadingReadAheadThreads()
{
    return ResourceManager::ReadAheadThreadsForCores(ResourceManager::UsableCores());
}

// The main songs: ids 10 to 20 from "music/music1.ogg" to "music/music11.ogg".
constexpr int kFirstMainSong = 10;
constexpr int kLastMainSong = 20;

// Result of the message box's cancel button.
constexpr int kMsgBoxCancel = 2;
// Retry and cancel buttons.
constexpr int kMsgBoxRetryCancel = 5;

} // namespace

// The initialiser list relies on declaration order: mLevelInfo takes mLevelParser's pointer and
// mTrophyMgr takes mLevelInfo's address. The header declares them in that order, so both already
// exist when they are used.
MyApp::MyApp()
    : mCurSong(-1), mCurFlourish(-1), mMusicPaused(false), mShuffleSongs(false), mSongPos(0), mLoadingMusic(false),
      mFirstMainSong(true), mInPlayMainMusic(false), mMapCheckStory(true), mMapLevel(-1), mStoryNum(0),
      mScreenArg(false), mPendingBoard(nullptr), mBeginLevelScreen(nullptr), mBoard(nullptr), mCreditsScreen(nullptr),
      mEndLevelScreen(nullptr), mFameScreen(nullptr), mLoadingScreen(nullptr), mMainMenu(nullptr), mMapScreen(nullptr),
      mModeScreen(nullptr), mStoryScreen(nullptr), mTransitionScreen(nullptr), mModeScreenArg(false), mTimeLoad(false),
      mLoadingFailed(false), mMainMenuDrawn(false), mCoordParser(new CoordParser()),
      mProfileMgr(new MyProfileMgr(this, FlipwickProfile::Factory)), mHighScoreMgr(new HighScoreMgr(this)),
      mLevelParser(new LevelParser()), mExpLevelParser(new LevelParser()), mComplexItemParser(new LevelParser()),
      mStoryParser(new StoryParser()), mLevelInfo(mLevelParser.get()), mTrophyMgr(new TrophyMgr(this, &mLevelInfo))
{
    mProdName = "Flipwick2";
    mTitle = "Flipwick 2";
    mCompanyName = "Zeptu";
    mFullCompanyName = "Zeptu Games";
    mRegKey = mCompanyName + "\\" + mProdName;
    mDemoPrefix = "demos/Flipwick2-";
    mDemoFileName = mDemoPrefix + ".dmo";
    mWidth = 800;
    mHeight = 600;
    mColorDepth = 32;
    mPauseMusicWhenMuted = true;
    // The loading screen starts the loading thread.
    mAutoStartLoadingThread = false;

    mComplexItemParser->mKeepDefList = true;
    mStringLoader.mApp = this;
    mStringLoader.mTrophies = mTrophyMgr.get();
    mStringLoader.mStory = mStoryParser.get();
    // Every load after the first rebuilds the item chooser, so its names follow the new string
    // table.
    mStringLoader.mOnReload = [this]() { InitItemChooser(); };

    // The layers below reach the application and the play field through
    // their services.
    SetScreenServices(this);
    SetBoardServices(this);
    InstallPlayFieldServices();

    // Each slot points at one screen field, in the header's order, so all ten screens can be
    // reached through one list.
    mScreenSlots = {reinterpret_cast<Widget**>(&mBeginLevelScreen), reinterpret_cast<Widget**>(&mBoard),
                    reinterpret_cast<Widget**>(&mCreditsScreen),    reinterpret_cast<Widget**>(&mEndLevelScreen),
                    reinterpret_cast<Widget**>(&mFameScreen),       reinterpret_cast<Widget**>(&mLoadingScreen),
                    reinterpret_cast<Widget**>(&mMainMenu),         reinterpret_cast<Widget**>(&mMapScreen),
                    reinterpret_cast<Widget**>(&mModeScreen),       reinterpret_cast<Widget**>(&mStoryScreen)};
}

MyApp::~MyApp()
{
    // Screens still up (an application that never shut down) go with it.
    if (mWidgetManager) {
        KillWidgets();
        KillTransitionScreen();
        // The deferred deletions are carried out here, because no later frame will run them.
        ProcessSafeDeleteList();
    }
    delete mPendingBoard;
    // The rooms the boards read through this application (kept from level to
    // level while the room stays the same) go with it.
    DeleteDinerImages();
    // Each global is cleared only when it still points into this application's objects, so a value
    // set by another owner is left alone.
    if (gItemInfo == mCoordParser->GetItemInfos())
        gItemInfo = nullptr;
    if (&GetScreenServices() == this)
        SetScreenServices(nullptr);
    if (&GetBoardServices() == this)
        SetBoardServices(nullptr);
}

// ---- What the play field asks of the application ----

bool MyApp::IsMacBuild()
{
    return gMacBuild;
}

int MyApp::LevelErrorBox(const std::string& text, const std::string& title)
{
    return MsgBox(text, title, kMsgBoxRetryCancel);
}

void MyApp::Quit()
{
    Shutdown();
}

void MyApp::SubmitChallengeScore(FlipwickProfile* profile, int restaurant, int score, int round, int served)
{
    if (mHighScoreMgr)
        mHighScoreMgr->SubmitChallengeScore(profile, restaurant, score, round, served);
}

void MyApp::SaveProfile()
{
    if (mProfileMgr)
        mProfileMgr->SaveCurProfileIfDirty();
}

// Parses again after each failure, showing the error in a retry/cancel box; cancel exits with
// status 0. The error is cleared before the next try, so a failure that sets no text does not show
// the old message.
void MyApp::ParseWithRetry(const std::function<bool(std::string* error)>& parse, const std::string& caption)
{
    std::string error;
    while (!parse(&error)) {
        if (MsgBox(error, caption, kMsgBoxRetryCancel) == kMsgBoxCancel)
            std::exit(0);
        error.clear();
    }
}

ProfileMgr* MyApp::GetProfileMgr()
{
    return mProfileMgr.get();
}

FlipwickProfile* MyApp::GetCurProfile()
{
    // dynamic_cast yields null both without a current player and for a profile of another type.
    return dynamic_cast<FlipwickProfile*>(mProfileMgr->GetCurProfile());
}

LevelParser* MyApp::GetLevelParser()
{
    FlipwickProfile* profile = GetCurProfile();
    // A player whose mStoryIndex is 1 gets the expert list; no player, or any other index, gets
    // the normal one.
    return profile && profile->mStoryIndex == 1 ? mExpLevelParser.get() : mLevelParser.get();
}

void MyApp::LoadStrings()
{
    // The flag is copied on every call, so the loader uses the value gMacBuild has at load time.
    mStringLoader.mMacBuild = gMacBuild;
    mStringLoader.Load();
}

void MyApp::InitItemChooser()
{
    ItemChooser::StringLookup strings;
    // The chooser gets lookup functions rather than strings, so it reads the localizer's key names
    // and the string table whenever it calls them.
    strings.keyName = [](int id) { return gLocalizer.GetStringName(static_cast<unsigned>(id)); };
    strings.text = [](int id) { return StrLookup(id); };
    gItemChooser.Init(strings, mComplexItemParser.get());
}

void MyApp::InitPropertiesHook()
{
    // The properties come first because the partner, the song order and the switches below read
    // them. The string table is loaded before the item chooser is built, since the chooser looks
    // names up in it.
    CommonInit();
    // A properties file that fails to load ends the program with status 1; unlike the data files,
    // it gets no retry box.
    if (!LoadProperties("properties/params.xml", true, false, true))
        DoExit(1);
    mPartner = GetString("Partner", "");
    ReadSongOrder();
    DoInitAppDataFolder();
    LoadStrings();

    ParseWithRetry(
        [this](std::string* error) {
            if (mCoordParser->Parse("levels/Coords.xml"))
                return true;
            *error = mCoordParser->GetError();
            return false;
        },
        "Coords.xml error");
    // The globals are set only after Coords.xml has parsed, since ParseWithRetry returns only on
    // success.
    gCoordParser = mCoordParser.get();
    gItemInfo = mCoordParser->GetItemInfos();
    gItemCombiner.Init();

    // Builds a parse callback for one level file; the parser and a copy of the file name are
    // captured, so the callback does not depend on this call's temporaries.
    auto parseLevels = [](LevelParser* parser, const std::string& file) {
        return [parser, file](std::string* error) {
            if (parser->ParseLevels(file))
                return true;
            *error = parser->GetError();
            return false;
        };
    };
    ParseWithRetry(
        [this](std::string* error) {
            if (!mComplexItemParser->Parse("levels/ComplexItems.xml")) {
                *error = mComplexItemParser->GetError();
                return false;
            }
            // The item chooser is built only once the complex items have parsed, because it is
            // given that parser.
            InitItemChooser();
            return true;
        },
        "ComplexItems.xml error");
    ParseWithRetry(parseLevels(mLevelParser.get(), "levels/Game.xml"), "Game.xml error");
    ParseWithRetry(parseLevels(mExpLevelParser.get(), "levels/GameExp.xml"), "GameExp.xml error");
    // Runs only after both level lists have parsed successfully, since each ParseWithRetry returns
    // only on success.
    mLevelParser->CopyLocationAttribTo(mExpLevelParser.get());

    mIsWindowed = !GetBoolean("FullScreen", false);
    mFullScreenBlackBars = GetBoolean("FullScreenBlackBars", false);
    gLocalize = GetBoolean("Localize", false);
    mLoadingMusic = GetBoolean("LoadingMusic", false);
    gCheatAllowed = GetBoolean("Cheat", false);
    // Without "Cheat", "DebugOn" is never read, so the debug keys stay as they were.
    if (!gCheatAllowed)
        return;
    if (GetBoolean("DebugOn", false))
        mDebugKeysEnabled = true;
}

void MyApp::InitHook()
{
    if (mMusicInterface) {
        mMusicInterface->LoadMusic(0, "music/loading.ogg");
        // Ids 10 to 20 map to music1 to music11 through id - 9. A song that fails to load is left
        // out of both the play order and the song list.
        for (int id = kFirstMainSong; id <= kLastMainSong; ++id) {
            char file[32];
            std::snprintf(file, sizeof(file), "music/music%d.ogg", id - 9);
            if (mMusicInterface->LoadMusic(id, file)) {
                mSongPlayOrder.push_back(id);
                mSongList.push_back(id);
            }
        }
    }
    // The play order starts from its first entry.
    mSongPos = 0;

    // These two groups load on this thread before the loading screen is shown; a failure in either
    // shows the resource error.
    LoadResourceManifest();
    if (!mResourceManager->LoadResources("Init") || !ExtractInitResources(mResourceManager.get()))
        ShowResourceError(true);
    if (!mResourceManager->LoadResources("LoadingScreen") || !ExtractLoadingScreenResources(mResourceManager.get()))
        ShowResourceError(true);

    SetCursorImage(0, IMAGE_CURSOR_POINTER);
    SetCursorImage(1, IMAGE_CURSOR_HAND);
    SetCursorImage(3, IMAGE_CURSOR_TEXT);
    SetCursorImage(2, IMAGE_CURSOR_DRAGGING);

    Profile::InitProfileDir("users/", false);
    Profile::mMaxChars = 30;
    // Players are loaded before the mix is synced, because the sync reads the current player's
    // shuffle choice and exclusions.
    mProfileMgr->Load(StrLookup(645));
    SyncMixWithProfile();
    ShuffleMusic();
    mHighScoreMgr->Load();
    // When the high-score load set scores aside, the profile manager is told where they went, so
    // it can show a notice.
    if (mHighScoreMgr->mSetAside.mHappened)
        mProfileMgr->NoticeScoresKeptAside(mHighScoreMgr->mSetAside.mShownAs, mHighScoreMgr->mSetAside.mNewer);
    ShowLoadingScreen();
    ReportLoadTime("loading screen shown");
}

void MyApp::ReportLoadTime(const char* what)
{
    if (!mTimeLoad)
        return;
    std::printf("%s %u ms after start\n", what, mTimeSource->GetTicks() - mStartTime);
    // Flushed at once, so the timings appear in order even when stdout is buffered.
    std::fflush(stdout);
}

void MyApp::PreDisplayHook()
{
    // Only full screen hides the platform's cursor; in a window it stays visible.
    if (!mIsWindowed)
        mPlatform->ShowCursor(false);
}

std::vector<std::string> MyApp::GetLoadingGroups() const
{
    // The order here is the loading order; "Localization" comes last, and only when localizing.
    std::vector<std::string> groups = {"LoadingThread", "Map"};
    if (gLocalize)
        groups.push_back("Localization");
    return groups;
}

namespace {

// The processor time the calling thread has used, in ms.
double ThreadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // For 2 s and 500000000 ns this gives 2500 ms.
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

} // namespace

void MyApp::LoadingThreadProc()
{
    ReportLoadTime("loading thread started");
    const double cpuAtStart = ThreadCpuMs();
    const std::vector<std::string> groups = GetLoadingGroups();
    int total = 0;
    for (const std::string& group : groups)
        total += mResourceManager->GetNumResources(group);
    // The total across every group is set before loading starts, so the count of completed tasks
    // below runs against one fixed figure.
    mNumLoadingThreadTasks = total;

    mResourceManager->SetReadAheadThreads(LoadingReadAheadThreads());
    for (const std::string& group : groups) {
        mResourceManager->StartLoadResources(group);
        // mShutdown is checked between resources, so a shutdown stops the thread after the
        // resource in progress.
        while (!mShutdown && mResourceManager->LoadNextResource())
            ++mCompletedLoadingThreadTasks;
        // A shutdown returns without marking a failure and skips the final steps below.
        if (mShutdown)
            return;
        // A group fails if any resource had an error or its extraction fails. The thread stops
        // there, later groups are not loaded, and mLoadingFailed is what the screens read.
        if (mResourceManager->HadError() || !ExtractResourcesByName(mResourceManager.get(), group.c_str())) {
            ShowResourceError(false);
            mLoadingFailed = true;
            return;
        }
    }

    // Read-ahead is turned off once every group is in, so any later load runs without those
    // threads.
    mResourceManager->SetReadAheadThreads(0);

    // Reached only after every group has loaded and been extracted.
    MakeSmallCharacterImages(mResourceManager.get());
    DialogSkin::mDefSkin = new MyDialogSkin();
    if (mTimeLoad) {
        // The thread's own work, apart from the time the main thread's
        // frames and other programs take on a shared processor.
        std::printf("loading thread cpu %.1f ms\n", ThreadCpuMs() - cpuAtStart);
    }
    ReportLoadTime("loading thread finished");
}

void MyApp::FinishLoadingScreen()
{
    mYieldMainThread = false;
    mWaitForVSync = false;
    DoDoShowMainMenu(true);
    if (mTimeLoad)
        DebugKeyDown(113);
}

void MyApp::UpdateFrames()
{
    PlixAppBase::UpdateFrames();
    // When a main song finishes, the next one starts; the loading song (0) is not followed up, and
    // the IsPlaying check skips a song that is still playing.
    if (mMusicInterface && mMusicInterface->SongFinished() && !mMusicInterface->IsPlaying(mCurSong) && mCurSong != 0)
        PlayMainMusic();
    // Cleared after each update, so a string reload is reported to the screens for a single
    // update.
    gStringsReloaded = false;
}

bool MyApp::DrawDirtyStuff()
{
    const bool drawn = PlixAppBase::DrawDirtyStuff();
    // mMainMenuDrawn makes this report happen once, on the first drawn frame while a main menu
    // exists.
    if (drawn && mMainMenu && !mMainMenuDrawn) {
        mMainMenuDrawn = true;
        // The start-up time: process start to the first frame of the main menu.
        ReportLoadTime("main menu drawn");
    }
    return drawn;
}

void MyApp::ShutdownHook()
{
    // Profiles and scores are saved before anything is torn down.
    mProfileMgr->Save();
    mHighScoreMgr->SaveIfDirty();
    // The loading thread stops after the resource it is loading; the
    // resources are freed only once it has.
    WaitForLoadingThread();
    // The screens go to the deferred deletion: a button of one may be the
    // caller.
    KillWidgets();
    KillTransitionScreen();
    DialogSkin::StaticDestroy();
    mResourceManager->DeleteResources("");
    DeleteBWImages();
    DeleteDinerImages();
    CommonShutdown();
}

void MyApp::ReloadResources()
{
    // Before the loading thread completes, its groups may still be loading, so the reload does
    // nothing.
    if (!mLoadingThreadCompleted)
        return;
    if (!mResourceManager->ReparseResourcesFile("properties/resources.xml"))
        ShowResourceError(true);

    std::string failures;
    for (int id = kFirstReloadSound; id <= kLastReloadSound; ++id) {
        // Each sound is freed, loaded again from its file and written back to the id's global, so
        // game code plays the new handle; -1 marks a failure.
        const std::string name = GetStringIdById(id);
        mResourceManager->DeleteSound(name);
        const int sound = mResourceManager->LoadSound(name);
        if (int* global = GetSoundRefById(id))
            *global = sound;
        if (sound == -1)
            failures += name + "\r\n";
    }

    const std::vector<int> images = ReloadImageIds();
    for (int id : images)
        mResourceManager->DeleteImage(GetStringIdById(id));
    // Let go of the freed images so that the loads below read the files again.
    CleanSharedImages();
    for (int id : images) {
        if (LoadImageById(mResourceManager.get(), id))
            continue;
        // A failed image is replaced by a blank 10 x 10 image, so code that draws it still finds
        // one; its name is added to the failures.
        MemoryImage* blank = new MemoryImage(this);
        blank->Create(10, 10);
        ReplaceImageById(mResourceManager.get(), id, blank);
        failures += std::string(GetStringIdById(id)) + "\r\n";
    }

    // All failures are reported together in one popup, one name per line.
    if (!failures.empty())
        Popup("Unable to load:\r\n\r\n" + failures, false);
    ClearUpdateBacklog(false);
}

} // namespace Plix
