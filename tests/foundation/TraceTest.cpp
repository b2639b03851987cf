/*
 * Tests the trace writer, the perf timer and the section profiler by driving their global state
 * directly. The TraceFiles fixture runs each test in a new temporary working folder and resets
 * gTraceFile, gTraceFileNum and gTraceFileLen, so traces land in trace1.txt and trace2.txt there
 * and can be read back. The Profiler fixture swaps gPerfTickSource for a hand-set clock at 1,000
 * ticks per second, so every reported time is an exact number of ticks. Tests inspect the globals
 * between calls to see when files close and when records are collated. Each fixture restores the
 * globals in TearDown because later tests share them.
 */
#include "framework/foundation/PerfTimer.h"
#include "framework/foundation/Trace.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace Plix;

namespace {

// Runs each test in a fresh working folder with the trace state of start-up.
class TraceFiles : public ::testing::Test {
protected:
    std::string mOldDir;
    std::string mDir;

    void SetUp() override
    {
        // The starting folder is saved so TearDown can return to it before deleting the temporary
        // one; a path longer than the buffer makes getcwd return null and fails the test.
        char cwd[4096];
        ASSERT_NE(getcwd(cwd, sizeof(cwd)), nullptr);
        mOldDir = cwd;
        // mkdtemp rewrites the trailing XXXXXX in place, so the pattern must be a writable array
        // rather than a string literal.
        char pattern[] = "/tmp/plix_trace_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        mDir = pattern;
        // The tests find the trace files under mDir, so changing into it is what makes the
        // relative trace file names land there.
        ASSERT_EQ(chdir(mDir.c_str()), 0);
        // Closes any file an earlier test left open and sets file number 1 and length 0, the
        // start-up state every test assumes.
        ResetTrace();
    }
    void TearDown() override
    {
        // Resetting first closes the open trace file before its folder is removed, and leaves file
        // 1 ready for the next test.
        ResetTrace();
        ASSERT_EQ(chdir(mOldDir.c_str()), 0);
        std::string cmd = "rm -rf '" + mDir + "'";
        ASSERT_EQ(system(cmd.c_str()), 0);
    }
    static void ResetTrace()
    {
        if (gTraceFile != nullptr)
            fclose(gTraceFile);
        gTraceFile = nullptr;
        gTraceFileNum = 1;
        gTraceFileLen = 0;
    }
    std::string Read(const std::string& name)
    {
        // Binary mode keeps every written byte, so the comparisons see exactly the newlines the
        // trace wrote.
        std::ifstream in(mDir + "/" + name, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    bool Exists(const std::string& name)
    {
        struct stat st;
        return stat((mDir + "/" + name).c_str(), &st) == 0;
    }
};

} // namespace

TEST_F(TraceFiles, LinesGoToFileOneFirst)
{
    PlixTrace("first");
    PlixTrace("");
    PlixTrace("third");
    EXPECT_EQ(Read("trace1.txt"), "first\n\nthird\n");
    EXPECT_FALSE(Exists("trace2.txt"));
    // The length counts only the traced text, not the newline PlixTrace appends: 5 + 0 + 5 = 10.
    EXPECT_EQ(gTraceFileLen, 10);
}

TEST_F(TraceFiles, FilesSwitchOnceMoreThanTheLimitWasWritten)
{
    // The limit is 100,000 characters: a plus b is 120,000, which is over it, and e alone is
    // 100,001.
    std::string a(60000, 'a'), b(60000, 'b'), c(60000, 'c'), d(40000, 'd'), e(100001, 'e');
    PlixTrace(a.c_str());
    PlixTrace(b.c_str());
    // The file is closed as soon as its length passes the limit, and the next trace opens the
    // other number.
    EXPECT_EQ(gTraceFile, nullptr); // closed at 120,000
    PlixTrace(c.c_str());
    EXPECT_TRUE(Read("trace1.txt") == a + "\n" + b + "\n");
    EXPECT_TRUE(Read("trace2.txt") == c + "\n");

    // Exactly 100,000 does not switch; one more character does.
    PlixTrace(d.c_str());
    EXPECT_NE(gTraceFile, nullptr);
    // 60,000 from c plus 40,000 from d is exactly 100,000, which is not over the limit, so the
    // file stays open.
    EXPECT_EQ(gTraceFileLen, 100000);
    PlixTrace("x");
    EXPECT_EQ(gTraceFile, nullptr);
    EXPECT_TRUE(Read("trace2.txt") == c + "\n" + d + "\nx\n");

    // Back to file 1, which is emptied first; one trace over the limit closes it at once.
    PlixTrace(e.c_str());
    EXPECT_EQ(gTraceFile, nullptr);
    EXPECT_TRUE(Read("trace1.txt") == e + "\n");
    // trace1 was closed at once, so this trace opens trace2 and empties it, leaving only "again".
    PlixTrace("again");
    EXPECT_EQ(Read("trace2.txt"), "again\n");
}

TEST_F(TraceFiles, FormattedTextIsWrittenAsItIs)
{
    PlixTraceFmt("%d %s|", 42, "x");
    PlixTraceFmt("%s", "100%d %s %n\n");
    PlixTrace("%s %n %d");
    EXPECT_EQ(Read("trace1.txt"), "42 x|100%d %s %n\n%s %n %d\n");
    // PlixTraceFmt appends no newline and its "\n" counts toward the length; PlixTrace counts its
    // 8 characters but not its newline: 5 + 12 + 8 = 25.
    EXPECT_EQ(gTraceFileLen, 5 + 12 + 8);

    // The debug output formats and writes nothing anywhere.
    OutputDebug("%d %s", 1, "two");
    EXPECT_EQ(Read("trace1.txt"), "42 x|100%d %s %n\n%s %n %d\n");
}

TEST_F(TraceFiles, AnUnopenableFileWritesNothingAndTheNextCallTriesTheOtherNumber)
{
    ASSERT_EQ(mkdir((mDir + "/trace1.txt").c_str(), 0777), 0); // a folder cannot be opened for writing
    // Opening fails, so the text is lost and the length stays 0.
    PlixTrace("lost");
    EXPECT_EQ(gTraceFile, nullptr);
    EXPECT_EQ(gTraceFileLen, 0);
    // The failed open still moved on to number 2, so this trace lands in trace2.txt.
    PlixTrace("kept");
    EXPECT_EQ(Read("trace2.txt"), "kept\n");
}

TEST(PerfTimer, MeasuresMillisecondsWhileRunning)
{
    PerfTimer timer;
    // A timer that was never started reports zero.
    EXPECT_EQ(timer.GetDuration(), 0.0);
    EXPECT_FALSE(timer.mRunning);
    timer.Start();
    EXPECT_TRUE(timer.mRunning);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    double running = timer.GetDuration();
    // GetDuration is in milliseconds and keeps growing while running, so 30 ms of sleep reads as
    // at least 25.
    EXPECT_GE(running, 25.0);
    timer.Stop();
    EXPECT_FALSE(timer.mRunning);
    double stopped = timer.GetDuration();
    EXPECT_GE(stopped, running);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(timer.GetDuration(), stopped); // frozen once stopped
    // The upper bound catches a duration reported in a unit larger than milliseconds.
    EXPECT_LT(stopped, 5000.0);
}

TEST(PerfTimer, CPUSpeedDefaultsTo100000TicksPerSecond)
{
    // A speed of zero or below is read as 100,000 and stored back, while GetCPUSpeedMHz reports
    // the stored value as it is, 0 here.
    gCPUSpeed = 0;
    EXPECT_EQ(PerfTimer::GetCPUSpeedMHz(), 0);
    EXPECT_EQ(PerfTimer::GetCPUSpeed(), 100000);
    EXPECT_EQ(gCPUSpeed, 100000);
    gCPUSpeed = -5;
    EXPECT_EQ(PerfTimer::GetCPUSpeed(), 100000);
    gCPUSpeed = 2500000000LL;
    EXPECT_EQ(PerfTimer::GetCPUSpeed(), 2500000000LL);
    // 2,500,000,000 ticks per second divided by 1,000,000 is 2500 MHz.
    EXPECT_EQ(PerfTimer::GetCPUSpeedMHz(), 2500);
    gCPUSpeed = 0;
}

namespace {

// The clock value FakeTicks returns; tests set it through At.
int64_t gFakeNow = 0;
int64_t FakeTicks()
{
    return gFakeNow;
}

// Drives the profiler with a clock the test sets by hand (1,000 ticks per second).
class Profiler : public ::testing::Test {
protected:
    // Saved so TearDown can put the real tick source back.
    int64_t (*mOldSource)() = nullptr;

