#include <gtest/gtest.h>

#include <sstream>

#include "cli/cli_app.h"
#include "support/temp_folder.h"

namespace apx::cli {
namespace {

using apx::testing::ReadBytes;
using apx::testing::TempFolder;

// Two attributes; u1 and u2 agree on a1 but not on their decisions.
constexpr char kTable[] = "p 1 1 \r\np 2 0 \r\nq 1 1 \r\n";

struct CliRun {
    int exitCode;
    std::string out;
    std::string err;
};

CliRun RunWith(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int code = RunCli(args, {out, err, false});
    return {code, out.str(), err.str()};
}

constexpr char kHeadings[] = "Aproksymacja dolna:\r\n-------------------\r\nKlasa 0:\r\n";

TEST(Cli, WritesTheReportToStandardOutputOrAFile) {
    TempFolder folder;
    const auto table = folder.Write("t.tab", kTable);

    const CliRun run = RunWith({table.string(), "--attributes", "a1"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              std::string(kHeadings) +
                  " \r\nKlasa 1:\r\nu3 \r\nAproksymacja g\xF3rna:\r\n-------------------\r\nKlasa 0:\r\nu1 u2  "
                  "\r\nKlasa 1:\r\nu1 u2 u3 \r\nObszar pozytywny:\r\n-------------------\r\nu3 \r\n");

    const auto report = folder / "r.txt";
    const auto saved = folder / "saved.tab";
    const CliRun toFiles = RunWith({table.string(), "--attributes=1-2", "--report", report.string(), "--table",
                                 saved.string(), "--quiet"});
    EXPECT_EQ(toFiles.exitCode, 0) << toFiles.err;
    EXPECT_EQ(toFiles.out, "");
    EXPECT_EQ(ReadBytes(report).substr(0, sizeof kHeadings - 1), kHeadings);
    EXPECT_EQ(ReadBytes(saved), "p 1 1 \r\np 2 0 \r\nq 1 1 \r\n");
}

TEST(Cli, FileFailuresExitWithOne) {
    TempFolder folder;
    const auto table = folder.Write("t.tab", kTable);
    const auto missing = folder / "missing.tab";

    CliRun run = RunWith({missing.string(), "--attributes", "1"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Cannot open file \"" + missing.string() + "\". No such file or directory.\n");

    run = RunWith({folder.Write("empty.tab", "").string(), "--attributes", "1"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Błąd! Zły plik!\n");

    const auto nowhere = folder / "no" / "r.txt";
    run = RunWith({table.string(), "--attributes", "1", "--report", nowhere.string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Cannot create file \"" + nowhere.string() + "\". No such file or directory.\n");
}

TEST(Cli, UsageErrorsExitWithTwoAndAHint) {
    TempFolder folder;
    const auto table = folder.Write("t.tab", kTable).string();
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{table, "--attributes", "1", "--bogus"}, "nieznana opcja: --bogus"},
        {{table}, "brak opcji --attributes"},
        {{table, "--attributes", ""}, "Wybierz przynajmniej jeden atrybut do porównania!"},
        {{table, "--attributes", "1,a3"}, "a3"},
    };
    for (const auto& [args, message] : cases) {
        const CliRun run = RunWith(args);
        EXPECT_EQ(run.exitCode, 2) << message;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("--help"), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(RunWith({"--help"}).exitCode, 0);
    EXPECT_NE(RunWith({"--version"}).out.find("aproksymator-cli"), std::string::npos);
}

TEST(Cli, NoLimitsKeepsEveryObject) {
    TempFolder folder;
    std::string lines;
    for (int i = 0; i < 9000; ++i) lines += (i % 3 ? "x 1\n" : "y 0\n");
    const auto table = folder.Write("big.tab", lines);
    const auto saved = folder / "saved.tab";

    ASSERT_EQ(RunWith({table.string(), "--attributes", "all", "--table", saved.string(), "--no-limits"}).exitCode, 0);
    const std::string unlimited = ReadBytes(saved);
    EXPECT_EQ(std::count(unlimited.begin(), unlimited.end(), '\n'), 9000);

    ASSERT_EQ(RunWith({table.string(), "--attributes", "all", "--table", saved.string()}).exitCode, 0);
    const std::string limited = ReadBytes(saved);
    EXPECT_EQ(std::count(limited.begin(), limited.end(), '\n'), 8000);
}

}  // namespace
}  // namespace apx::cli
