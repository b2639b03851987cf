// Timing diagnostics: a per-object stopwatch and a profiler of named, nested
// sections that collects start/stop records and prints a report.
//
// Tick source: a monotonic clock counted in units of 10 microseconds, which is
// the default tick rate of 100,000 per second that GetCPUSpeed supplies.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Plix {

class PerfTimer {
public:
    double mDuration; // milliseconds between Start and Stop (or now, while running)
    bool mRunning;

    PerfTimer();

    void Start();
    void Stop();
    // Brings mDuration up to date while the timer runs.
    void CalcDuration();
    double GetDuration();

    // Ticks per second of the profiler; 100,000 when not set.
    static int64_t GetCPUSpeed();
    static int GetCPUSpeedMHz();

private:
    std::chrono::steady_clock::time_point mStartTime;
};

struct PerfRecord {
    const char* mName; // the caller's text, not copied
    int64_t mTime;     // ticks
    bool mStart;       // start record (true) or stop record (false)
};

struct PerfInfo {
    std::string mName;
    int64_t mStartTime = 0;
    int64_t mTotalTime = 0;
    double mDuration = 0;    // milliseconds, filled by EndPerf
    double mLongestCall = 0; // ticks; milliseconds after EndPerf
    int mStartCount = 0;     // open nesting of this name
    int mCallCount = 0;
};

// Orders section names without regard to case.
struct PerfNameLess {
    bool operator()(const std::string& a, const std::string& b) const;
};

extern bool gPerfOn;
extern std::vector<PerfRecord> gPerfRecordVector;
extern int gPerfRecordTop; // records of the vector in use
extern int gStartCount;    // nesting depth of started sections
extern std::map<std::string, PerfInfo, PerfNameLess> gPerfInfoSet;
extern int64_t gStartTime;
extern int64_t gCollateTime;
extern double gDuration;  // milliseconds
extern int64_t gCPUSpeed; // ticks per second
// The profiler's clock (ticks); tests may replace it.
extern int64_t (*gPerfTickSource)();

class PlixPerf {
public:
    static void BeginPerf(bool measurePerfOverhead = false);
    static void EndPerf();
    static bool IsPerfOn();
    static void StartTiming(const char* name);
    static void StopTiming(const char* name);
    static std::string GetResults();
};

} // namespace Plix
