#include <benchmark/benchmark.h>

#include <chrono>
#include <random>

#include "session/session.h"
#include "support/heap_counter.h"
#include "support/literal_analysis.h"
#include "support/max_rss.h"

namespace apx {
namespace {

// A session with a decision table of n objects and m attributes, all ticked:
// every value one of three short texts, every decision "0" or "1", at random.
Session BenchSession(int32_t n, int32_t m) {
    static const char* const kValues[] = {"ab", "cd", "ef"};
    std::mt19937 random(12345);
    Session session;
    session.SetCounts({m, n});
    TextGrid& table = session.Table();
    for (int32_t r = 1; r <= n; ++r) {
        for (int32_t c = 1; c <= m; ++c) table.SetCell(c, r, kValues[random() % 3]);
        table.SetCell(DecisionColumn(m), r, random() % 2 ? "1" : "0");
    }
    session.Attributes().TickAll();
    return session;
}

constexpr double kMegabyte = 1024.0 * 1024.0;

// The whole analysis, as the window runs it; the heap the run takes on top of
// the tables is reported as peak_heap_growth_MB.
void BM_Analysis(benchmark::State& state) {
    const auto n = static_cast<int32_t>(state.range(0));
    const auto m = static_cast<int32_t>(state.range(1));
    Session session = BenchSession(n, m);
    NoProgress progress;
    session.Analyse(progress);  // results tables at full size

    size_t peakGrowth = 0;
    const double rssBefore = bench::MaxRssMegabytes();
    for (auto _ : state) {
        const size_t before = bench::HeapInUse();
        bench::ResetHeapPeak();
        session.Analyse(progress);
        peakGrowth = std::max(peakGrowth, bench::HeapPeak() - before);
    }
    state.counters["peak_heap_growth_MB"] = static_cast<double>(peakGrowth) / kMegabyte;
    state.counters["max_rss_growth_MB"] = bench::MaxRssMegabytes() - rssBefore;
    state.counters["positive_region"] = session.Results().positive.ColCount() - 1;
}
BENCHMARK(BM_Analysis)->Args({8000, 100})->Args({8000, 10})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Analysis)->Args({1000000, 10})->Unit(benchmark::kMillisecond)->Iterations(3);

// The pairwise method with its n x n matrix, for comparison; its time grows
// with n * n, so extrapolated_8000_ms scales the measurement to 8,000 objects.
void BM_PairwiseMethod(benchmark::State& state) {
    const auto n = static_cast<int32_t>(state.range(0));
    const auto m = static_cast<int32_t>(state.range(1));
    Session session = BenchSession(n, m);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        testing::RunLiteralAnalysis(session.Table(), session.Attributes(), session.Results().Grids(), n, m);
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    const double scale = (8000.0 / n) * (8000.0 / n);
    state.counters["extrapolated_8000_ms"] = scale * elapsed.count() / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PairwiseMethod)->Args({500, 100})->Args({2000, 100})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace apx
