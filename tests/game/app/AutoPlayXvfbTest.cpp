// The automatic player (AutoPlayer) at the real game under an X server of the
// test's own, by mouse events through the game's event queue:
// - from the main menu by clicks (Adventure, Skip Story) it plays the
//   diner's first level and wins it; the end-of-level tally runs; its centre
//   button leads to the map, the next pip opens its dialog, whose play button
//   leads to the begin-level screen, a menu choice, and the second level,
//   also won, to its tally. A new player's first level runs the first
//   lesson from its dialog to its end, the second level (its menu choice a
//   machine's product) the machine lesson, and the saved player's record
//   has both lessons done.
//   The run is recorded as a demo, and the demo played back reaches the same
//   money, customers served and award, through the same screens;
// - the demo checked in under tests/data/game plays back to the result
//   written beside it (a regression test of the play field);
// - with the debug keys on, the circus's first level (reached by typing its
//   restaurant's number at the main menu) with the tip meter as the menu
//   choice: the tip meter's lesson runs to its end (the robot picked up from
//   the full meter and put onto the customer) and the level is won; the next
//   level with the robot upgrade runs its lesson (the button on the full
//   meter) and is won; the first level with the sample tray instead runs the
//   tray's lesson (treats offered to the lesson's customer) and is won;
// - the diner's third level with the steak chosen runs the grill lesson, the
//   fourth with the waffles the toaster lesson (and with toast its other
//   words), and the fifth after it (a level served with few right clicks
//   before) the right-click lesson, each to its end, each level won.
// In every lesson the player follows the bubbles' words alone
// (LessonWords): each clause read into one move, the first that fits the
// hand made and nothing else. Words that name no move, a move the game
// refuses, or a step that does not go on in time end the run with a
// "lesson failed" line naming the step and its words.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/foundation/DataSync.h"
#include "game/board/TutorialMgr2.h"
#include "game/players/FlipwickProfile.h"
#include "game/players/Profile.h"
#include "support/ChildProcessKit.h"
#include "support/PlatformTestKit.h"
#include "support/XvfbAppKit.h"

using namespace Plix;
using namespace PlixTest;

