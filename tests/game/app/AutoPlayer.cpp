/*
 * Drives the game through its own SDL event queue, one update at a time, and writes what happens
 * to stderr and an optional report file. Each Tick first calls Watch, which notes screen changes,
 * lesson steps, lost customers and finished levels, and takes frames. When driving, Tick then
 * sends at most one queued input, or counts down a wait, before it decides anything new. Off the
 * board, the top dialog is answered first and each screen's Play method clicks the button that
 * moves the game on. On the board, ChooseBoardAction scores the available items against the
 * customers' open lines and sets one BoardAction, which RunBoardAction carries out over several
 * updates: it moves the hand until the target lights up, then presses.
 */
#include "AutoPlayer.h"

#include <SDL/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <sstream>
#include <typeinfo>
#include <utility>

#include "framework/app/PlixAppBase.h"
#include "framework/widgets/ButtonWidget.h"
#include "framework/widgets/Dialog.h"
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/SimpleLabelButton.h"
#include "framework/widgets/WidgetManager.h"
#include "game/app/MyApp.h"
#include "game/board/BoilingPot.h"
#include "game/board/Board.h"
#include "game/board/ConveyorBelt.h"
#include "game/board/Customer.h"
#include "game/board/FillingStation.h"
#include "game/board/Oven.h"
#include "game/board/SandwichStation.h"
#include "game/board/TipMeter.h"
#include "game/board/Toaster.h"
#include "game/board/TrashCan.h"
#include "game/board/TreatStation.h"
#include "game/board/TutorialMgr2.h"
#include "game/items/ComplexItem.h"
#include "game/items/ItemCombiner.h"
#include "game/items/PizzaItem.h"
#include "game/items/RobotItem.h"
#include "game/screens/BeginLevelScreen.h"
#include "game/screens/EndLevelScreen.h"
#include "game/screens/ItemChooseDialog.h"
#include "game/screens/LoadingScreen.h"
#include "game/screens/MainMenu.h"
#include "game/screens/MapDialog.h"
#include "game/screens/MapScreen.h"
#include "game/screens/ModeScreen.h"
#include "game/screens/StoryScreen.h"
#include "game/screens/TutorialDialog.h"
#include "support/XvfbAppKit.h"

using namespace Plix;

