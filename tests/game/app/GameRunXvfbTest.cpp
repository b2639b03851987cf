// The game itself on an X server of the test's own: flipwick2 starts with the
// built resource folder (its settings with the debug keys on) and a fresh
// settings folder, shows the maker's logo and the loading screen, reaches the
// main menu (a button lights up under the mouse), opens the options dialog
// and the help pages, walks through the career's screens, opens the mode
// screen and the scrolling credits and quits through the quit question with
// status 0, recording its input as a demo. A second run plays the demo back
// and must pass the same screens and end the same way.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/graphics/ImageLib.h"
#include "game/screens/BeginLevelScreen.h"
#include "game/board/Board.h"
#include "game/screens/CreditsScreen.h"
#include "game/screens/EndLevelScreen.h"
#include "game/screens/GameScreen.h"
#include "game/screens/MapScreen.h"
#include "game/screens/StoryScreen.h"
#include "support/ChildProcessKit.h"
#include "support/XInputKit.h"
#include "support/XvfbAppKit.h"


using namespace Plix;
using namespace PlixTest;

namespace {

#ifdef FLIPWICK_EXECUTABLE
const char* const kExecutable = FLIPWICK_EXECUTABLE;
#else
const char* const kExecutable = "";
#endif

// The points whose colours tell the screens apart: left of every button and
// clear of every title, where each screen shows its own background. A
// transition opens from the middle: the top point shows the screen last.
constexpr int kProbeX = 5;
constexpr int kProbeY = 300;
constexpr int kTopProbeY = 5;
// How long each screen of the walk stays before the click that leaves it, as
// for a player: the playback of the recorded walk is watched passing every
// screen by its colours, and sees a screen only while it shows.
constexpr int kDwellMs = 400;
// The longest waits for what a click or key leads to. Generous for a slow,
// loaded machine and a sanitized game: a quick one goes on at once.
constexpr int kChangeMs = 15000;
constexpr int kSettleMs = 20000;
// The pace of waits that read whole frames: each read costs the X server and
// the test a few milliseconds that the game could use.
constexpr int kFramePollMs = 50;
// The story's skip link in the bottom-right corner.
constexpr int kSkipX = 765;
constexpr int kSkipY = 573;

// Buttons of the options dialog, the help dialog and the quit question, by
// their layouts: the help button, the next-page arrow, the help's close
// button and the quit question's yes button.
constexpr int kHelpX = 310;
constexpr int kHelpY = 400;
constexpr int kNextX = 520;
constexpr int kNextY = 440;
constexpr int kHelpCloseX = 400;
constexpr int kHelpCloseY = 482;
// The options dialog's recipes button; in the recipe book (650 x 520 at
// x 75, y 20): a point of its page card's rim, a point of the paper, the
// first name of the index and the close button.
constexpr int kRecipesX = 400;
constexpr int kRecipesY = 400;
constexpr int kBookRimX = 112;
constexpr int kBookRimY = 300;
constexpr int kBookPaperX = 130;
constexpr int kBookPaperY = 150;
constexpr int kFirstRecipeX = 160;
constexpr int kFirstRecipeY = 172;
constexpr int kBookCloseX = 616;
constexpr int kBookCloseY = 480;
constexpr int kQuitYesX = 297;
constexpr int kQuitYesY = 245;
// The cream panel of the game's dialogs, and a point where a dialog in the
// middle of the main menu (a notice, the quit question) covers the wall
// beside the menu's board.
constexpr int kPanelColor = 0xFBF1DC;
constexpr int kNoticeProbeX = 180;
constexpr int kNoticeProbeY = 230;
// The unlock notice's button after the modes open, and the credits' button.
constexpr int kNoticeX = 400;
constexpr int kNoticeY = 244;
constexpr int kCreditsDoneX = 732;
constexpr int kCreditsDoneY = 568;
// The first lesson: its dialog's button, and its first bubble over the board
// (placed by the string table: x 220, y 210, 320 wide).
constexpr int kLessonOkX = 400;
constexpr int kLessonOkY = 258;
constexpr int kLessonLeft = 160;
constexpr int kLessonTop = 100;
constexpr int kLessonRight = 640;
constexpr int kLessonBottom = 300;
constexpr int kBubbleLeft = 240;
constexpr int kBubbleTop = 222;
constexpr int kBubbleRight = 520;
constexpr int kBubbleBottom = 252;

bool PathExists(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

void Sleep(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// The game as a child process; killed if the test leaves it running.
class GameProcess : public ChildProcess {
public:
    bool Start(const std::vector<std::string>& args, const std::string& logPath)
    {
        return ChildProcess::Start(kExecutable, args, logPath);
    }
};

// The screens of the walk by the colour at the probe point.
struct ScreenLook {
    const char* name;
    int color;    // at the middle point
    int topColor; // at the top point
};

class GameRunXvfbTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!*kExecutable || !PathExists(kExecutable))
            GTEST_SKIP() << "the game is not built";
        if (!PathExists(std::string(FLIPWICK_RESOURCE_DIR) + "/properties/params.xml"))
            GTEST_SKIP() << "the resource folder has no properties/params.xml yet";
        std::string why;
        if (!mSession.Start(why))
            GTEST_SKIP() << "no X server: " << why;
        mResources.reset(new PlatEnv("FLIPWICK_RESOURCES", CheatResourceFolder(FLIPWICK_RESOURCE_DIR, mSession.mDir.Path() + "res").c_str()));
        mSoundOff.reset(new PlatEnv("SDL_AUDIODRIVER", "dummy"));
        // Message boxes go to the log only: nothing may wait for a click.
        mNoBoxes.reset(new PlatEnv("PATH", "/nonexistent"));
        mSettings = mSession.mDir.Path() + "xdg/Zeptu/Flipwick2/";
        // The X and SDL client libraries keep allocations for the life of
        // the process; a sanitized game must not fail its exit over them.
        const std::string suppressions = mSession.mDir.WriteFile("lsan.supp", kXClientLeakSuppressions);
        mLeaks.reset(new PlatEnv("LSAN_OPTIONS", ("suppressions=" + suppressions).c_str()));

        std::unique_ptr<ImageLib::Image> menu(
            ImageLib::GetPNGImage(std::string(FLIPWICK_RESOURCE_DIR) + "/images/mm_background.png"));
        ASSERT_TRUE(menu) << "the main menu's background";
        mMenuColor = static_cast<int>(menu->mBits[kProbeY * menu->mWidth + kProbeX] & 0xFFFFFFu);
        const int menuTop = static_cast<int>(menu->mBits[kTopProbeY * menu->mWidth + kProbeX] & 0xFFFFFFu);
        std::unique_ptr<ImageLib::Image> mode(
            ImageLib::GetPNGImage(std::string(FLIPWICK_RESOURCE_DIR) + "/images/mode_background.png"));
        ASSERT_TRUE(mode) << "the mode screen's background";
        const int modeColor = static_cast<int>(mode->mBits[kProbeY * mode->mWidth + kProbeX] & 0xFFFFFFu);
        const int modeTop = static_cast<int>(mode->mBits[kTopProbeY * mode->mWidth + kProbeX] & 0xFFFFFFu);
        std::unique_ptr<ImageLib::Image> button(
            ImageLib::GetPNGImage(std::string(FLIPWICK_RESOURCE_DIR) + "/images/dialog_button.png"));
        ASSERT_TRUE(button);
        mButtonHeight = button->mHeight / 3;
        // The first level's room under the probe, and the top bar's corner.
        std::unique_ptr<ImageLib::Image> room(
            ImageLib::GetPNGImage(std::string(FLIPWICK_RESOURCE_DIR) + "/images/diners/diner_b.png"));
        std::unique_ptr<ImageLib::Image> bar(
            ImageLib::GetPNGImage(std::string(FLIPWICK_RESOURCE_DIR) + "/images/interface_normal_left.png"));
        ASSERT_TRUE(room && bar);
        mBoardColor = static_cast<int>(room->mBits[kProbeY * room->mWidth + kProbeX] & 0xFFFFFFu);
        mBoardTop = static_cast<int>(bar->mBits[kTopProbeY * bar->mWidth + kProbeX] & 0xFFFFFFu);
        // The map is framed: the probe points fall on the frame's left edge.
        std::unique_ptr<ImageLib::Image> frame(
            ImageLib::GetPNGImage(std::string(FLIPWICK_RESOURCE_DIR) + "/images/screenframe_left.png"));
        ASSERT_TRUE(frame);
        const int mapColor = static_cast<int>(frame->mBits[kProbeY * frame->mWidth + kProbeX] & 0xFFFFFFu);
        const int mapTop = static_cast<int>(frame->mBits[kTopProbeY * frame->mWidth + kProbeX] & 0xFFFFFFu);
        // The loading bar lies over the menu's background darkened by half.
        mLooks = {{"loading", Darken(mMenuColor), Darken(menuTop)},
                  {"main menu", mMenuColor, menuTop},
                  {"mode", modeColor, modeTop},
                  {"credits", CreditsScreen::kPageColor, CreditsScreen::kBarColor},
                  {"map", mapColor, mapTop},
                  {"story", StoryScreen::kBackColor, StoryScreen::kBackColor},
                  {"begin level", BeginLevelScreen::kBackColor, BeginLevelScreen::kBackColor},
                  {"board", mBoardColor, mBoardTop},
                  {"end level", EndLevelScreen::kBackColor, EndLevelScreen::kBackColor}};
    }