namespace {

#ifdef FLIPWICK_AUTOPLAY
const char* const kAutoPlay = FLIPWICK_AUTOPLAY;
const char* const kDataDir = AUTOPLAY_DATA_DIR;
#else
const char* const kAutoPlay = "";
const char* const kDataDir = "";
#endif

// Generous for a slow, sanitized build: the diner's first level is about 20
// seconds of play, a run with loading and screens about 60 at the clock's pace.
constexpr int kRunTimeoutMs = 180000;
// Updates run up to this many times faster than the clock while the player
// plays; a playback follows the demo's updates whatever the clock does, and
// runs as fast as the machine lets it.
const char* const kSpeed = "4";
const char* const kPlaybackSpeed = "16";

bool PathExists(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// The "key=value" fields of a report line.
std::map<std::string, std::string> Fields(const std::string& line)
{
    std::map<std::string, std::string> fields;
    std::istringstream in(line);
    std::string word;
    while (in >> word) {
        const size_t eq = word.find('=');
        if (eq != std::string::npos)
            fields[word.substr(0, eq)] = word.substr(eq + 1);
    }
    return fields;
}

struct PlayRun {
    int mStatus = -1;
    std::vector<std::string> mScreens;                       // in the order passed
    std::vector<std::string> mLessons;                       // "<flag> <state>" and "end", before each "level"
    std::vector<std::string> mPresses;                       // in a lesson: "<flag> <state> left|right"
    std::vector<std::map<std::string, std::string>> mLevels; // levels seen ending
    std::string mReport;
    std::string mLog;
};

class AutoPlayXvfbTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!*kAutoPlay || !PathExists(kAutoPlay))
            GTEST_SKIP() << "the automatic player is not built";
        if (!PathExists(std::string(FLIPWICK_RESOURCE_DIR) + "/properties/params.xml"))
            GTEST_SKIP() << "the resource folder has no properties/params.xml yet";
        std::string why;
        if (!mSession.Start(why))
            GTEST_SKIP() << "no X server: " << why;
        mEnv.emplace_back(new PlatEnv("FLIPWICK_RESOURCES", FLIPWICK_RESOURCE_DIR));
        mEnv.emplace_back(new PlatEnv("SDL_AUDIODRIVER", "dummy"));
        // Message boxes go to the log only: nothing may wait for a click.
        mEnv.emplace_back(new PlatEnv("PATH", "/nonexistent"));
        if (const char* frames = std::getenv("PLIX_FRAME_DIR"))
            mEnv.emplace_back(new PlatEnv("AUTOPLAY_FRAMES", frames));
        const std::string suppressions = mSession.mDir.WriteFile(
            "lsan.supp", kXClientLeakSuppressions);
        mEnv.emplace_back(new PlatEnv("LSAN_OPTIONS", ("suppressions=" + suppressions).c_str()));
        // The settings the session wrote (software drawing), for every run's
        // own settings folder: a playback starts from what the recording did.
        mSettings = ReadTextFile(mSession.mDir.Path() + "xdg/Zeptu/Flipwick2/registry.bin");
        ASSERT_FALSE(mSettings.empty());
    }

    // Runs the game with the player; `args` are the game's own. With `players`,
    // the players saved by that earlier run play on.
    PlayRun Play(const std::string& name, const std::vector<std::string>& args, const std::string& players = "",
                 const char* speed = kSpeed)
    {
        PlayRun run;
        PlatEnv speedEnv("AUTOPLAY_SPEED", speed);
        const std::string report = mSession.mDir.Path() + name + ".txt";
        const std::string log = mSession.mDir.Path() + name + ".log";
        PlatEnv reportEnv("AUTOPLAY_REPORT", report.c_str());
        mSession.mDir.MakeDir("xdg-" + name + "/Zeptu/Flipwick2");
        mSession.mDir.WriteFile("xdg-" + name + "/Zeptu/Flipwick2/registry.bin", mSettings);
        if (!players.empty())
            std::filesystem::copy(mSession.mDir.Path() + "xdg-" + players + "/Zeptu/Flipwick2/users",
                                  mSession.mDir.Path() + "xdg-" + name + "/Zeptu/Flipwick2/users");
        PlatEnv settings("XDG_DATA_HOME", (mSession.mDir.Path() + "xdg-" + name).c_str());
        ChildProcess game;
        if (!game.Start(kAutoPlay, args, log))
            return run;
        run.mStatus = game.WaitExit(kRunTimeoutMs);
        run.mReport = ReadTextFile(report);
        run.mLog = ReadTextFile(log);
        // Beside the frames asked for, the run's report.
        if (const char* frames = std::getenv("PLIX_FRAME_DIR"))
            std::ofstream(std::string(frames) + "/autoplay-" + name + "-report.txt") << run.mReport;
        std::istringstream lines(run.mReport);
        std::string line;
        while (std::getline(lines, line)) {
            if (line.compare(0, 7, "screen ") == 0)
                run.mScreens.push_back(line.substr(7));
            else if (line.compare(0, 6, "level ") == 0) {
                run.mLevels.push_back(Fields(line));
                run.mLessons.push_back("level");
            } else if (line.compare(0, 6, "press ") == 0) {
                std::istringstream words(line.substr(6));
                std::string button;
                std::string word;
                std::string flag;
                int state = 0;
                if (words >> button >> word >> flag >> word >> state)
                    run.mPresses.push_back(flag + " " + std::to_string(state) + " " + button);
            } else if (line.compare(0, 7, "lesson ") == 0) {
                std::istringstream words(line.substr(7));
                std::string flag;
                std::string word;
                int state = 0;
                words >> flag;
                if (flag == "end")
                    run.mLessons.push_back("end");
                else if (words >> word >> state && state > 1)
                    run.mLessons.push_back(flag + " " + std::to_string(state));
            }
        }
        return run;
    }

    // The player's report of a lesson whose words it could not follow, else "".
    static std::string LessonFailure(const PlayRun& run)
    {
        const size_t at = run.mReport.find("lesson failed");
        return at == std::string::npos ? "" : run.mReport.substr(at, run.mReport.find('\n', at) - at);
    }

    static void ExpectSameResult(const std::map<std::string, std::string>& expected,
                                 const std::map<std::string, std::string>& got)
    {
        for (const char* key : {"index", "won", "award", "money", "served", "lost", "ticks"})
            EXPECT_EQ(expected.count(key) ? expected.at(key) : "?", got.count(key) ? got.at(key) : "-") << key;
    }

    XvfbAppSession mSession;
    std::vector<std::unique_ptr<PlatEnv>> mEnv;
    std::string mSettings; // registry.bin
};

