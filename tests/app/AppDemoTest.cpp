// Demo recording and playback: the bit images of the commands, the file's
// header, damaged files, a scripted run recorded and played back to the same
// events and state, the playback keys, numbered demo files and the
// time-left overlay.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include "framework/app/DemoCommands.h"
#include "framework/app/DemoFile.h"
#include "framework/app/FPSOverlay.h"
#include "framework/foundation/Common.h"
#include "framework/foundation/MTRand.h"
#include "framework/foundation/Registry.h"
#include "support/DemoTestKit.h"
#include "support/FontTestKit.h"
#include "framework/widgets/WidgetManager.h"

namespace Plix {
namespace {

// In this file each pair is used as a value and its width in bits. For example, {65, 8} is key 65
// in eight bits, and {-31, 6} is a signed six-bit step.
typedef std::vector<std::pair<int, int>> Fields;

// Turns a byte vector into a string, so whole files can be built by concatenation and compared
// with what was read back.
std::string Bytes(const std::vector<uint8_t>& v)
{
    return std::string(v.begin(), v.end());
}

// ---- Recording: the bit images ----

class DemoRecordTest : public ::testing::Test {
protected:
    DemoScratchDir dir; // outlives the application, which writes its demo when destroyed
    DemoTestApp app;
    void SetUp() override
    {
        app.mRecordingDemo = true;
        app.mDemoFileName = dir.File("record.dmo");
    }
    // The command bytes recorded so far, for comparison with a packed expectation.
    std::vector<uint8_t> Stream() const { return StreamBytes(app.mDemoBuffer); }
};

// A long header's update delta holds at most 15. The gap of 40 from update 0 is therefore carried
// as 15 + 15 by two padding commands and 10 by the key down itself. The command count includes the
// paddings.
TEST_F(DemoRecordTest, AGapOfFortyUpdatesIsBridgedByTwoPaddingCommands)
{
    app.mUpdateCount = 40;
    app.DemoRecordWindowMessage(WINEVENT_KEYDOWN, 65, 0, 0);
    EXPECT_EQ(
        PackBits(Join(
            {LongHeader(15, DEMO_PADDING), LongHeader(15, DEMO_PADDING), LongHeader(10, DEMO_KEY_DOWN), {{65, 8}}})),
        Stream());
    EXPECT_EQ(3, app.mDemoCmdNum);
    EXPECT_EQ(40, app.mLastDemoUpdateCnt);

    // Exactly 15 needs no padding; 16 needs one.
    app.mUpdateCount = 55;
    app.DemoRecordWindowMessage(WINEVENT_KEYUP, 65, 0, 0);
    app.mUpdateCount = 71;
    app.DemoRecordWindowMessage(WINEVENT_KEYUP, 66, 0, 0);
    EXPECT_EQ(PackBits(Join({LongHeader(15, DEMO_PADDING),
                             LongHeader(15, DEMO_PADDING),
                             LongHeader(10, DEMO_KEY_DOWN),
                             {{65, 8}},
                             LongHeader(15, DEMO_KEY_UP),
                             {{65, 8}},
                             LongHeader(15, DEMO_PADDING),
                             LongHeader(1, DEMO_KEY_UP),
                             {{66, 8}}})),
              Stream());
}

// The short move stores each axis step in six signed bits, so ±31 fits and 32 needs the absolute
// form with two 12-bit coordinates. An unchanged position writes nothing. A button event first
// writes a step if the mouse moved. Coordinates outside 0..4095 are clamped to what 12 bits hold.
TEST_F(DemoRecordTest, MouseEventsTakeTheShortFormWithinThirtyOneAndTheAbsoluteFormBeyond)
{
    struct Case {
        const char* name;
        int fromX, fromY;
        int type, x, y;
        Fields expected;
        int rememberedX, rememberedY;
    } cases[] = {
        {"step +31,-31", 100, 100, WINEVENT_MOUSEMOVE, 131, 69,
         Join({ShortHeader(0, DEMO_SHORT_MOUSE_MOVE), {{31, 6}, {-31, 6}}}), 131, 69},
        {"step +32,0", 100, 100, WINEVENT_MOUSEMOVE, 132, 100,
         Join({LongHeader(0, DEMO_MOUSE_MOVE_ABS), {{132, 12}, {100, 12}}}), 132, 100},
        {"no movement", 100, 100, WINEVENT_MOUSEMOVE, 100, 100, {}, 100, 100},
        {"press without movement", 100, 100, WINEVENT_LBUTTONDOWN, 100, 100,
         Join({ShortHeader(0, DEMO_SHORT_MOUSE_BUTTON), {{1, 1}, {1, 3}}}), 100, 100},
        {"press after a step", 100, 100, WINEVENT_RBUTTONDBLCLK, 99, 101,
         Join({ShortHeader(0, DEMO_SHORT_MOUSE_MOVE),
               {{-1, 6}, {1, 6}},
               ShortHeader(0, DEMO_SHORT_MOUSE_BUTTON),
               {{1, 1}, {-2, 3}}}),
         99, 101},
        {"outside 0..4095 is clamped", 100, 100, WINEVENT_MOUSEMOVE, -7, 5000,
         Join({LongHeader(0, DEMO_MOUSE_MOVE_ABS), {{0, 12}, {4095, 12}}}), 0, 4095},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty stream and the given last position, independent of the
        // cases before it.
        app.mDemoBuffer.Clear();
        app.mLastDemoMouseX = c.fromX;
        app.mLastDemoMouseY = c.fromY;
        app.DemoRecordWindowMessage(c.type, 0, c.x, c.y);
        EXPECT_EQ(PackBits(c.expected), Stream());
        EXPECT_EQ(c.rememberedX, app.mLastDemoMouseX);
        EXPECT_EQ(c.rememberedY, app.mLastDemoMouseY);
    }
}

// The down bit is 1 for presses and double-clicks and 0 for releases. The three-bit click code is
// 1 for left, -1 for right and 3 for middle, with double-clicks as 2 and -2.
TEST_F(DemoRecordTest, EachButtonEventHasItsDownBitAndClickCode)
{
    struct Case {
        int type;
        int down;
        int clicks;
    } cases[] = {{WINEVENT_LBUTTONDOWN, 1, 1},   {WINEVENT_RBUTTONDOWN, 1, -1},   {WINEVENT_MBUTTONDOWN, 1, 3},
                 {WINEVENT_LBUTTONDBLCLK, 1, 2}, {WINEVENT_RBUTTONDBLCLK, 1, -2}, {WINEVENT_LBUTTONUP, 0, 1},
                 {WINEVENT_RBUTTONUP, 0, -1},    {WINEVENT_MBUTTONUP, 0, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        app.mDemoBuffer.Clear();
        app.DemoRecordWindowMessage(c.type, 0, 0, 0);
        EXPECT_EQ(PackBits(Join({ShortHeader(0, DEMO_SHORT_MOUSE_BUTTON), {{c.down, 1}, {c.clicks, 3}}})), Stream());
    }
}

// Activation is stored inverted, so deactivating writes 1. A character takes a one-bit width flag
// and then 8 or 16 bits. The wheel value -240 is stored as -2 steps. A timer event writes nothing.
TEST_F(DemoRecordTest, OtherEventsTakeTheirLongCodes)
{
    struct Case {
        const char* name;
        int type, value;
        Fields expected;
    } cases[] = {
        {"deactivated", WINEVENT_ACTIVATE, 0, Join({LongHeader(0, DEMO_ACTIVATE), {{1, 8}}})},
        {"activated", WINEVENT_ACTIVATE, 1, Join({LongHeader(0, DEMO_ACTIVATE), {{0, 8}}})},
        {"key down", WINEVENT_KEYDOWN, 65, Join({LongHeader(0, DEMO_KEY_DOWN), {{65, 8}}})},
        {"key down with Alt", WINEVENT_SYSKEYDOWN, 13, Join({LongHeader(0, DEMO_KEY_DOWN), {{13, 8}}})},
        {"key up", WINEVENT_KEYUP, 66, Join({LongHeader(0, DEMO_KEY_UP), {{66, 8}}})},
        {"key up with Alt", WINEVENT_SYSKEYUP, 18, Join({LongHeader(0, DEMO_KEY_UP), {{18, 8}}})},
        {"8-bit character", WINEVENT_CHAR, 'a', Join({LongHeader(0, DEMO_KEY_CHAR), {{0, 1}, {'a', 8}}})},
        {"16-bit character", WINEVENT_CHAR, 0x263A, Join({LongHeader(0, DEMO_KEY_CHAR), {{1, 1}, {0x263A, 16}}})},
        {"close", WINEVENT_CLOSE, 0, LongHeader(0, DEMO_CLOSE)},
        {"wheel down two steps", WINEVENT_MOUSEWHEEL, -240, Join({LongHeader(0, DEMO_MOUSE_WHEEL), {{-2, 8}}})},
        {"timer", WINEVENT_TIMER, 100, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app.mDemoBuffer.Clear();
        app.DemoRecordWindowMessage(c.type, c.value, 0, 0);
        EXPECT_EQ(PackBits(c.expected), Stream());
    }
}

TEST_F(DemoRecordTest, AFocusEventRecordsTheFocusItsHandlingFinds)
{
    // The platform sets the flag as each event arrives: a loss queued ahead
    // of a regain is handled with the focus already back.
    app.HandleWinEvent(WINEVENT_SETFOCUS, 0, 0, 0, nullptr);
    app.HandleWinEvent(WINEVENT_SETFOCUS, 1, 0, 0, nullptr);
    // Both focus events are queued before they are handled, so both record the focus flag as it
    // stands at handling time: 1.
    app.ProcessDeferredMessages(false);
    EXPECT_EQ(PackBits(Join({LongHeader(0, DEMO_FOCUS), {{1, 1}}, LongHeader(0, DEMO_FOCUS), {{1, 1}}})), Stream());

    app.mDemoBuffer.Clear();
    app.HandleWinEvent(WINEVENT_SETFOCUS, 0, 0, 0, nullptr);
    app.ProcessDeferredMessages(false);
    EXPECT_EQ(PackBits(Join({LongHeader(0, DEMO_FOCUS), {{0, 1}}})), Stream());
}

// Each synchronised value is a length and then its bytes, lowest first. The int is 4 bytes (04 03
// 02 01) and the bool 1 byte. The string is 4 bytes: its 16-bit length 2 followed by "hi". Int
// asserts carry a long field. String asserts carry a 16-bit length and the bytes. The video data
// holds the windowed flag (0 here) and the refresh rate 60.
TEST_F(DemoRecordTest, SynchronisationCallsWriteTheirValues)
{
    int number = 0x01020304;
    app.DemoSyncInt(number);
    bool flag = true;
    app.DemoSyncBool(flag);
    std::string text = "hi";
    app.DemoSyncString(text);
    EXPECT_TRUE(app.DemoAssertIntEqual(-2));
    EXPECT_TRUE(app.DemoAssertStringEqual("ok"));
    app.mIsWindowed = false;
    app.mSyncRefreshRate = 60;
    app.DemoSyncRefreshRate();
    EXPECT_EQ(PackBits(Join({LongHeader(0, DEMO_SYNC_BUFFER),
                             LongField(4),
                             {{4, 8}, {3, 8}, {2, 8}, {1, 8}},
                             LongHeader(0, DEMO_SYNC_BUFFER),
                             LongField(1),
                             {{1, 8}},
                             LongHeader(0, DEMO_SYNC_BUFFER),
                             LongField(4),
                             {{2, 8}, {0, 8}},
                             ByteFields("hi"),
                             LongHeader(0, DEMO_ASSERT_INT_EQUAL),
                             LongField(-2),
                             LongHeader(0, DEMO_ASSERT_STRING_EQUAL),
                             {{2, 16}},
                             ByteFields("ok"),
                             LongHeader(0, DEMO_VIDEO_DATA),
                             {{0, 8}, {60, 8}}})),
              Stream());
    // Recording keeps the live values.
    EXPECT_EQ(0x01020304, number);
    EXPECT_TRUE(flag);
    EXPECT_EQ("hi", text);
}

TEST_F(DemoRecordTest, MarkersCollectTheUpdateCountAndTheFileHeaderIsWrittenByteForByte)
{
    app.mDemoFileName = dir.File("sub/folder/take.dmo");
    app.mProdName = "Game";
    app.StartDemoRecording();
    app.mDemoSeed = 0xA1B2C3D4;
    app.mUpdateCount = 7;
    app.DemoAddMarker("go");
    app.mUpdateCount = 0x0102;
    app.DemoRecordWindowMessage(WINEVENT_CLOSE, 0, 0, 0);
    std::vector<uint8_t> commands = StreamBytes(app.mDemoBuffer);
    app.WriteDemoBuffer();

    // Layout traced byte by byte: the magic, version 2 and the seed, each 4 bytes. Then the 16-bit
    // id length and "Game". Then a marker block of 12 bytes, made of count 1 (4), name length 2
    // (2), "go" (2) and update 7 (4). Then the end update count 0x0102 and the command bytes.
    std::string expected = std::string("\x78\xEF\xBE\x42", 4) + std::string("\x02\0\0\0", 4) +
                           std::string("\xD4\xC3\xB2\xA1", 4) + std::string("\x04\0", 2) + "Game" +
                           std::string("\x0C\0\0\0", 4) + // marker block of 12 bytes
                           std::string("\x01\0\0\0", 4) + std::string("\x02\0", 2) + "go" +
                           std::string("\x07\0\0\0", 4) + // the marker's update count
                           std::string("\x02\x01\0\0", 4) + Bytes(commands);
    EXPECT_EQ(expected, dir.Read("sub/folder/take.dmo")) << "the folder is made; the file is complete";
    EXPECT_EQ("<missing>", dir.Read("sub/folder/take.dmo.tmp"));
}

TEST_F(DemoRecordTest, AFailedWriteIsReportedWithTheFileAndTheReason)
{
    // A plain file stands where the demo's folder would be.
    dir.Write("blocked", "x");
    // The parent of this path is a plain file, so the folder cannot be made and the write fails
    // with ENOTDIR.
    std::string path = dir.File("blocked/take.dmo");
    app.mDemoFileName = path;
    app.StartDemoRecording();
    app.DemoRecordWindowMessage(WINEVENT_CLOSE, 0, 0, 0);
    ::testing::internal::CaptureStderr();
    app.WriteDemoBuffer();
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Could not write '" + path + "': "), std::string::npos) << err;
    EXPECT_NE(err.find(std::strerror(ENOTDIR)), std::string::npos) << err;
    EXPECT_EQ("x", dir.Read("blocked"));
    app.mRecordingDemo = false; // nothing more to write when the application goes
}

TEST_F(DemoRecordTest, NothingIsRecordedWhenNotRecordingOrOffTheMainThread)
{
    app.mRecordingDemo = false;
    app.DemoRecordWindowMessage(WINEVENT_KEYDOWN, 65, 0, 0);
    app.DemoSyncRefreshRate();
    EXPECT_EQ(0, app.mDemoBuffer.GetDataLenBits());

    // Another thread's calls act on their own and are not recorded.
    app.mRecordingDemo = true;
    // With an id that differs from the calling thread's, the sync call acts on its own value and
    // records nothing.
    app.mMainThreadId = 0x7FFFFFFF;
    int value = 5;
    app.DemoSyncInt(value);
    EXPECT_EQ(0, app.mDemoBuffer.GetDataLenBits());
}

TEST_F(DemoRecordTest, ARecordingThatNeverStartedWritesNoFile)
{
    app.mDemoFileName = dir.File("never.dmo");
    // mRecordingDemo is set, but StartDemoRecording was never called, so WriteDemoBuffer writes no
    // file.
    app.DemoRecordWindowMessage(WINEVENT_CLOSE, 0, 0, 0);
    app.WriteDemoBuffer();
    EXPECT_EQ("<missing>", dir.Read("never.dmo"));
}

TEST_F(DemoRecordTest, RecordingStartsAnEmptyStreamWithAFreshSeed)
{
    app.mDemoBuffer.WriteNumBits(5, 7); // written before the set-up
    app.mDemoMarkerList.push_back(std::make_pair(std::string("old"), 1));
    app.mUpdateCount = 3;
    app.mClock.mNow = 424242;
    // Starting clears the stream and the markers and counts gaps from the current update (3). It
    // seeds the generator from the clock, so Rand follows an MTRand started at 424242.
    app.StartDemoRecording();
    EXPECT_EQ(0, app.mDemoBuffer.GetDataLenBits());
    EXPECT_TRUE(app.mDemoMarkerList.empty());
    EXPECT_EQ(3, app.mLastDemoUpdateCnt);
    EXPECT_EQ(424242u, app.mDemoSeed);
    MTRand seeded(424242u);
    EXPECT_EQ(static_cast<int>(seeded.Next(1000u)), Rand(1000)) << "the generator starts from the seed";
}

// ---- Playback of commands ----

class DemoPlayTest : public ::testing::Test {
protected:
    DemoTestApp app;
    void SetUp() override { Events().clear(); }
    // Loads the packed commands for playback. mDemoNeedsCommand makes the next ProcessDemo read
    // the first header, counting deltas from update 0.
    void Load(const Fields& fields)
    {
        app.mPlayingDemo = true;
        app.mDemoBuffer.Clear();
        app.mDemoBuffer.SetData(PackBits(fields));
        app.mDemoNeedsCommand = true;
        app.mLastDemoUpdateCnt = 0;
    }
    std::vector<std::string>& Events() { return app.mWidget->mEvents; }
};

TEST_F(DemoPlayTest, ProcessDemoDeliversTheCommandsDueInThisUpdateOnly)
{
    // Trace: at update 0 the absolute move is delivered, and the widget sees the mouse enter. The
    // step's delta of 2 makes the next command due at update 2. At update 2 the step (+3,-4 to
    // 103,46), the press and the key down all fall due. The wheel's delta of 1 moves it to update
    // 3, and the stream ends after the character.
    Load(Join({LongHeader(0, DEMO_MOUSE_MOVE_ABS),
               {{100, 12}, {50, 12}},
               ShortHeader(2, DEMO_SHORT_MOUSE_MOVE),
               {{3, 6}, {-4, 6}},
               ShortHeader(0, DEMO_SHORT_MOUSE_BUTTON),
               {{1, 1}, {1, 3}},
               LongHeader(0, DEMO_KEY_DOWN),
               {{65, 8}},
               LongHeader(1, DEMO_MOUSE_WHEEL),
               {{-2, 8}},
               LongHeader(0, DEMO_KEY_CHAR),
               {{0, 1}, {'q', 8}}}));
    app.ProcessDemo();
    EXPECT_EQ(std::vector<std::string>({"enter", "move 100,50"}), Events());
    EXPECT_EQ(2, app.mDemoNextUpdateNum) << "updates stop before the next command's update";

    app.mUpdateCount = 1;
    app.ProcessDemo();
    EXPECT_EQ(2u, Events().size());

    Events().clear();
    app.mUpdateCount = 2;
    app.ProcessDemo();
    // The step moves the mouse; the press moves it again to the same point
    // (as a live press does), which tells the widget nothing new.
    EXPECT_EQ(std::vector<std::string>({"move 103,46", "down 103,46 1", "keydown 65"}), Events());
    EXPECT_EQ(3, app.mDemoNextUpdateNum);

    Events().clear();
    app.mUpdateCount = 3;
    app.ProcessDemo();
    EXPECT_EQ(std::vector<std::string>({"wheel -2", "char q"}), Events());
    EXPECT_EQ(-1, app.mDemoNextUpdateNum) << "the demo has ended";
}

TEST_F(DemoPlayTest, PaddingCommandsOnlyCarryTime)
{
    // Deltas 15 + 15 + 10 put the key up at update 40, so update 39 delivers nothing.
    Load(Join({LongHeader(15, DEMO_PADDING), LongHeader(15, DEMO_PADDING), LongHeader(10, DEMO_KEY_UP), {{70, 8}}}));
    app.mUpdateCount = 39;
    app.ProcessDemo();
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(40, app.mDemoNextUpdateNum);
    app.mUpdateCount = 40;
    app.ProcessDemo();
    EXPECT_EQ(std::vector<std::string>({"keyup 70"}), Events());
    EXPECT_EQ(3, app.mDemoCmdNum);
}

TEST_F(DemoPlayTest, StateCommandsSetFocusMinimizedMouseInLoadingAndScreenMode)
{
    app.mHasFocus = true;
    app.mWidgetManager->mAppHasFocus = true; // in step, as the platform start-up leaves them
    app.mActive = true;
    app.mMouseIn = true;
    Load(Join({LongHeader(0, DEMO_FOCUS),
               {{0, 1}},
               LongHeader(0, DEMO_FOCUS),
               {{1, 1}},
               LongHeader(0, DEMO_ACTIVATE),
               {{1, 8}},
               LongHeader(0, DEMO_MOUSE_EXIT),
               LongHeader(0, DEMO_MOUSE_ENTER),
               LongHeader(0, DEMO_LOADING_COMPLETED),
               LongHeader(0, DEMO_VIDEO_DATA),
               {{0, 8}, {75, 8}}}));
    // The mouse is placed over the widget first, so the played mouse exit has something to leave.
    // The events so far are then cleared.
    app.mWidgetManager->MouseMove(5, 5);
    Events().clear();
    app.ProcessDemo();
    // Focus 0 and focus 1 give the first two events. The activation value 1 stands for
    // deactivating, as in recording, and minimizes. The exit gives "leave". The later mouse enter
    // sets the flag again without a new event.
    EXPECT_EQ(std::vector<std::string>({"lostfocus", "gotfocus", "lostfocus", "leave"}), Events());
    EXPECT_TRUE(app.mHasFocus);
    EXPECT_TRUE(app.mMinimized);
    EXPECT_TRUE(app.mDeactivated);
    EXPECT_TRUE(app.mMouseIn);
    EXPECT_TRUE(app.mDemoLoadingCompleted);
    EXPECT_FALSE(app.mIsWindowed);
    EXPECT_EQ(75, app.mSyncRefreshRate);
}

TEST_F(DemoPlayTest, AClosePlayedBackShutsDown)
{
    Load(LongHeader(0, DEMO_CLOSE));
    app.ProcessDemo();
    EXPECT_TRUE(app.mShutdown);
}

TEST_F(DemoPlayTest, SynchronisationCallsTakeTheRecordedValues)
{
    // The string's sync buffer is 5 bytes: a 16-bit length 3 and then "abc". The recorded assert
    // string is "no", so asserting "yes" fails.
    Load(Join({LongHeader(0, DEMO_SYNC_BUFFER),
               LongField(4),
               {{7, 8}, {0, 8}, {0, 8}, {0, 8}},
               LongHeader(0, DEMO_SYNC_BUFFER),
               LongField(5),
               {{3, 8}, {0, 8}},
               ByteFields("abc"),
               LongHeader(0, DEMO_ASSERT_INT_EQUAL),
               LongField(9),
               LongHeader(0, DEMO_ASSERT_STRING_EQUAL),
               {{2, 16}},
               ByteFields("no")}));
    int number = 1;
    app.DemoSyncInt(number);
    EXPECT_EQ(7, number);
    std::string text = "live";
    app.DemoSyncString(text);
    EXPECT_EQ("abc", text);
    EXPECT_TRUE(app.DemoAssertIntEqual(9));
    EXPECT_FALSE(app.DemoAssertStringEqual("yes")) << "this run differs from the recorded one";
    // The rest of the demo is dropped: live values stay from now on.
    number = 4;
    app.DemoSyncInt(number);
    EXPECT_EQ(4, number);
}

TEST_F(DemoPlayTest, ACommandForAnotherCallDropsTheRestOfTheDemo)
{
    Load(Join({LongHeader(0, DEMO_FILE_EXISTS), {{0, 1}}, LongHeader(0, DEMO_KEY_DOWN), {{65, 8}}}));
    Buffer buffer;
    // The run asks for a read where the recording checked a file: playback
    // stops following the demo instead of reading the wrong bits.
    EXPECT_FALSE(app.ReadBufferFromFile("/nonexistent/x", &buffer, false));
    EXPECT_TRUE(app.DemoEnded());
    app.ProcessDemo();
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(-1, app.mDemoNextUpdateNum);
}

TEST_F(DemoPlayTest, AnEventWhoseUpdatePassedWithoutItDropsTheDemo)
{
    // The key down falls due at update 2, but the first ProcessDemo comes at update 5.
    Load(Join({LongHeader(2, DEMO_KEY_DOWN), {{65, 8}}}));
    app.mUpdateCount = 5;
    app.ProcessDemo();
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(app.DemoEnded());
}

TEST_F(DemoPlayTest, ACommandThatNoCallTakesForFiveSecondsDropsTheDemo)
{
    // A file-exists answer is due at update 0 but no FileExists call comes. The updates stay at 0
    // while it waits.
    Load(Join({LongHeader(0, DEMO_FILE_EXISTS), {{1, 1}}, LongHeader(1, DEMO_KEY_DOWN), {{65, 8}}}));
    app.mLoadingThreadCompleted = app.mDemoLoadingCompleted;
    app.mClock.mNow = 10000;
    app.ProcessDemo();
    EXPECT_EQ(0, app.mDemoNextUpdateNum) << "the updates wait for the call";

    // Paused, minimized or waiting for the loading thread, the wait does not count.
    struct Hold {
        const char* name;
        // A pointer to member, so each case sets and clears one flag on the same app.
        bool PlixAppBase::*flag;
    } holds[] = {{"paused", &PlixAppBase::mDemoPaused},
                 {"minimized", &PlixAppBase::mMinimized},
                 {"loading", &PlixAppBase::mDemoLoadingCompleted}};
    for (const Hold& h : holds) {
        SCOPED_TRACE(h.name);
        app.*h.flag = true;
        app.mClock.Advance(6000);
        app.ProcessDemo();
        app.*h.flag = false;
        app.ProcessDemo();
        EXPECT_FALSE(app.DemoEnded());
    }

    // The 6000 ms spent under each hold do not count. A wait of 5000 ms is still allowed, and 5001
    // ends the demo.
    app.mClock.Advance(5000);
    app.ProcessDemo();
    EXPECT_FALSE(app.DemoEnded());
    app.mClock.Advance(1);
    app.ProcessDemo();
    EXPECT_TRUE(app.DemoEnded());
    EXPECT_EQ(-1, app.mDemoNextUpdateNum);
}

TEST_F(DemoPlayTest, AfterTheEndLoadingFollowsTheLoadingThreadAndNoMarkerIsAwaited)
{
    // Once the key up is played the stream is empty. The marker fast-forward is cancelled, and
    // loading counts as completed because the loading thread has finished.
    Load(LongHeader(0, DEMO_KEY_UP));
    app.mFastForwardToMarker = true;
    app.mLoadingThreadFinished = true;
    app.ProcessDemo(); // the key up, then the end
    EXPECT_FALSE(app.mFastForwardToMarker);
    EXPECT_TRUE(app.mDemoLoadingCompleted);
}

// ---- Demo files: reading and its errors ----

std::string Long32(uint32_t v)
{
    // Copies the value's bytes in the order they sit in memory.
    return std::string(reinterpret_cast<const char*>(&v), 4);
}
std::string Short16(uint16_t v)
{
    return std::string(reinterpret_cast<const char*>(&v), 2);
}

// The file header: magic, version, seed, 16-bit id length and the id.
std::string Header(const std::string& id, uint32_t version = 2, uint32_t seed = 99)
{
    return Long32(DEMO_FILE_MAGIC) + Long32(version) + Long32(seed) + Short16(static_cast<uint16_t>(id.size())) + id;
}

// A marker block of 4 bytes holding a count of 0.
std::string NoMarkers()
{
    return Long32(4) + Long32(0);
}

// One key down at update 0.
std::string OneCommand()
{
    return Bytes(PackBits(Join({LongHeader(0, DEMO_KEY_DOWN), {{65, 8}}})));
}

class DemoFileTest : public ::testing::Test {
protected:
    DemoScratchDir dir;
    DemoTestApp app;

    void SetUp() override
    {
        app.mProdName = "Game";
        app.mDemoFileName = dir.File("in.dmo");
    }

    // Writes the bytes as the demo file and reads it through the app, with the error text going to
    // *error.
    bool ReadFile(const std::string& bytes, std::string* error)
    {
        dir.Write("in.dmo", bytes);
        return app.ReadDemoBuffer(*error);
    }
};

TEST_F(DemoFileTest, AGoodFileSeedsTheGeneratorAndFillsTheDemoState)
{
    // Block size 18 = 4 for the count + 2 × (2-byte length, one-letter name, 4-byte update).
    std::string markers = Long32(18) + Long32(2) + Short16(1) + "a" + Long32(5) + Short16(1) + "b" + Long32(9);
    std::string error;
    ASSERT_TRUE(ReadFile(Header("Game", 2, 1234) + markers + Long32(30000) + OneCommand(), &error)) << error;
    EXPECT_EQ(30000, app.mDemoLength);
    EXPECT_EQ(1234u, app.mDemoSeed);
    EXPECT_EQ((PlixAppBase::DemoMarkerList{{"a", 5}, {"b", 9}}), app.mDemoMarkerList);
    EXPECT_EQ(OneCommand(), Bytes(StreamBytes(app.mDemoBuffer)));
    MTRand seeded(1234u);
    EXPECT_EQ(static_cast<int>(seeded.Next(1000u)), Rand(1000));

    // Version 1 has no marker block.
    ASSERT_TRUE(ReadFile(Header("Game", 1) + Long32(50) + OneCommand(), &error)) << error;
    EXPECT_EQ(50, app.mDemoLength);
    EXPECT_TRUE(app.mDemoMarkerList.empty());
}

TEST_F(DemoFileTest, DamagedFilesAreRefusedWithTheirErrorText)
{
    // Every structural fault gives the same text. Only a foreign id names its program, cut to 255
    // characters when longer.
    const std::string invalid = "Invalid demo file.";
    std::string longId(300, 'x');
    struct Case {
        const char* name;
        std::string bytes;
        std::string error;
    } cases[] = {
        {"empty", "", invalid},
        {"wrong magic", Long32(0x42BEEF79) + Header("Game").substr(4) + NoMarkers() + Long32(1) + OneCommand(),
         invalid},
        {"truncated id", Header("Game").substr(0, 16), invalid},
        {"another program", Header("Other") + NoMarkers() + Long32(1) + OneCommand(),
         "This demo file appears to be for 'Other'"},
        {"id of 300 bytes", Header(longId) + NoMarkers() + Long32(1) + OneCommand(),
         "This demo file appears to be for '" + std::string(255, 'x') + "'"},
        {"marker block past the end", Header("Game") + Long32(100) + Long32(0) + Long32(1) + OneCommand(), invalid},
        {"marker block over the end count", Header("Game") + Long32(6 + 2) + Long32(0) + Long32(1), invalid},
        {"more markers than the block holds", Header("Game") + Long32(4) + Long32(1) + Long32(1) + OneCommand(),
         invalid},
        {"negative marker count", Header("Game") + Long32(4) + Long32(0xFFFFFFFF) + Long32(1) + OneCommand(), invalid},
        {"marker name past the block",
         Header("Game") + Long32(10) + Long32(1) + Short16(40) + "abcd" + Long32(1) + OneCommand(), invalid},
        {"no end count", Header("Game") + NoMarkers() + Short16(0), invalid},
        {"no command bytes", Header("Game") + NoMarkers() + Long32(1), invalid},
        {"unused code 17", Header("Game") + NoMarkers() + Long32(1) + Bytes(PackBits(LongHeader(0, 17))), invalid},
        {"unused code 22", Header("Game") + NoMarkers() + Long32(1) + Bytes(PackBits(LongHeader(0, 22))), invalid},
        {"body cut short",
         Header("Game") + NoMarkers() + Long32(1) + Bytes(PackBits(LongHeader(0, DEMO_MOUSE_MOVE_ABS))), invalid},
        {"padding bits set",
         Header("Game") + NoMarkers() + Long32(1) + Bytes(PackBits(Join({LongHeader(0, DEMO_CLOSE), {{1, 6}}}))),
         invalid},
        {"unknown click code",
         Header("Game") + NoMarkers() + Long32(1) + Bytes(PackBits(Join({ShortHeader(0, 1), {{0, 1}, {2, 3}}}))),
         invalid},
        {"negative synchronised length",
         Header("Game") + NoMarkers() + Long32(1) +
             Bytes(PackBits(Join({LongHeader(0, DEMO_SYNC_BUFFER), LongField(-1)}))),
         invalid},
        {"synchronised length past the end",
         Header("Game") + NoMarkers() + Long32(1) +
             Bytes(PackBits(Join({LongHeader(0, DEMO_SYNC_BUFFER), LongField(1000)}))),
         invalid},
        {"subkey count past the end",
         Header("Game") + NoMarkers() + Long32(1) +
             Bytes(PackBits(Join({LongHeader(0, DEMO_REGISTRY_GET_SUBKEYS), {{1, 1}}, LongField(0x10000000)}))),
         invalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(ReadFile(c.bytes, &error));
        EXPECT_EQ(c.error, error);
    }

    std::string error;
    // A missing file gets its own message with the path, not the invalid-file text.
    app.mDemoFileName = dir.File("absent.dmo");
    EXPECT_FALSE(app.ReadDemoBuffer(error));
    EXPECT_EQ("Demo file not found: " + dir.File("absent.dmo"), error);
}

TEST_F(DemoFileTest, EveryCutOfAFileIsRefusedOrPlaysWithoutHarm)
{
    // A marker block of 12 = count 4 + length 2 + "mk" 2 + update 4.
    std::string markers = Long32(12) + Long32(1) + Short16(2) + "mk" + Long32(3);
    std::string commands = Bytes(PackBits(Join({LongHeader(0, DEMO_MOUSE_MOVE_ABS),
                                                {{10, 12}, {20, 12}},
                                                LongHeader(1, DEMO_SYNC_BUFFER),
                                                LongField(3),
                                                ByteFields("xyz"),
                                                LongHeader(0, DEMO_ASSERT_STRING_EQUAL),
                                                {{1, 16}},
                                                ByteFields("s"),
                                                ShortHeader(2, DEMO_SHORT_MOUSE_BUTTON),
                                                {{1, 1}, {-1, 3}}})));
    std::string whole = Header("Game") + markers + Long32(9) + commands;
    // Every cut up to here lacks all command bytes and must be refused.
    const size_t headerEnd = whole.size() - commands.size();
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        std::string error;
        bool ok = ReadFile(whole.substr(0, cut), &error);
        if (cut <= headerEnd) {
            EXPECT_FALSE(ok);
            EXPECT_EQ("Invalid demo file.", error);
        } else if (!ok) {
            EXPECT_EQ("Invalid demo file.", error);
        } else {
            // What is left is a shorter demo; playing it stays in bounds.
            app.mPlayingDemo = true;
            // Each accepted shorter demo is driven for six updates with a sync call each. This
            // exercises reading past whatever the cut left.
            for (int update = 0; update < 6; ++update) {
                app.mUpdateCount = update;
                app.ProcessDemo();
                int v = 0;
                app.DemoSyncInt(v);
            }
        }
    }
    std::string error;
    EXPECT_TRUE(ReadFile(whole, &error)) << error;
}

TEST(DemoFileFormatTest, WriteAndReadRoundTrip)
{
    DemoFile file;
    file.mSeed = 77;
    file.mAppId = "Game";
    file.mMarkers = {{"start", 0}, {"end", 123456}};
    file.mEndUpdateCount = 123456;
    file.mCommands = PackBits(Join({LongHeader(3, DEMO_CLOSE)}));
    std::vector<uint8_t> bytes = file.Write();
    DemoFile back;
    std::string error;
    ASSERT_TRUE(back.Read(bytes.data(), bytes.size(), "Game", &error)) << error;
    EXPECT_EQ(77u, back.mSeed);
    EXPECT_EQ(file.mMarkers, back.mMarkers);
    EXPECT_EQ(123456, back.mEndUpdateCount);
    EXPECT_EQ(file.mCommands, back.mCommands);
}

// ---- A demo with every command ----

std::string CorpusFile(const std::string& name)
{
    // Reads a fuzz corpus seed as binary. A file that cannot be opened gives an empty string,
    // which the callers assert against.
    std::ifstream in(std::string(PLIX_TEST_DATA_DIR) + "/../../fuzz/corpus/DemoFileFuzz/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(DemoEveryCommandTest, EachCommandIsPlayedBackByItsCall)
{
    DemoScratchDir dir;
    dir.Write("every.dmo", CorpusFile("every-command.dmo"));
    DemoTestApp app;
    app.mRegKey = "PlixTest\\Every";
    app.mDemoFileName = dir.File("every.dmo");
    app.mPlayingDemo = true;
    app.mIsWindowed = false;
    app.mHasFocus = true;
    app.mWidgetManager->mAppHasFocus = true;
    app.mActive = true;
    std::string error;
    ASSERT_TRUE(app.ReadDemoBuffer(error)) << error;
    EXPECT_EQ(62, app.mDemoLength);
    EXPECT_EQ((PlixAppBase::DemoMarkerList{{"start", 0}, {"middle", 12}}), app.mDemoMarkerList);
    std::vector<std::string>& events = app.mWidget->mEvents;
    events.clear();

    // Update 0: the display's mode and the settings.
    app.DemoReadVideoData();
    EXPECT_TRUE(app.mIsWindowed);
    EXPECT_EQ(60, app.mSyncRefreshRate);
    int number = 0;
    EXPECT_TRUE(app.RegistryReadInteger("One", &number));
    EXPECT_EQ(5, number);
    EXPECT_FALSE(app.RegistryReadInteger("Two", &number));
    std::vector<std::string> keys;
    EXPECT_TRUE(app.RegistryGetSubKeys("", &keys));
    EXPECT_EQ(std::vector<std::string>({"A", "Bc"}), keys);
    EXPECT_TRUE(app.RegistryWriteInteger("One", 1));
    EXPECT_FALSE(app.RegistryEraseKey("A"));
    app.ProcessDemo();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(1, app.mDemoNextUpdateNum);

    // Updates 1, 2 and 4: input.
    app.mUpdateCount = 1;
    app.ProcessDemo();
    app.mUpdateCount = 2;
    app.ProcessDemo();
    EXPECT_TRUE(app.mMouseIn);
    app.mUpdateCount = 4;
    app.ProcessDemo();
    EXPECT_EQ(std::vector<std::string>({"enter", "move 100,200", "move 105,197", "down 105,197 1", "drag 105,197",
                                        "up 105,197 1", "down 105,197 -2", "keydown 65", "char a", "char :",
                                        "keyup 65", "wheel -2", "lostfocus", "up 105,197 -1"}),
              events);
    EXPECT_FALSE(app.mHasFocus);
    EXPECT_TRUE(app.mMinimized);
    EXPECT_EQ(7, app.mDemoNextUpdateNum);

    // Update 7: loading, the file services and the synchronisation calls.
    events.clear();
    app.mUpdateCount = 7;
    app.ProcessDemo();
    EXPECT_TRUE(app.mDemoLoadingCompleted);
    // The file services answer from the demo: the absent file "exists" and reads as "abc", the
    // existing demo file fails to read, and the write reports success yet makes no file.
    EXPECT_TRUE(app.FileExists(dir.File("absent")));
    Buffer buffer;
    EXPECT_TRUE(app.ReadBufferFromFile(dir.File("absent"), &buffer));
    EXPECT_EQ("abc", Bytes(StreamBytes(buffer)));
    EXPECT_FALSE(app.ReadBufferFromFile(dir.File("every.dmo"), &buffer));
    EXPECT_TRUE(app.WriteBytesToFile(dir.File("new"), "x", 1));
    app.DemoSyncInt(number);
    EXPECT_EQ(0x04030201, number);
    EXPECT_TRUE(app.DemoAssertStringEqual("ok"));
    EXPECT_TRUE(app.DemoAssertIntEqual(7));
    app.ProcessDemo();
    EXPECT_EQ(std::vector<std::string>({"leave"}), events);
    EXPECT_FALSE(app.mMouseIn);
    EXPECT_EQ(47, app.mDemoNextUpdateNum) << "two padding commands and 10";

    app.mUpdateCount = 47;
    app.ProcessDemo();
    EXPECT_TRUE(app.mShutdown);
    EXPECT_TRUE(app.DemoEnded());
    EXPECT_EQ("<missing>", dir.Read("new"));
}

TEST(DemoEveryCommandTest, TheOtherFuzzSeedsAreAcceptedToo)
{
    for (const char* name : {"version1.dmo", "short.dmo"}) {
        SCOPED_TRACE(name);
        std::string bytes = CorpusFile(name);
        ASSERT_FALSE(bytes.empty());
        DemoFile file;
        std::string error;
        // The id's length is read from byte 12, the low byte of the 16-bit length after three
        // 4-byte fields, and the id starts at byte 14.
        std::string id = bytes.substr(14, static_cast<uint8_t>(bytes[12]));
        EXPECT_TRUE(file.Read(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), id, &error)) << error;
    }
}

// ---- A whole run recorded and played back ----

// The game of the scripted run: per update it draws random numbers and, at
// fixed updates, asks the file services, the registry and the
// synchronisation calls; what it sees goes into the trace.
struct ScriptedGame {
    DemoTestApp& app;
    const DemoScratchDir& dir;
    int liveNumber;
    std::string liveText;
    // Folds one Rand draw into state every update. Equal final states after playback show that the
    // generator gave the same sequence.
    uint32_t state = 17;
    std::vector<std::string> trace;

    ScriptedGame(DemoTestApp& a, const DemoScratchDir& d, int number, const std::string& text)
        : app(a), dir(d), liveNumber(number), liveText(text)
    {}

    void Note(const std::string& what) { trace.push_back(std::to_string(app.mUpdateCount) + " " + what); }

    void Update()
    {
        // Wraps around in 32 bits.
        state = state * 31 + static_cast<uint32_t>(Rand(1000));
        Buffer buffer;
        int best = -1;
        std::vector<std::string> keys;
        switch (app.mUpdateCount) {
        case 3:
            app.DemoSyncInt(liveNumber);
            Note("synced " + std::to_string(liveNumber));
            break;
        case 5:
            Note(std::string("a exists ") + (app.FileExists(dir.File("a.txt")) ? "yes" : "no"));
            {
                // The read fills the buffer: its bytes are taken after it.
                bool read = app.ReadBufferFromFile(dir.File("b.txt"), &buffer);
                Note(std::string("b read ") + (read ? "yes " : "no ") + Bytes(StreamBytes(buffer)));
            }
            break;
        case 8:
            Note(std::string("c written ") + (app.WriteBytesToFile(dir.File("c.txt"), "written", 7) ? "yes" : "no"));
            break;
        case 10:
            Note(std::string("score ") +
                 (app.RegistryWriteInteger("Score", static_cast<int>(state % 100)) ? "w" : "-"));
            Note(std::string("best ") + (app.RegistryReadInteger("Best", &best) ? std::to_string(best) : "none"));
            Note(std::string("keys ") + (app.RegistryGetSubKeys("", &keys) ? std::to_string(keys.size()) : "-"));
            Note(std::string("erase ") + (app.RegistryEraseKey("Old") ? "yes" : "no"));
            break;
        case 12:
            app.DemoAddMarker("middle");
            // Recording stores the state and playback compares its own against it.
            Note(std::string("assert ") + (app.DemoAssertIntEqual(static_cast<int>(state)) ? "same" : "differs"));
            break;
        case 20:
            app.DemoSyncString(liveText);
            Note("text " + liveText);
            break;
        case 35: Note(std::string("a exists ") + (app.FileExists(dir.File("a.txt")) ? "yes" : "no")); break;
        default: break;
        }
    }

    void Loaded()
    {
        Buffer buffer;
        bool ok = app.ReadBufferFromFile(dir.File("loaded.txt"), &buffer);
        Note(std::string("loaded read ") + (ok ? Bytes(StreamBytes(buffer)) : "failed"));
    }
};

// The input of the recorded run, by update count.
void ScriptInput(DemoTestApp& app)
{
    // Shared with the callback so each update's input is sent only once, however often the message
    // loop runs within one update.
    auto done = std::make_shared<std::set<int>>();
    app.mFake->mOnMessageLoop = [&app, done]() {
        int n = app.mUpdateCount;
        if (!done->insert(n).second)
            return;
        auto send = [&app](WinEventType type, int value, int x, int y) {
            app.HandleWinEvent(type, value, x, y, nullptr);
        };
        switch (n) {
        case 2: send(WINEVENT_MOUSEMOVE, 0, 100, 100); break;
        case 4:
            send(WINEVENT_MOUSEMOVE, 0, 110, 95);
            send(WINEVENT_LBUTTONDOWN, 0, 110, 95);
            send(WINEVENT_LBUTTONUP, 0, 110, 95);
            break;
        // During recording, loading finishes at update 6, which fixes where the loaded callback
        // runs.
        case 6: app.mLoadingThreadFinished = true; break;
        case 7:
            send(WINEVENT_KEYDOWN, 65, 0, 0);
            send(WINEVENT_CHAR, 'a', 0, 0);
            send(WINEVENT_KEYUP, 65, 0, 0);
            break;
        case 9:
            send(WINEVENT_MOUSEWHEEL, -240, 0, 0);
            send(WINEVENT_MOUSEMOVE, 0, 200, 300);
            send(WINEVENT_RBUTTONDBLCLK, 0, 200, 300);
            send(WINEVENT_RBUTTONUP, 0, 200, 300);
            break;
        case 11:
            send(WINEVENT_SETFOCUS, 0, 0, 0);
            send(WINEVENT_SETFOCUS, 1, 0, 0);
            break;
        case 13:
            send(WINEVENT_ACTIVATE, 0, 0, 0);
            send(WINEVENT_ACTIVATE, 1, 0, 0);
            break;
        case 15:
            // The fake reports the mouse outside the window, and the timer event lets the app
            // notice it. The widget's "leave" comes from this.
            app.mFake->mMouseIn = false;
            app.mFake->mMousePos = TPoint<int>(700, 10);
            send(WINEVENT_TIMER, 100, 0, 0);
            break;
        case 16:
            // The mouse comes back in and moves to 120,100.
            app.mFake->mMouseIn = true;
            send(WINEVENT_MOUSEMOVE, 0, 120, 100);
            break;
        case 40: send(WINEVENT_CLOSE, 0, 0, 0); break;
        default: break;
        }
    };
}

class DemoRoundTripTest : public ::testing::Test {
protected:
    DemoScratchDir dir;

    static std::string sRegistryFolder;

    // One scratch registry folder serves the whole suite and is closed after its last test.
    static void SetUpTestSuite()
    {
        sRegistryFolder = OpenScratchRegistry();
        ASSERT_FALSE(sRegistryFolder.empty());
    }

    static void TearDownTestSuite() { CloseScratchRegistry(sRegistryFolder); }

    void Prepare(DemoTestApp& app)
    {
        app.mRegKey = "PlixTest\\DemoRun";
        app.mDemoFileName = dir.File("run.dmo");
        app.mMainLoopStarted = true;
    }
};

std::string DemoRoundTripTest::sRegistryFolder;

TEST_F(DemoRoundTripTest, PlaybackRepeatsTheRecordedRunEventForEventWithoutTouchingFilesOrSettings)
{
    dir.Write("a.txt", "A");
    dir.Write("b.txt", "bee");
    dir.Write("loaded.txt", "ready");
    // Erased first, so settings left by an earlier run cannot change the trace.
    PlixRegistryEraseKey("SOFTWARE\\PlixTest\\DemoRun");
    DemoTestApp* recorder = new DemoTestApp();
    Prepare(*recorder);
    // These make the recorded run read Best as 7, count one subkey and succeed in erasing "Old".
    recorder->RegistryWriteInteger("Best", 7);
    recorder->RegistryWriteInteger("Old\\Thing", 1);

    ScriptedGame recorded{*recorder, dir, 111, "live text"};
    recorder->mOnUpdate = [&recorded]() { recorded.Update(); };
    recorder->mOnLoaded = [&recorded]() { recorded.Loaded(); };
    ScriptInput(*recorder);
    recorder->mRecordingDemo = true;
    recorder->Init();
    recorder->RunSteps(20000);
    ASSERT_TRUE(recorder->mShutdown);
    const int recordedUpdates = recorder->mUpdateCount;
    const std::vector<std::string> recordedEvents = recorder->mWidget->mEvents;
    const std::vector<std::string> recordedLog = recorder->mLog;
    const uint32_t recordedSeed = recorder->mDemoSeed;
    delete recorder; // writes the demo file

    // The recorded run did what the script says.
    EXPECT_EQ(std::vector<std::string>({"3 synced 111", "5 a exists yes", "5 b read yes bee", "6 loaded read ready",
                                        "8 c written yes", "10 score w", "10 best 7", "10 keys 1", "10 erase yes",
                                        "12 assert same", "20 text live text", "35 a exists yes"}),
              recorded.trace);
    EXPECT_EQ("written", dir.Read("c.txt"));
    EXPECT_EQ(std::vector<std::string>({"loaded at 6"}), recordedLog);
    // 14 fixed bytes plus the 7 of the app's id "Product".
    std::string header = dir.Read("run.dmo").substr(0, 14 + 7);
    EXPECT_EQ(Long32(DEMO_FILE_MAGIC) + Long32(2) + Long32(recordedSeed) + Short16(7) + "Product", header);

    // The world changes before the playback.
    std::remove(dir.File("a.txt").c_str());
    std::remove(dir.File("c.txt").c_str());
    dir.Write("b.txt", "changed");
    dir.Write("loaded.txt", "changed");
    PlixRegistryEraseKey("SOFTWARE\\PlixTest\\DemoRun");
    DemoTestApp* player = new DemoTestApp();
    Prepare(*player);
    // Still 3 and 55 after playback, which shows nothing was written.
    player->RegistryWriteInteger("Best", 3);
    player->RegistryWriteInteger("Score", 55);

    ScriptedGame played{*player, dir, 999, "other text"};
    player->mOnUpdate = [&played]() { played.Update(); };
    player->mOnLoaded = [&played]() { played.Loaded(); };
    // Loading is already finished, yet the log must show it completing at the recorded update 6.
    player->mLoadingThreadFinished = true; // this time loading finished early
    player->mPlayingDemo = true;
    player->Init();
    // The demo's length is the recorded end update count.
    EXPECT_EQ(recordedUpdates, player->mDemoLength);
    player->RunSteps(20000);

    EXPECT_TRUE(player->mShutdown) << "the recorded close ends the playback";
    EXPECT_EQ(recordedUpdates, player->mUpdateCount);
    EXPECT_EQ(recorded.trace, played.trace);
    EXPECT_EQ(recorded.state, played.state);
    EXPECT_EQ(recordedEvents, player->mWidget->mEvents);
    EXPECT_EQ(recordedLog, player->mLog) << "loading completes at the recorded update";
    EXPECT_EQ((PlixAppBase::DemoMarkerList{{"middle", 12}}), player->mDemoMarkerList);
    delete player;

    // Playback wrote no file and no setting.
    EXPECT_EQ("<missing>", dir.Read("c.txt"));
    DemoTestApp check;
    check.mRegKey = "PlixTest\\DemoRun";
    int value = 0;
    EXPECT_TRUE(check.RegistryReadInteger("Score", &value));
    EXPECT_EQ(55, value);
    EXPECT_TRUE(check.RegistryReadInteger("Best", &value));
    EXPECT_EQ(3, value);

    // The widget saw every kind of input.
    for (const char* kind :
         {"enter", "move 100,100", "down 110,95 1", "up 110,95 1", "keydown 65", "char a", "keyup 65", "wheel -2",
          "down 200,300 -2", "up 200,300 -1", "lostfocus", "gotfocus", "leave", "move 120,100"})
        EXPECT_TRUE(std::find(recordedEvents.begin(), recordedEvents.end(), kind) != recordedEvents.end()) << kind;
}

TEST_F(DemoRoundTripTest, ADamagedDemoEndsTheProgramWithAMessageAndAFailureStatus)
{
    // Code 17 is refused, so Init ends the program with status 1 and the message. A header cut to
    // 9 bytes does the same.
    dir.Write("run.dmo", Header("Product") + NoMarkers() + Long32(5) + Bytes(PackBits(LongHeader(0, 17))));
    auto play = [this]() {
        DemoTestApp app;
        Prepare(app);
        app.mPlayingDemo = true;
        app.Init();
    };
    EXPECT_EXIT(play(), ::testing::ExitedWithCode(1), "Invalid demo file\\.");
    dir.Write("run.dmo", Header("Product").substr(0, 9));
    EXPECT_EXIT(play(), ::testing::ExitedWithCode(1), "Invalid demo file\\.");
}

// ---- Playback keys ----

TEST(DemoKeysTest, KeysChangeSpeedFastForwardPauseAndStep)
{
    DemoTestApp app;
    app.mDemoLength = 30000;
    app.mFrameTime = 10;
    struct Case {
        char key;
        int target;
    } targets[] = {{'0', 30000}, {'4', 18000}, {'5', 21000}, {'6', 24000}, {'7', 27000}, {'8', 29000}, {'9', 29500}};
    for (const Case& c : targets) {
        SCOPED_TRACE(c.key);
        EXPECT_TRUE(app.HandleDemoKeyPress(c.key));
        EXPECT_EQ(c.target, app.mFastForwardToUpdateNum);
    }

    // '+' multiplies the speed by 1.5 each time, '=' brings it back to 1 and '-' divides by 1.5.
    app.HandleDemoKeyPress('+');
    EXPECT_DOUBLE_EQ(1.5, app.mUpdateMultiplier);
    app.HandleDemoKeyPress('+');
    EXPECT_DOUBLE_EQ(2.25, app.mUpdateMultiplier);
    app.HandleDemoKeyPress('=');
    EXPECT_DOUBLE_EQ(1.0, app.mUpdateMultiplier);
    app.HandleDemoKeyPress('-');
    EXPECT_DOUBLE_EQ(1.0 / 1.5, app.mUpdateMultiplier);

    app.HandleDemoKeyPress('M');
    EXPECT_TRUE(app.mFastForwardToMarker);
    app.mUpdateCount = 41;
    // Steps one update on from the current 41 and flags single-stepping.
    app.HandleDemoKeyPress('n');
    EXPECT_EQ(42, app.mFastForwardToUpdateNum);
    EXPECT_TRUE(app.mFastForwardStep);

    app.mUpdateFTimeAcc = 80.0;
    app.mClock.mNow = 5000;
    app.HandleDemoKeyPress('p');
    EXPECT_TRUE(app.mDemoPaused);
    EXPECT_EQ(5000u, app.mLastTimeCheck);
    EXPECT_EQ(0.0, app.mUpdateFTimeAcc) << "the pause adds no backlog";
    // Pause toggles, and the capital letter acts the same as the small one.
    app.HandleDemoKeyPress('P');
    EXPECT_FALSE(app.mDemoPaused);

    // These keys are not taken, and the target set earlier stays.
    for (char key : {'1', '2', '3', 'x', ' '}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(app.HandleDemoKeyPress(key));
    }
    EXPECT_EQ(42, app.mFastForwardToUpdateNum);
}

TEST(DemoKeysTest, TheSoundKeySilencesAndRestoresBothVolumes)
{
    DemoTestApp app;
    app.SetMusicVolume(0.6);
    app.SetSfxVolume(0.4);
    // The first press silences both volumes and the second restores 0.6 and 0.4.
    app.HandleDemoKeyPress('S');
    EXPECT_EQ(0.0, app.GetMusicVolume());
    EXPECT_EQ(0.0, app.GetSfxVolume());
    app.HandleDemoKeyPress('s');
    EXPECT_DOUBLE_EQ(0.6, app.GetMusicVolume());
    EXPECT_DOUBLE_EQ(0.4, app.GetSfxVolume());

    // Music already silent: the first press brings the saved volume.
    app.mDemoMusicVolume = 0.3;
    app.SetMusicVolume(0.0);
    app.HandleDemoKeyPress('S');
    EXPECT_DOUBLE_EQ(0.3, app.GetMusicVolume());
    EXPECT_EQ(0.0, app.GetSfxVolume());
}

TEST(DemoKeysTest, CharactersTypedDuringPlaybackReachTheDemoKeys)
{
    DemoTestApp app;
    app.mPlayingDemo = true;
    app.mDemoLength = 500;
    // '0' fast-forwards to the demo's length of 500.
    app.HandleWinEvent(WINEVENT_CHAR, '0', 0, 0, nullptr);
    EXPECT_EQ(500, app.mFastForwardToUpdateNum);
}

TEST(DemoKeysTest, AMarkerReachedDuringPlaybackEndsTheRunToIt)
{
    DemoTestApp app;
    app.mPlayingDemo = true;
    app.mFastForwardToMarker = true;
    app.DemoAddMarker("here");
    EXPECT_FALSE(app.mFastForwardToMarker);
    EXPECT_TRUE(app.mDemoMarkerList.empty()) << "playback records no markers";
}

// ---- Numbered demo files ----

class DemoNumberTest : public ::testing::Test {
protected:
    DemoScratchDir dir;
    DemoTestApp app;
    std::string savedFolder;

    void SetUp() override
    {
        // The app data folder is pointed at the scratch directory, so the relative prefix resolves
        // inside it. It is restored afterwards.
        savedFolder = GetAppDataFolder();
        SetAppDataFolder(dir.Path());
        app.mDemoPrefix = "demos/Game-";
        MkDir(dir.File("demos"));
    }
    void TearDown() override { SetAppDataFolder(savedFolder); }
};

TEST_F(DemoNumberTest, WithoutDemoFilesRecordingTakesNumberOneAndPlaybackCountsBackFromZero)
{
    // With no files the highest number is 0. Recording takes 0 + 1, and playback counts back to 0
    // - 2, giving "Game--2".
    app.DemoDoRecNum(2);
    EXPECT_EQ(dir.Path() + "/demos/Game-1.dmo", app.mDemoFileName);
    app.DemoDoPlayNum(2);
    EXPECT_EQ(dir.Path() + "/demos/Game--2.dmo", app.mDemoFileName);
}

TEST_F(DemoNumberTest, ExistingDemoFilesAreCountedFromTheHighestNumber)
{
    // Only files with the prefix, a number and .dmo count: 1 and 3 do, while x, the other prefix
    // and the .txt file do not.
    for (const char* name :
         {"demos/Game-1.dmo", "demos/Game-3.dmo", "demos/Game-x.dmo", "demos/Other-9.dmo", "demos/Game-7.txt"})
        dir.Write(name, "d");
    EXPECT_EQ(3, GetMaxDemoFileNum("demos/Game-", 5, true));
    // Recording takes 3 + 1. Playback counts back from 3: 0 gives 3 and 1 gives 2.
    app.DemoDoRecNum(0);
    EXPECT_EQ(dir.Path() + "/demos/Game-4.dmo", app.mDemoFileName);
    app.DemoDoPlayNum(0);
    EXPECT_EQ(dir.Path() + "/demos/Game-3.dmo", app.mDemoFileName) << "the latest";
    app.DemoDoPlayNum(1);
    EXPECT_EQ(dir.Path() + "/demos/Game-2.dmo", app.mDemoFileName);
    app.DemoDoPlayNum(-4);
    EXPECT_EQ(dir.Path() + "/demos/Game-3.dmo", app.mDemoFileName) << "negative counts as 0";
}

TEST_F(DemoNumberTest, AnAbsolutePrefixIsKeptForRecordingAndThePrefixIsNoFormat)
{
    // An absolute prefix is used as it stands, and "%s" stays literal text.
    app.mDemoPrefix = dir.Path() + "/abs%s-";
    app.DemoDoRecNum(1);
    EXPECT_EQ(dir.Path() + "/abs%s-1.dmo", app.mDemoFileName);
    app.mDemoPrefix = "c:\\demos\\g";
    app.DemoDoRecNum(1);
    EXPECT_EQ("c:\\demos\\g1.dmo", app.mDemoFileName);
}

// ---- The time-left overlay ----

TEST(DemoTimeLeftTest, TheImageShowsHoursMinutesAndSecondsLeftOncePerSecond)
{
    DemoTestApp app;
    app.mFake->mGiveFontAndImages = true;
    app.mPlayingDemo = true;
    app.mFrameTime = 10;
    // 400000 updates at 10 ms each are 4000 s, shown as 01:06:40 in an image 50 wide with the text
    // at x 2.
    app.mDemoLength = 400000;
    app.mClock.mNow = 0x70000000; // later than any earlier rewrite
    app.CalculateDemoTimeLeft();
    ASSERT_NE(nullptr, gDemoTimeLeftImage);
    auto* font = dynamic_cast<FontTestKit::RecordingFont*>(gFPSFont);
    ASSERT_NE(nullptr, font);
    EXPECT_EQ(50, gDemoTimeLeftImage->mWidth);
    ASSERT_EQ(1u, font->mDrawn.size());
    EXPECT_EQ("01:06:40", font->mDrawn[0].mText);
    EXPECT_EQ(2, font->mDrawn[0].mX);

    // 30000 updates are left, which is 300 s. The image is redrawn only once a full 1000 ms has
    // passed since the last drawing, so 999 ms is not enough.
    app.mUpdateCount = 370000;
    app.mClock.mNow += 999;
    app.CalculateDemoTimeLeft();
    EXPECT_EQ(1u, font->mDrawn.size()) << "not within the second";
    app.mClock.mNow += 1;
    app.CalculateDemoTimeLeft();
    ASSERT_EQ(2u, font->mDrawn.size());
    EXPECT_EQ("00:05:00", font->mDrawn[1].mText);

    // Twice the speed: every half second; past the end it shows zero.
    app.mUpdateMultiplier = 2.0;
    app.mUpdateCount = 400100;
    app.mClock.mNow += 500;
    app.CalculateDemoTimeLeft();
    ASSERT_EQ(3u, font->mDrawn.size());
    EXPECT_EQ("00:00:00", font->mDrawn[2].mText);
}

} // namespace
} // namespace Plix