    static int Darken(int color)
    {
        int result = 0;
        for (int shift = 0; shift <= 16; shift += 8)
            result |= (((color >> shift) & 0xFF) * 127 / 255) << shift;
        return result;
    }

    // The screen shown now over the whole window, or "" when none of the
    // walk's screens is (also during a transition).
    std::string CurrentScreen()
    {
        const int color = mDriver.Pixel(kProbeX, kProbeY);
        const int top = mDriver.Pixel(kProbeX, kTopProbeY);
        for (const ScreenLook& look : mLooks)
            if (CloseColor(look.color, color) && CloseColor(look.topColor, top))
                return look.name;
        return "";
    }

    bool WaitForScreen(const std::string& name, int timeoutMs)
    {
        return WaitUntil([&] { return CurrentScreen() == name; }, timeoutMs);
    }

    bool WaitForWindow(GameProcess& game, int timeoutMs)
    {
        bool found = false;
        WaitUntil(
            [&] {
                found = mDriver.FindWindow("Flipwick 2");
                return found || !game.Running();
            },
            timeoutMs);
        return found;
    }

    // Waits until the rectangle has come to rest (a dialog zoomed in, a
    // menu dropped into place, a page turned).
    bool Settle(int x0, int y0, int x1, int y1) { return mDriver.WaitForStill(x0, y0, x1, y1, kSettleMs); }
    bool SettleAll() { return Settle(0, 0, 800, 600); }
    // The map itself never rests (dust, blinking pips): its level dialog,
    // the oval on the left, zooms in and then rests.
    bool SettleMap() { return Settle(50, 260, 270, 450); }