TEST_F(AutoPlayXvfbTest, WinsTheDinersFirstLevelsByClicksThroughMapAndBeginLevelAndPlaysBack)
{
    const std::string demo = mSession.mDir.Path() + "diner.dmo";
    PlayRun run;
    {
        PlatEnv toMap("AUTOPLAY_TO_MAP", "1");
        PlatEnv levels("AUTOPLAY_LEVELS", "2");
        run = Play("record", {"-record", "-demofile=" + demo});
    }
    ASSERT_EQ(0, run.mStatus) << run.mReport << run.mLog;
    EXPECT_EQ("", LessonFailure(run)) << run.mReport;
    // A new player: the story, then straight into the first level; after it
    // the tally, the map, the pip's dialog, the begin-level screen and the
    // second level.
    const std::vector<std::string> walk = {"main menu",   "story", "board",    "end level", "map",
                                           "begin level", "board", "end level"};
    std::vector<std::string> passed;
    for (const std::string& screen : run.mScreens)
        if (screen != "loading")
            passed.push_back(screen);
    EXPECT_EQ(walk, passed) << run.mReport;
    EXPECT_NE(std::string::npos, run.mReport.find("dialog N4Plix9MapDialogE")) << run.mReport;
    // The begin-level screen offered a menu choice, and its recipe or hint
    // was answered, before the second level.
    EXPECT_NE(std::string::npos, run.mReport.find("dialog N4Plix16ItemChooseDialogE")) << run.mReport;
    ASSERT_EQ(2u, run.mLevels.size()) << run.mReport;
    for (size_t i = 0; i < run.mLevels.size(); ++i) {
        std::map<std::string, std::string> level = run.mLevels[i];
        EXPECT_EQ(std::to_string(i), level["index"]);
        EXPECT_EQ("1", level["won"]) << run.mReport;
        EXPECT_GE(std::stoi(level["money"]), std::stoi(level["goal"])) << run.mReport;
        EXPECT_GE(std::stoi(level["award"]), 1);
    }
    // The first level is won serving nearly every customer (on a loaded machine the
    // player's clicks can lag behind the game by a few updates: one customer may go).
    EXPECT_GE(std::stoi(run.mLevels[0]["served"]) + 1, std::stoi(run.mLevels[0]["customers"])) << run.mReport;
    ASSERT_TRUE(PathExists(demo)) << run.mLog;

    // The lessons, step by step as the player did what each asked: the first
    // level's whole script, then the machine lesson of the second level's
    // choice (the cola's or the fries' script: the same states).
    std::vector<std::string> lessons;
    for (int state = 2; state <= 15; ++state)
        lessons.push_back("1 " + std::to_string(state));
    lessons.insert(lessons.end(), {"end", "level", "2 16"});
    for (int state = 17; state <= 27; ++state)
        lessons.push_back("2 " + std::to_string(state));
    lessons.insert(lessons.end(), {"end", "level"});
    EXPECT_EQ(lessons, run.mLessons) << run.mReport;
    // The saved player has both lessons done (so neither comes back).
    FlipwickProfile saved;
    const bool read = ProfileReadSync(nullptr, mSession.mDir.Path() + "xdg-record/Zeptu/Flipwick2/users/user1.dat",
                                      [&saved](DataSync& sync) {
                                          int version = 0;
                                          sync.SyncLong(version);
                                          sync.mVersion = version;
                                          saved.SyncDetails(sync);
                                      });
    ASSERT_TRUE(read) << "the player's record";
    EXPECT_TRUE(saved.HasDoneTutorial(TUTORIAL_FIRST_LEVEL));
    EXPECT_TRUE(saved.HasDoneTutorial(TUTORIAL_MACHINE));
    EXPECT_FALSE(saved.HasDoneTutorial(TUTORIAL_SAMPLES));

    // The same player plays the first level again, from the map: no lesson.
    {
        PlatEnv mapLevel("AUTOPLAY_MAP_LEVEL", "0");
        PlatEnv levels("AUTOPLAY_LEVELS", "1");
        PlayRun again = Play("again", {}, "record");
        ASSERT_EQ(0, again.mStatus) << again.mReport << again.mLog;
        ASSERT_EQ(1u, again.mLevels.size()) << again.mReport;
        EXPECT_EQ("0", again.mLevels[0]["index"]) << again.mReport;
        EXPECT_EQ("1", again.mLevels[0]["won"]) << again.mReport;
        EXPECT_EQ(std::vector<std::string>{"level"}, again.mLessons) << again.mReport;
    }

    // The demo alone drives the same game to the same end.
    PlayRun replay = Play("play", {"-play", "-demofile=" + demo}, "", kPlaybackSpeed);
    ASSERT_EQ(0, replay.mStatus) << replay.mReport << replay.mLog;
    EXPECT_EQ(run.mScreens, replay.mScreens) << replay.mReport;
    ASSERT_EQ(run.mLevels.size(), replay.mLevels.size()) << replay.mReport << replay.mLog;
    EXPECT_EQ(run.mLessons, replay.mLessons);
    for (size_t i = 0; i < run.mLevels.size(); ++i)
        ExpectSameResult(run.mLevels[i], replay.mLevels[i]);
}

