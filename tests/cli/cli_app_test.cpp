/*
 * Runs RunCli end to end through RunWith, which hands it fresh string streams and returns the exit
 * code with everything written to standard output and standard error. Inputs are written into a
 * TempFolder or fed from a FedPipe or /dev/zero, and results are compared byte for byte, CRLF line
 * ends and Windows-1250 report bytes included. The exit codes checked are 0 for success, 1 for
 * input and file failures, and 2 for usage errors, which also point to --help. The death test runs
 * inside the child process that EXPECT_EXIT forks, so the address space limit it sets never
 * reaches the other tests.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <sstream>

#include "cli/cli_app.h"
#include "support/fed_pipe.h"
#include "support/temp_folder.h"

namespace apx::cli {
namespace {

using apx::testing::FedPipe;
using apx::testing::ReadBytes;
using apx::testing::TempFolder;

// Two attributes; u1 and u2 agree on a1 but not on their decisions.
constexpr char kTable[] = "p 1 1 \r\np 2 0 \r\nq 1 1 \r\n";

// What one call of RunCli left behind; tests compare the streams as whole strings.
struct CliRun {
    int exitCode;
    std::string out;
    std::string err;
};

// Each call gets fresh streams, so a test may reuse a CliRun variable without earlier output
// mixing in.
CliRun RunWith(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int code = RunCli(args, {out, err, false});
    return {code, out.str(), err.str()};
}

// Shared opening of the report, compared in full on standard output and as the first sizeof
// kHeadings - 1 bytes (the array minus its NUL) of a report file.
constexpr char kHeadings[] = "Aproksymacja dolna:\r\n-------------------\r\nKlasa 0:\r\n";

TEST(Cli, WritesTheReportToStandardOutputOrAFile) {
    TempFolder folder;
    const auto table = folder.Write("t.tab", kTable);

    // With only a1, u1 and u2 both read p but have decisions 1 and 0, so class 0 has an empty
    // lower approximation and upper u1 u2, while u3 (q, decision 1) is alone in its class and
    // forms both class 1's lower approximation and the positive region.
    const CliRun run = RunWith({table.string(), "--attributes", "a1"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              std::string(kHeadings) +
                  " \r\nKlasa 1:\r\nu3 \r\nAproksymacja g\xF3rna:\r\n-------------------\r\nKlasa 0:\r\nu1 u2  "
                  "\r\nKlasa 1:\r\nu1 u2 u3 \r\nObszar pozytywny:\r\n-------------------\r\nu3 \r\n");

    const auto report = folder / "r.txt";
    const auto saved = folder / "saved.tab";
    // The = form and a range select both attributes; --quiet keeps standard output empty while the
    // report and the table go to files.
    const CliRun toFiles = RunWith({table.string(), "--attributes=1-2", "--report", report.string(), "--table",
                                 saved.string(), "--quiet"});
    EXPECT_EQ(toFiles.exitCode, 0) << toFiles.err;
    EXPECT_EQ(toFiles.out, "");
    EXPECT_EQ(ReadBytes(report).substr(0, sizeof kHeadings - 1), kHeadings);
    // The saved table comes back with exactly the input's bytes, CRLF line ends and decisions
    // included.
    EXPECT_EQ(ReadBytes(saved), "p 1 1 \r\np 2 0 \r\nq 1 1 \r\n");
}

TEST(Cli, FileFailuresExitWithOne) {
    TempFolder folder;
    const auto table = folder.Write("t.tab", kTable);
    const auto missing = folder / "missing.tab";

    // A missing input, an empty input and a report in a folder that does not exist each end with
    // exit code 1 and one message on standard error naming the path.
    CliRun run = RunWith({missing.string(), "--attributes", "1"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "aproksymator-cli: Cannot open file \"" + missing.string() + "\". No such file or directory.\n");

    const auto empty = folder.Write("empty.tab", "");
    run = RunWith({empty.string(), "--attributes", "1"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "aproksymator-cli: " + empty.string() + ": Błąd! Zły plik!\n");

    const auto nowhere = folder / "no" / "r.txt";
    run = RunWith({table.string(), "--attributes", "1", "--report", nowhere.string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "aproksymator-cli: Cannot create file \"" + nowhere.string() + "\". No such file or directory.\n");
}

TEST(Cli, UsageErrorsExitWithTwoAndAHint) {
    TempFolder folder;
    const auto table = folder.Write("t.tab", kTable).string();
    // Each case pairs arguments with a fragment the error message must contain; the table has only
    // two attributes, so a3 names one it lacks.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{table, "--attributes", "1", "--bogus"}, "nieznana opcja: --bogus"},
        {{table}, "brak opcji --attributes"},
        {{table, "--attributes", ""}, "Wybierz przynajmniej jeden atrybut do porównania!"},
        {{table, "--attributes", "1,a3"}, "a3"},
        {{table, "--attributes", "1", "--decisions", "texts"}, "--decisions texts wymaga --format json albo --format summary"},
        {{table, "--attributes", "1", "--format=report", "--reducts", "one"}, "--reducts wymaga"},
        {{table, "--attributes", "1", "--format", "xml"}, "nieznana wartość opcji --format: xml"},
        {{table, "--attributes", "1", "--format=json", "--decisions", "raw"}, "nieznana wartość opcji --decisions: raw"},
        {{table, "--attributes", "1", "--format=json", "--reducts=some"}, "nieznana wartość opcji --reducts: some"},
        {{table, "--attributes", "1", "--format=json", "--reducts=all", "--max-reducts", "0"}, "zła liczba w opcji --max-reducts: 0"},
        {{table, "--attributes", "1", "--format=json", "--max-reducts=-1"}, "zła liczba w opcji --max-reducts: -1"},
        {{table, "--attributes", "1", "--format=json", "--max-reducts=12x"}, "zła liczba w opcji --max-reducts: 12x"},
        {{table, "--attributes", "1", "--format"}, "brak wartości opcji --format"},
    };
    for (const auto& [args, message] : cases) {
        const CliRun run = RunWith(args);
        EXPECT_EQ(run.exitCode, 2) << message;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("--help"), std::string::npos) << run.err;
        // Standard output must stay empty, so no partial report comes before the failure.
        EXPECT_EQ(run.out, "");
    }
    // --help and --version need no table argument and succeed on their own.
    EXPECT_EQ(RunWith({"--help"}).exitCode, 0);
    EXPECT_NE(RunWith({"--version"}).out.find("aproksymator-cli"), std::string::npos);
}

TEST(Cli, NoLimitsKeepsEveryObject) {
    TempFolder folder;
    std::string lines;
    // Every third row, starting at i = 0, is y 0 and the rest are x 1: 3000 and 6000 rows, 9000 in
    // all, with LF line ends.
    for (int i = 0; i < 9000; ++i) lines += (i % 3 ? "x 1\n" : "y 0\n");
    const auto table = folder.Write("big.tab", lines);
    const auto saved = folder / "saved.tab";

    ASSERT_EQ(RunWith({table.string(), "--attributes", "all", "--table", saved.string(), "--no-limits"}).exitCode, 0);
    const std::string unlimited = ReadBytes(saved);
    // The saved table ends each row with CRLF, so counting newlines counts rows.
    EXPECT_EQ(std::count(unlimited.begin(), unlimited.end(), '\n'), 9000);

    // Without --no-limits the same input saves only 8000 rows.
    ASSERT_EQ(RunWith({table.string(), "--attributes", "all", "--table", saved.string()}).exitCode, 0);
    const std::string limited = ReadBytes(saved);
    EXPECT_EQ(std::count(limited.begin(), limited.end(), '\n'), 8000);
}

// The worked example of the README.
constexpr char kFluTable[] =
    "wysoka tak nie nie grypa \r\nwysoka nie nie nie grypa \r\nnormalna tak nie tak zdrowy \r\n"
    "normalna tak tak nie zdrowy \r\nnormalna nie nie tak zdrowy \r\nwysoka nie tak nie grypa \r\n"
    "normalna nie tak tak zdrowy \r\nnormalna tak nie tak grypa \r\n";

TEST(Cli, ReadmeExample) {
    TempFolder folder;
    const std::string table = folder.Write("grypa.tab", kFluTable).string();

    // u3 and u8 agree on all four attributes but differ in decision, so they form the boundary and
    // the other six objects are each alone in a class (seven classes); gamma is 6/8 = 0,750, and
    // each decision class, with lower 3 and upper 5, has accuracy 3/5 = 0,600, written with a
    // decimal comma.
    const CliRun summary = RunWith({table, "--attributes", "all", "--format", "summary", "--decisions", "texts", "--reducts", "all"});
    EXPECT_EQ(summary.exitCode, 0) << summary.err;
    EXPECT_EQ(summary.out,
              "Obiekty: 8\n"
              "Atrybuty (4): a1, a2, a3, a4\n"
              "Decyzje: teksty z tablicy, bez zmian\n"
              "Klasy nierozróżnialności: 7\n"
              "Jakość klasyfikacji γ: 0,750\n"
              "Obszar pozytywny (6): u1, u2, u4, u5, u6, u7\n"
              "Obszar brzegowy (2): u3, u8\n"
              "\n"
              "  Obiekty    Dolna    Górna    Brzeg  Dokładność  Decyzja\n"
              "        4        3        5        2       0,600  grypa\n"
              "        4        3        5        2       0,600  zdrowy\n"
              "\n"
              "Rdzeń: a2\n"
              "Redukty (wszystkie, 3):\n"
              "  a1, a2, a3\n"
              "  a1, a2, a4\n"
              "  a2, a3, a4\n");

    // The JSON form of the same analysis numbers objects from 1 and writes decimals with a point;
    // a1-a4 picks the same four attributes as all.
    const CliRun json = RunWith({table, "--attributes", "a1-a4", "--format=json", "--decisions=texts"});
    EXPECT_EQ(json.exitCode, 0) << json.err;
    EXPECT_EQ(json.out,
              R"({"objects":8,"attributes":["a1","a2","a3","a4"],"decisions":"texts","classes":[)"
              R"({"decision":"grypa","objects":4,"lower":[1,2,6],"upper":[1,2,3,6,8],"boundary":[3,8],"accuracy":0.6},)"
              R"({"decision":"zdrowy","objects":4,"lower":[4,5,7],"upper":[3,4,5,7,8],"boundary":[3,8],"accuracy":0.6}],)"
              R"("indiscernibility_classes":7,"positive":[1,2,4,5,6,7],"boundary":[3,8],"gamma":0.75})"
              "\n");
}

// With --format json the report and the table are written only to files asked
// for, the same as with the report.
TEST(Cli, ToolkitFormatsWriteTheAskedFilesToo) {
    TempFolder folder;
    const std::string table = folder.Write("grypa.tab", kFluTable).string();
    // The plain report on standard output is what the report file must later hold.
    const CliRun report = RunWith({table, "--attributes", "all"});
    ASSERT_EQ(report.exitCode, 0);

    const auto reportFile = folder / "r.txt";
    const auto tableFile = folder / "t.tab";
    const CliRun json = RunWith({table, "--attributes", "all", "--format", "json", "--reducts", "one", "--report",
                                 reportFile.string(), "--table", tableFile.string()});
    EXPECT_EQ(json.exitCode, 0) << json.err;
    // Without --decisions the document reports normalised decisions, and the saved table's first
    // row shows grypa written as 0.
    EXPECT_NE(json.out.find(R"("decisions":"normalised")"), std::string::npos);
    EXPECT_NE(json.out.find(R"("reducts":[[]],"reducts_complete":false})"), std::string::npos) << json.out;
    EXPECT_EQ(ReadBytes(reportFile), report.out);
    EXPECT_EQ(ReadBytes(tableFile).substr(0, 28), "wysoka tak nie nie 0 \r\nwysok");

    const CliRun summary = RunWith({table, "--attributes", "all", "--format", "summary"});
    EXPECT_EQ(summary.exitCode, 0);
    EXPECT_EQ(summary.out.substr(0, 11), "Obiekty: 8\n");
}

// An endless input of NUL bytes holds no line: refused, read no further than the first byte.
TEST(Cli, AnEndlessInputWithinTheLimitsIsReadOnlyAsFarAsItCounts) {
    // An endless stream of NUL bytes is refused with exit code 1 instead of being read forever.
    const CliRun zeros = RunWith({"/dev/zero", "--attributes", "all"});
    EXPECT_EQ(zeros.exitCode, 1);
    EXPECT_EQ(zeros.err, "aproksymator-cli: /dev/zero: B\xC5\x82\xC4\x85" "d! Z\xC5\x82y plik!\n");

    // With the limits on, the run must succeed on this pipe while the count Finish returns stays
    // under 4 << 20 bytes (4 MiB).
    FedPipe lines("", "1 0 1 \n", size_t{1} << 30);
    // --table /dev/null throws the saved table away.
    const CliRun run = RunWith({lines.Path(), "--attributes", "all", "--table", "/dev/null"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_LT(lines.Finish(), size_t{4} << 20);
}

// The address space the process holds now, in bytes.
rlim_t AddressSpaceInUse() {
    // Reads the first field of /proc/self/statm, the process's total size in pages, and multiplies
    // it by the page size; if the file cannot be read, pages stays 0 and so does the result.
    size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    return static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
}

// Runs the tool with --no-limits on an endless input, with 256 MiB more
// address space than is in use, and exits with its exit code.
[[noreturn]] void RunWithoutLimitsOnAnEndlessInput() {
    FedPipe lines("", "1 0 1 \n", SIZE_MAX);
    // 256 << 20 bytes is 256 MiB on top of what is mapped now: room to start the run but not to
    // hold an endless input.
    const rlim_t limit = AddressSpaceInUse() + (rlim_t{256} << 20);
    // Soft and hard limits are equal, so the process cannot raise the limit again.
    const rlimit addressSpace{limit, limit};
    ::setrlimit(RLIMIT_AS, &addressSpace);
    // Standard output is collected and dropped; errors go to the real std::cerr, which EXPECT_EXIT
    // matches, and _exit passes RunCli's code to the parent without running destructors or atexit
    // handlers.
    std::ostringstream out;
    ::_exit(RunCli({lines.Path(), "--attributes", "all", "--no-limits", "--quiet"}, {out, std::cerr, false}));
}

// Without the limits nothing stops an endless input but memory; running out
// of it is the ordinary "Out of memory." failure.
TEST(CliDeathTest, NoLimitsReadsAnEndlessInputUntilMemoryRunsOut) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer needs far more address space than the limit leaves";
#endif
    // The pattern must match the whole of standard error: exactly one line.
    EXPECT_EXIT(RunWithoutLimitsOnAnEndlessInput(), ::testing::ExitedWithCode(1), "^aproksymator-cli: Out of memory\\.\n$");
}

}  // namespace
}  // namespace apx::cli