    // Clicks at the point, waits until the window shows what the click
    // leads to and that has come to rest in the rectangle; false when it
    // does not show.
    bool ClickUntil(int x, int y, const std::function<bool()>& shows, int x0 = 0, int y0 = 0, int x1 = 800,
                    int y1 = 600)
    {
        mDriver.Click(x, y);
        const bool shown = WaitUntil(shows, kChangeMs, kFramePollMs);
        EXPECT_TRUE(Settle(x0, y0, x1, y1)) << "after the click at " << x << "," << y << " the window kept changing";
        return shown;
    }

    // The cream panel of a dialog shows at every point: a dialog zooming in
    // from its middle reaches the points near its edges last.
    bool PanelAt(std::initializer_list<std::pair<int, int>> points)
    {
        for (const std::pair<int, int>& point : points)
            if (!CloseColor(kPanelColor, mDriver.Pixel(point.first, point.second)))
                return false;
        return true;
    }
    // The options dialog (over the main menu or the board), the help pages
    // and the recipe book, each alone on top.
    bool OptionsShows() { return PanelAt({{222, 300}, {572, 300}, {400, 90}}); }
    bool HelpShows() { return PanelAt({{125, 300}, {668, 300}, {400, 45}}); }
    bool BookShows()
    {
        return CloseColor(0x3AA6A0, mDriver.Pixel(kBookRimX, kBookRimY)) &&
               CloseColor(0xFFFBF0, mDriver.Pixel(kBookPaperX, kBookPaperY));
    }

    // The window shows a picture: not one colour all over.
    bool ShowsPicture()
    {
        const std::vector<uint32_t> frame = mDriver.CaptureRect(0, 0, 800, 600);
        for (uint32_t pixel : frame)
            if (pixel != frame.front())
                return true;
        return false;
    }

    // A dialog stands in the middle of the main menu.
    bool NoticeShows() { return CloseColor(kPanelColor, mDriver.Pixel(kNoticeProbeX, kNoticeProbeY)); }

    // The lesson dialog's panel stands over the board, both sides of its title.
    bool LessonDialogShows()
    {
        return CloseColor(kPanelColor, mDriver.Pixel(250, 180)) && CloseColor(kPanelColor, mDriver.Pixel(600, 160));
    }

    void SaveShot(const std::string& name)
    {
        int width = 0;
        int height = 0;
        const std::vector<uint32_t> frame = mDriver.Capture(&width, &height);
        SaveFrame(frame, width, height, name);
    }