TEST_F(AutoPlayXvfbTest, CheckedInDemoOfTheDinersFirstLevelPlaysBackToItsResult)
{
    const std::string demo = std::string(kDataDir) + "/autoplay-diner-1.dmo";
    const std::string expected = ReadTextFile(std::string(kDataDir) + "/autoplay-diner-1.txt");
    ASSERT_TRUE(PathExists(demo));
    ASSERT_FALSE(expected.empty());
    PlayRun replay = Play("play", {"-play", "-demofile=" + demo}, "", kPlaybackSpeed);
    ASSERT_EQ(0, replay.mStatus) << replay.mReport << replay.mLog;
    ASSERT_EQ(1u, replay.mLevels.size()) << replay.mReport << replay.mLog;
    const std::map<std::string, std::string> want = Fields(expected.substr(expected.find("level ")));
    ExpectSameResult(want, replay.mLevels[0]);
    EXPECT_EQ("1", replay.mLevels[0]["won"]);
    // The first lesson ran to its end before the level's.
    ASSERT_GE(replay.mLessons.size(), 3u) << replay.mReport;
    EXPECT_EQ("1 2", replay.mLessons.front());
    EXPECT_EQ("end", replay.mLessons[replay.mLessons.size() - 2]);
}

// Runs from a restaurant's first level (typed at the main menu with the debug
// keys on) whose menu choices start a lesson: the lesson's steps in order and
// its end before each level's end, and every level won. Each run after the
// first plays on with the players the one before saved.
struct LessonLevel {
    const char* mName;
    int mFlag;  // the lesson's
    int mFirst; // its steps, in order
    int mLast;
    int mRightOnly = 0; // a step that takes only a right click (the bubble says so), 0 none
};

struct LessonRun {
    const char* mJump;   // the restaurant's number (and level), or "" for the map's newest level
    const char* mChoose; // the menu choices taken (ids)
    LessonLevel mLevel;
    bool mLeftServe = false; // customers served by ordinary clicks (few right clicks in the level)
};

struct LessonCase {
    const char* mName;
    std::vector<LessonRun> mRuns;
};

void PrintTo(const LessonCase& c, std::ostream* out)
{
    *out << c.mName;
}

class AutoPlayLessonXvfbTest : public AutoPlayXvfbTest, public ::testing::WithParamInterface<LessonCase> {};

