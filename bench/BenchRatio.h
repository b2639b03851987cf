// Shared main of the side-by-side benchmarks: runs every registered
// benchmark, then prints the ratio of each named pair (ours / reference).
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
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration)
                mNsPerIter[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> mNsPerIter;
};

// pairs: (ours, reference) benchmark names as printed by the library.
inline int RunWithRatios(int argc, char** argv, const std::vector<std::pair<std::string, std::string>>& pairs)
{
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const auto& p : pairs) {
        auto a = reporter.mNsPerIter.find(p.first);
        auto b = reporter.mNsPerIter.find(p.second);
        if (a == reporter.mNsPerIter.end() || b == reporter.mNsPerIter.end() || b->second <= 0)
            continue;
        std::printf("ratio %s / %s = %.3f\n", p.first.c_str(), p.second.c_str(), a->second / b->second);
    }
    benchmark::Shutdown();
    return 0;
}

} // namespace PlixBench