    // Share of the pixels in the rectangle that are near white.
    static double WhiteShare(const std::vector<uint32_t>& frame, int width, int x0, int y0, int x1, int y1)
    {
        int white = 0;
        int all = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const uint32_t p = frame[static_cast<size_t>(y * width + x)];
                white += ((p >> 16) & 0xFF) > 235 && ((p >> 8) & 0xFF) > 235 && (p & 0xFF) > 235 ? 1 : 0;
                ++all;
            }
        return all > 0 ? static_cast<double>(white) / all : 0.0;
    }

    // Leaves a level through the board's menu button (top right) and the options
    // dialog's "Back to Main Menu".
    void LeaveBoard()
    {
        Sleep(kDwellMs);
        // The options dialog over the board, which stops while it is open.
        EXPECT_TRUE(ClickUntil(767, 10, [&] { return OptionsShows(); })) << "the board's menu button opened nothing";
        SaveShot("game-board-options");
        mDriver.Click(400, 440);
        const bool arrived = WaitForScreen("main menu", 10000);
        if (!arrived)
            SaveShot("game-stuck-leaving-board");
        EXPECT_TRUE(arrived) << "the board's menu did not lead to the main menu; " << ReadLog(mLogPath);
    }

    void ClickRow(int row) { mDriver.Click(400, GameScreen::ButtonTop(row, mButtonHeight) + mButtonHeight / 2); }
    // The main menu's buttons: id 0 at y 270, 40 apart, centred on x 405.
    void ClickMenu(int id) { mDriver.Click(405, 270 + 40 * id + 16); }

    // Starts the game with its log under the name, waits for the main menu
    // after its intro, and puts the player on the first level of the second
    // restaurant by the debug key '2' (challenge and relax open).
    void StartInTheSecondRestaurant(GameProcess& game, const std::string& logName)
    {
        ASSERT_TRUE(mDriver.Open(mSession.mServer.Display()));
        mLogPath = mSession.mDir.Path() + logName;
        ASSERT_TRUE(game.Start({}, mLogPath));
        ASSERT_TRUE(WaitForWindow(game, 30000)) << ReadLog(mLogPath);
        ASSERT_TRUE(WaitForScreen("main menu", 90000)) << ReadLog(mLogPath);
        EXPECT_TRUE(SettleMenu()) << "the main menu's intro did not end";
        PressTwo();
    }

    // The main menu's board with its buttons, clear of the blinking lights
    // and the flags over the background: it rests once the intro has dropped
    // it into place.
    bool SettleMenu() { return Settle(237, 148, 573, 600); }

    // The debug key '2' opens challenge and relax: their locks go from the
    // main menu's buttons.
    void PressTwo()
    {
        const std::vector<uint32_t> locked = mDriver.CaptureRect(237, 148, 573, 600);
        mDriver.Key('2');
        EXPECT_TRUE(
            WaitUntil([&] { return mDriver.CaptureRect(237, 148, 573, 600) != locked; }, kChangeMs, kFramePollMs))
            << "the key '2' left the main menu's locks";
        EXPECT_TRUE(SettleMenu());
    }

    // Clicks at the point and waits for the screen it leads to.
    void GoAt(int x, int y, const std::string& to)
    {
        Sleep(kDwellMs);
        mDriver.Click(x, y);
        const bool arrived = WaitForScreen(to, 10000);
        if (!arrived)
            SaveShot("game-stuck-before-" + to);
        EXPECT_TRUE(arrived) << "after the click at " << x << "," << y << " the screen is '" << CurrentScreen()
                             << "', not " << to << "; " << ReadLog(mLogPath);
    }

    // Clicks the row's button and waits for the screen it leads to. Each
    // screen stays a while before the click, as for a player, so that the
    // playback can be watched passing it.
    void Go(int row, const std::string& to)
    {
        Sleep(kDwellMs);
        ClickRow(row);
        const bool arrived = WaitForScreen(to, 10000);
        if (!arrived)
            SaveShot("game-stuck-before-" + to);
        EXPECT_TRUE(arrived) << "after the click on row " << row << " the screen is '" << CurrentScreen() << "', not "
                             << to << "; " << ReadLog(mLogPath);
    }

    std::string ReadLog(const std::string& path)
    {
        std::vector<uint8_t> bytes;
        ReadWholeFile(path, &bytes);
        return std::string(bytes.begin(), bytes.end());
    }

    XvfbAppSession mSession;
    std::unique_ptr<PlatEnv> mResources;
    std::unique_ptr<PlatEnv> mSoundOff;
    std::unique_ptr<PlatEnv> mNoBoxes;
    std::unique_ptr<PlatEnv> mLeaks;
    XWindowDriver mDriver;
    std::string mSettings;
    std::string mLogPath; // the running game's output
    int mMenuColor = 0;
    int mBoardColor = 0;
    int mBoardTop = 0;
    int mButtonHeight = 0;
    std::vector<ScreenLook> mLooks;
};

