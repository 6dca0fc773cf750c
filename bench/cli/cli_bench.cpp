#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "cli/cli_app.h"
#include "support/max_rss.h"
#include "support/temp_folder.h"

namespace apx {
namespace {

namespace fs = std::filesystem;

constexpr int kAttributes = 10;

// A table file of `objects` lines: attribute values drawn from a few short
// texts, random 0/1 decisions.
fs::path WriteLargeTable(const fs::path& folder, int objects) {
    const fs::path path = folder / "large.tab";
    std::ofstream out(path, std::ios::binary);
    std::mt19937 random(7);
    const char* values[] = {"lo", "mid", "hi"};
    std::string line;
    for (int i = 0; i < objects; ++i) {
        line.clear();
        for (int a = 0; a < kAttributes; ++a) (line += values[random() % 3]) += ' ';
        line += random() % 2 ? "1 \r\n" : "0 \r\n";
        out << line;
    }
    return path;
}

// The whole command-line run on a table far beyond the window's limits:
// load, analysis on every attribute, report written to a file.
void BM_CliMillionObjects(benchmark::State& state) {
    const testing::TempFolder temp;
    const fs::path& folder = temp.Path();
    const auto objects = static_cast<int>(state.range(0));
    const fs::path table = WriteLargeTable(folder, objects);
    const std::string report = (folder / "report.txt").string();
    const double rssBefore = bench::MaxRssMegabytes();
    for (auto _ : state) {
        std::ostringstream out, err;
        const int code = cli::RunCli({table.string(), "--attributes", "all", "--no-limits", "--report", report},
                                     {out, err, false});
        if (code != 0) state.SkipWithError(err.str().c_str());
    }
    state.counters["file_MB"] = static_cast<double>(fs::file_size(table)) / (1024.0 * 1024.0);
    state.counters["report_MB"] = static_cast<double>(fs::file_size(report)) / (1024.0 * 1024.0);
    state.counters["max_rss_growth_MB"] = bench::MaxRssMegabytes() - rssBefore;
}
BENCHMARK(BM_CliMillionObjects)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace apx
