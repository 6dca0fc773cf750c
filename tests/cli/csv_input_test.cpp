/*
 * Checks CSV input against the space-separated table file: random tables written both ways must
 * give the same report and the same saved table, across delimiters, UTF-8 with a byte order mark
 * or Windows-1250, and with or without a header. Other tests pick columns by name, compare a pipe
 * with a file, keep values Windows-1250 cannot hold apart, check each refusal's message and exit
 * code, and check that only a terminal gets the report in UTF-8. RunWith captures both streams and
 * can mark standard output as a terminal.
 */
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_app.h"
#include "model/cp1250.h"
#include "support/fed_pipe.h"
#include "support/temp_folder.h"

namespace apx::cli {
namespace {

using apx::testing::FedPipe;
using apx::testing::ReadBytes;
using apx::testing::TempFolder;

struct CliRun {
    int exitCode;
    std::string out;
    std::string err;
};

CliRun RunWith(const std::vector<std::string>& args, bool outIsTerminal = false) {
    std::ostringstream out, err;
    // outIsTerminal fills the options' fourth field; the terminal test depends on it.
    const int code = RunCli(args, {out, err, false, outIsTerminal});
    return {code, out.str(), err.str()};
}

using Rows = std::vector<std::vector<std::string>>;  // Windows-1250 texts, the decision last

// A table with few distinct values, so that objects mix in classes; some
// values carry Polish letters or a quote.
Rows RandomTable(unsigned seed, int objects, int attributes) {
    const char* values[] = {"0", "1", "niski", "\xB6redni", "wysoki", "\xBF\xF3\xB3ty", "p\xEAk", "x\"y"};
    const char* decisions[] = {"0", "1", "2", "tak"};
    std::mt19937 random(seed);
    Rows rows(static_cast<size_t>(objects));
    for (auto& row : rows) {
        // Even attributes (a counted from 0) draw from the first four values and odd ones from the
        // last four: random() % 4 + (a % 2) * 4 gives 0 to 3 for a = 0 and 4 to 7 for a = 1.
        for (int a = 0; a < attributes; ++a) row.push_back(values[random() % 4 + (a % 2) * 4]);
        // The decision is pushed last, after the attributes.
        row.push_back(decisions[random() % 4]);
    }
    return rows;
}

std::string TableFile(const Rows& rows) {
    std::string file;
    for (const auto& row : rows) {
        // Each cell is followed by one space, the last cell included, and each row ends with CRLF.
        for (const auto& cell : row) (file += cell) += ' ';
        file += "\r\n";
    }
    return file;
}

// UTF-8 or Windows-1250, a header or none, every field quoted or only those
// that need it.
std::string CsvFile(const Rows& rows, char delimiter, bool utf8, bool header) {
    // Quotes a cell only if it holds a comma, semicolon or quote, doubling each quote: x"y becomes
    // "x""y". Tabs are not looked for, and no generated value holds one.
    const auto text = [&](const std::string& cell) {
        const std::string bytes = utf8 ? cp1250::ToUtf8(cell) : cell;
        if (bytes.find_first_of(",;\"") == std::string::npos) return bytes;
        std::string quoted = "\"";
        for (char c : bytes) (quoted += c) += c == '"' ? "\"" : "";
        return quoted + "\"";
    };
    // UTF-8 files start with a byte order mark.
    std::string file = utf8 ? "\xEF\xBB\xBF" : "";
    // The width comes from the first row, so rows must not be empty.
    const size_t width = rows.front().size();
    if (header) {
        // Header cells go through text() too, so their Windows-1250 byte is converted in UTF-8
        // files; the decision column is named last.
        for (size_t k = 1; k < width; ++k) (file += text("cecha \xB3" + std::to_string(k))) += delimiter;
        file += "klasa\r\n";
    }
    for (const auto& row : rows) {
        // Data rows end with LF while the header ends with CRLF, so a headed file carries both
        // line ends.
        for (size_t k = 0; k < width; ++k) (file += text(row[k])) += k + 1 < width ? delimiter : '\n';
    }
    return file;
}

TEST(CsvInput, TablesConvertedBothWaysGiveTheSameReport) {
    struct Form {
        const char* name;
        char delimiter;
        bool utf8;
        bool header;
    };
    const Form forms[] = {{"utf8.csv", ';', true, true}, {"cp1250.csv", ',', false, true},
                          {"tabs.csv", '\t', true, false}};
    const char* lists[] = {"1", "1,3", "all", "2-4"};
    TempFolder folder;
    // Four seeds, four attribute lists and three forms: 48 CSV runs, each checked against a fresh
    // table-file report.
    for (unsigned seed = 1; seed <= 4; ++seed) {
        const Rows rows = RandomTable(seed, 60, 4);
        const auto table = folder.Write("t.tab", TableFile(rows));
        for (const char* list : lists) {
            const CliRun fromTable = RunWith({table.string(), "--attributes", list});
            ASSERT_EQ(fromTable.exitCode, 0) << fromTable.err;
            for (const Form& form : forms) {
                const auto csv = folder.Write(form.name, CsvFile(rows, form.delimiter, form.utf8, form.header));
                const auto back = folder / "back.tab";
                // Without a header the first row is data, and --no-header must say so.
                const std::vector<std::string> args = form.header ? std::vector<std::string>{csv.string()}
                                                                  : std::vector<std::string>{csv.string(), "--no-header"};
                std::vector<std::string> withList = args;
                withList.insert(withList.end(), {"--attributes", list, "--table", back.string()});
                const CliRun fromCsv = RunWith(withList);
                ASSERT_EQ(fromCsv.exitCode, 0) << fromCsv.err;
                EXPECT_EQ(fromCsv.err, "") << form.name;
                // The CSV run must print, byte for byte, the report the table file gives, with
                // nothing on standard error.
                EXPECT_EQ(fromCsv.out, fromTable.out) << form.name << " " << list << " seed " << seed;

                // Back to a table file: the same bytes, decisions turned 0 and 1
                // just as the table file's own --table gives them.
                const auto expected = folder / "expected.tab";
                // Saving from the table file itself gives the reference bytes.
                ASSERT_EQ(RunWith({table.string(), "--attributes", list, "--table", expected.string()}).exitCode, 0);
                EXPECT_EQ(ReadBytes(back), ReadBytes(expected)) << form.name;
            }
        }
    }
}

TEST(CsvInput, ColumnNamesOnTheCommandLineInUtf8) {
    TempFolder folder;
    // Windows-1250 names typed as UTF-8; the decision is the first column.
    const auto csv = folder.Write("w.csv", "klasa;wiek;p\xB3" "e\xE6\r\n1;m\xB3ody;k\r\n0;m\xB3ody;m\r\n1;stary;k\r\n");
    // The decision is the first column and attribute numbers skip it, so attribute 2 is the third
    // column, the one given by name here; both runs must print the same report.
    const CliRun byName =
        RunWith({csv.string(), "--attributes", "p\xC5\x82" "e\xC4\x87", "--decision", "klasa", "--quiet"});
    const CliRun byNumber = RunWith({csv.string(), "--attributes", "2", "--decision", "1"});
    ASSERT_EQ(byName.exitCode, 0) << byName.err;
    EXPECT_EQ(byName.out, byNumber.out);
    // Only u1 and u3 have k, and both have decision 1, so class 1 is listed as u1 u3.
    EXPECT_NE(byName.out.find("Klasa 1:\r\nu1 u3 \r\n"), std::string::npos) << byName.out;

    const CliRun unknown = RunWith({csv.string(), "--attributes", "wzrost", "--decision", "klasa"});
    // An unknown column name is a usage error with exit code 2, not a file failure.
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.err.find("aproksymator-cli: niepoprawny atrybut na li\xC5\x9B" "cie --attributes: wzrost"),
              std::string::npos)
        << unknown.err;
    // The decision is no attribute.
    EXPECT_EQ(RunWith({csv.string(), "--attributes", "klasa", "--decision", "klasa"}).exitCode, 2);
}

// A file is read twice (its encoding first), a pipe only once: both give the same.
TEST(CsvInput, APipeGivesWhatTheFileGives) {
    TempFolder folder;
    const std::string content = "klasa;p\xB3" "e\xE6\r\n1;k\r\n0;m\r\n1;k\r\n";
    const auto csv = folder.Write("w.csv", content);
    const std::vector<std::string> options = {"--input-format", "csv", "--attributes", "p\xC5\x82" "e\xC4\x87",
                                              "--decision", "klasa", "--format", "summary"};
    FedPipe pipe(content, " ", content.size());
    std::vector<std::string> fromPipe = {pipe.Path()}, fromFile = {csv.string()};
    fromPipe.insert(fromPipe.end(), options.begin(), options.end());
    fromFile.insert(fromFile.end(), options.begin(), options.end());
    const CliRun piped = RunWith(fromPipe);
    pipe.Finish();
    const CliRun read = RunWith(fromFile);
    ASSERT_EQ(read.exitCode, 0) << read.err;
    EXPECT_EQ(piped.exitCode, 0) << piped.err;
    // Both runs use the same options, so the pipe must yield the same summary as the file.
    EXPECT_EQ(piped.out, read.out);
}

TEST(CsvInput, ValuesWindows1250CannotHoldStayApartAndAreMarkedOnlyInTheTableFile) {
    TempFolder folder;
    // Two Cyrillic words that would both become "???" in Windows-1250.
    const auto csv = folder.Write("c.csv", "a,d\n\xD0\x96\xD1\x83\xD0\xBA,1\n\xD0\x96\xD0\xB0\xD0\xB1,0\n");
    const auto saved = folder / "saved.tab";
    // The two values differ in UTF-8 and stay distinct in the analysis, so u1 and u2 sit in
    // separate classes and both reach the positive region.
    const CliRun run = RunWith({csv.string(), "--attributes", "a", "--table", saved.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("Obszar pozytywny:\r\n-------------------\r\nu1 u2 \r\n"), std::string::npos) << run.out;
    // Only the saved table loses them: each of the six characters is written as ?, and standard
    // error counts them and names the saved file.
    EXPECT_EQ(ReadBytes(saved), "??? 1 \r\n??? 0 \r\n");
    EXPECT_EQ(run.err, "aproksymator-cli: " + saved.string() +
                           ": uwaga: 6 znak(\xC3\xB3w) spoza kodowania Windows-1250 zapisano jako \"?\"\n");

    // A table file read as UTF-8 goes out in Windows-1250 as well.
    const auto utf8Table = folder.Write("u.tab", "\xC5\xBC\xC3\xB3\xC5\x82w 1 \r\nkot 0 \r\n");
    // With --encoding utf-8 a table file is read as UTF-8, and its saved copy is still written in
    // Windows-1250.
    ASSERT_EQ(RunWith({utf8Table.string(), "--encoding", "utf-8", "--attributes", "1", "--table", saved.string()})
                  .exitCode,
              0);
    EXPECT_EQ(ReadBytes(saved), "\xBF\xF3\xB3w 1 \r\nkot 0 \r\n");
}

TEST(CsvInput, RefusalsNameTheFileAndTheLine) {
    TempFolder folder;
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ": plik jest pusty"},
        {"a,b,d\r\n", ": plik ma nag\xC5\x82\xC3\xB3wek, ale nie ma wierszy z danymi"},
        {"a,a,d\r\n1,2,3\r\n", ", linia 1: nazwa kolumny \"a\" powtarza si\xC4\x99"},
        {"a,b,d\r\n1,2,3\r\n4,5\r\n", ", linia 3: liczba p\xC3\xB3l 2, a w nag\xC5\x82\xC3\xB3wku 3"},
    };
    for (const auto& [content, message] : cases) {
        const auto csv = folder.Write("bad.csv", content);
        const CliRun run = RunWith({csv.string(), "--attributes", "1"});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, "aproksymator-cli: " + csv.string() + message + "\n");
        EXPECT_EQ(run.out, "");
    }
    const auto csv = folder.Write("ok.csv", "a,b,d\n1,2,3\n");
    // A --decision name that matches no column is a file failure with exit code 1, unlike an
    // unknown attribute name.
    const CliRun run = RunWith({csv.string(), "--attributes", "1", "--decision", "klasa"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "aproksymator-cli: " + csv.string() + ": nie ma kolumny decyzji \"klasa\" (kolumn: 3)\n");
}

TEST(CsvInput, ReportOnATerminalInUtf8OtherwiseInItsFileBytes) {
    TempFolder folder;
    const auto table = folder.Write("t.tab", "p 1 1 \r\nq 2 0 \r\n");
    const CliRun redirected = RunWith({table.string(), "--attributes", "1"});
    const CliRun terminal = RunWith({table.string(), "--attributes", "1"}, true);
    EXPECT_NE(redirected.out.find("Aproksymacja g\xF3rna:"), std::string::npos);
    // On a terminal the report is the redirected bytes converted to UTF-8.
    EXPECT_EQ(terminal.out, cp1250::ToUtf8(redirected.out));
    EXPECT_NE(terminal.out.find("Aproksymacja g\xC3\xB3rna:"), std::string::npos);

    const auto report = folder / "r.txt";
    ASSERT_EQ(RunWith({table.string(), "--attributes", "1", "--report", report.string()}, true).exitCode, 0);
    // A report file keeps the Windows-1250 bytes even when standard output is a terminal.
    EXPECT_EQ(ReadBytes(report), redirected.out);
}

}  // namespace
}  // namespace apx::cli
