// An automatic player for tests. Each update of the running game it looks at
// what a player sees (the screen shown, its buttons, the dialogs, and on the
// play field the customers' open order lines, the items on the belt and the
// stations and the item in the hand) and answers with mouse and key events
// pushed into the SDL event queue: the same path a person's clicks take. It
// changes nothing in the game by itself and uses none of the game's random
// numbers, so a demo recorded of its run plays back without it.
//
// It also reports: every screen it passes and every level it sees end, as
// lines "screen <name>" and "level index=.. name=.. won=.. award=.. money=..
// goal=.. expert=.. served=.. lost=.. customers=.. ticks=.." in a text file;
// during a lesson its steps ("lesson <flag> state <n>", "lesson end"), the
// presses of its hand on the play field ("press left|right lesson <flag>
// state <n>: <the move the words asked for>") and a lesson whose words it
// could not follow ("lesson failed <flag> state <n>: <why>: "<words>"").
#pragma once

#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "LessonWords.h"

namespace Plix {
class Board;
class Customer;
class Item;
class MyApp;
class Station;
class Widget;
} // namespace Plix

namespace PlixTest {

struct AutoPlayOptions {
    bool mDrive = true;        // false: only watch and report (demo playback)
    std::string mReport;       // the report file
    std::string mFrameDir;     // frames of the screens passed, when not empty
    std::string mJump;         // digits typed at the main menu first (debug keys)
    int mLevels = 1;           // levels to see end before the game is closed
    bool mToMap = false;       // after a won level: the map (else the next level)
    std::string mMode;         // "challenge", "relax" or "expert": that mode from the main menu (else the adventure)
    bool mTrace = false;       // every action on the play field into the report
    int mMapLevel = -1;        // the level (index in its career) picked on the map, else the newest
    bool mLeftServe = false;   // serve by putting the held item on the customer (else a right click)
    int mMaxUpdates = 2000000; // the game is closed after this many updates
    std::string mStopScreen;   // the game is closed once this screen has shown
    int mStopCount = 1;        // ... this many times
    bool mHold = false;        // after the last level: leave the game on its end screen for a person
    std::set<int> mChoices;    // menu choices (their ids) taken when offered, before the first offered
    // A human hand on the play field: updates of thought before each action,
    // and a hand's travel over the screen (pixels per update, plus a fixed
    // aim). 0 reaction and 0 speed: instant (the tests' mode).
    int mReaction = 0;
    double mTravelSpeed = 0.0;
    int mAim = 0;


    // From the environment: AUTOPLAY_REPORT, AUTOPLAY_FRAMES, AUTOPLAY_JUMP,
    // AUTOPLAY_LEVELS, AUTOPLAY_TO_MAP, AUTOPLAY_MODE, AUTOPLAY_MAP_LEVEL, AUTOPLAY_TRACE, AUTOPLAY_LEFT_SERVE, AUTOPLAY_MAX_UPDATES, AUTOPLAY_STOP
    // ("<screen>" or "<screen>:<count>"), AUTOPLAY_PACE ("human": 0.3 s reaction,
    // 2000 px/s travel and 0.1 s aim per move; or "<reaction ms>,<px per s>,<aim ms>"),
    // AUTOPLAY_HOLD ("1"), AUTOPLAY_CHOOSE (menu choice ids, blank-separated).
    static AutoPlayOptions FromEnvironment();
};

class AutoPlayer {
public:
    AutoPlayer(Plix::MyApp* app, const AutoPlayOptions& options);
    ~AutoPlayer();
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;

    // Called after every update of the game.
    void Tick();
    // Called for every sound sample the game plays.
    void HeardSound(int soundId);

private:
    // One mouse or key event, sent on its update.
    struct Input {
        enum Kind { MOVE, LEFT_DOWN, LEFT_UP, RIGHT_DOWN, RIGHT_UP, KEY, QUIT } mKind;
        int mX = 0;
        int mY = 0;
        int mKey = 0;
    };
    // An open unit of an order line, with how near its customer is to
    // leaving (0 fresh .. 1 about to go).
    struct Line {
        Plix::Item* mItem = nullptr;
        Plix::Customer* mCustomer = nullptr;
        float mUrgency = 0.0f;
    };
    // What the player does on the play field over several updates.
    struct BoardAction {
        // SEND_HOVERED: a right click on the item, which sends it where it
        // goes (a machine, a customer), as DELIVER_HOVERED does.
        // CLICK_STATION: a left click on a station's button (the tip
        // meter's), where the station's own hover shows it.
        enum Kind {
            NONE,
            DELIVER_HOVERED,
            SEND_HOVERED,
            DELIVER_HELD,
            PICK_UP,
            DROP_ON_ITEM,
            DROP_ON_STATION,
            CLICK_STATION
        } mKind = NONE;
        Plix::Item* mItem = nullptr;       // the item to take, deliver or drop onto (watched, not owned)
        Plix::Station* mStation = nullptr; // the station to drop on
        int mTries = 0;                    // updates spent finding the place
        bool mOnStand = false;             // the item is the tip meter's robot or the treat stand's tray
    };

    std::string CurrentScreen();
    void Report(const std::string& line);
    void SaveFrame(const std::string& name);
    void Watch();

    // Input.
    void Push(Input::Kind kind, int x = 0, int y = 0, int key = 0);
    void Click(int x, int y, bool right = false);
    void MoveHand(int x, int y);
    void Press(Plix::Board* board, bool right);
    void SendQueued();
    bool ClickWidget(Plix::Widget* widget);
    Plix::Widget* FindButton(Plix::Widget* root, int id);
    bool HandleDialog();

