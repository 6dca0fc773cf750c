/*
 * Checks FormatApproximationReport against three fixed cases. Each case builds a lower table, an
 * upper table and a positive-region table from comma-separated rows, and formats them. The result
 * is compared with a fifteen-line CRLF text assembled from fixed headings and the case's five row
 * lines. The total byte size is also checked, so a stray or missing byte anywhere in the report
 * fails the case.
 */
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "files/approximation_report.h"
#include "model/delimited_text.h"

namespace apx {
namespace {

// A result table as an analysis leaves it: column 0 holds the row labels.
TextGrid ResultTable(int32_t cols, const std::vector<std::string>& rows) {
    TextGrid grid(cols, static_cast<int32_t>(rows.size()), 1, 0);
    for (size_t r = 0; r < rows.size(); ++r) AssignDelimited(grid.RowView(static_cast<int32_t>(r)), rows[r]);
    return grid;
}

struct ReportCase {
    const char* name;
    int32_t lowerCols, upperCols, positiveCols;
    std::vector<std::string> lowerRows, upperRows, positiveRows;
    std::array<const char*, 5> rowLines;  // lines 4, 6, 10, 12 and 15
    size_t size;
};

// Failures name the case rather than dump its bytes.
void PrintTo(const ReportCase& c, std::ostream* out) { *out << c.name; }

class ApproximationReport : public testing::TestWithParam<ReportCase> {};

TEST_P(ApproximationReport, WritesTheFifteenLines) {
    const ReportCase& c = GetParam();
    const std::string report = FormatApproximationReport(ResultTable(c.lowerCols, c.lowerRows),
                                                         ResultTable(c.upperCols, c.upperRows),
                                                         ResultTable(c.positiveCols, c.positiveRows));
    const auto& row = c.rowLines;
    // Each row line leaves out column 0's label and puts one blank after every later cell. In the
    // Example case, "0,u1,u3" in a 3-column table becomes "u1 u3 ", and "1,u2" becomes "u2  ",
    // because its empty third cell still adds a blank.
    EXPECT_EQ(report, std::string("Aproksymacja dolna:\r\n-------------------\r\nKlasa 0:\r\n") + row[0] +
                          "\r\nKlasa 1:\r\n" + row[1] +
                          "\r\nAproksymacja g\xF3rna:\r\n-------------------\r\nKlasa 0:\r\n" + row[2] +
                          "\r\nKlasa 1:\r\n" + row[3] + "\r\nObszar pozytywny:\r\n-------------------\r\n" + row[4] +
                          "\r\n");
    EXPECT_EQ(report.size(), c.size);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ApproximationReport,
    testing::Values(
        ReportCase{"BeforeAnyAnalysis", 5, 5, 5, {"", ""}, {"", ""}, {""}, {"    ", "    ", "    ", "    ", "    "}, 194},
        ReportCase{"Example", 3, 5, 4,
                   {"0,u1,u3", "1,u2"}, {"0,u1,u3,u4,u5", "1,u2,u4,u5"}, {"Poz,u1,u2,u3"},
                   {"u1 u3 ", "u2  ", "u1 u3 u4 u5 ", "u2 u4 u5  ", "u1 u2 u3 "}, 215},
        ReportCase{"SingleColumnTablesGiveEmptyLines", 1, 2, 1,
                   {"0", "1"}, {"0,u1", "1,u1"}, {"Poz"}, {"", "", "u1 ", "u1 ", ""}, 180}),
    [](const testing::TestParamInfo<ReportCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace apx