TEST_F(GameRunXvfbTest, WalkThroughTheScreensRecordedAndPlayedBack)
{
    ASSERT_TRUE(mDriver.Open(mSession.mServer.Display()));
    const std::string demo = mSession.mDir.Path() + "walk.dmo";
    const std::string log = mSession.mDir.Path() + "record.log";
    mLogPath = log;

    std::vector<std::string> walked;
    {
        GameProcess game;
        ASSERT_TRUE(game.Start({"-record", "-demofile=" + demo}, log));
        ASSERT_TRUE(WaitForWindow(game, 30000)) << ReadLog(log);
        // The maker's logo: a picture on the window, before the loading
        // screen; it moves in and rests (for no longer than it once had: the
        // loading screen after it must not be missed).
        WaitUntil([&] { return ShowsPicture() || !CurrentScreen().empty(); }, 30000, kFramePollMs);
        mDriver.WaitForStill(0, 0, 800, 600, 1500, 300);
        SaveShot("game-logo");
        ASSERT_TRUE(WaitForScreen("loading", 30000))
            << "no loading screen (probe colour " << std::hex << mDriver.Pixel(kProbeX, kProbeY) << std::dec << "); "
            << ReadLog(log);
        SaveShot("game-loading");
        const bool menu = WaitForScreen("main menu", 60000);
        EXPECT_TRUE(SettleMenu()) << "the main menu's intro did not end";
        SaveShot("game-main-menu");
        ASSERT_TRUE(menu) << "no main menu (probe colour " << std::hex << mDriver.Pixel(kProbeX, kProbeY) << std::dec
                          << ", expected " << std::hex << mMenuColor << std::dec << "); " << ReadLog(log);
        walked.push_back("loading");
        walked.push_back("main menu");

        // A menu button lights up under the mouse.
        int width = 0;
        int height = 0;
        mDriver.Move(100, 560);
        EXPECT_TRUE(SettleMenu());
        const std::vector<uint32_t> still = mDriver.Capture(&width, &height);
        mDriver.Move(405, 286);
        WaitUntil([&] { return CountChanged(still, mDriver.Capture(&width, &height), width, 300, 270, 510, 302) > 50; },
                  kChangeMs, kFramePollMs);
        EXPECT_TRUE(Settle(300, 270, 510, 302));
        const std::vector<uint32_t> hover = mDriver.Capture(&width, &height);
        SaveShot("game-main-menu-hover");
        EXPECT_GT(CountChanged(still, hover, width, 300, 270, 510, 302), 50) << "the button under the mouse lit up";

        // The options dialog with its recipes and jukebox buttons; its help
        // button opens the help pages, whose arrows turn them.
        const int before = mDriver.Pixel(400, 300);
        ClickMenu(5);
        WaitUntil([&] { return OptionsShows(); }, kChangeMs);
        EXPECT_TRUE(SettleAll()) << "the options dialog kept moving";
        SaveShot("game-options");
        EXPECT_FALSE(CloseColor(before, mDriver.Pixel(400, 300))) << "the options dialog did not open";
        // A click, what it leads to at rest, read back and saved under a name.
        auto clickAndShoot = [&](int x, int y, const std::function<bool()>& shows, const std::string& name,
                                 int restBottom = 600) {
            EXPECT_TRUE(ClickUntil(x, y, shows, 0, 0, 800, restBottom)) << "the click for " << name;
            std::vector<uint32_t> frame = mDriver.Capture(&width, &height);
            SaveShot(name);
            return frame;
        };
        const std::vector<uint32_t> page1 = clickAndShoot(
            kHelpX, kHelpY, [&] { return HelpShows(); }, "game-help");
        const std::vector<uint32_t> page2 = clickAndShoot(
            kNextX, kNextY,
            [&] { return CountChanged(page1, mDriver.Capture(&width, &height), width, 100, 100, 700, 420) > 1000; },
            "game-help-page2");
        EXPECT_GT(CountChanged(page1, page2, width, 100, 100, 700, 420), 1000) << "the next page shows";
        EXPECT_TRUE(ClickUntil(kHelpCloseX, kHelpCloseY, [&] { return OptionsShows() && !HelpShows(); }))
            << "the help's close button";
        // Its recipes button opens the recipe book at its index (a new player
        // has no recipe on the menu yet): a page card with a teal rim on
        // paper; a click on the first name opens that recipe, and the book
        // closes back to the options.
        const std::vector<uint32_t> index = clickAndShoot(
            kRecipesX, kRecipesY, [&] { return BookShows(); }, "game-recipe-index");
        EXPECT_TRUE(CloseColor(0x3AA6A0, mDriver.Pixel(kBookRimX, kBookRimY))) << "the recipe book's card rim";
        EXPECT_TRUE(CloseColor(0xFFFBF0, mDriver.Pixel(kBookPaperX, kBookPaperY))) << "the recipe book's paper";
        // A recipe's page shows its dish turning below its name: the book
        // rests above it.
        const std::vector<uint32_t> recipe = clickAndShoot(
            kFirstRecipeX, kFirstRecipeY,
            [&] { return CountChanged(index, mDriver.Capture(&width, &height), width, 120, 120, 680, 440) > 5000; },
            "game-recipe-first", 240);
        EXPECT_GT(CountChanged(index, recipe, width, 120, 120, 680, 440), 5000) << "the first recipe shows";
        EXPECT_TRUE(ClickUntil(kBookCloseX, kBookCloseY, [&] { return OptionsShows() && !BookShows(); }))
            << "the recipe book's close button";
        const int dialogTop = (600 - 500) / 2;
        mDriver.Click(400, dialogTop + 500 - 80 - mButtonHeight / 2);
        WaitUntil([&] { return CloseColor(before, mDriver.Pixel(400, 300)); }, kChangeMs);
        EXPECT_TRUE(CloseColor(before, mDriver.Pixel(400, 300))) << "the options dialog did not close";
        EXPECT_EQ("main menu", CurrentScreen());

        // A new player's career opens with the first story and goes
        // straight into the first level; the board's menu leads back to the
        // main menu.
        GoAt(405, 286, "story");
        GoAt(kSkipX, kSkipY, "board");
        // The first lesson opens with its dialog; its button shows the first
        // bubble (white, with dark words) over the board.
        EXPECT_TRUE(WaitUntil([&] { return LessonDialogShows(); }, kChangeMs)) << "no lesson dialog";
        EXPECT_TRUE(Settle(kLessonLeft, kLessonTop, kLessonRight, kLessonBottom)) << "the lesson dialog kept moving";
        SaveShot("game-board-lesson-dialog");
        const std::vector<uint32_t> underDialog = mDriver.Capture(&width, &height);
        EXPECT_LT(WhiteShare(underDialog, width, kBubbleLeft, kBubbleTop, kBubbleRight, kBubbleBottom), 0.5);
        mDriver.Click(kLessonOkX, kLessonOkY);
        WaitUntil(
            [&] {
                const std::vector<uint32_t> frame = mDriver.Capture(&width, &height);
                return WhiteShare(frame, width, kBubbleLeft, kBubbleTop, kBubbleRight, kBubbleBottom) > 0.6;
            },
            kChangeMs, kFramePollMs);
        EXPECT_TRUE(Settle(kBubbleLeft, kBubbleTop, kBubbleRight, kBubbleBottom)) << "the bubble kept moving";
        SaveShot("game-board");
        const std::vector<uint32_t> bubble = mDriver.Capture(&width, &height);
        const double share = WhiteShare(bubble, width, kBubbleLeft, kBubbleTop, kBubbleRight, kBubbleBottom);
        EXPECT_GT(share, 0.6) << "the first lesson's bubble shows";
        EXPECT_LT(share, 0.98) << "with its words";
        LeaveBoard();
        walked.insert(walked.end(), {"story", "board", "main menu"});

        // The debug key '2' makes the player's level the first of the
        // second restaurant: challenge and relax open.
        EXPECT_TRUE(SettleMenu());
        Sleep(kDwellMs);
        PressTwo();
        GoAt(405, 326, "mode");
        EXPECT_TRUE(SettleAll()) << "the mode screen kept moving";
        SaveShot("game-mode");
        GoAt(750, 577, "main menu");
        walked.push_back("mode");
        walked.push_back("main menu");
        // Back at the menu the notice of the opened modes shows once.
        EXPECT_TRUE(WaitUntil([&] { return NoticeShows(); }, kChangeMs)) << "no notice of the opened modes";
        EXPECT_TRUE(SettleAll()) << "the notice kept moving";
        SaveShot("game-modes-unlocked");
        mDriver.Click(kNoticeX, kNoticeY);
        EXPECT_TRUE(WaitUntil([&] { return !NoticeShows(); }, kChangeMs)) << "the notice stayed after its button";
        EXPECT_TRUE(SettleMenu());

        // The credits (debug key 'c') scroll up by themselves.
        Sleep(kDwellMs);
        mDriver.Key('c');
        ASSERT_TRUE(WaitForScreen("credits", 10000)) << ReadLog(log);
        const std::vector<uint32_t> first = mDriver.Capture(&width, &height);
        SaveShot("game-credits");
        WaitUntil([&] { return CountChanged(first, mDriver.Capture(&width, &height), width, 0, 60, 800, 540) > 1000; },
                  kChangeMs, kFramePollMs);
        const std::vector<uint32_t> later = mDriver.Capture(&width, &height);
        EXPECT_GT(CountChanged(first, later, width, 0, 60, 800, 540), 1000) << "the credits scroll";
        GoAt(kCreditsDoneX, kCreditsDoneY, "main menu");
        walked.push_back("credits");
        walked.push_back("main menu");

        // Quit asks first; its yes button ends the game.
        EXPECT_TRUE(SettleMenu());
        Sleep(kDwellMs);
        ClickMenu(6);
        EXPECT_TRUE(WaitUntil([&] { return NoticeShows(); }, kChangeMs)) << "no quit question";
        EXPECT_TRUE(SettleAll()) << "the quit question kept moving";
        SaveShot("game-quit");
        mDriver.Click(kQuitYesX, kQuitYesY);
        EXPECT_EQ(0, game.WaitExit(30000)) << ReadLog(log);
    }
    EXPECT_TRUE(PathExists(mSettings + "registry.bin")) << "the settings were not written";
    EXPECT_TRUE(PathExists(mSettings + "users/users.dat")) << "the profiles were not saved";
    // The high scores are written when they change; this walk scores nothing.
    ASSERT_TRUE(PathExists(demo)) << "no demo was written; " << ReadLog(log);

    // Playback: no input from the test; the demo's own input walks the same
    // screens and quits.
    const std::string playLog = mSession.mDir.Path() + "play.log";
    GameProcess replay;
    ASSERT_TRUE(replay.Start({"-play", "-demofile=" + demo}, playLog));
    mDriver.mWindow = 0;
    ASSERT_TRUE(WaitForWindow(replay, 30000)) << ReadLog(playLog);
    std::vector<std::string> seen;
    int status = -1;
    for (int waited = 0; waited < 120000 && status == -1; waited += 10) {
        const std::string screen = CurrentScreen();
        if (!screen.empty() && (seen.empty() || seen.back() != screen))
            seen.push_back(screen);
        status = replay.WaitExit(0);
        Sleep(10);
    }
    EXPECT_EQ(0, status) << ReadLog(playLog);
    EXPECT_EQ(walked, seen);
}

