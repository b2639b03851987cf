// The SDL platform's event pump: SDL events pushed into SDL's queue come out
// as the framework's events, with the timer event, double clicks, the Ctrl
// rule, the wheel and the key table. Runs on SDL's dummy video driver.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/PlatformTestKit.h"
#include "framework/app/PlatformSDL.h"
#include "framework/app/PlixAppBase.h"

using namespace Plix;
using PlixTest::PlatClock;

namespace {

// One recorded event; operator== and the operator<< below let EXPECT_EQ compare whole vectors of
// these and print both sides when they differ.
struct Ev {
    int type;
    int value;
    int x;
    int y;
    bool operator==(const Ev& o) const { return type == o.type && value == o.value && x == o.x && y == o.y; }
};

std::ostream& operator<<(std::ostream& os, const Ev& e)
{
    return os << "{" << e.type << "," << e.value << "," << e.x << "," << e.y << "}";
}

// Records every event the platform hands over instead of queueing it.
class EventApp : public PlixAppBase {
public:
    // Advance moves mNow by hand, so the timer and double-click gaps in these tests are set
    // exactly by the test.
    PlatClock mClock;
    std::vector<Ev> mEvents;

    // The destructor puts back the default source so mTimeSource does not keep pointing at mClock
    // once the app is gone.
    EventApp() { mTimeSource = &mClock; }
    ~EventApp() override { mTimeSource = TimeSource::GetDefault(); }

    // Records each event in arrival order; the last pointer argument is not used.
    bool HandleWinEvent(WinEventType type, int value, int x, int y, int*) override
    {
        mEvents.push_back(Ev{type, value, x, y});
        return false;
    }

    PlatformSDL* Sdl() { return static_cast<PlatformSDL*>(mPlatform.get()); }
};

class PlatformEventsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A new app for each test, so the clock, the recorded events and flags such as mShutdown
        // and mCtrlDown start afresh.
        mApp.reset(new EventApp());
        // The first pump stamps the timer clock; events of later pumps are the test's.
        mApp->mPlatform->DoMessageLoop();
        mApp->mEvents.clear();
    }

    void Pump() { mApp->mPlatform->DoMessageLoop(); }
    void Advance(uint32_t ms) { mApp->mClock.mNow += ms; }

    // A failed ASSERT inside a void helper returns only from the helper, so the test goes on
    // without that event queued.
    static void PushButton(bool down, int button, int x = 5, int y = 7)
    {
        ASSERT_TRUE(PlixTest::PlatPushButton(down, button, x, y));
    }
    static void PushMotion(int x, int y) { ASSERT_TRUE(PlixTest::PlatPushMotion(x, y)); }
    static void PushKey(bool down, SDLKey sym, int mod = KMOD_NONE, int unicode = 0)
    {
        ASSERT_TRUE(PlixTest::PlatPushKey(down, sym, mod, unicode));
    }
    // Event types in arrival order, timer events included.
    std::vector<int> Types() const
    {
        std::vector<int> types;
        for (const Ev& e : mApp->mEvents)
            types.push_back(e.type);
        return types;
    }
    // The events other than the timer.
    std::vector<Ev> Input() const
    {
        std::vector<Ev> input;
        for (const Ev& e : mApp->mEvents)
            if (e.type != WINEVENT_TIMER)
                input.push_back(e);
        return input;
    }

    std::unique_ptr<EventApp> mApp;
};

// ---- Timer ----

TEST_F(PlatformEventsTest, TimerComesOnceEveryHundredMillisecondsAndNotWhileShuttingDown)
{
    // 99 ms after the stamping pump is still short of the 100 ms interval, so neither pump sends a
    // timer.
    Advance(99);
    Pump();
    Pump();
    EXPECT_TRUE(mApp->mEvents.empty()) << "99 ms are not enough";

    Advance(1);
    Pump();
    Pump(); // no time passed: no second timer
    ASSERT_EQ(1u, mApp->mEvents.size());
    EXPECT_EQ((Ev{WINEVENT_TIMER, 100, 0, 0}), mApp->mEvents[0]);

    // While shutting down the timer is neither sent nor its clock reset.
    mApp->mEvents.clear();
    Advance(250);
    mApp->mShutdown = true;
    Pump();
    EXPECT_TRUE(mApp->mEvents.empty());
    mApp->mShutdown = false;
    Advance(1); // 251 ms since the last one: due at once
    Pump();
    EXPECT_EQ(std::vector<int>{WINEVENT_TIMER}, Types());
}

