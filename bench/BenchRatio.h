// Shared main of the side-by-side benchmarks: runs every registered
// benchmark, then prints the ratio of each named pair (ours / reference)
// and, for named aims, whether a benchmark's CPU time stays under its limit.
// With --benchmark_repetitions=N the medians of the repetitions are compared;
// the ratio of CPU times is printed beside that of wall times (on a busy
// machine the wall times also count the time the program waited its turn).
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace PlixBench {

class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            const double perSecond = benchmark::GetTimeUnitMultiplier(r.time_unit);
            const Times times{r.GetAdjustedRealTime(), r.GetAdjustedCPUTime(), r.GetAdjustedCPUTime() / perSecond};
            if (r.run_type == Run::RT_Iteration)
                mNsPerIter[r.benchmark_name()] = times;
            else if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                mMedian[r.run_name.str()] = times;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    struct Times {
        double mWall = 0;
        double mCPU = 0;
        double mCPUSeconds = 0; // mCPU in seconds
    };
    // The times of one pass of the named benchmark (the medians when it was
    // repeated); 0 when it did not run.
    Times TimesOf(const std::string& name) const
    {
        auto median = mMedian.find(name);
        if (median != mMedian.end())
            return median->second;
        auto it = mNsPerIter.find(name);
        return it != mNsPerIter.end() ? it->second : Times();
    }
    double Time(const std::string& name) const { return TimesOf(name).mWall; }
    double CPUTime(const std::string& name) const { return TimesOf(name).mCPU; }
    std::map<std::string, Times> mNsPerIter;
    std::map<std::string, Times> mMedian;
};

// The one set-up of a benchmark program, made at its first use.
template <class Setup> Setup& SharedSetup()
{
    static Setup setup;
    return setup;
}

// The shared set-up, or null when it failed: the run is then marked skipped
// with the set-up's message (its std::string mError).
template <class Setup> Setup* ReadyOrSkip(benchmark::State& state)
{
    Setup& setup = SharedSetup<Setup>();
    if (setup.mError.empty())
        return &setup;
    state.SkipWithError(setup.mError.c_str());
    return nullptr;
}

// A limit on the CPU seconds of one pass of the named benchmark.
struct Aim {
    std::string mName;
    double mMaxSeconds;
    std::string mWhat; // what is measured against what, printed
};

// pairs: (ours, reference) benchmark names as printed by the library.
inline int RunWithRatios(int argc, char** argv, const std::vector<std::pair<std::string, std::string>>& pairs,
                         const std::vector<Aim>& aims = {})
{
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const auto& p : pairs) {
        RecordingReporter::Times a = reporter.TimesOf(p.first), b = reporter.TimesOf(p.second);
        if (a.mWall <= 0 || b.mWall <= 0 || b.mCPU <= 0)
            continue;
        std::printf("ratio %s / %s = %.3f (CPU time %.3f)\n", p.first.c_str(), p.second.c_str(), a.mWall / b.mWall,
                    a.mCPU / b.mCPU);
    }
    for (const Aim& aim : aims) {
        const RecordingReporter::Times t = reporter.TimesOf(aim.mName);
        if (t.mCPU <= 0)
            continue;
        std::printf("aim: %s, %.4f s (limit %.4f s): %s\n", aim.mWhat.c_str(), t.mCPUSeconds, aim.mMaxSeconds,
                    t.mCPUSeconds < aim.mMaxSeconds ? "met" : "not met");
    }
    benchmark::Shutdown();
    return 0;
}

} // namespace PlixBench