// Share of the sample points of a picture drawn with its top-left corner at
// (left, top) of the frame that the frame shows in the picture's colours; the
// samples cover the picture's upper half (the lower half carries captions).
double PictureMatch(const std::vector<uint32_t>& frame, int frameWidth, const ImageLib::Image& picture, int left,
                    int top)
{
    int samples = 0;
    int matches = 0;
    for (int y = 8; y < picture.mHeight / 2; y += picture.mHeight / 24) {
        for (int x = 8; x < picture.mWidth - 8; x += picture.mWidth / 12) {
            const size_t at = static_cast<size_t>((top + y) * frameWidth + left + x);
            if (at >= frame.size())
                continue;
            ++samples;
            const int want = static_cast<int>(picture.mBits[y * picture.mWidth + x] & 0xFFFFFFu);
            matches += CloseColor(want, static_cast<int>(frame[at] & 0xFFFFFFu)) ? 1 : 0;
        }
    }
    return samples > 0 ? static_cast<double>(matches) / samples : 0.0;
}

// A career past the first restaurant: its building on the map replays the
// first story, whose end leads back to the map (the first story of a new
// career leads to the first level instead).
TEST_F(GameRunXvfbTest, ARestaurantsBuildingOnTheMapReplaysItsStory)
{
    // On the first level of the second restaurant the adventure opens on the
    // map with two buildings open.
    GameProcess game;
    StartInTheSecondRestaurant(game, "building.log");
    if (HasFatalFailure())
        return;
    GoAt(405, 286, "map");
    EXPECT_TRUE(SettleMap()) << "the map kept moving";
    SaveShot("game-map-two-restaurants");

    std::unique_ptr<ImageLib::Image> first(
        ImageLib::GetPNGImage(std::string(FLIPWICK_RESOURCE_DIR) + "/images/story/s0_p1.png"));
    std::unique_ptr<ImageLib::Image> second(
        ImageLib::GetPNGImage(std::string(FLIPWICK_RESOURCE_DIR) + "/images/story/s1_p1.png"));
    ASSERT_TRUE(first && second);
    ASSERT_EQ(first->mWidth, second->mWidth);

    // The diner's building, clear of the pips on the road before it.
    GoAt(430, 80, "story");
    int width = 0;
    int height = 0;
    // The panel's picture stands centred in the 600-pixel dialog at y 20,
    // 110 pixels below the dialog's top, once the dialog has zoomed in.
    const int left = (800 - 600) / 2 + (600 - first->mWidth) / 2;
    const int top = 20 + 110;
    std::vector<uint32_t> frame;
    WaitUntil(
        [&] {
            frame = mDriver.Capture(&width, &height);
            return width == 800 && PictureMatch(frame, width, *first, left, top) > 0.9;
        },
        kChangeMs, kFramePollMs);
    SaveShot("game-story-replayed");
    ASSERT_EQ(800, width);
    EXPECT_GT(PictureMatch(frame, width, *first, left, top), 0.9) << "the first story's first panel shows";
    EXPECT_LT(PictureMatch(frame, width, *second, left, top), 0.5) << "not the story after the diner";

    // Skipping a replayed story returns to the map, not to a level.
    GoAt(kSkipX, kSkipY, "map");
    // A while on the map: it must not go on to a level.
    Sleep(1000);
    SaveShot("game-map-after-replay");
    EXPECT_EQ("map", CurrentScreen());
}