namespace PlixTest {

namespace {

// Updates between a decision and the next on the menus and screens: about
// the pace of a quick player.
constexpr int kScreenPause = 40;
// The end-of-level screen's tally is over in this state.
constexpr int kEndLevelDone = 9;
// Updates a useful item is held with nowhere to put it before it is thrown away.
constexpr int kStuckHoldTicks = 300;
// Updates with nothing to do before a belt item goes to the bin to make room.
constexpr int kStuckIdleTicks = 200;

// Returns an empty string for an unset variable, so callers treat unset and empty the same way.
std::string Env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The ingredient types of an item: a dish's parts, or the item itself.
std::vector<int> PartsOf(Item* item)
{
    // Types are returned sorted, because std::includes, std::set_difference and the part
    // comparisons in the scoring need sorted input; null parts are skipped and repeated parts
    // kept, so a dish of parts 7, 3, 7 gives {3, 7, 7}.
    std::vector<int> types;
    if (item->IsComplex()) {
        for (const SmartPtr<Item>& part : static_cast<ComplexItem*>(item)->mItems)
            if (part.get())
                types.push_back(static_cast<int>(part->mType));
    } else {
        types.push_back(static_cast<int>(item->mType));
    }
    std::sort(types.begin(), types.end());
    return types;
}

// -1 marks a plain item; a dish is known by its own type, which the scoring compares with a line's
// dish type.
int DishOf(Item* item)
{
    return item->IsComplex() ? static_cast<int>(item->mType) : -1;
}

// Duplicates are kept and the result is sorted, so {2, 5} and {2} give {2, 2, 5}: the parts the
// two items would have together.
std::vector<int> Merge(const std::vector<int>& a, const std::vector<int>& b)
{
    std::vector<int> all(a);
    all.insert(all.end(), b.begin(), b.end());
    std::sort(all.begin(), all.end());
    return all;
}

// Uses the absolute position, so the point is in screen pixels and can go straight into a click.
TPoint<int> Centre(Widget* widget)
{
    const TPoint<int> at = widget->GetAbsPos();
    return TPoint<int>(at.mX + widget->mWidth / 2, at.mY + widget->mHeight / 2);
}

} // namespace

// Each setting comes from an AUTOPLAY_ variable; an unset one leaves the default of
// AutoPlayOptions untouched.
AutoPlayOptions AutoPlayOptions::FromEnvironment()
{
    AutoPlayOptions options;
    options.mReport = Env("AUTOPLAY_REPORT");
    options.mFrameDir = Env("AUTOPLAY_FRAMES");
    options.mJump = Env("AUTOPLAY_JUMP");
    // std::atoi gives 0 for text that is not a number.
    if (!Env("AUTOPLAY_LEVELS").empty())
        options.mLevels = std::atoi(Env("AUTOPLAY_LEVELS").c_str());
    options.mToMap = Env("AUTOPLAY_TO_MAP") == "1";
    options.mMode = Env("AUTOPLAY_MODE");
    options.mTrace = Env("AUTOPLAY_TRACE") == "1";
    if (!Env("AUTOPLAY_MAP_LEVEL").empty())
        options.mMapLevel = std::atoi(Env("AUTOPLAY_MAP_LEVEL").c_str());
    options.mLeftServe = Env("AUTOPLAY_LEFT_SERVE") == "1";
    if (!Env("AUTOPLAY_MAX_UPDATES").empty())
        options.mMaxUpdates = std::atoi(Env("AUTOPLAY_MAX_UPDATES").c_str());
    options.mHold = Env("AUTOPLAY_HOLD") == "1";
    {
        // AUTOPLAY_CHOOSE is a list of ids separated by whitespace; reading stops at the first
        // token that is not a number.
        std::istringstream ids(Env("AUTOPLAY_CHOOSE"));
        for (int id = 0; ids >> id;)
            options.mChoices.insert(id);
    }
    const std::string stop = Env("AUTOPLAY_STOP");
    // AUTOPLAY_STOP has the form screen:count; without a colon the whole value is the screen name
    // and mStopCount keeps its default.
    const size_t colon = stop.find(':');
    options.mStopScreen = stop.substr(0, colon);
    if (colon != std::string::npos)
        options.mStopCount = std::atoi(stop.c_str() + colon + 1);
    // Times in updates of 10 ms.
    const std::string pace = Env("AUTOPLAY_PACE");
    // The human preset in updates: 30 to react (300 ms), 20 px per update, and 10 to aim (100 ms).
    if (pace == "human") {
        options.mReaction = 30;
        options.mTravelSpeed = 20.0;
        options.mAim = 10;
    } else if (!pace.empty()) {
        double reactionMs = 0.0;
        double pxPerSecond = 0.0;
        double aimMs = 0.0;
        // Any other value is read as reaction ms, pixels per second and aim ms; "250,1500,80"
        // gives a reaction of 25 updates, 15 px per update and an aim of 8 updates. A value that
        // does not yield all three numbers changes nothing.
        if (std::sscanf(pace.c_str(), "%lf,%lf,%lf", &reactionMs, &pxPerSecond, &aimMs) == 3) {
            options.mReaction = static_cast<int>(reactionMs / 10.0);
            options.mTravelSpeed = pxPerSecond / 100.0;
            options.mAim = static_cast<int>(aimMs / 10.0);
        }
    }
    return options;
}

// Opening with "w" empties an existing report; if fopen fails, mReportFile is null and Report
// writes to stderr only.
AutoPlayer::AutoPlayer(MyApp* app, const AutoPlayOptions& options) : mApp(app), mOptions(options)
{
    if (!mOptions.mReport.empty())
        mReportFile = std::fopen(mOptions.mReport.c_str(), "w");
}

AutoPlayer::~AutoPlayer()
{
    if (mReportFile)
        std::fclose(mReportFile);
}

// Every line goes to stderr; the file copy is flushed at once, so the report stays complete
// however the run ends.
void AutoPlayer::Report(const std::string& line)
{
    std::fprintf(stderr, "autoplay: %s\n", line.c_str());
    if (mReportFile) {
        std::fprintf(mReportFile, "%s\n", line.c_str());
        std::fflush(mReportFile);
    }
}

// Spaces in the name become dashes. A frame is only taken when a frame directory was given, and
// only the first time a name is asked for: the counter in mFramesSaved is only touched when the
// directory is set.
void AutoPlayer::SaveFrame(const std::string& name)
{
    std::string file = name;
    std::replace(file.begin(), file.end(), ' ', '-');
    if (mOptions.mFrameDir.empty() || mFramesSaved[file]++ > 0)
        return;
    const std::vector<uint32_t> frame = CaptureScreen(mApp);
    // The capture must give one pixel per point of the 800x600 screen; anything else is reported
    // and no file is written.
    if (frame.size() != 800u * 600u) {
        Report("no frame of " + name + " (" + std::to_string(frame.size()) + " pixels read)");
        return;
    }
    // The directory reaches the frame writer through PLIX_FRAME_DIR; the call itself only takes
    // the pixels, the size and the name.
    setenv("PLIX_FRAME_DIR", mOptions.mFrameDir.c_str(), 1);
    PlixTest::SaveFrame(frame, 800, 600, "autoplay-" + file);
}

// Empty while a transition screen runs, so neither Watch nor Tick acts on a half-shown screen.
std::string AutoPlayer::CurrentScreen()
{
    if (mApp->mTransitionScreen)
        return "";
    const std::pair<Widget*, const char*> screens[] = {
        {mApp->mBoard, "board"},         {mApp->mEndLevelScreen, "end level"}, {mApp->mBeginLevelScreen, "begin level"},
        {mApp->mMapScreen, "map"},       {mApp->mStoryScreen, "story"},        {mApp->mModeScreen, "mode"},
        {mApp->mMainMenu, "main menu"},  {mApp->mLoadingScreen, "loading"}};
    // The first screen in the table that has a parent wins, so the board is named even while
    // another of these screens is still attached.
    for (const auto& screen : screens)
        if (screen.first && screen.first->mParent)
            return screen.second;
    return "";
}

// ---- Input ----

void AutoPlayer::Push(Input::Kind kind, int x, int y, int key)
{
    // Inputs wait in mQueue; Tick hands them to SendQueued one per update.
    Input input;
    input.mKind = kind;
    input.mX = x;
    input.mY = y;
    input.mKey = key;
    mQueue.push_back(input);
}

// Three queued events, so a click takes three updates: move there, press, release.
void AutoPlayer::Click(int x, int y, bool right)
{
    Push(Input::MOVE, x, y);
    Push(right ? Input::RIGHT_DOWN : Input::LEFT_DOWN, x, y);
    Push(right ? Input::RIGHT_UP : Input::LEFT_UP, x, y);
}

// The hand moves to a point on the play field; at a human pace the next
// decision waits for the travel and the aim.
void AutoPlayer::MoveHand(int x, int y)
{
    // Without a travel speed the wait is one update. At the human pace, a move from (100, 100) to
    // (400, 500) is 500 px: 500 / 20 = 25 updates plus 10 to aim, so 35. A 30 px step waits max(1,
    // 1) = 1. The wait only starts once the move has been sent, because Tick empties the queue
    // before it counts mWait down.
    int wait = 1;
    if (mOptions.mTravelSpeed > 0.0) {
        const double dx = x - mMouseX;
        const double dy = y - mMouseY;
        const double distance = std::sqrt(dx * dx + dy * dy);
        // A short step follows a moving target without a new aim.
        if (distance >= 40.0)
            wait = static_cast<int>(distance / mOptions.mTravelSpeed) + mOptions.mAim;
        else
            wait = std::max(1, static_cast<int>(distance / mOptions.mTravelSpeed));
    }
    Push(Input::MOVE, x, y);
    mWait = wait;
}

// A press of a button where the hand is on the play field; during a lesson
// reported with the button and the lesson's step.
void AutoPlayer::Press(Board* board, bool right)
{
    // Pressed at the last position SendQueued sent. RunBoardAction only runs on an update that
    // starts with an empty queue, so that position is where the hand is.
    Push(right ? Input::RIGHT_DOWN : Input::LEFT_DOWN, mMouseX, mMouseY);
    Push(right ? Input::RIGHT_UP : Input::LEFT_UP, mMouseX, mMouseY);
    TutorialMgr2* lesson = board->GetTutorialMgr();
    // A lesson with a non-zero mState is running: the update of the press goes into
    // mLessonPressAt, mLessonRefused is cleared, and the report carries mLessonMove.
    if (lesson && lesson->mState != 0) {
        mLessonPressAt = mUpdates;
        mLessonRefused = false;
        Report(std::string("press ") + (right ? "right" : "left") + " lesson " + std::to_string(lesson->mTutorialFlag) +
               " state " + std::to_string(lesson->mState) + ": " + mLessonMove);
    }
}

void AutoPlayer::SendQueued()
{
    if (mQueue.empty())
        return;
    // Takes the oldest input, so events leave in the order they were queued.
    const Input input = mQueue.front();
    mQueue.pop_front();
    SDL_Event event;
    SDL_memset(&event, 0, sizeof(event));
    switch (input.mKind) {
    case Input::MOVE:
        event.type = SDL_MOUSEMOTION;
        // The SDL 1.2 event fields are 16-bit, hence the casts; xrel and yrel are measured from
        // the last position sent.
        event.motion.x = static_cast<Uint16>(input.mX);
        event.motion.y = static_cast<Uint16>(input.mY);
        event.motion.xrel = static_cast<Sint16>(input.mX - mMouseX);
        event.motion.yrel = static_cast<Sint16>(input.mY - mMouseY);
        // Only a move changes the stored hand position; button events use the coordinates they
        // were queued with.
        mMouseX = input.mX;
        mMouseY = input.mY;
        break;
    case Input::LEFT_DOWN:
    case Input::RIGHT_DOWN:
    case Input::LEFT_UP:
    case Input::RIGHT_UP: {
        const bool down = input.mKind == Input::LEFT_DOWN || input.mKind == Input::RIGHT_DOWN;
        const bool left = input.mKind == Input::LEFT_DOWN || input.mKind == Input::LEFT_UP;
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = left ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT;
        event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = static_cast<Uint16>(input.mX);
        event.button.y = static_cast<Uint16>(input.mY);
        break;
    }
    // A key is a press and a release in the same update: the down event is pushed here and the up
    // event after the switch. The character goes in unicode for the press only.
    case Input::KEY: {
        event.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.keysym.sym = static_cast<SDLKey>(input.mKey);
        event.key.keysym.unicode = static_cast<Uint16>(input.mKey);
        SDL_PushEvent(&event);
        event.type = SDL_KEYUP;
        event.key.state = SDL_RELEASED;
        event.key.keysym.unicode = 0;
        break;
    }
    // Sent as SDL_QUIT, the same event a closed window gives.
    case Input::QUIT: event.type = SDL_QUIT; break;
    }
    // Every kind reaches this push, so each call sends one event, or two for a key.
    SDL_PushEvent(&event);
}

// Depth-first in child order; returns the first visible, enabled ButtonWidget with the id. A
// hidden child's subtree is skipped, but the children of a visible disabled button are still
// searched.
Widget* AutoPlayer::FindButton(Widget* root, int id)
{
    if (!root)
        return nullptr;
    for (Widget* child : root->mWidgets) {
        ButtonWidget* button = dynamic_cast<ButtonWidget*>(child);
        if (button && button->mId == id && button->mVisible && !button->mDisabled)
            return button;
        if (child->mVisible)
            if (Widget* found = FindButton(child, id))
                return found;
    }
    return nullptr;
}

bool AutoPlayer::ClickWidget(Widget* widget)
{
    // Null returns false, so callers can pass FindButton's result straight in and fall back when
    // nothing was found.
    if (!widget)
        return false;
    const TPoint<int> at = Centre(widget);
    // A button still sliding in is not under a hand yet.
    const TPoint<int> corner = widget->GetAbsPos();
    // Checked against the 800x600 screen: a widget partly off it is not clicked and false is
    // returned, so a later update tries again once it has come fully in.
    if (corner.mX < 0 || corner.mY < 0 || corner.mX + widget->mWidth > 800 || corner.mY + widget->mHeight > 600)
        return false;
    ButtonWidget* button = dynamic_cast<ButtonWidget*>(widget);
    Report("click " + (button ? std::to_string(button->mId) + " '" + button->mLabel + "'" : std::string("widget")) +
           " at " + std::to_string(at.mX) + "," + std::to_string(at.mY));
    Click(at.mX, at.mY);
    return true;
}

// The top dialog answered: the choice that moves the game on.
bool AutoPlayer::HandleDialog()
{
    // Only the top dialog, the last in mDialogList, is answered per call. True means a click was
    // queued; false means there was no dialog or nothing on it to click.
    if (mApp->mDialogList.empty())
        return false;
    Dialog* dialog = mApp->mDialogList.back();
    // Reports the dialog's runtime class name, as typeid gives it, with its id.
    Report(std::string("dialog ") + typeid(*dialog).name() + " " + std::to_string(dialog->mId));
    SaveFrame("dialog-" + std::to_string(dialog->mId));
    // On the map dialog, when a level is asked for and the current pip belongs to another level,
    // the asked level's first active pip is clicked instead; play is only pressed once the current
    // pip is the asked level's.
    if (MapDialog* map = dynamic_cast<MapDialog*>(dialog)) {
        // The dialog tells of the selected pip: the asked level's pip first.
        MapScreen* screen = mApp->mMapScreen;
        if (mOptions.mMapLevel >= 0 && screen && screen->mCurMapPoint && screen->mCurMapPoint->mLevel &&
            screen->mCurMapPoint->mLevel->mLevelNum != mOptions.mMapLevel) {
            for (const MapPoint& point : screen->mMapPoints)
                if (point.mActive && point.mLevel && point.mLevel->mLevelNum == mOptions.mMapLevel) {
                    Report("pip " + std::to_string(mOptions.mMapLevel) + " at " + std::to_string(point.mX) + "," +
                           std::to_string(point.mY));
                    Click(point.mX, point.mY);
                    return true;
                }
        }
        if (map->mPlayButton && map->mPlayButton->mVisible)
            return ClickWidget(map->mPlayButton.get());
    }
    if (ItemChooseDialog* choose = dynamic_cast<ItemChooseDialog*>(dialog)) {
        // The first choice offered, unless one of those asked for is.
        std::string offered;
        int pick = -1;
        // Only the first three choices can be picked, and the first asked-for id among them wins.
        // Offered ids 5, 8, 2 with AUTOPLAY_CHOOSE "2 8" give pick 1, because 8 comes before 2 in
        // the offer.
        for (size_t i = 0; i < choose->mChoices.size(); ++i) {
            offered += " " + std::to_string(choose->mChoices[i].mId);
            if (i < 3 && pick < 0 && mOptions.mChoices.count(choose->mChoices[i].mId))
                pick = static_cast<int>(i);
        }
        // With no match the pick is 0; the button is looked up with the choice's index as its id.
        pick = std::max(pick, 0);
        Report("choices" + offered + " pick " + std::to_string(pick));
        if (Widget* button = FindButton(choose, pick))
            return ClickWidget(button);
        // If that button is not there, the first of ids 0, 1 and 2 that is.
        for (int i = 0; i < 3; ++i)
            if (Widget* button = FindButton(choose, i))
                return ClickWidget(button);
    }
    // Tutorial dialogs: the yes button if it shows, else close, else the next page.
    if (dynamic_cast<TutorialDialog*>(dialog)) {
        // A recipe shown before a menu choice is stored: "Got it!".
        if (dialog->mYesButton && dialog->mYesButton->mVisible)
            return ClickWidget(dialog->mYesButton);
        if (Widget* close = FindButton(dialog, TutorialDialog::ID_CLOSE))
            return ClickWidget(close);
        if (Widget* next = FindButton(dialog, TutorialDialog::ID_NEXT))
            return ClickWidget(next);
    }
    // Any other dialog: its yes (or only) button.
    if (dialog->mYesButton && dialog->mYesButton->mVisible)
        return ClickWidget(dialog->mYesButton);
    // After the yes button, button ids are tried in the order 1, 0, 2.
    for (int id : {1, 0, 2})
        if (Widget* button = FindButton(dialog, id))
            return ClickWidget(button);
    // Nothing clickable: Tick pauses and asks again.
    return false;
}

// ---- Screens ----

void AutoPlayer::PlayMainMenu()
{
    // Waits for the intro count to run out and for 60 updates on the menu before any input.
    MainMenu* menu = mApp->mMainMenu;
    if (menu->mIntroCount > 0 || mScreenTicks < 60)
        return;
    // The AUTOPLAY_JUMP text is typed once, one key event per character, with a 20-update pause
    // after it; mJumpTyped keeps it from being typed again when the menu comes back.
    if (!mJumpTyped && !mOptions.mJump.empty()) {
        mJumpTyped = true;
        for (char digit : mOptions.mJump)
            Push(Input::KEY, 0, 0, digit);
        mWait = 20;
        return;
    }
    // Adventure, or the challenge or relax mode's screen.
    const int button = mOptions.mMode == "challenge" ? 1 : mOptions.mMode == "relax" ? 2 : mOptions.mMode == "expert" ? 3 : 0;
    // If the button is missing or hidden, a fixed point is clicked instead, 40 px lower for each
    // button index.
    if (menu->mButtons[button] && menu->mButtons[button]->mVisible)
        ClickWidget(menu->mButtons[button]);
    else
        Click(405, 286 + 40 * button);
}

void AutoPlayer::PlayStory()
{
    // Sixty updates on the story first; then its skip button, or a fixed point near the
    // bottom-right corner if the button cannot be clicked.
    if (mScreenTicks < 60)
        return;
    if (!ClickWidget(FindButton(mApp->mStoryScreen, StoryScreen::ID_SKIP)))
        Click(765, 573);
}

void AutoPlayer::PlayMap()
{
    MapScreen* map = mApp->mMapScreen;
    if (mScreenTicks < 60)
        return;
    // The newest open pip is the level to play.
    const MapPoint* pick = nullptr;
    // The last active pip in mMapPoints order that matches wins; with no level asked for, any
    // active pip matches. With no match nothing is clicked and the next update tries again.
    for (const MapPoint& point : map->mMapPoints)
        if (point.mActive && (mOptions.mMapLevel < 0 || (point.mLevel && point.mLevel->mLevelNum == mOptions.mMapLevel)))
            pick = &point;
    if (pick)
        Click(pick->mX, pick->mY);
}

void AutoPlayer::PlayModeScreen()
{
    if (mScreenTicks < 60)
        return;
    // Relax has one play button; challenge a play button on each open
    // restaurant's panel: the first.
    ModeScreen* screen = mApp->mModeScreen;
    // With no visible play button, the button with id 0 is searched for across the whole screen.
    if (screen->mPlayButton && screen->mPlayButton->mVisible)
        ClickWidget(screen->mPlayButton);
    else
        ClickWidget(FindButton(screen, 0));
}

void AutoPlayer::PlayBeginLevel()
{
    if (mScreenTicks < 60)
        return;
    // If the play button is missing or off screen nothing is queued, and the next update looks
    // again.
    ClickWidget(FindButton(mApp->mBeginLevelScreen, BeginLevelScreen::ID_PLAY));
}

void AutoPlayer::PlayEndLevel()
{
    EndLevelScreen* screen = mApp->mEndLevelScreen;
    // Nothing is done until the tally has finished.
    if (screen->mState != kEndLevelDone)
        return;
    SaveFrame("end-level-" + std::to_string(mLevelsEnded) + "-tally-done");
    // With no stop screen set, the run ends once mLevelsEnded reaches mLevels. mQuitting makes
    // sure the quit is queued only once, and the screen is left as it is.
    if (mOptions.mStopScreen.empty() && mLevelsEnded >= mOptions.mLevels) {
        if (!mQuitting) {
            mQuitting = true;
            Report("quit");
            Push(Input::QUIT);
        }
        return;
    }
    // The right button leads on (next level or try again), the centre one
    // to the map.
    ClickWidget(FindButton(screen, mOptions.mToMap ? 2 : 0));
}

// ---- Watching ----

void AutoPlayer::Watch()
{
    // Runs on every update, driving or not, so reports and frames also come from a game a person
    // plays.
    const std::string screen = CurrentScreen();
    // A change of screen, including to or from the empty name of a transition, restarts
    // mScreenTicks; each entry into the stop screen counts once towards mStopCount.
    if (screen != mLastScreen) {
        if (!screen.empty())
            Report("screen " + screen);
        if (!screen.empty() && screen == mOptions.mStopScreen)
            ++mStopSeen;
        mLastScreen = screen;
        mScreenTicks = 0;
    } else {
        ++mScreenTicks;
    }
    // Frames are taken at fixed ages on a screen: the board after 1500 updates, every named screen
    // after 50. Board and end-level frames carry the number of levels ended so far, so each level
    // gets its own frame; SaveFrame keeps only the first frame of each name.
    if (mScreenTicks == 1500 && screen == "board")
        SaveFrame("board-" + std::to_string(mLevelsEnded) + "-busy");
    if (mScreenTicks == 50 && !screen.empty())
        SaveFrame(screen + (screen == "board" || screen == "end level" ? "-" + std::to_string(mLevelsEnded) : ""));

    // A level ends when its board stops after having run.
    Board* board = mApp->mBoard;
    // A different board object starts a new level's watch, so the active flag and the last lesson
    // state are reset.
    if (board != mWatchedBoard) {
        mWatchedBoard = board;
        mBoardWasActive = false;
        mLessonState = 0;
    }
    // Following a lesson's words (against the step last seen), then its
    // steps as they come, and its end; a frame of each step once its bubble
    // is in.
    if (board && mOptions.mDrive)
        WatchLesson(board);
    if (board && board->GetTutorialMgr()) {
        TutorialMgr2* lesson = board->GetTutorialMgr();
        // Each change of lesson state is reported once; a return to state 0 is reported as the
        // lesson's end.
        if (lesson->mState != mLessonState) {
            if (lesson->mState != 0)
                Report("lesson " + std::to_string(lesson->mTutorialFlag) + " state " + std::to_string(lesson->mState));
            else
                Report("lesson end");
            mLessonState = lesson->mState;
        } else if (lesson->mState != 0 && lesson->mBubble.get() && lesson->mBubble->mAge >= 20) {
            SaveFrame("lesson-" + std::to_string(lesson->mTutorialFlag) + "-" + std::to_string(lesson->mState));
        }
    }
    // mCounterBefore still holds the line built on the previous update, since it is rebuilt below,
    // so the report shows the counter as it was just before the customer was lost.
    if (board && board->mCustomersLost > mLostSeen)
        Report("customer lost at tick " + std::to_string(board->mLevelTicks) + " round " + std::to_string(board->mRound) +
               "; the update before:" + mCounterBefore);
    if (board) {
        // The counter as it is, for the report of a customer who gives up.
        std::string line = " held " +
                           (board->GetDragItem() ? std::to_string(static_cast<int>(board->GetDragItem()->mType)) : "-");
        // One part per customer slot, e.g. " held 12 | empty | wait 300/900 open 5x1(3,7)": the
        // wait against mPatience[4], then each open order's type and units left, with a dish's
        // sorted part types in brackets.
        for (const CustomerSlot& slot : board->mCustomerSlots) {
            Customer* customer = slot.mCustomer.get();
            if (!customer) {
                line += " | empty";
                continue;
            }
            line += " | wait " + std::to_string(customer->mWait) + "/" + std::to_string(customer->mPatience[4]) +
                    (customer->IsLeaving() ? " leaving" : "") + " open";
            for (const Customer::ItemInfo& order : customer->mItems)
                if (order.IsOpen() && order.mItem.get())
                {
                    line += " " + std::to_string(static_cast<int>(order.mItem->mType)) + "x" +
                            std::to_string(order.UnitsOpen());
                    if (order.mItem->IsComplex()) {
                        line += "(";
                        for (int part : PartsOf(order.mItem.get()))
                            line += std::to_string(part) + ",";
                        // The trailing comma of the part list becomes the closing bracket.
                        line.back() = ')';
                    }
                }
        }
        mCounterBefore = line;
    }
    // With no board the count returns to 0, so losses on the next board are compared from zero.
    mLostSeen = board ? board->mCustomersLost : 0;
    if (board) {
        // A level ends when its board goes from active to inactive. mBoardWasActive makes that
        // count once, and a board never seen active counts nothing.
        if (board->mActive) {
            mBoardWasActive = true;
        } else if (mBoardWasActive) {
            mBoardWasActive = false;
            ++mLevelsEnded;
            Report("level index=" + std::to_string(board->mLevelNum) + " name=" + board->mLevelName +
                   " mode=" + std::to_string(board->GetGameMode()) + " round=" + std::to_string(board->mRound) +
                   " won=" + std::to_string(board->mLevelWon ? 1 : 0) +
                   " award=" + std::to_string(board->GetAwardLevel()) + " money=" + std::to_string(board->mScore) +
                   " goal=" + std::to_string(board->mEarningGoal) + " expert=" + std::to_string(board->mExpertGoal) +
                   " served=" + std::to_string(board->mCustomersServed) +
                   " lost=" + std::to_string(board->mCustomersLost) +
                   " customers=" + std::to_string(board->mCustomersInLevel) +
                   " ticks=" + std::to_string(board->mLevelTicks) +
                   " rightclicks=" + std::to_string(board->mRightClickDeliveries) +
                   " actions=" + std::to_string(mActionsChosen));
            // Actions are counted per level.
            mActionsChosen = 0;
        }
    }
}

void AutoPlayer::Tick()
{
    // Watch runs first, so mLastScreen and mScreenTicks are current for this update's decision;
    // without mDrive nothing is sent.
    ++mUpdates;
    Watch();
    if (!mOptions.mDrive)
        return;
    // Past mMaxUpdates the run quits. QUIT joins the back of the queue, so inputs already queued
    // are sent first.
    if (mUpdates > mOptions.mMaxUpdates && !mQuitting) {
        mQuitting = true;
        Report("timeout");
        Push(Input::QUIT);
    }
    // Quits once the stop screen has been entered mStopCount times and the latest entry has lasted
    // 150 updates.
    if (!mQuitting && mStopSeen >= mOptions.mStopCount && mStopSeen > 0 && mScreenTicks >= 150) {
        mQuitting = true;
        Report("quit");
        Push(Input::QUIT);
    }
    // A queued event takes the whole update: waits and decisions wait for it.
    if (!mQueue.empty()) {
        // One event per update, as a hand gives them.
        SendQueued();
        return;
    }
    if (mWait > 0) {
        --mWait;
        return;
    }
    // When quitting, only queued events are still sent.
    if (mQuitting)
        return;
    const std::string screen = mLastScreen;
    if (screen.empty())
        return;
    // Held on the last end screen: its dialogs too are left to a person.
    if (mOptions.mHold && mLevelsEnded >= mOptions.mLevels && screen == "end level")
        return;
    // The story is handled before dialogs, so its skip is clicked even with a dialog open.
    if (screen == "story") {
        // "Skip Story" under the story's panels.
        if (mScreenTicks >= 60) {
            PlayStory();
            mWait = kScreenPause;
        }
        return;
    }
    // Off the board, and on the board while a dialog is open, dialogs come first once the screen
    // is 30 updates old. A dialog that cannot be answered blocks the screen under it: the player
    // pauses and looks again.
    if (screen != "board" || !mApp->mDialogList.empty()) {
        if (mScreenTicks < 30)
            return;
        if (HandleDialog()) {
            mWait = kScreenPause;
            return;
        }
        if (!mApp->mDialogList.empty()) {
            mWait = kScreenPause;
            return;
        }
    }
    // Dispatch uses the name Watch recorded on this update.
    if (screen == "main menu")
        PlayMainMenu();
    else if (screen == "story")
        PlayStory();
    else if (screen == "map")
        PlayMap();
    else if (screen == "begin level")
        PlayBeginLevel();
    else if (screen == "mode")
        PlayModeScreen();
    else if (screen == "end level")
        PlayEndLevel();
    else if (screen == "board")
        PlayBoard(mApp->mBoard);
    // A click on a menu screen is followed by a pause; the board sets its own waits.
    if (screen != "board" && !mQueue.empty())
        mWait = kScreenPause;
}

// ---- The play field ----

bool AutoPlayer::Deliverable(Board* board, Item* item)
{
    // Asks, with the true flag, whether the customer a right click would serve takes the item;
    // false when no such customer exists.
    Customer* customer = board->FindRightClickCustomer(item);
    return customer && customer->CompletePartOfOrder(item, true);
}

std::vector<AutoPlayer::Line> AutoPlayer::OpenLines(Board* board)
{
    // One Line per unit still open, so an order of two units of a dish gives two Lines with the
    // same customer, item and urgency; leaving customers give none.
    std::vector<Line> lines;
    for (const CustomerSlot& slot : board->mCustomerSlots) {
        Customer* customer = slot.mCustomer.get();
        if (!customer || customer->IsLeaving())
            continue;
        Line open;
        open.mCustomer = customer;
        // Urgency is mWait over mPatience[4], held within 0 to 1, so 450 of 900 gives 0.5. With
        // mPatience[4] not above zero it keeps the Line's default.
        if (customer->mPatience[4] > 0)
            open.mUrgency = std::min(1.0f, std::max(0.0f, static_cast<float>(customer->mWait) /
                                                              static_cast<float>(customer->mPatience[4])));
        for (const Customer::ItemInfo& line : customer->mItems)
            if (line.IsOpen() && line.mItem.get())
                for (int i = 0; i < line.UnitsOpen(); ++i) {
                    open.mItem = line.mItem.get();
                    lines.push_back(open);
                }
    }
    return lines;
}

void AutoPlayer::LearnMachines(Board* board)
{
    // mCooked is rebuilt on every decision from the stations now on the board: it maps a raw type
    // to the types machines make of it. Usefulness, Shortfall and MachineStepScore all read it.
    mCooked.clear();
    auto learn = [this](int from, int to) {
        std::vector<int>& made = mCooked[from];
        // Products not above zero and repeats are ignored, so each product is listed once per raw
        // type.
        if (to > 0 && std::find(made.begin(), made.end(), to) == made.end())
            made.push_back(to);
    };
    for (const SmartPtr<Station>& station : board->mStations) {
        if (FillingStation* filler = dynamic_cast<FillingStation*>(station.get())) {
            // Only rules that give a new type are learned; rules that check a dish's base are left
            // to MachineStepScore.
            for (const auto& rule : filler->mFillInfos)
                if (rule.second.mDestType != IT_None && !rule.second.mCheckComplexBase)
                    learn(static_cast<int>(rule.first), static_cast<int>(rule.second.mDestType));
            // The pot's vegetables are added by hand beside its fill rules.
            if (dynamic_cast<BoilingPot*>(filler)) {
                learn(IT_CarrotsRaw, IT_CarrotsBoiled);
                learn(IT_PeasRaw, IT_PeasBoiled);
            }
        }
        // A toaster is asked for the product of each of the four types it takes.
        if (dynamic_cast<Toaster*>(station.get()))
            for (int type : {IT_Bread, IT_HashbrownRaw, IT_WaffleRaw, IT_EnglishMuffinRaw})
                learn(type, static_cast<int>(Toaster::GetNewType(static_cast<ItemType>(type))));
    }
}

// The best score over all lines, 0 when no line takes the parts. Each line's score gets up to 60
// more for its urgency, so of two lines served equally well, the one closer to giving up wins.
int AutoPlayer::Usefulness(const std::vector<int>& types, int dish, const std::vector<Line>& lines, bool cooking)
{
    // The parts with a raw one counted as its first machine product that a
    // line wants.
    int best = 0;
    for (const Line& line : lines) {
        Item* want = line.mItem;
        int score = 0;
        if (!want->IsComplex()) {
            // A plain want is matched only by a single plain type, never by a dish or by several
            // parts.
            if (dish >= 0 || types.size() != 1)
                continue;
            const int type = static_cast<int>(want->mType);
            if (types[0] == type) {
                // Exactly the wanted type scores 110; with cooking, one machine step to it scores
                // 60 and two steps 40.
                score = 110;
            } else if (cooking && mCooked.count(types[0])) {
                // One machine away, or two (a shake's cup: ice cream, then the mixer).
                const std::vector<int>& made = mCooked[types[0]];
                if (std::find(made.begin(), made.end(), type) != made.end()) {
                    score = 60;
                } else {
                    // Any product of one of the type's products that is the wanted type gives 40;
                    // every hit sets the same score.
                    for (int product : made) {
                        auto next = mCooked.find(product);
                        if (next != mCooked.end() &&
                            std::find(next->second.begin(), next->second.end(), type) != next->second.end())
                            score = 40;
                    }
                    if (score == 0)
                        continue;
                }
            } else {
                continue;
            }
        } else {
            if (dish >= 0 && dish != static_cast<int>(want->mType))
                continue;
            const std::vector<int> parts = PartsOf(want);
            const int n = static_cast<int>(types.size());
            const bool whole = types.size() == parts.size();
            // The types must be the line's parts or some of them, repeats counted. For parts {3,
            // 7, 9}, types {3, 7} score 20 and types {3, 7, 9} score 130, because equal sizes mean
            // the same parts.
            if (std::includes(parts.begin(), parts.end(), types.begin(), types.end())) {
                score = n * 10 + (whole ? 100 : 0);
            } else if (cooking) {
                // Each raw part replaced by the product the line wants.
                std::vector<int> open(parts);
                // Exact parts are struck from the line's open list first. Each part left over must
                // turn, in one machine step, into a different remaining part. For parts {3, 9},
                // types {3, 4} and mCooked[4] = {9}: 3 is struck, 4 cooks to 9, so the score is 2
                // * 10 - 5 + 60 = 75.
                std::vector<int> raw;
                for (int type : types) {
                    auto at = std::find(open.begin(), open.end(), type);
                    if (at != open.end()) {
                        open.erase(at);
                        continue;
                    }
                    raw.push_back(type);
                }
                bool fits = true;
                for (int type : raw) {
                    auto made = mCooked.find(type);
                    auto at = open.end();
                    if (made != mCooked.end())
                        for (int product : made->second)
                            if ((at = std::find(open.begin(), open.end(), product)) != open.end())
                                break;
                    if (at == open.end()) {
                        fits = false;
                        break;
                    }
                    open.erase(at);
                }
                if (!fits)
                    continue;
                score = n * 10 - 5 + (whole ? 60 : 0);
            } else {
                continue;
            }
        }
        // An urgency of 0.5 adds 30.
        score += static_cast<int>(line.mUrgency * 60.0f);
        best = std::max(best, score);
    }
    return best;
}

bool AutoPlayer::CompletableNow(const std::vector<int>& types, int dish, const std::vector<Line>& lines,
                                const std::vector<Item*>& items, const std::vector<Item*>& besides)
{
    // Loose plain items not in `besides`, sorted, are the parts to hand.
    std::vector<int> ready;
    for (Item* item : items)
        if (!item->IsComplex() && std::find(besides.begin(), besides.end(), item) == besides.end())
            ready.push_back(static_cast<int>(item->mType));
    std::sort(ready.begin(), ready.end());
    // A line counts when it is a dish of the same kind (any kind when dish is -1), its parts
    // include `types`, and every part it still lacks, repeats included, is to hand. For parts {2,
    // 5, 5} and types {2}, two loose items of type 5 are needed; one is not enough.
    for (const Line& line : lines) {
        if (!line.mItem->IsComplex() || (dish >= 0 && dish != static_cast<int>(line.mItem->mType)))
            continue;
        const std::vector<int> parts = PartsOf(line.mItem);
        if (!std::includes(parts.begin(), parts.end(), types.begin(), types.end()))
            continue;
        std::vector<int> missing;
        std::set_difference(parts.begin(), parts.end(), types.begin(), types.end(), std::back_inserter(missing));
        if (std::includes(ready.begin(), ready.end(), missing.begin(), missing.end()))
            return true;
    }
    return false;
}

bool AutoPlayer::TiesTheHand(Item* a, Item* b, int score, Item* tableItem, const std::vector<Item*>& items,
                             const std::vector<Line>& lines)
{
    // False lets the pair go ahead: no table dish, a score of 100 or more, or a table dish no line
    // wants even after cooking. Otherwise the pair is held back unless the dish it starts can be
    // finished from loose parts other than the two items and the table's dish.
    if (!tableItem || score >= 100 || Usefulness(PartsOf(tableItem), DishOf(tableItem), lines, true) == 0)
        return false;
    return !CompletableNow(Merge(PartsOf(a), PartsOf(b)), DishOf(b) >= 0 ? DishOf(b) : DishOf(a), lines, items,
                           {a, b, tableItem});
}

void AutoPlayer::PickForMachineStep(Board* board, Item* item, const std::vector<Line>& lines, int* bestScore)
{
    // The item's own machine is skipped, so the item is never scored for going back where it is.
    // bestScore is the caller's running best: only a higher score takes over mAction, which
    // becomes a pick-up of the item.
    Station* holder = HolderOf(board, item);
    for (const SmartPtr<Station>& station : board->mStations) {
        if (station.get() == holder)
            continue;
        const int score = MachineStepScore(board, station.get(), item, lines);
        if (score > *bestScore) {
            *bestScore = score;
            mAction.mKind = BoardAction::PICK_UP;
            mAction.mItem = item;
        }
    }
}

bool AutoPlayer::HalfMadeWaiting(Board* board, Station* except, int raw)
{
    // True when another filling station holds, or is filling towards, a product of `raw` that
    // machines take further. MachineStepScore uses this to keep a second raw item out while such a
    // half-made product already waits.
    auto made = mCooked.find(raw);
    if (made == mCooked.end())
        return false;
    for (const SmartPtr<Station>& station : board->mStations) {
        FillingStation* filler = dynamic_cast<FillingStation*>(station.get());
        if (!filler || filler == except || !filler->mItem.get())
            continue;
        // Still filling, the machine holds what it will make.
        const int type = filler->IsFilling() && filler->mCurFillInfo
                             ? static_cast<int>(filler->mCurFillInfo->mDestType)
                             : static_cast<int>(filler->mItem->mType);
        // mCooked.count(type) means only a product with a further step counts.
        if (mCooked.count(type) && std::find(made->second.begin(), made->second.end(), type) != made->second.end())
            return true;
    }
    return false;
}

int AutoPlayer::MachineStepScore(Board* board, Station* machine, Item* item, const std::vector<Line>& lines)
{
    // Returns the score the step would reach when that beats the item's present score; 0 when the
    // machine does not take the item or the step does not help. Only filling stations and toasters
    // count.
    std::vector<int> types = PartsOf(item);
    int dish = DishOf(item);
    FillingStation* filler = dynamic_cast<FillingStation*>(machine);
    Toaster* toaster = dynamic_cast<Toaster*>(machine);
    if (!filler && !toaster)
        return 0;
    // A dish may swap places with a machine's finished product (the product
    // comes to the hand); a plain item waits for a free machine.
    const bool swap = filler && filler->mItem.get();
    // A swap needs a dish and a finished product already in the machine.
    if (swap && (!item->IsComplex() || !filler->IsFillComplete()))
        return 0;
    SmartPtr<Item> out;
    // DropItem with the true flag decides whether the machine takes the item; in a swap, `out` is
    // given for the product that would come out.
    if (!machine->DropItem(item, true, swap ? &out : nullptr))
        return 0;
    // The score before the step, cooking counted, is what the step has to beat.
    const int before = Usefulness(types, dish, lines, true);
    if (toaster) {
        // A toaster turns a plain item into its toasted type; a dish is not scored.
        if (item->IsComplex())
            return 0;
        types = {static_cast<int>(Toaster::GetNewType(item->mType))};
    } else if (dynamic_cast<Oven*>(filler) && item->mType == IT_Pizza) {
        PizzaItem* pizza = dynamic_cast<PizzaItem*>(item);
        // Only an unbaked pizza is scored.
        if (!pizza || pizza->mCooked)
            return 0;
        // Baked, the whole pizza is what the customer wants.
        const int whole = Usefulness(types, dish, lines, false);
        // Scored as the whole pizza without cooking. A score of 100 or more gets 50 more in an
        // empty oven and 30 in a swap; anything less gives 0. A three-part pizza that makes a
        // whole line at urgency 0.5 scores 30 + 100 + 30 = 160, so 210 in an empty oven.
        return whole >= 100 ? whole + (swap ? 30 : 50) : 0;
    } else if (dynamic_cast<BoilingPot*>(filler) && item->mType == IT_Dinner) {
        // A dinner in the pot has its raw vegetables boiled, then its parts are sorted again for
        // Usefulness.
        for (int& type : types) {
            if (type == IT_CarrotsRaw)
                type = IT_CarrotsBoiled;
            else if (type == IT_PeasRaw)
                type = IT_PeasBoiled;
        }
        std::sort(types.begin(), types.end());
    } else {
        // Other filling stations go by the rule for the item's type.
        auto found = filler->mFillInfos.find(item->mType);
        if (found == filler->mFillInfos.end())
            return 0;
        const FillInfo* rule = &found->second;
        // A rule that checks the dish's base is swapped for the rule of the base ingredient; a
        // plain item, or a base with no rule, gives 0.
        if (rule->mCheckComplexBase) {
            if (!item->IsComplex())
                return 0;
            auto base = filler->mFillInfos.find(item->GetBaseIngredient());
            if (base == filler->mFillInfos.end())
                return 0;
            rule = &base->second;
        }
        // A rule with an ingredient adds it as a part, unless the dish already has that part.
        if (rule->mIngredientType != IT_None) {
            if (std::find(types.begin(), types.end(), static_cast<int>(rule->mIngredientType)) != types.end())
                return 0;
            types.push_back(static_cast<int>(rule->mIngredientType));
            std::sort(types.begin(), types.end());
        } else if (rule->mDestType != IT_None) {
            const int product = static_cast<int>(rule->mDestType);
            // A plain raw item is kept out while another machine already holds a half-made product
            // of its kind, as HalfMadeWaiting finds.
            if (!item->IsComplex() && mCooked.count(product) &&
                HalfMadeWaiting(board, machine, static_cast<int>(item->mType)))
                return 0;
            if (item->IsComplex())
                dish = product;
            else
                types = {product};
        } else if (rule->mResultItem.get()) {
            types = PartsOf(rule->mResultItem.get());
            dish = DishOf(rule->mResultItem.get());
        } else {
            return 0;
        }
    }
    // Afterwards, cooking counts only for plain items, and a swap costs 20. A raw item one step
    // from a wanted type scores 60 before; made into that type it scores 110, so 110 is returned.
    const int after = Usefulness(types, dish, lines, !item->IsComplex()) - (swap ? 20 : 0);
    return after > before ? after : 0;
}

int AutoPlayer::Shortfall(Board* board, int type, const std::vector<Line>& lines)
{
    // Units of `type` that open lines want, minus those that exist or are on the way: positive
    // means short, negative a surplus. Three wanted, with one on the board and one toasting, gives
    // 1.
    int wanted = 0;
    for (const Line& line : lines) {
        // Each unit Line counts once; a dish counts every one of its parts of that type.
        if (!line.mItem->IsComplex()) {
            wanted += static_cast<int>(line.mItem->mType) == type ? 1 : 0;
            continue;
        }
        const std::vector<int> parts = PartsOf(line.mItem);
        wanted += static_cast<int>(std::count(parts.begin(), parts.end(), type));
    }
    int ready = 0;
    std::vector<Item*> items;
    // Every part of that type among the available items counts as ready.
    board->GetAvailableItems(items, true);
    for (Item* item : items) {
        const std::vector<int> parts = PartsOf(item);
        ready += static_cast<int>(std::count(parts.begin(), parts.end(), type));
    }
    for (const SmartPtr<Station>& station : board->mStations) {
        FillingStation* filler = dynamic_cast<FillingStation*>(station.get());
        // A filling station filling towards the type, and each toaster slot toasting into it,
        // count one more each.
        if (filler && filler->IsFilling() && filler->mCurFillInfo &&
            static_cast<int>(filler->mCurFillInfo->mDestType) == type)
            ++ready;
        if (Toaster* toaster = dynamic_cast<Toaster*>(station.get()))
            for (int slot = 0; slot < 2; ++slot)
                if (toaster->IsSlotToasting(slot) &&
                    static_cast<int>(Toaster::GetNewType(toaster->mSlotItems[slot]->mType)) == type)
                    ++ready;
    }
    return wanted - ready;
}

// A machine (a filling station, oven, pot or toaster) that takes the item;
// with `idle`, only one that holds nothing.
Station* AutoPlayer::MachineFor(Board* board, Item* item, bool idle)
{
    // The first filling station or toaster, in station order, whose DropItem with the true flag
    // takes the item. With idle, a station that holds anything is passed over.
    for (const SmartPtr<Station>& station : board->mStations) {
        FillingStation* filler = dynamic_cast<FillingStation*>(station.get());
        Toaster* toaster = dynamic_cast<Toaster*>(station.get());
        if (!filler && !toaster)
            continue;
        if (idle) {
            std::vector<Item*> inside;
            station->GetItems(inside);
            if (!inside.empty() || (filler && filler->GetItem()))
                continue;
        }
        if (station->DropItem(item, true, nullptr))
            return station.get();
    }
    return nullptr;
}

Station* AutoPlayer::HolderOf(Board* board, Item* item)
{
    // The first station whose item list holds this very item; null when none does.
    for (const SmartPtr<Station>& station : board->mStations) {
        std::vector<Item*> items;
        station->GetItems(items);
        if (std::find(items.begin(), items.end(), item) != items.end())
            return station.get();
    }
    return nullptr;
}

// How far `a` put onto `b` goes into an open line; -1 when they do not go
// together.
int AutoPlayer::CombinedScore(Item* a, Item* b, const std::vector<Line>& lines)
{
    // Gives -1 for a pair of types banned in mBadPairs (in this order, a onto b) or one
    // CombineItems refuses. Otherwise it gives the usefulness of their parts together, under b's
    // dish type, or a's when b is plain.
    if (mBadPairs.count(std::make_pair(static_cast<int>(a->mType), static_cast<int>(b->mType))) ||
        !CombineItems(a, b, true, nullptr))
        return -1;
    const int dish = DishOf(b) >= 0 ? DishOf(b) : DishOf(a);
    return Usefulness(Merge(PartsOf(a), PartsOf(b)), dish, lines);
}

// The item (held by `only`, when given) that the held item goes onto best,
// scoring above `floor`; null if none.
Item* AutoPlayer::BestPartner(Board* board, Item* held, const std::vector<Item*>& items, const std::vector<Line>& lines,
                              Station* only, int floor, int* score)
{
    // `floor` must be beaten and ties keep the earlier item; when nothing beats it, null is
    // returned and *score is left at floor.
    Item* best = nullptr;
    int bestScore = floor;
    for (Item* other : items) {
        if (other == held || (only && HolderOf(board, other) != only))
            continue;
        const int combined = CombinedScore(held, other, lines);
        if (combined > bestScore) {
            bestScore = combined;
            best = other;
        }
    }
    if (score)
        *score = bestScore;
    return best;
}

bool AutoPlayer::ItemStillThere(Board* board, Item* item)
{
    std::vector<Item*> items;
    // The action's item counts as still there only while GetAvailableItems lists it.
    board->GetAvailableItems(items, true);
    return std::find(items.begin(), items.end(), item) != items.end();
}

// A point over the item: its position first, then points spread over it.
bool AutoPlayer::PointOnItem(Item* item, int* x, int* y, int attempt)
{
    const TRect<int> r = item->GetBoundingRectExact();
    // Spots fall on quarters of the item's box, centre first, then the middles of the sides, then
    // the corners. Attempt 1 on a box at (100, 200), 40 by 20, gives (120, 205). From attempt 9
    // on, the spots start over.
    static const int kSpots[][2] = {{2, 2}, {2, 1}, {2, 3}, {1, 2}, {3, 2}, {1, 1}, {3, 3}, {1, 3}, {3, 1}};
    const int* spot = kSpots[attempt % 9];
    *x = r.mX + r.mWidth * spot[0] / 4;
    *y = r.mY + r.mHeight * spot[1] / 4;
    // A box with no width or height falls back to the item's position.
    if (r.mWidth <= 0 || r.mHeight <= 0) {
        *x = static_cast<int>(item->mPos.x);
        *y = static_cast<int>(item->mPos.y);
    }
    *x = std::min(std::max(*x, 1), 798);
    *y = std::min(std::max(*y, 1), 598);
    // Always true; the point is clamped inside the screen, 1 to 798 and 1 to 598.
    return true;
}

namespace {

// The work table's dish for the trace: its kind and parts.
std::string TableText(Board* board)
{
    // The first sandwich station is the table; the text is "-" when there is none or it is empty,
    // else the dish type followed by its parts.
    for (const SmartPtr<Station>& station : board->mStations)
        if (SandwichStation* table = dynamic_cast<SandwichStation*>(station.get())) {
            Item* item = table->mItem.get();
            if (!item)
                return "-";
            std::string text = std::to_string(static_cast<int>(item->mType));
            for (int part : PartsOf(item))
                text += "," + std::to_string(part);
            return text;
        }
    return "-";
}

} // namespace

void AutoPlayer::PlayBoard(Board* board)
{
    // Nothing happens while the board is inactive or paused, or while mRightClickTicks is above
    // zero.
    if (!board || !board->mActive || board->IsPaused() || board->mRightClickTicks > 0)
        return;
    // A new action is chosen only when none is running; a running one carries on in
    // RunBoardAction.
    if (mAction.mKind == BoardAction::NONE) {
        ChooseBoardAction(board);
        // A person sees the need a moment before the hand starts.
        if (mAction.mKind != BoardAction::NONE) {
            ++mActionsChosen;
            mIdleTicks = 0;
        }
        // With tracing on, each chosen action is reported with the level tick, the held item, the
        // target item, the station's class and the table's contents.
        if (mAction.mKind != BoardAction::NONE && mOptions.mTrace) {
            Item* held = board->GetDragItem();
            Report("act " + std::to_string(board->mLevelTicks) + " kind " + std::to_string(mAction.mKind) + " held " +
                   (held ? std::to_string(static_cast<int>(held->mType)) : "-") + " item " +
                   (mAction.mItem ? std::to_string(static_cast<int>(mAction.mItem->mType)) : "-") + " station " +
                   (mAction.mStation ? typeid(*mAction.mStation).name() : "-") + " table " + TableText(board));
        }
        // With a reaction time set, the new action's first step waits that many updates.
        if (mAction.mKind != BoardAction::NONE && mOptions.mReaction > 0) {
            mWait = mOptions.mReaction;
            return;
        }
    }
    if (mAction.mKind != BoardAction::NONE)
        RunBoardAction(board);
}

void AutoPlayer::ChooseBoardAction(Board* board)
{
    // Preference order, first found wins: a lesson's own step, a use for the held item, the robot
    // from the tip meter, a delivery, a raw item into a machine, a pair or a dish's machine step,
    // a base on the empty table, and, after 50 idle decisions, an item cleared out of the way.
    mAction = BoardAction();
    if (board->IsTutorial2Active()) {
        ChooseTutorialAction(board);
        return;
    }
    const std::vector<Line> lines = OpenLines(board);
    std::vector<Item*> items;
    board->GetAvailableItems(items, false);
    for (auto it = mUnreachable.begin(); it != mUnreachable.end();) {
        // Items in mUnreachable are left out until their deadline passes. A deadline more than
        // 1500 ticks ahead means the level's tick count has gone back since it was set, so that
        // entry is dropped too.
        if (it->second < board->mLevelTicks || it->second > board->mLevelTicks + 1500) {
            it = mUnreachable.erase(it);
            continue;
        }
        items.erase(std::remove(items.begin(), items.end(), it->first), items.end());
        ++it;
    }
    Item* held = board->GetDragItem();
    // The first SandwichStation is the table.
    SandwichStation* table = nullptr;
    for (const SmartPtr<Station>& station : board->mStations)
        if (!table)
            table = dynamic_cast<SandwichStation*>(station.get());

    // mCooked must be current before any scoring, including the held item's.
    LearnMachines(board);
    if (held) {
        ++mHeldTicks;
        ChooseHeldAction(board, held, items, lines);
        return;
    }
    // With an empty hand, the held count, the discard mark and the last pair are cleared.
    mHeldTicks = 0;
    mDiscard = false;
    mLastPair = std::make_pair(-1, -1);

    // The robot risen out of a full tip meter goes to the customer with the
    // most left to serve.
    TipMeter* meter = board->mTipMeter.get();
    // Only with at least two open lines; the first line whose customer's DropItem check takes the
    // robot decides. mOnStand makes RunBoardAction check the item through the tip meter or the
    // treat tray instead of the available list.
    if (meter && meter->GetParkedRobot() && meter->GetParkedRobot()->mRobotFlag && meter->IsFullyRisen() &&
        lines.size() >= 2) {
        for (const Line& line : lines)
            if (line.mCustomer->DropItem(meter->GetParkedRobot(), true, nullptr)) {
                mAction.mKind = BoardAction::PICK_UP;
                mAction.mItem = meter->GetParkedRobot();
                mAction.mOnStand = true;
                return;
            }
    }

    // A finished item that a customer waits for: the customer nearest to
    // leaving first.
    float deliverUrgency = -1.0f;
    // Highest urgency wins. Starting below zero lets a line at urgency 0 still be served, and
    // equal urgencies keep the earlier item.
    for (Item* item : items) {
        if (!Deliverable(board, item))
            continue;
        Customer* customer = board->FindRightClickCustomer(item);
        float urgency = 0.0f;
        for (const Line& line : lines)
            if (line.mCustomer == customer)
                urgency = line.mUrgency;
        if (urgency > deliverUrgency) {
            deliverUrgency = urgency;
            mAction.mKind = BoardAction::DELIVER_HOVERED;
            mAction.mItem = item;
        }
    }
    if (mAction.mKind != BoardAction::NONE)
        return;

    Item* tableItem = table ? table->mItem.get() : nullptr;
    // A raw item whose product an open line lacks into an idle machine: the
    // machine works while the hand does the rest.
    int bestScore = 0;
    for (Item* item : items) {
        // Only plain items that no line takes as they are, that some machine makes something of,
        // and that are not already in a toaster.
        if (item->IsComplex() || Usefulness(PartsOf(item), -1, lines) > 0 || !mCooked.count(static_cast<int>(item->mType)))
            continue;
        if (dynamic_cast<Toaster*>(HolderOf(board, item)))
            continue;
        bool lacking = false;
        // Worth starting when a product, or a product of that product, is short of what the lines
        // want.
        for (int product : mCooked[static_cast<int>(item->mType)]) {
            lacking = lacking || Shortfall(board, product, lines) > 0;
            if (mCooked.count(product))
                for (int next : mCooked[product])
                    lacking = lacking || Shortfall(board, next, lines) > 0;
        }
        if (!lacking)
            continue;
        PickForMachineStep(board, item, lines, &bestScore);
    }
    if (mAction.mKind != BoardAction::NONE)
        return;

    // Two items that go together into an open line, or a dish a machine
    // takes a step further: the best first. A second dish is not started in
    // the hand while the table holds one, unless it makes a whole line or
    // every part it lacks lies ready.
    for (Item* a : items) {
        for (Item* b : items) {
            if (a == b || a == tableItem)
                continue;
            // bestScore carries over from the machine block, so a pair must beat it. The table's
            // dish is never picked up as `a`, only aimed at as `b`, and it gets 5 more so work
            // stays on the table.
            int score = CombinedScore(a, b, lines);
            if (score <= 0)
                continue;
            if (b == tableItem)
                score += 5;
            else if (TiesTheHand(a, b, score, tableItem, items, lines))
                continue;
            if (score > bestScore) {
                bestScore = score;
                mAction.mKind = BoardAction::PICK_UP;
                mAction.mItem = a;
            }
        }
        // A dish on the board is also scored for a machine step.
        if (a->IsComplex())
            PickForMachineStep(board, a, lines, &bestScore);
    }
    if (mAction.mKind != BoardAction::NONE)
        return;

    // The base of the most pressing dish onto the empty table.
    if (table && !tableItem) {
        for (Item* item : items) {
            if (!item->IsComplex() && Usefulness(PartsOf(item), -1, lines) >= 100)
                continue; // a whole line by itself: it goes to its customer
            // A plain part only when a line's dish starts with it (a plate,
            // a bowl, a dough): a topping on the table blocks it.
            bool base = item->IsComplex();
            for (const Line& line : lines)
                base = base || (line.mItem->IsComplex() && line.mItem->GetBaseIngredient() == item->mType);
            if (!base)
                continue;
            // bestScore is still 0 here, because every earlier block that raised it also chose an
            // action and returned.
            const int score = Usefulness(PartsOf(item), DishOf(item), lines);
            if (score > bestScore) {
                bestScore = score;
                mAction.mKind = BoardAction::PICK_UP;
                mAction.mItem = item;
            }
        }
        if (mAction.mKind != BoardAction::NONE)
            return;
    }
    // Nothing on the table fits any open line: clear it. A machine's
    // product that no open line wants blocks the machine: out with it.
    if (mIdleTicks > 50) {
        // The belt full of what no line can take yet keeps the item machine
        // from making what is missing: the surplus goes to the bin.
        int most = 0;
        // Only plain belt items are weighed. One that no line can use even after cooking, and that
        // no machine takes further, weighs 1000; one made in excess weighs 500 plus the surplus;
        // past kStuckIdleTicks, any other weighs 300 less its usefulness. The heaviest is picked
        // up, and a surplus of 2 weighs 502.
        for (Item* item : items) {
            if (HolderOf(board, item) != board->mConveyorBelt.get() || item->IsComplex())
                continue;
            const int surplus = -Shortfall(board, static_cast<int>(item->mType), lines);
            const bool useless = Usefulness(PartsOf(item), -1, lines, true) == 0 && !mCooked.count(static_cast<int>(item->mType));
            // Stuck a while: what serves the least pressing line makes room.
            const int weight = useless ? 1000 : surplus > 0 ? 500 + surplus
                               : mIdleTicks > kStuckIdleTicks ? 300 - Usefulness(PartsOf(item), -1, lines, true)
                                                               : 0;
            if (weight > most) {
                most = weight;
                mAction.mKind = BoardAction::PICK_UP;
                mAction.mItem = item;
            }
        }
        // The table's dish first when nothing wants it, or when it has not
        // moved on for long.
        if (tableItem && !lines.empty() &&
            (Usefulness(PartsOf(tableItem), DishOf(tableItem), lines, true) == 0 || mIdleTicks > 2 * kStuckIdleTicks)) {
            // The table's dish takes over from the belt pick when no line wants it, or after twice
            // kStuckIdleTicks idle decisions.
            mAction.mKind = BoardAction::PICK_UP;
            mAction.mItem = tableItem;
        }
        for (Item* item : items) {
            Station* holder = HolderOf(board, item);
            // A machine product that no line wants and no customer takes is the last resort, used
            // only when nothing else was chosen; the first such item is taken.
            if (mAction.mKind == BoardAction::NONE && holder && (dynamic_cast<FillingStation*>(holder) || dynamic_cast<Toaster*>(holder)) &&
                Usefulness(PartsOf(item), DishOf(item), lines) == 0 && !Deliverable(board, item)) {
                mAction.mKind = BoardAction::PICK_UP;
                mAction.mItem = item;
            }
        }
    }
    // Reaching this point with an action means the picked-up item is to go: ChooseHeldAction sends
    // it to the bin unless a customer takes it.
    mDiscard = mAction.mKind != BoardAction::NONE;
    // mIdleTicks counts decisions that found nothing; every 500 of them, the trace lists the items
    // and their holders.
    if (mAction.mKind == BoardAction::NONE && ++mIdleTicks % 500 == 0 && mOptions.mTrace) {
        std::string text = "idle " + std::to_string(board->mLevelTicks) + " items";
        for (Item* item : items) {
            Station* holder = HolderOf(board, item);
            text += " " + std::to_string(static_cast<int>(item->mType)) + "@" +
                    (holder ? typeid(*holder).name() : "?");
        }
        Report(text);
    }
}

// With an item in the hand: serve it, put it onto what completes it, into
// the machine that takes it a step further, onto the table, or in the bin.
bool AutoPlayer::ChooseHeldAction(Board* board, Item* held, const std::vector<Item*>& items,
                                  const std::vector<Line>& lines)
{
    // The first table and the first bin among the stations.
    SandwichStation* table = nullptr;
    TrashCan* trash = nullptr;
    for (const SmartPtr<Station>& station : board->mStations) {
        if (!table)
            table = dynamic_cast<SandwichStation*>(station.get());
        if (!trash)
            trash = dynamic_cast<TrashCan*>(station.get());
    }
    // A robot goes to the customer with the most parts still open, each dish counted by its parts.
    // After 100 held decisions with no taker it goes back to the tip meter. Returns whether an
    // action was set.
    if (held->mType == IT_Robot) {
        // The customer with the most parts left to serve.
        Customer* best = nullptr;
        int bestLeft = 0;
        for (const Line& line : lines) {
            int left = 0;
            for (const Line& other : lines)
                if (other.mCustomer == line.mCustomer)
                    left += other.mItem->IsComplex() ? static_cast<ComplexItem*>(other.mItem)->GetNumItems() : 1;
            if (left > bestLeft && line.mCustomer->DropItem(held, true, nullptr)) {
                bestLeft = left;
                best = line.mCustomer;
            }
        }
        if (best) {
            mAction.mKind = BoardAction::DROP_ON_STATION;
            mAction.mStation = best;
        } else if (board->mTipMeter.get() && mHeldTicks > 100) {
            mAction.mKind = BoardAction::DROP_ON_STATION;
            mAction.mStation = board->mTipMeter.get();
        }
        return mAction.mKind != BoardAction::NONE;
    }
    // Delivery comes before a discard, so an item picked up for the bin still goes to a customer
    // who takes it.
    if (Deliverable(board, held)) {
        // A right click anywhere, or the held item put down on the customer.
        mAction.mKind = BoardAction::DELIVER_HELD;
        // With mLeftServe the item is put down on the customer instead of a right click.
        if (mOptions.mLeftServe) {
            mAction.mKind = BoardAction::DROP_ON_STATION;
            mAction.mStation = board->FindRightClickCustomer(held);
        }
        return true;
    }
    if (mDiscard && trash) {
        mAction.mKind = BoardAction::DROP_ON_STATION;
        mAction.mStation = trash;
        return true;
    }
    // Onto a part of the same dish (the belt's, the table's or a machine's
    // item), or into the machine that takes it a step further.
    // Not a second dish in the hand while the table holds one, unless every
    // part it lacks lies ready.
    Item* tableItem = table ? table->mItem.get() : nullptr;
    int partnerScore = 0;
    Item* partner = nullptr;
    // The best partner by CombinedScore, held back on a second dish as in ChooseBoardAction,
    // except that the table's dish is always allowed.
    for (Item* other : items) {
        if (other == held)
            continue;
        const int score = CombinedScore(held, other, lines);
        if (score <= partnerScore)
            continue;
        if (other != tableItem && TiesTheHand(held, other, score, tableItem, items, lines))
            continue;
        partnerScore = score;
        partner = other;
    }
    Station* machine = nullptr;
    int machineScore = 0;
    // Every station is scored for a machine step; MachineStepScore gives 0 to any that is not a
    // machine.
    for (const SmartPtr<Station>& station : board->mStations) {
        const int score = MachineStepScore(board, station.get(), held, lines);
        if (score > machineScore) {
            machineScore = score;
            machine = station.get();
        }
    }
    // On equal scores the partner wins over the machine. The pair's types are kept in mLastPair
    // for the check further down on a later decision.
    if (partner && partnerScore >= machineScore) {
        mAction.mKind = BoardAction::DROP_ON_ITEM;
        mAction.mItem = partner;
        mLastPair = std::make_pair(static_cast<int>(held->mType), static_cast<int>(partner->mType));
        return true;
    }
    if (machine) {
        mAction.mKind = BoardAction::DROP_ON_STATION;
        mAction.mStation = machine;
        return true;
    }
    // useful scores the lines as the held item is now; raw asks again with cooking counted, and
    // only when useful is false.
    const bool useful = Usefulness(PartsOf(held), DishOf(held), lines) > 0;
    const bool raw = !useful && Usefulness(PartsOf(held), DishOf(held), lines, true) > 0;
    // A useful item goes onto an empty table.
    if (useful && table && !table->mItem.get()) {
        mAction.mKind = BoardAction::DROP_ON_STATION;
        mAction.mStation = table;
        return true;
    }
    // A raw item that a busy machine will take soon waits in the hand; a
    // part dish that waits for a part nothing offers, with the table taken,
    // ties the hand while the customers wait: after a short wait it goes.
    // Two items that made a dish no line wants (the combiner chose another
    // kind than the line's) are not put together again.
    if (!useful && !raw && mLastPair.first >= 0)
        mBadPairs.insert(mLastPair);
    // An item neither useful nor raw, or one held past kStuckHoldTicks decisions, goes to the bin.
    // With no bin it stays in the hand and false is returned, so the next decision tries again.
    if (((!useful && !raw) || mHeldTicks > kStuckHoldTicks) && trash) {
        mAction.mKind = BoardAction::DROP_ON_STATION;
        mAction.mStation = trash;
        return true;
    }
    return false;
}

void AutoPlayer::RunBoardAction(Board* board)
{
    BoardAction& action = mAction;
    Item* held = board->GetDragItem();
    // For an item on a stand, the action holds only while the tip meter's parked robot or the
    // treat station's tray is still that item; for any other item, only while the board lists it.
    if (action.mOnStand) {
        const bool robot = board->mTipMeter.get() && board->mTipMeter->GetParkedRobot() == action.mItem;
        const bool tray = board->mTreatStation.get() && board->mTreatStation->mTray.get() == action.mItem;
        if (!robot && !tray) {
            action = BoardAction();
            return;
        }
    } else if (action.mItem && !ItemStillThere(board, action.mItem)) {
        action = BoardAction();
        return;
    }
    // Each update spent on an action is a try. After 60, the action is dropped with a 10-update
    // pause, and if the hand is empty the item is left out of choices for 1500 level ticks.
    if (++action.mTries > 60) {
        // The place was not found: think again, without that item a while.
        if (action.mItem && !held)
            mUnreachable[action.mItem] = board->mLevelTicks + 1500;
        action = BoardAction();
        mWait = 10;
        return;
    }
    switch (action.mKind) {
    case BoardAction::DELIVER_HELD:
        // A right press delivers the held item wherever the hand is.
        if (!held) {
            action = BoardAction();
            return;
        }
        Press(board, true);
        action = BoardAction();
        mWait = 15;
        return;
    case BoardAction::DELIVER_HOVERED:
    case BoardAction::SEND_HOVERED:
    case BoardAction::PICK_UP: {
        if (held) {
            action = BoardAction();
            return;
        }
        // Pressed only when the board highlights the item and a move has already been sent (tries
        // above 1). A delivery or send gets a right press, a pick-up a left one. Otherwise the
        // hand moves to the next spot on the item.
        if (board->mHiliteItem.get() == action.mItem && action.mTries > 1) {
            Press(board, action.mKind != BoardAction::PICK_UP);
            action = BoardAction();
            mWait = 12;
            return;
        }
        int x = 0;
        int y = 0;
        PointOnItem(action.mItem, &x, &y, action.mTries);
        MoveHand(x, y);
        return;
    }
    case BoardAction::DROP_ON_ITEM:
    case BoardAction::DROP_ON_STATION: {
        if (!held) {
            action = BoardAction();
            return;
        }
        // A belt item answers for itself; a station's item through its station.
        Station* holder = action.mKind == BoardAction::DROP_ON_ITEM ? HolderOf(board, action.mItem) : action.mStation;
        // A belt item must light up itself; any other target counts when its station is
        // highlighted.
        const bool onBelt = holder && holder == board->mConveyorBelt.get();
        const bool onTarget = action.mKind == BoardAction::DROP_ON_ITEM && onBelt
                                  ? board->mHiliteItem.get() == action.mItem
                                  : holder && board->mHiliteStation.get() == holder;
        // In a lesson the hand gives a customer what the words said to give
        // even where the customer does not light up for it: the game takes
        // or refuses it.
        const bool toldToGive = board->IsTutorial2Active() && dynamic_cast<Customer*>(holder) && action.mTries >= 30;
        // In a lesson, a drop on a customer is pressed after 30 tries even without the highlight.
        if ((onTarget && action.mTries > 1) || toldToGive) {
            if (Customer* customer = dynamic_cast<Customer*>(holder))
                Report("serve by a left click at " + std::to_string(mMouseX) + "," + std::to_string(mMouseY) +
                       ", the held item at " + std::to_string(static_cast<int>(held->mPos.x)) + "," +
                       std::to_string(static_cast<int>(held->mPos.y)) + ", the customer at " +
                       std::to_string(customer->mX) + "," + std::to_string(customer->mY));
            Press(board, false);
            action = BoardAction();
            mWait = 12;
            return;
        }
        // The held item sits at the mouse plus its offset: aim the item at
        // the target.
        int tx = 0;
        int ty = 0;
        // An item target comes from PointOnItem; a station target is its anchor plus one of eight
        // offsets, a different one each try.
        if (action.mKind == BoardAction::DROP_ON_ITEM) {
            PointOnItem(action.mItem, &tx, &ty, action.mTries);
        } else {
            static const int kAround[][2] = {{0, 0}, {0, -20}, {20, 0}, {-20, 0}, {0, 20}, {0, -40}, {30, -30}, {-30, -30}};
            const int* d = kAround[action.mTries % 8];
            PlixVector2 anchor = action.mStation->ElementGetAnchorPoint();
            if (action.mStation == board->mConveyorBelt.get() && board->mConveyorBelt->GetNumPoints() > 0) {
                // A free stretch of the belt: its middle, or a little before it.
                const float along = 0.35f + 0.05f * static_cast<float>(action.mTries % 5);
                // Along the belt, from 35% to 55% of its points, 5% further each try: 45% on tries
                // 2, 7 and 12.
                anchor = board->mConveyorBelt->GetPath().GetPointF(along * board->mConveyorBelt->GetNumPoints());
            }
            tx = static_cast<int>(anchor.x) + d[0];
            ty = static_cast<int>(anchor.y) + d[1];
        }
        // The drag offset is subtracted so the held item, not the hand, lands on the target: a
        // target at (400, 300) with offset (10, -5) puts the hand at (390, 305).
        const int x = std::min(std::max(tx - board->mDragOffsetX, 1), 798);
        const int y = std::min(std::max(ty - board->mDragOffsetY, 1), 598);
        MoveHand(x, y);
        return;
    }
    case BoardAction::CLICK_STATION: {
        if (held) {
            action = BoardAction();
            return;
        }
        // Pressed once the station is highlighted for a click and a move has been sent.
        if (board->mHiliteForClick && board->mHiliteStation.get() == action.mStation && action.mTries > 1) {
            Press(board, false);
            action = BoardAction();
            mWait = 12;
            return;
        }
        // The meter answers for its button: the points it takes, one of
        // them a try.
        TipMeter* meter = dynamic_cast<TipMeter*>(action.mStation);
        std::vector<std::pair<int, int>> spots;
        // Only a TipMeter gives spots: points on a 6 px grid over the screen where CanClick holds.
        for (int y = 2; meter && y < 598; y += 6)
            for (int x = 2; x < 798; x += 6)
                if (meter->CanClick(x, y))
                    spots.emplace_back(x, y);
        // With no spot the hand does not move, but the tries still count towards 60.
        if (spots.empty())
            return;
        // Starts at the middle of the list and steps 7 spots per try: with 50 spots, try 3 gives
        // (25 + 21) % 50 = 46.
        const std::pair<int, int>& spot = spots[(spots.size() / 2 + static_cast<size_t>(action.mTries) * 7) % spots.size()];
        MoveHand(spot.first, spot.second);
        return;
    }
    case BoardAction::NONE: return;
    }
}

} // namespace PlixTest