    // Screens.
    void PlayMainMenu();
    void PlayStory();
    void PlayMap();
    void PlayModeScreen();
    void PlayBeginLevel();
    void PlayEndLevel();

    // The play field.
    void PlayBoard(Plix::Board* board);
    void ChooseBoardAction(Plix::Board* board);
    // A lesson (AutoPlayerLessons.cpp): the bubble's words read into moves,
    // the first that fits the hand made.
    void ChooseTutorialAction(Plix::Board* board);
    bool TakeLessonMove(Plix::Board* board, const LessonMove& move);
    void WatchLesson(Plix::Board* board);
    void FailLesson(Plix::Board* board, const std::string& why);
    bool ChooseHeldAction(Plix::Board* board, Plix::Item* held, const std::vector<Plix::Item*>& items,
                          const std::vector<Line>& lines);
    void RunBoardAction(Plix::Board* board);
    int CombinedScore(Plix::Item* a, Plix::Item* b, const std::vector<Line>& lines);
    Plix::Item* BestPartner(Plix::Board* board, Plix::Item* held, const std::vector<Plix::Item*>& items,
                            const std::vector<Line>& lines, Plix::Station* only, int floor, int* score = nullptr);
    Plix::Station* MachineFor(Plix::Board* board, Plix::Item* item, bool idle = false);
    Plix::Station* HolderOf(Plix::Board* board, Plix::Item* item);
    bool ItemStillThere(Plix::Board* board, Plix::Item* item);
    bool PointOnItem(Plix::Item* item, int* x, int* y, int attempt);
    std::vector<Line> OpenLines(Plix::Board* board);
    // 0: the parts go into no open line; else the number of parts, more when
    // they make a whole line and when its customer has waited long. With
    // `cooking`, a raw part counts as what a machine of the level makes of it.
    int Usefulness(const std::vector<int>& types, int dish, const std::vector<Line>& lines, bool cooking = false);
    // Whether every part an open line still lacks beside `types` lies ready
    // (plain items, none of `besides`).
    bool CompletableNow(const std::vector<int>& types, int dish, const std::vector<Line>& lines,
                        const std::vector<Plix::Item*>& items, const std::vector<Plix::Item*>& besides);
    // Whether putting `a` onto `b` would start a second dish in the hand
    // while the table's dish waits: only when every part it lacks lies ready.
    bool TiesTheHand(Plix::Item* a, Plix::Item* b, int score, Plix::Item* tableItem,
                     const std::vector<Plix::Item*>& items, const std::vector<Line>& lines);
    // Takes the item for the machine step that scores best above *bestScore.
    void PickForMachineStep(Plix::Board* board, Plix::Item* item, const std::vector<Line>& lines, int* bestScore);
    // What the machine makes of the item (its parts and dish), when it takes
    // it now and changes it; the best score of the result.
    int MachineStepScore(Plix::Board* board, Plix::Station* machine, Plix::Item* item, const std::vector<Line>& lines);
    // A machine other than `except` holds a half-made product of `raw` (one
    // that another machine takes further): a second half started elsewhere
    // could wait on the first one's machine while the first waits on its.
    bool HalfMadeWaiting(Plix::Board* board, Plix::Station* except, int raw);
    // The level's machines: what each raw type becomes.
    void LearnMachines(Plix::Board* board);
    // Open units that want `type` (as a part or a whole line) against those
    // lying ready or being made.
    int Shortfall(Plix::Board* board, int type, const std::vector<Line>& lines);
    bool Deliverable(Plix::Board* board, Plix::Item* item);

    Plix::MyApp* mApp;
    AutoPlayOptions mOptions;
    FILE* mReportFile = nullptr;
    std::deque<Input> mQueue;
    int mWait = 0; // updates to let pass before the next decision
    int mUpdates = 0;
    std::string mLastScreen;
    int mScreenTicks = 0;
    int mLevelsEnded = 0;
    int mStopSeen = 0;
    bool mQuitting = false;
    bool mJumpTyped = false;
    bool mBoardWasActive = false;
    Plix::Board* mWatchedBoard = nullptr;
    BoardAction mAction;
    int mMouseX = 400;
    int mMouseY = 300;
    int mIdleTicks = 0;
    int mHeldTicks = 0;
    int mActionsChosen = 0;
    int mLostSeen = 0;
    int mLessonState = 0; // the tutorial's state last seen
    std::string mLessonWords;             // the lesson's words last read
    std::vector<LessonMove> mLessonMoves; // ... and the moves they name
    std::string mLessonMove;              // the move last taken in this step
    int mLessonStall = 0;                 // updates of this step without going on
    int mLessonPressAt = 0;       // the update of the last press in a lesson
    bool mLessonRefused = false;  // the game's error sound followed it
    bool mLessonReading = false;  // a new bubble is coming in
    std::string mCounterBefore;
    std::map<int, std::vector<int>> mCooked; // raw type -> the types machines make of it
    bool mDiscard = false;                   // the item in the hand was taken for the bin
    std::map<Plix::Item*, int> mUnreachable; // items the hand did not find, until a tick
    std::pair<int, int> mLastPair{-1, -1};   // the types last put one onto the other
    std::set<std::pair<int, int>> mBadPairs; // ... that made a dish no line wanted
    std::map<std::string, int> mFramesSaved;
};

} // namespace PlixTest