// The notice of the opened modes shows on the first return to the main menu
// after they open, and not on the returns from the map after it.
TEST_F(GameRunXvfbTest, ModesNoticeShowsOnceOverVisitsToTheMap)
{
    GameProcess game;
    StartInTheSecondRestaurant(game, "notice.log");
    if (HasFatalFailure())
        return;
    // The map's menu button, bottom right; the mouse rests there on each
    // return, so that the menu's buttons stay unlit in every frame compared.
    const int mapMenuX = 751;
    const int mapMenuY = 577;
    // The middle of the menu, where the notice stands.
    const int x0 = 230, y0 = 120, x1 = 570, y1 = 420;
    std::vector<uint32_t> plain;
    int width = 0;
    int height = 0;
    for (int visit = 0; visit < 3; ++visit) {
        GoAt(405, 286, "map");
        EXPECT_TRUE(SettleMap()) << "the map kept moving";
        GoAt(mapMenuX, mapMenuY, "main menu");
        if (visit == 0) {
            // The notice scrolls on.
            EXPECT_TRUE(WaitUntil([&] { return NoticeShows(); }, kChangeMs)) << "no notice of the opened modes";
            EXPECT_TRUE(SettleAll()) << "the notice kept moving";
        } else {
            // As long as the notice took to come the first time, and more:
            // it must not come now.
            EXPECT_TRUE(SettleMenu());
            Sleep(1500);
        }
        const std::vector<uint32_t> back = mDriver.Capture(&width, &height);
        SaveShot("game-menu-from-map-" + std::to_string(visit + 1));
        if (visit == 0) {
            mDriver.Click(kNoticeX, kNoticeY);
            EXPECT_TRUE(WaitUntil([&] { return !NoticeShows(); }, kChangeMs)) << "the notice stayed after its button";
            mDriver.Move(mapMenuX, mapMenuY);
            EXPECT_TRUE(SettleMenu());
            plain = mDriver.Capture(&width, &height);
            SaveShot("game-menu-notice-closed");
            EXPECT_GT(CountChanged(back, plain, width, x0, y0, x1, y1), 20000)
                << "the first return shows the notice, and its button closes it";
        } else {
            EXPECT_LT(CountChanged(back, plain, width, x0, y0, x1, y1), 500)
                << "return " << visit + 1 << " from the map shows the notice again";
        }
    }
    // Quit through the quit question.
    Sleep(kDwellMs);
    ClickMenu(6);
    EXPECT_TRUE(WaitUntil([&] { return NoticeShows(); }, kChangeMs)) << "no quit question";
    EXPECT_TRUE(SettleAll()) << "the quit question kept moving";
    mDriver.Click(kQuitYesX, kQuitYesY);
    EXPECT_EQ(0, game.WaitExit(30000)) << ReadLog(mLogPath);
}

} // namespace
