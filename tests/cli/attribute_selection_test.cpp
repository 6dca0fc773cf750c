/*
 * Checks the command-line layer. AttributeSelection::Parse reads a list of attribute numbers,
 * a-prefixed labels, ranges, "all" or column names. Resolve turns that list into ascending
 * attribute numbers for a table of given width. ParseArguments fills CliOptions, and both report
 * bad input by throwing UsageError. Malformed items are refused at Parse; items beyond the table's
 * width are refused only at Resolve.
 */
#include <gtest/gtest.h>

#include "cli/attribute_selection.h"
#include "cli/cli_options.h"

namespace apx::cli {
namespace {

struct SelectionCase {
    std::string list;
    std::vector<int32_t> attributes;
};

// Quotes the list so blank and empty lists stay visible in failure output.
void PrintTo(const SelectionCase& c, std::ostream* out) { *out << "\"" << c.list << "\""; }

class SelectAttributesTest : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(SelectAttributesTest, NamesTheAttributes) {
    EXPECT_EQ(AttributeSelection::Parse(GetParam().list).Resolve(6), GetParam().attributes);
}

// Items are trimmed, overlaps merge, and the result is sorted: " 6 , 1-2, 2 " gives 1, 2, 6. Empty
// items are skipped, so "" and "," select nothing.
INSTANTIATE_TEST_SUITE_P(ListForms, SelectAttributesTest,
                         ::testing::Values(SelectionCase{"1,3", {1, 3}}, SelectionCase{"a1,a3", {1, 3}},
                                           SelectionCase{"2-5", {2, 3, 4, 5}}, SelectionCase{"a2-a4", {2, 3, 4}},
                                           SelectionCase{"all", {1, 2, 3, 4, 5, 6}},
                                           SelectionCase{" 6 , 1-2, 2 ", {1, 2, 6}}, SelectionCase{"4-4", {4}},
                                           SelectionCase{"", {}}, SelectionCase{",", {}}));

TEST(AttributeSelection, RefusesWhatNamesNoAttributeOfTheTable) {
    // Refused at Parse: zero, an unknown prefix, an open or descending range, a fraction, a
    // negative.
    for (const char* list : {"0", "b1", "1-", "x", "5-2", "1.5", "-3"})
        EXPECT_THROW(AttributeSelection::Parse(list), UsageError) << list;
    // Well formed, but they name attribute 7 of a six-attribute table.
    for (const char* list : {"7", "a7", "1-7"}) EXPECT_THROW(AttributeSelection::Parse(list).Resolve(6), UsageError) << list;
    EXPECT_TRUE(AttributeSelection::Parse(" , ").Empty());
    // The message names the item that failed, here "a9".
    try {
        AttributeSelection::Parse("1,a9").Resolve(6);
        FAIL();
    } catch (const UsageError& error) {
        EXPECT_NE(std::string(error.what()).find("a9"), std::string::npos) << error.what();
    }
}

TEST(AttributeSelection, ColumnNamesAndAllInAnyLetterCase) {
    // A dash inside a name stays part of it, while one between two names, or between a name and a
    // number, forms a range. A column named "a1" resolves to column 4, not to attribute 1. Names
    // match in exact case, so "Wiek" is refused, but "all" matches in any case.
    const std::vector<std::string> names = {"wiek", "p\xC5\x82" "e\xC4\x87", "grupa-wiekowa", "a1", "wzrost"};
    const std::vector<std::pair<std::string, std::vector<int32_t>>> cases = {
        {"wiek,p\xC5\x82" "e\xC4\x87", {1, 2}},
        {" grupa-wiekowa ", {3}},               // a dash inside a name
        {"wiek-grupa-wiekowa", {1, 2, 3}},      // and a range up to it
        {"p\xC5\x82" "e\xC4\x87-5", {2, 3, 4, 5}},
        {"a1", {4}},                            // a column's name before the window's label
        {"3,a2", {2, 3}},
        {"ALL", {1, 2, 3, 4, 5}},
        {"All", {1, 2, 3, 4, 5}},
    };
    for (const auto& [list, attributes] : cases)
        EXPECT_EQ(AttributeSelection::Parse(list, names).Resolve(5), attributes) << list;
    for (const char* list : {"Wiek", "waga", "wzrost-wiek", "wiek-"})
        EXPECT_THROW(AttributeSelection::Parse(list, names), UsageError) << list;
}

TEST(ParseArguments, OptionsInAnyOrder) {
    // The table path may sit anywhere among the options; a value follows after a space or an
    // equals sign.
    const CliOptions options = ParseArguments(
        {"--quiet", "t.tab", "--attributes=1,2", "--report", "r.txt", "--table", "out.tab", "--no-limits"});
    EXPECT_EQ(options.action, CliOptions::Action::Analyse);
    EXPECT_EQ(options.tablePath, "t.tab");
    EXPECT_EQ(options.attributes, "1,2");
    EXPECT_EQ(options.reportPath, "r.txt");
    EXPECT_EQ(options.tableOutPath, "out.tab");
    EXPECT_TRUE(options.noLimits);
    EXPECT_TRUE(options.quiet);

    // --help gives Help even after a table path, and --version needs no table.
    EXPECT_EQ(ParseArguments({"t.tab", "--help"}).action, CliOptions::Action::Help);
    EXPECT_EQ(ParseArguments({"--version"}).action, CliOptions::Action::Version);
    EXPECT_FALSE(ParseArguments({"t.tab", "--attributes", "all"}).reportPath.has_value());
}

TEST(ParseArguments, UsageErrors) {
    // Refused: a missing --attributes, a missing table, --attributes without a value, an unknown
    // option, and two table paths.
    const std::vector<std::vector<std::string>> wrong = {
        {"t.tab"}, {"--attributes", "1"}, {"t.tab", "--attributes"}, {"t.tab", "--attributes", "1", "--bogus"},
        {"a.tab", "b.tab", "--attributes", "1"}};
    for (const auto& args : wrong) EXPECT_THROW(ParseArguments(args), UsageError);
}

TEST(ParseArguments, CsvInputOptions) {
    // An upper-case .CSV extension still selects CSV, and "tab" names the tab delimiter.
    CliOptions options = ParseArguments({"dane.CSV", "--attributes", "wiek", "--delimiter", "tab", "--no-header",
                                         "--decision=klasa", "--encoding", "Windows-1250"});
    EXPECT_EQ(options.inputFormat, InputFormat::Csv);
    EXPECT_EQ(options.delimiter, '\t');
    EXPECT_FALSE(options.header);
    EXPECT_EQ(options.decision, "klasa");
    EXPECT_EQ(options.encoding, TextEncoding::Windows1250);

    // --input-format overrides the extension either way; header defaults to on and encoding to
    // unset.
    options = ParseArguments({"dane.txt", "--input-format", "CSV", "--attributes", "1", "--delimiter", ";"});
    EXPECT_EQ(options.inputFormat, InputFormat::Csv);
    EXPECT_EQ(options.delimiter, ';');
    EXPECT_TRUE(options.header);
    EXPECT_FALSE(options.encoding.has_value());

    options = ParseArguments({"dane.csv", "--input-format=tab", "--attributes", "1", "--encoding=utf-8"});
    EXPECT_EQ(options.inputFormat, InputFormat::Tab);
    EXPECT_EQ(options.encoding, TextEncoding::Utf8);
    EXPECT_EQ(ParseArguments({"t.tab", "--attributes", "1"}).inputFormat, InputFormat::Tab);
}

TEST(ParseArguments, UsageErrorsNameTheOption) {
    // Each case pairs arguments with a fragment the message must contain. A following option, or a
    // value starting with "-" and longer than one character, counts as missing. A delimiter must
    // be a single character. --decision and --no-header apply only to CSV input, judged after
    // --input-format.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"t.tab", "--attributes", "--quiet"}, "brak warto\xC5\x9B" "ci opcji --attributes: LISTA"},
        {{"t.tab", "--attributes", "1", "--report"}, "brak warto\xC5\x9B" "ci opcji --report: PLIK"},
        {{"t.tab", "--report", "-x", "--attributes", "1"}, "brak warto\xC5\x9B" "ci opcji --report: PLIK"},
        {{"t.tab", "--attributes", "1", "--quiet=yes"}, "opcja --quiet nie przyjmuje"},
        {{"t.csv", "--attributes", "1", "--input-format", "xls"}, "--input-format: xls (mo\xC5\xBC" "liwe: csv, tab)"},
        {{"t.csv", "--attributes", "1", "--encoding", "latin1"}, "--encoding: latin1"},
        {{"t.csv", "--attributes", "1", "--delimiter", ";;"}, "--delimiter"},
        {{"t.tab", "--attributes", "1", "--decision", "d"}, "opcja --decision dotyczy tylko plik\xC3\xB3w CSV"},
        {{"t.csv", "--input-format", "tab", "--attributes", "1", "--no-header"}, "opcja --no-header dotyczy"},
    };
    for (const auto& [args, message] : cases) {
        try {
            ParseArguments(args);
            ADD_FAILURE() << message;
        } catch (const UsageError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
    // A lone "-" is still accepted as a value.
    EXPECT_EQ(ParseArguments({"t.tab", "--report=-", "--attributes", "1"}).reportPath, "-");
    EXPECT_EQ(ParseArguments({"t.csv", "--delimiter", "-", "--attributes", "1"}).delimiter, '-');
}

}  // namespace
}  // namespace apx::cli