TEST_P(AutoPlayLessonXvfbTest, WinsTheLevelThroughItsLesson)
{
    const std::string resources =
        CheatResourceFolder(FLIPWICK_RESOURCE_DIR, mSession.mDir.Path() + "cheat-resources");
    PlatEnv cheats("FLIPWICK_RESOURCES", resources.c_str());
    // A level is about 6000 updates; a stalled lesson ends the run here.
    PlatEnv limit("AUTOPLAY_MAX_UPDATES", "20000");
    std::string players;
    for (size_t i = 0; i < GetParam().mRuns.size(); ++i) {
        const LessonRun& lesson = GetParam().mRuns[i];
        SCOPED_TRACE(lesson.mLevel.mName);
        PlatEnv jump("AUTOPLAY_JUMP", lesson.mJump);
        PlatEnv choose("AUTOPLAY_CHOOSE", lesson.mChoose);
        PlatEnv leftServe("AUTOPLAY_LEFT_SERVE", lesson.mLeftServe ? "1" : "0");
        const std::string name = GetParam().mName + std::to_string(i);
        PlayRun run = Play(name, {}, players);
        players = name;
        ASSERT_EQ(0, run.mStatus) << run.mReport << run.mLog;
        ASSERT_EQ("", LessonFailure(run)) << run.mReport;
        ASSERT_EQ(1u, run.mLevels.size()) << run.mReport;
        EXPECT_EQ(lesson.mLevel.mName, run.mLevels[0]["name"]) << run.mReport;
        EXPECT_EQ("1", run.mLevels[0]["won"]) << run.mReport;
        std::vector<std::string> lessons;
        for (int state = lesson.mLevel.mFirst; state <= lesson.mLevel.mLast; ++state)
            lessons.push_back(std::to_string(lesson.mLevel.mFlag) + " " + std::to_string(state));
        lessons.insert(lessons.end(), {"end", "level"});
        EXPECT_EQ(lessons, run.mLessons) << run.mReport;
        // The step that refuses ordinary clicks was passed by a right click,
        // as its bubble asks, and the player's hand tried nothing else there.
        if (lesson.mLevel.mRightOnly != 0) {
            const std::string step =
                std::to_string(lesson.mLevel.mFlag) + " " + std::to_string(lesson.mLevel.mRightOnly) + " ";
            std::vector<std::string> there;
            for (const std::string& press : run.mPresses)
                if (press.compare(0, step.size(), step) == 0)
                    there.push_back(press.substr(step.size()));
            EXPECT_FALSE(there.empty()) << run.mReport;
            EXPECT_EQ(std::vector<std::string>(there.size(), "right"), there) << run.mReport;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lessons, AutoPlayLessonXvfbTest,
    ::testing::Values(
        // The circus's first level with the tip meter (id 108): its dialog,
        // "The tip meter is full! Pick up the robot from the meter.", the
        // robot onto the customer, its end dialog. The robot upgrade (id 110)
        // is offered once the tip meter is taken, with the next power-ups: at
        // the next restaurant's first level, where its lesson has the button
        // on the full meter clicked.
        LessonCase{"tipmeter",
                   {{"5", "108", {"R5-01", TUTORIAL_TIPMETER, 57, 61}},
                    {"6", "110", {"R6-01", TUTORIAL_TIPMETER_BONUS, 63, 71}}}},
        // The circus's first level with the sample tray (id 109): the tray
        // picked up, treats offered to the lesson's customer, the tray put
        // back, treats offered until one is left.
        LessonCase{"samples", {{"5", "109", {"R5-01", TUTORIAL_SAMPLES, 72, 79}}}},
        // The diner's third level (typed: restaurant 1, level 3) with the
        // steak (id 95): the raw steak into the oven, out onto the plate, to
        // the customer; then "Here's another raw steak. Right-click it to
        // send it straight into the oven." in a step that refuses ordinary
        // clicks; the cooked one into the trash.
        LessonCase{"grill", {{"13", "95", {"R1-03", TUTORIAL_GRILL, 28, 37, 34}}}},
        // The fourth level with the waffles (id 26): its last waffle batter
        // sent into the toaster by a right click (a step that refuses
        // ordinary clicks). Served by ordinary clicks, that level leaves the
        // player in need of the right-click lesson, which the fifth level
        // (the first choice offered, no lesson of its own) then runs.
        LessonCase{"toaster",
                   {{"14", "26", {"R1-04", TUTORIAL_TOASTER, 38, 51, 49}, true},
                    {"", "", {"R1-05", TUTORIAL_RIGHT_CLICK, 52, 56}}}},
        // The same level with toast (id 23): the lesson's other words (a
        // slice of bread, toast), the same steps.
        LessonCase{"toast", {{"14", "23", {"R1-04", TUTORIAL_TOASTER, 38, 51, 49}}}}),
    [](const ::testing::TestParamInfo<LessonCase>& info) { return std::string(info.param.mName); });

} // namespace