    void SetUp() override
    {
        mOldSource = gPerfTickSource;
        gPerfTickSource = FakeTicks;
        gFakeNow = 5000;
        // At 1,000 ticks per second one tick is one millisecond, so At(100) appears as 100.00 in
        // the report.
        gCPUSpeed = 1000;
        gPerfOn = false;
        gPerfRecordVector.clear();
    }
    void TearDown() override
    {
        gPerfTickSource = mOldSource;
        gCPUSpeed = 0;
        gPerfOn = false;
        gPerfInfoSet.clear();
    }
    void At(int64_t tick) { gFakeNow = 5000 + tick; }
};

} // namespace

TEST_F(Profiler, ReportOfNestedSections)
{
    PlixPerf::BeginPerf(false);
    EXPECT_TRUE(PlixPerf::IsPerfOn());
    At(0);
    PlixPerf::StartTiming("Update");
    At(100);
    PlixPerf::StartTiming("Draw");
    At(150);
    PlixPerf::StopTiming("Draw");
    At(300);
    PlixPerf::StopTiming("Update");
    // Once the outermost section stops, its records are collated and the record stack is empty
    // again.
    EXPECT_EQ(gPerfRecordTop, 0); // collated when the outermost section stopped
    At(400);
    PlixPerf::StartTiming("Draw");
    At(650);
    PlixPerf::StopTiming("Draw");
    At(1000);
    PlixPerf::EndPerf();
    EXPECT_FALSE(PlixPerf::IsPerfOn());

    // Draw runs 50 then 250 ticks: 300 total, 150 average, 250 longest, 300 / 1000 = 30%; Update
    // spans 0 to 300, including its nested Draw.
    EXPECT_EQ(PlixPerf::GetResults(), "Total Time: 1000.00\n"
                                      "Draw (2 calls, %30.00 time): 300.00 (150.00 avg, 250.00 longest)\n"
                                      "Update (1 calls, %30.00 time): 300.00 (300.00 avg, 300.00 longest)\n");
}

TEST_F(Profiler, NamesMatchWithoutCaseAndNestedCallsTimeTheOuterSpan)
{
    PlixPerf::BeginPerf();
    At(0);
    PlixPerf::StartTiming("A");
    At(10);
    PlixPerf::StartTiming("a");
    At(20);
    PlixPerf::StopTiming("a");
    At(40);
    PlixPerf::StopTiming("A");
    At(50);
    PlixPerf::EndPerf();

    ASSERT_EQ(gPerfInfoSet.size(), 1u);
    const PerfInfo& info = gPerfInfoSet.begin()->second;
    EXPECT_EQ(info.mCallCount, 2);
    // Names match without case, so both calls count toward "A", but only the outer span 0 to 40 is
    // timed: 40 / 2 calls = 20 average, 40 / 50 = 80%.
    EXPECT_EQ(info.mTotalTime, 40);
    EXPECT_DOUBLE_EQ(info.mDuration, 40.0);
    EXPECT_EQ(PlixPerf::GetResults(),
              "Total Time: 50.00\nA (2 calls, %80.00 time): 40.00 (20.00 avg, 40.00 longest)\n");
}

TEST_F(Profiler, EmptyRunAndStrayStops)
{
    PlixPerf::BeginPerf();
    // A stop with no matching start records nothing.
    PlixPerf::StopTiming("Never");
    EXPECT_EQ(gStartCount, 0);
    At(0);
    PlixPerf::StartTiming("Real");
    At(5);
    PlixPerf::StopTiming("Real");
    EXPECT_EQ(gPerfRecordTop, 0);
    At(20);
    PlixPerf::EndPerf();
    // 5 ticks of a 20-tick run is 25%.
    EXPECT_EQ(PlixPerf::GetResults(),
              "Total Time: 20.00\nReal (1 calls, %25.00 time): 5.00 (5.00 avg, 5.00 longest)\n");

    // A new run starts empty; a run without sections reports the total only.
    At(100);
    PlixPerf::BeginPerf();
    At(107);
    PlixPerf::EndPerf();
    // BeginPerf drops the earlier results; 107 - 100 = 7.
    EXPECT_EQ(PlixPerf::GetResults(), "Total Time: 7.00\n");
}

TEST_F(Profiler, NothingIsRecordedWhileOffOrWhenOnlyMeasuringOverhead)
{
    PlixPerf::StartTiming("Off");
    EXPECT_EQ(gStartCount, 0);
    EXPECT_EQ(gPerfRecordTop, 0);

    // The overhead-only mode leaves the profiler off, so StartTiming still records nothing.
    PlixPerf::BeginPerf(true); // keeps the profiler off
    EXPECT_FALSE(PlixPerf::IsPerfOn());
    PlixPerf::StartTiming("Off");
    EXPECT_EQ(gPerfRecordTop, 0);

    PlixPerf::BeginPerf(false);
    PlixPerf::BeginPerf(true); // and keeps it on when it is on
    EXPECT_TRUE(PlixPerf::IsPerfOn());
}

TEST_F(Profiler, RecordSlotsAreReused)
{
    PlixPerf::BeginPerf();
    for (int i = 0; i < 3; i++) {
        PlixPerf::StartTiming("Outer");
        PlixPerf::StartTiming("Inner");
        PlixPerf::StopTiming("Inner");
        PlixPerf::StopTiming("Outer");
    }
    // Three rounds leave 4 entries, not 12, so the vector's size follows the nesting rather than
    // the number of calls.
    EXPECT_EQ(gPerfRecordVector.size(), 4u);
    PlixPerf::EndPerf();
    // at("OUTER") and at("inner") both find entries, so the set's keys compare without case.
    EXPECT_EQ(gPerfInfoSet.at("OUTER").mCallCount, 3);
    EXPECT_EQ(gPerfInfoSet.at("inner").mCallCount, 3);
}

TEST_F(Profiler, LongSectionNamesAreReportedWhole)
{
    std::string name(5000, 'n');
    PlixPerf::BeginPerf();
    PlixPerf::StartTiming(name.c_str());
    At(10);
    PlixPerf::StopTiming(name.c_str());
    At(10);
    PlixPerf::EndPerf();
    // A 5,000-character name comes back whole in the report; the second At(10) adds no time, so
    // the section is 100% of the run.
    EXPECT_EQ(PlixPerf::GetResults(),
              "Total Time: 10.00\n" + name + " (1 calls, %100.00 time): 10.00 (10.00 avg, 10.00 longest)\n");
}
