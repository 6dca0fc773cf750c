#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "files/approximation_report.h"
#include "files/file_io.h"
#include "files/table_file.h"
#include "session/session.h"
#include "support/temp_folder.h"

namespace apx {
namespace {

namespace fs = std::filesystem;

// A file of the largest table: 8000 lines of 100 attributes and a decision.
std::string LargestTableFile() {
    const char* values[] = {"0", "1", "niski", "wysoki", "\xB6redni"};
    std::string file;
    for (int line = 0; line < kMaxObjects; ++line) {
        for (int item = 0; item <= kMaxAttributes; ++item) {
            file += values[(line * 7 + item * 3) % 5];
            file += ' ';
        }
        file += "\r\n";
    }
    return file;
}

// Into a new window's table (every cell's memory is fresh), or again into the
// same table, as a second "Wczytaj" does.
void BM_LoadLargestTableFile(benchmark::State& state) {
    const bool again = state.range(0) != 0;
    const testing::TempFolder folder;
    const fs::path file = folder.Path() / "t.tab";
    SaveWholeFile(file, LargestTableFile());
    Session session;
    for (auto _ : state) {
        if (!again) {
            state.PauseTiming();
            session = Session();
            session.SetCounts(Session::kStartCounts);
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(session.LoadTableFile(file));
    }
}
BENCHMARK(BM_LoadLargestTableFile)->ArgName("again")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SaveLargestTable(benchmark::State& state) {
    const testing::TempFolder folder;
    TextGrid table;
    AttributeList attributes;
    LoadDecisionTable(LargestTableFile(), table, attributes, kWindowLimits);
    for (auto _ : state) SaveWholeFile(folder.Path() / "t.tab", FormatDecisionTable(table));
}
BENCHMARK(BM_SaveLargestTable)->Unit(benchmark::kMillisecond);

void BM_FormatLargestTable(benchmark::State& state) {
    TextGrid table;
    AttributeList attributes;
    LoadDecisionTable(LargestTableFile(), table, attributes, kWindowLimits);
    for (auto _ : state) benchmark::DoNotOptimize(FormatDecisionTable(table));
}
BENCHMARK(BM_FormatLargestTable)->Unit(benchmark::kMillisecond);

// Result tables as wide as a table of a million objects makes them.
void BM_FormatReportOfAMillionColumns(benchmark::State& state) {
    const auto columns = static_cast<int32_t>(state.range(0));
    TextGrid lower(columns, 2, 1, 0), upper(columns, 2, 1, 0), positive(columns, 1, 1, 0);
    for (int32_t c = 1; c < columns; ++c) {
        const std::string label = ObjectLabel(c);
        lower.SetCell(c, c % 2, label);
        upper.SetCell(c, 0, label);
        upper.SetCell(c, 1, label);
        positive.SetCell(c, 0, label);
    }
    for (auto _ : state) benchmark::DoNotOptimize(FormatApproximationReport(lower, upper, positive));
    state.SetComplexityN(columns);
}
BENCHMARK(BM_FormatReportOfAMillionColumns)->Arg(250000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
}  // namespace apx
