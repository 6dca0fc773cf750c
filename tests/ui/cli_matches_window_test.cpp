/*
 * Runs each table through the window and through the command line, and expects both to write
 * byte-identical report and table files. Each WindowCase gives a table text and the attributes to
 * tick, once as 1-based numbers for the window's list and once in the command line's list syntax.
 * WindowWrites drives a freshly shown window with queued dialog answers and returns the two files
 * it saved. The test then passes the same input file to RunCli. It compares RunCli's standard
 * output with the window's report, and the table RunCli wrote with the window's table.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <random>
#include <sstream>

#include "cli/cli_app.h"
#include "support/temp_folder.h"
#include "test_dialogs.h"

namespace {

using apx::testing::ReadBytes;
using apx::testing::TempFolder;

struct WindowCase {
    std::string name;
    std::string table;
    std::vector<int32_t> ticked;  // attribute numbers, from 1
    std::string list;             // the same attributes as the command line names them
};

// Lets gtest print a failing case by its name instead of dumping its fields.
void PrintTo(const WindowCase& c, std::ostream* out) { *out << c.name; }

std::string RandomTable(int lines, int attributes) {
    // The fixed seed gives the same table on every run, so a mismatch can be reproduced.
    std::mt19937 random(11);
    const char* values[] = {"a", "b", "\xB3\xF3" "d\xBC"};
    const char* decisions[] = {"0", "1", "7", "-3", "$A", "tak", "01"};
    std::string text;
    for (int i = 0; i < lines; ++i) {
        // Each line holds the given number of values, each followed by a space, then a decision, a
        // trailing space and CRLF.
        for (int a = 0; a < attributes; ++a) (text += values[random() % 3]) += ' ';
        (text += decisions[random() % 7]) += " \r\n";
    }
    return text;
}

std::string WideFirstLine() {
    std::string line;
    // The first line has 130 alternating 0/1 tokens, more than a hundred, and the two short lines
    // below it have three tokens each.
    for (int i = 0; i < 130; ++i) line += std::to_string(i % 2) + " ";
    return line + "\n1 0 1\n0 0 0\n";
}

// The bytes the window writes for: "Wczytaj" the table, tick, "Policz", "Zapisz"
// the report and "Zapisz" the table, in a freshly started window.
std::pair<std::string, std::string> WindowWrites(const TempFolder& folder, const WindowCase& c) {
    TestForm test;
    EXPECT_TRUE(test.ShowAndWait());
    const auto path = [&](const char* name) { return QString::fromStdString((folder / name).string()); };
    test.dialogs->fileAnswers = {path("in.tab")};
    test.form.Button3Click(nullptr);
    // The list's items are indexed from 0, so the attribute numbers, which start at 1, are shifted
    // down by one.
    for (int32_t attribute : c.ticked) test.form.PorownajList->Items().SetTicked(attribute - 1, true);
    test.form.Button1Click(nullptr);
    // Two answers, one for each following save: Button4 writes the report to window.txt, then
    // Button2 writes the table to window.tab.
    test.dialogs->fileAnswers = {path("window.txt"), path("window.tab")};
    test.form.Button4Click(nullptr);
    test.form.Button2Click(nullptr);
    // A message or failure box would mean a command stopped short, so the files read below could
    // not be compared.
    EXPECT_TRUE(test.dialogs->messages.empty());
    EXPECT_TRUE(test.dialogs->failures.empty());
    return {ReadBytes(folder / "window.txt"), ReadBytes(folder / "window.tab")};
}

class CliMatchesWindow : public ::testing::TestWithParam<WindowCase> {};

TEST_P(CliMatchesWindow, WritesTheSameBytes) {
    TempFolder folder;
    const WindowCase& c = GetParam();
    const auto in = folder.Write("in.tab", c.table);
    const auto [windowReport, windowTable] = WindowWrites(folder, c);

    std::ostringstream out, err;
    const int code = apx::cli::RunCli({in.string(), "--attributes", c.list, "--table", (folder / "cli.tab").string()},
                                      {out, err, false});
    // A nonzero exit stops the test and shows what the command line wrote to err.
    ASSERT_EQ(code, 0) << err.str();
    EXPECT_EQ(out.str(), windowReport);
    EXPECT_EQ(ReadBytes(folder / "cli.tab"), windowTable);
}

// Each case pairs the window's ticks with the same choice in command-line form: {1, 3} as "a1,a3",
// {2, 3, 4, 100} as "2-4,100", {1, 2, 4} as "1-2,a4", and both attributes of a two-attribute line
// as "all".
INSTANTIATE_TEST_SUITE_P(
    Tables, CliMatchesWindow,
    ::testing::Values(WindowCase{"Example", "1 0 1 \r\n1 1 0 \r\n0 1 1 \r\n", {1}, "1"},
                      WindowCase{"OneLine", "x y 1\n", {1, 2}, "all"},
                      WindowCase{"QuotesCommasAndShortRows", "\"a b\" c,d 1\r\n\"a b\" 5\r\n\n q r s t u\r\n", {1, 3}, "a1,a3"},
                      WindowCase{"OverAHundredAttributes", WideFirstLine(), {2, 3, 4, 100}, "2-4,100"},
                      WindowCase{"RandomTable", RandomTable(300, 4), {1, 2, 4}, "1-2,a4"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
