#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "files/approximation_report.h"
#include "files/csv_table_load.h"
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

// The largest table, loaded from its file.
void LoadLargestTable(TextGrid& table, AttributeList& attributes) {
    const testing::TempFolder folder;
    LoadDecisionTableFile(folder.Write("t.tab", LargestTableFile()), table, attributes, kWindowLimits);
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
    LoadLargestTable(table, attributes);
    for (auto _ : state) SaveWholeFile(folder.Path() / "t.tab", FormatDecisionTable(table));
}
BENCHMARK(BM_SaveLargestTable)->Unit(benchmark::kMillisecond);

void BM_FormatLargestTable(benchmark::State& state) {
    TextGrid table;
    AttributeList attributes;
    LoadLargestTable(table, attributes);
    for (auto _ : state) benchmark::DoNotOptimize(FormatDecisionTable(table));
}
BENCHMARK(BM_FormatLargestTable)->Unit(benchmark::kMillisecond);

// The same table of a million objects and 10 attributes as a table file and
// as a CSV file with a header: values from a few short texts, 0/1 decisions.
std::string MillionObjectsFile(bool csv) {
    constexpr int kObjects = 1'000'000;
    constexpr int kAttributes = 10;
    const char* values[] = {"lo", "mid", "hi"};
    const char* end = csv ? "\r\n" : " \r\n";
    std::mt19937 random(7);
    std::string file;
    if (csv) {
        for (int a = 1; a <= kAttributes; ++a) (file += AttributeLabel(a)) += ',';
        (file += kDecisionLabel) += end;
    }
    for (int i = 0; i < kObjects; ++i) {
        for (int a = 0; a < kAttributes; ++a) (file += values[random() % 3]) += csv ? ',' : ' ';
        (file += random() % 2 ? "1" : "0") += end;
    }
    return file;
}

// Whole loads from the file into a new session, as the command-line tool does
// them: a table file with no limits, or a CSV file with its encoding and
// delimiter found.
void BM_LoadMillionObjects(benchmark::State& state) {
    const bool csv = state.range(0) != 0;
    const testing::TempFolder folder;
    const fs::path file = folder.Path() / (csv ? "t.csv" : "t.tab");
    SaveWholeFile(file, MillionObjectsFile(csv));
    for (auto _ : state) {
        Session session(kNoLimits);
        if (csv) {
            session.LoadCsvTable(CsvFile(file), CsvLayout{});
        } else {
            session.LoadTableFile(file);
        }
        benchmark::DoNotOptimize(session.Table().Cell(1, 1));
    }
    state.counters["file_MB"] = static_cast<double>(fs::file_size(file)) / (1024.0 * 1024.0);
}
BENCHMARK(BM_LoadMillionObjects)->ArgName("csv")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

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
