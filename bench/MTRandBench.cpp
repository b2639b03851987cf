// The generator against the standard library's MT19937 engine.
#include "BenchRatio.h"
#include "framework/foundation/MTRand.h"

#include <random>

static void BM_MTRand(benchmark::State& state)
{
    // Seed 5489 is the same one given to the standard engine below, so both benchmarks draw from
    // the same starting seed.
    Plix::MTRand r(5489);
    for (auto _ : state) {
        uint32_t sum = 0;
        for (int i = 0; i < 1000; ++i)
            sum += r.Next();
        // DoNotOptimize on the sum keeps the compiler from removing the thousand draws.
        benchmark::DoNotOptimize(sum);
    }
    // Items are counted per draw, so the reported rate is draws per second.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_MTRand);

static void BM_StdMt19937(benchmark::State& state)
{
    std::mt19937 r(5489);
    for (auto _ : state) {
        uint32_t sum = 0;
        // The top bit of each draw is cleared before it is summed.
        for (int i = 0; i < 1000; ++i)
            sum += (uint32_t)r() & 0x7FFFFFFFu;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_StdMt19937);

int main(int argc, char** argv)
{
    // These names must match the registered benchmark function names exactly.
    return PlixBench::RunWithRatios(argc, argv, {{"BM_MTRand", "BM_StdMt19937"}});
}