TEST_F(PlatformEventsTest, EventsPolledWhileShuttingDownAreDropped)
{
    PushButton(true, SDL_BUTTON_LEFT);
    PushButton(false, SDL_BUTTON_LEFT);
    mApp->mShutdown = true;
    Pump();
    mApp->mShutdown = false;
    EXPECT_TRUE(mApp->mEvents.empty());
    // The first one was taken off SDL's queue and dropped; the rest stays.
    Pump();
    EXPECT_EQ(std::vector<int>{WINEVENT_LBUTTONUP}, Types());
}

// ---- Mouse buttons and double clicks ----

struct Press {
    uint32_t delayMs; // time since the previous step
    bool motion;      // a motion event before the press
    int button;       // SDL button number
};

struct ClickCase {
    const char* name;
    std::vector<Press> presses;
    std::vector<int> expected; // event types, motion events left out
};

// Runs each ClickCase on the PlatformEventsTest fixture, so every case starts with a new app and
// clock.
class DoubleClickTest : public PlatformEventsTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(DoubleClickTest, PressesGiveTheseEvents)
{
    const ClickCase& c = GetParam();
    std::vector<int> result;
    for (const Press& p : c.presses) {
        // The clock moves before the press is queued, so delayMs is the gap between presses; the
        // first step's 1000 ms also makes a timer due, which the filter below drops.
        Advance(p.delayMs);
        if (p.motion)
            PushMotion(10, 10);
        // Only presses are queued, never releases, so each step sees its press alone.
        PushButton(true, p.button);
        // Clearing before the pump keeps only this step's events, since the press is handed over
        // only when Pump runs.
        mApp->mEvents.clear();
        Pump();
        // Timer and motion events are not part of the comparison.
        for (const Ev& e : mApp->mEvents)
            if (e.type != WINEVENT_TIMER && e.type != WINEVENT_MOUSEMOVE)
                result.push_back(e.type);
    }
    EXPECT_EQ(c.expected, result) << c.name;
}

