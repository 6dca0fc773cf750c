#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "cli/cli_app.h"
#include "support/max_rss.h"
#include "support/temp_folder.h"

namespace apx {
namespace {

namespace fs = std::filesystem;

constexpr int kAttributes = 10;

// A table file of `objects` lines, or the same table as a CSV file with a
// header: attribute values drawn from a few short texts, random 0/1 decisions.
fs::path WriteLargeTable(const fs::path& folder, int objects, bool csv) {
    const fs::path path = folder / (csv ? "large.csv" : "large.tab");
    std::ofstream out(path, std::ios::binary);
    std::mt19937 random(7);
    const char* values[] = {"lo", "mid", "hi"};
    const char separator = csv ? ',' : ' ';
    const char* end = csv ? "\r\n" : " \r\n";
    std::string line;
    if (csv) {
        for (int a = 1; a <= kAttributes; ++a) ((line += 'a') += std::to_string(a)) += ',';
        out << line << "d" << end;
    }
    for (int i = 0; i < objects; ++i) {
        line.clear();
        for (int a = 0; a < kAttributes; ++a) (line += values[random() % 3]) += separator;
        (line += random() % 2 ? "1" : "0") += end;
        out << line;
    }
    return path;
}

// The whole command-line run on a table far beyond the window's limits:
// load, analysis on every attribute, the report (format 0) or the JSON
// document (format 1) written to standard output; the table from a table
// file or the same table from a CSV file.
void BM_CliMillionObjects(benchmark::State& state) {
    const testing::TempFolder temp;
    const fs::path& folder = temp.Path();
    const auto objects = static_cast<int>(state.range(0));
    const fs::path table = WriteLargeTable(folder, objects, state.range(2) != 0);
    const char* format = state.range(1) == 0 ? "report" : "json";
    const double rssBefore = bench::MaxRssMegabytes();
    size_t outputBytes = 0;
    for (auto _ : state) {
        std::ostringstream out, err;
        const int code = cli::RunCli({table.string(), "--attributes", "all", "--no-limits", "--format", format},
                                     {out, err, false});
        if (code != 0) state.SkipWithError(err.str().c_str());
        outputBytes = out.str().size();
    }
    state.SetLabel(format);
    state.counters["file_MB"] = static_cast<double>(fs::file_size(table)) / (1024.0 * 1024.0);
    state.counters["output_MB"] = static_cast<double>(outputBytes) / (1024.0 * 1024.0);
    state.counters["max_rss_growth_MB"] = bench::MaxRssMegabytes() - rssBefore;
}
BENCHMARK(BM_CliMillionObjects)
    ->ArgNames({"objects", "json", "csv"})
    ->Args({1'000'000, 0, 0})
    ->Args({1'000'000, 1, 0})
    ->Args({1'000'000, 0, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// A table file of random values 0..values-1 and random 0/1 decisions.
fs::path WriteRandomTable(const fs::path& folder, int objects, int attributes, int values) {
    const fs::path path = folder / "random.tab";
    std::ofstream out(path, std::ios::binary);
    std::mt19937 random(20261216);
    std::string line;
    for (int i = 0; i < objects; ++i) {
        line.clear();
        for (int a = 0; a < attributes; ++a) (line += std::to_string(random() % values)) += ' ';
        line += random() % 2 ? "1 \r\n" : "0 \r\n";
        out << line;
    }
    return path;
}

// Four key attributes of ten values decide (a random function of them); the
// other attributes are copies of the keys under other names, five of each in
// all: 5^4 = 625 reducts over some 6,300 distinct rows.
fs::path WriteCopiedKeysTable(const fs::path& folder, int objects) {
    constexpr int kKeys = 4;
    constexpr int kCopies = 5;
    const fs::path path = folder / "keys.tab";
    std::ofstream out(path, std::ios::binary);
    std::mt19937 random(4242);
    std::vector<int> decisionOf(10'000);
    for (int& decision : decisionOf) decision = static_cast<int>(random() % 2);
    std::string line;
    for (int i = 0; i < objects; ++i) {
        int keys[kKeys];
        int tuple = 0;
        for (int& key : keys) tuple = tuple * 10 + (key = static_cast<int>(random() % 10));
        line.clear();
        for (int copy = 0; copy < kCopies; ++copy)
            for (const int key : keys) ((line += static_cast<char>('a' + copy)) += std::to_string(key)) += ' ';
        (line += std::to_string(decisionOf[static_cast<size_t>(tuple)])) += " \r\n";
        out << line;
    }
    return path;
}

// The whole command-line run with --format json --reducts one|all.
void RunReducts(benchmark::State& state, const fs::path& table, const char* reducts) {
    size_t outputBytes = 0;
    for (auto _ : state) {
        std::ostringstream out, err;
        const int code = cli::RunCli(
            {table.string(), "--attributes", "all", "--no-limits", "--format", "json", "--reducts", reducts},
            {out, err, false});
        if (code != 0) state.SkipWithError(err.str().c_str());
        outputBytes = out.str().size();
    }
    state.counters["output_MB"] = static_cast<double>(outputBytes) / (1024.0 * 1024.0);
}

void BM_CliGreedyReduct(benchmark::State& state) {
    const testing::TempFolder temp;
    const fs::path table = WriteRandomTable(temp.Path(), static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                                            static_cast<int>(state.range(2)));
    RunReducts(state, table, "one");
}
BENCHMARK(BM_CliGreedyReduct)->Args({8000, 100, 3})->Args({100'000, 20, 5})->Unit(benchmark::kMillisecond);

void BM_CliAllReductsOfCopiedKeys(benchmark::State& state) {
    const testing::TempFolder temp;
    RunReducts(state, WriteCopiedKeysTable(temp.Path(), static_cast<int>(state.range(0))), "all");
}
BENCHMARK(BM_CliAllReductsOfCopiedKeys)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace apx