// The cases show the rules: a press under 300 ms after the previous one, with no motion between,
// becomes a double click of the new button even when the first press was another button or a wheel
// step; the press after a double click starts over; wheel steps are always sent as wheel events;
// the middle button never doubles; buttons above 5 send nothing yet count as a first press.
INSTANTIATE_TEST_SUITE_P(
    Table, DoubleClickTest,
    ::testing::Values(ClickCase{"two left presses 250 ms apart, then a third 100 ms later",
                                {{1000, false, 1}, {250, false, 1}, {100, false, 1}},
                                {WINEVENT_LBUTTONDOWN, WINEVENT_LBUTTONDBLCLK, WINEVENT_LBUTTONDOWN}},
                      ClickCase{"motion between the presses",
                                {{1000, false, 1}, {100, true, 1}},
                                {WINEVENT_LBUTTONDOWN, WINEVENT_LBUTTONDOWN}},
                      ClickCase{"300 ms is too late",
                                {{1000, false, 1}, {300, false, 1}},
                                {WINEVENT_LBUTTONDOWN, WINEVENT_LBUTTONDOWN}},
                      ClickCase{"299 ms is a double click",
                                {{1000, false, 1}, {299, false, 1}},
                                {WINEVENT_LBUTTONDOWN, WINEVENT_LBUTTONDBLCLK}},
                      ClickCase{"right press then left press",
                                {{1000, false, 3}, {100, false, 1}},
                                {WINEVENT_RBUTTONDOWN, WINEVENT_LBUTTONDBLCLK}},
                      ClickCase{"right double click",
                                {{1000, false, 3}, {100, false, 3}},
                                {WINEVENT_RBUTTONDOWN, WINEVENT_RBUTTONDBLCLK}},
                      ClickCase{"a wheel step makes the next left press a double click",
                                {{1000, false, 4}, {100, false, 1}},
                                {WINEVENT_MOUSEWHEEL, WINEVENT_LBUTTONDBLCLK}},
                      ClickCase{"fast wheel steps all arrive",
                                {{1000, false, 5}, {50, false, 5}, {50, false, 5}},
                                {WINEVENT_MOUSEWHEEL, WINEVENT_MOUSEWHEEL, WINEVENT_MOUSEWHEEL}},
                      ClickCase{"a quick second middle press still arrives",
                                {{1000, false, 2}, {100, false, 2}},
                                {WINEVENT_MBUTTONDOWN, WINEVENT_MBUTTONDOWN}},
                      ClickCase{"buttons above 5 send nothing but still pair",
                                {{1000, false, 6}, {100, false, 1}},
                                {WINEVENT_LBUTTONDBLCLK}}),
    [](const ::testing::TestParamInfo<ClickCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(PlatformEventsTest, ButtonEventsCarryThePositionAndTheWheelItsAmount)
{
    // 1000 ms make a timer due; Input leaves it out.
    Advance(1000);
    PushButton(true, SDL_BUTTON_MIDDLE, 30, 40);
    PushButton(false, SDL_BUTTON_MIDDLE, 31, 41);
    PushMotion(50, 60);
    // Wheel presses become wheel events worth +120 up and -120 down at position 0,0, and wheel
    // releases send nothing; the other buttons keep their own x and y.
    PushButton(true, SDL_BUTTON_WHEELUP, 1, 2);
    PushButton(false, SDL_BUTTON_WHEELUP, 1, 2);
    PushMotion(50, 61);
    PushButton(true, SDL_BUTTON_WHEELDOWN, 1, 2);
    PushButton(false, SDL_BUTTON_WHEELDOWN, 1, 2);
    // Releases with no press before them are still sent.
    PushButton(false, SDL_BUTTON_LEFT, 7, 8);
    PushButton(false, SDL_BUTTON_RIGHT, 9, 10);
    Pump();
    std::vector<Ev> expected = {
        {WINEVENT_MBUTTONDOWN, 0, 30, 40}, {WINEVENT_MBUTTONUP, 0, 31, 41}, {WINEVENT_MOUSEMOVE, 0, 50, 60},
        {WINEVENT_MOUSEWHEEL, 120, 0, 0},  {WINEVENT_MOUSEMOVE, 0, 50, 61}, {WINEVENT_MOUSEWHEEL, -120, 0, 0},
        {WINEVENT_LBUTTONUP, 0, 7, 8},     {WINEVENT_RBUTTONUP, 0, 9, 10},
    };
    EXPECT_EQ(expected, Input());
}

TEST_F(PlatformEventsTest, CtrlTurnsLeftPressesAndReleasesIntoRightOnes)
{
    // With mCtrlDown set, left presses and releases are sent as right ones, and the second press
    // 100 ms later pairs as a right double click; every event has PushButton's default position
    // 5,7.
    mApp->mCtrlDown = true;
    Advance(1000);
    PushButton(true, SDL_BUTTON_LEFT);
    PushButton(false, SDL_BUTTON_LEFT);
    Pump();
    Advance(100);
    PushButton(true, SDL_BUTTON_LEFT);
    Pump();
    std::vector<Ev> expected = {
        {WINEVENT_RBUTTONDOWN, 0, 5, 7}, {WINEVENT_RBUTTONUP, 0, 5, 7}, {WINEVENT_RBUTTONDBLCLK, 0, 5, 7}};
    EXPECT_EQ(expected, Input());
}

// ---- Other SDL events ----

TEST_F(PlatformEventsTest, ActivationGivesFocusThenActivationAndQuitAsksToClose)
{
    SDL_Event e = {};
    e.type = SDL_ACTIVEEVENT;
    e.active.type = SDL_ACTIVEEVENT;
    e.active.gain = 0;
    // This one event gives two, SETFOCUS and then ACTIVATE with value 0; the next, gaining
    // SDL_APPACTIVE alone, gives ACTIVATE with value 1.
    e.active.state = SDL_APPINPUTFOCUS | SDL_APPACTIVE | SDL_APPMOUSEFOCUS;
    // SDL 1.2's SDL_PushEvent returns 0 when the event was queued.
    ASSERT_EQ(0, SDL_PushEvent(&e));
    e.active.gain = 1;
    e.active.state = SDL_APPACTIVE;
    ASSERT_EQ(0, SDL_PushEvent(&e));
    e.active.state = SDL_APPMOUSEFOCUS; // the mouse alone gives nothing
    ASSERT_EQ(0, SDL_PushEvent(&e));
    SDL_Event quit = {};
    quit.type = SDL_QUIT;
    ASSERT_EQ(0, SDL_PushEvent(&quit));
    Pump();
    std::vector<Ev> expected = {{WINEVENT_SETFOCUS, 0, 0, 0},
                                {WINEVENT_ACTIVATE, 0, 0, 0},
                                {WINEVENT_ACTIVATE, 1, 0, 0},
                                {WINEVENT_CLOSE, 0, 0, 0}};
    EXPECT_EQ(expected, mApp->mEvents);
}

// ---- Keys ----

TEST_F(PlatformEventsTest, KeyDownWithACharacterGivesTheKeyThenTheCharacter)
{
    // The press gives KEYDOWN with 65, the code of SDLK_a, then CHAR with its unicode value; the
    // release carries no unicode and gives KEYUP alone.
    PushKey(true, SDLK_a, KMOD_NONE, 'a');
    PushKey(false, SDLK_a);
    Pump();
    std::vector<Ev> expected = {{WINEVENT_KEYDOWN, 65, 0, 0}, {WINEVENT_CHAR, 'a', 0, 0}, {WINEVENT_KEYUP, 65, 0, 0}};
    EXPECT_EQ(expected, mApp->mEvents);
}

TEST_F(PlatformEventsTest, CharactersOutsideOneTo254AreNotSent)
{
    // SDLK_WORLD_5 has no code, yet each press is still sent as KEYDOWN with 0; of the unicode
    // values 0, 255, 0x263A and 254, only 254 is also sent as a character.
    PushKey(true, SDLK_WORLD_5, KMOD_NONE, 0);
    PushKey(true, SDLK_WORLD_5, KMOD_NONE, 255);
    PushKey(true, SDLK_WORLD_5, KMOD_NONE, 0x263A);
    PushKey(true, SDLK_b, KMOD_NONE, 254);
    Pump();
    std::vector<Ev> expected = {{WINEVENT_KEYDOWN, 0, 0, 0},
                                {WINEVENT_KEYDOWN, 0, 0, 0},
                                {WINEVENT_KEYDOWN, 0, 0, 0},
                                {WINEVENT_KEYDOWN, 66, 0, 0},
                                {WINEVENT_CHAR, 254, 0, 0}};
    EXPECT_EQ(expected, mApp->mEvents);
}

TEST_F(PlatformEventsTest, AltF4GivesAnAltKeyDownThenCloseAndNoCharacter)
{
    // With either Alt key held, keys go out as SYSKEYDOWN and SYSKEYUP and no character follows,
    // not even for Return with unicode 13; F4 pressed with Alt also sends CLOSE, while its release
    // does not.
    PushKey(true, SDLK_F4, KMOD_LALT, 'x');
    PushKey(false, SDLK_F4, KMOD_RALT);
    PushKey(true, SDLK_RETURN, KMOD_RALT, 13);
    Pump();
    std::vector<Ev> expected = {{WINEVENT_SYSKEYDOWN, 115, 0, 0},
                                {WINEVENT_CLOSE, 0, 0, 0},
                                {WINEVENT_SYSKEYUP, 115, 0, 0},
                                {WINEVENT_SYSKEYDOWN, 13, 0, 0}};
    EXPECT_EQ(expected, mApp->mEvents);
}

TEST(PlatformKeyTableTest, EveryMappedKey)
{
    struct Pair {
        int sym;
        int code;
    };
    // Left and right Shift, Ctrl and Alt share one code, as do Meta and Super on each side; keys
    // listed with 0 have no code.
    const Pair table[] = {
        {SDLK_BACKSPACE, 8},
        {SDLK_TAB, 9},
        {SDLK_CLEAR, 12},
        {SDLK_RETURN, 13},
        {SDLK_PAUSE, 19},
        {SDLK_ESCAPE, 27},
        {SDLK_SPACE, 32},
        {SDLK_0, 48},
        {SDLK_5, 53},
        {SDLK_9, 57},
        {SDLK_a, 65},
        {SDLK_m, 77},
        {SDLK_z, 90},
        {SDLK_QUOTE, 222},
        {SDLK_COMMA, 188},
        {SDLK_MINUS, 189},
        {SDLK_PERIOD, 190},
        {SDLK_SLASH, 191},
        {SDLK_SEMICOLON, 186},
        {SDLK_LESS, 226},
        {SDLK_EQUALS, 187},
        {SDLK_LEFTBRACKET, 219},
        {SDLK_BACKSLASH, 220},
        {SDLK_RIGHTBRACKET, 221},
        {SDLK_BACKQUOTE, 223},
        {SDLK_DELETE, 46},
        {SDLK_KP0, 96},
        {SDLK_KP9, 105},
        {SDLK_KP_PERIOD, 110},
        {SDLK_KP_DIVIDE, 111},
        {SDLK_KP_MULTIPLY, 106},
        {SDLK_KP_MINUS, 109},
        {SDLK_KP_PLUS, 107},
        {SDLK_UP, 38},
        {SDLK_DOWN, 40},
        {SDLK_RIGHT, 39},
        {SDLK_LEFT, 37},
        {SDLK_INSERT, 45},
        {SDLK_HOME, 36},
        {SDLK_END, 35},
        {SDLK_PAGEUP, 33},
        {SDLK_PAGEDOWN, 34},
        {SDLK_F1, 112},
        {SDLK_F4, 115},
        {SDLK_F15, 126},
        {SDLK_NUMLOCK, 144},
        {SDLK_CAPSLOCK, 20},
        {SDLK_SCROLLOCK, 145},
        {SDLK_RSHIFT, 16},
        {SDLK_LSHIFT, 16},
        {SDLK_RCTRL, 17},
        {SDLK_LCTRL, 17},
        {SDLK_RALT, 18},
        {SDLK_LALT, 18},
        {SDLK_RMETA, 92},
        {SDLK_RSUPER, 92},
        {SDLK_LMETA, 91},
        {SDLK_LSUPER, 91},
        {SDLK_HELP, 47},
        {SDLK_PRINT, 42},
        {SDLK_BREAK, 3},
        {SDLK_MENU, 93},
        // Keys without a code.
        {SDLK_KP_ENTER, 0},
        {SDLK_KP_EQUALS, 0},
        {SDLK_MODE, 0},
        {SDLK_SYSREQ, 0},
        {SDLK_POWER, 0},
        {SDLK_EURO, 0},
        {SDLK_WORLD_0, 0},
        {SDLK_UNDO, 0},
        {SDLK_EXCLAIM, 0},
        {SDLK_CARET, 0},
        {SDLK_COMPOSE, 0},
        {SDLK_UNKNOWN, 0},
    };
    // Each pair is checked on its own so a failure names the SDL key.
    for (const Pair& p : table)
        EXPECT_EQ(p.code, SDLKeyToKeyCode(p.sym)) << "SDL key " << p.sym;

    // Every letter, digit, keypad digit and function key.
    for (int i = 0; i < 26; ++i)
        EXPECT_EQ('A' + i, SDLKeyToKeyCode(SDLK_a + i));
    // Like the letter loop above, this counts on SDLK_0 to SDLK_9 and SDLK_KP0 to SDLK_KP9 being
    // consecutive; digits map to 48 to 57 and keypad digits to 96 to 105.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ('0' + i, SDLKeyToKeyCode(SDLK_0 + i));
        EXPECT_EQ(96 + i, SDLKeyToKeyCode(SDLK_KP0 + i));
    }
    // F1 to F15 map to 112 to 126, which needs SDLK_F1 to SDLK_F15 to be consecutive.
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(112 + i, SDLKeyToKeyCode(SDLK_F1 + i));
}

} // namespace
