/*
 * Checks whole analysis runs on a Session: LoadRows fills the table, every attribute is ticked,
 * and RunAnalysis writes the lower and upper approximations and the positive region into the
 * session's result grids while it reports progress. In these grids row 0 is decision 0 and row 1
 * is decision 1. Column 0 holds the decision or the "Poz" header, and labels follow from column 1,
 * so a grid's column count is its longest row plus one. Some tests call FillPositiveRegion
 * directly on a lower grid filled by hand, to pin down how labels are merged and ordered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "analysis/positive_region.h"
#include "analysis_fixture.h"
#include "model/decision_table.h"
#include "support/cell_store_inspector.h"

namespace apx {
namespace {

using testing::LoadRows;
using testing::RowSpan;
using testing::RowTexts;
using Texts = std::vector<std::string>;

class RecordingProgress : public AnalysisProgress {
public:
    // Keeps only the last maximum; the default of -1 shows whether it was ever set.
    void SetMaximum(int64_t value) override { maximum = value; }
    void SetPosition(int64_t value) override { positions.push_back(value); }

    int64_t maximum = -1;
    std::vector<int64_t> positions;
};

class AnalysisRunTest : public ::testing::Test {
protected:
    // n is the object count the run uses, which may be lower than the rows loaded.
    void Run(int32_t n) {
        RunAnalysis(table, attributes, results.Grids(), n, attributes.Count(), progress);
    }
    void LoadAndTickAll(const std::vector<Texts>& rows) {
        LoadRows(session, rows);
        attributes.TickAll();
    }

    // The session is declared before the three references below: members are initialised in
    // declaration order, and each reference binds into it.
    Session session;
    TextGrid& table = session.Table();
    AttributeList& attributes = session.Attributes();
    ResultTables& results = session.Results();
    RecordingProgress progress;
};

// "p" carries decisions 1 and 0, so u1 and u2 miss both lower approximations but enter both upper
// ones. u3 and u4 stand alone, so they enter the lower approximation of decision 1 and the
// positive region.
TEST_F(AnalysisRunTest, FourObjectsOneAttribute) {
    LoadAndTickAll({{"p", "1"}, {"p", "0"}, {"q", "1"}, {"r", "1"}});
    Run(4);
    EXPECT_EQ(RowTexts(results.lower, 0, 1), Texts({"", ""}));
    EXPECT_EQ(RowTexts(results.lower, 1, 1), Texts({"u3", "u4"}));
    EXPECT_EQ(results.lower.ColCount(), 3);
    EXPECT_EQ(RowTexts(results.upper, 0, 1), Texts({"u1", "u2", "", ""}));
    EXPECT_EQ(RowTexts(results.upper, 1, 1), Texts({"u1", "u2", "u3", "u4"}));
    EXPECT_EQ(results.upper.ColCount(), 5);
    EXPECT_EQ(RowTexts(results.positive, 0, 1, 3), Texts({"u3", "u4"}));
    EXPECT_EQ(results.positive.Cell(0, 0), "Poz");
    EXPECT_EQ(results.positive.ColCount(), 3);
    EXPECT_EQ(results.lower.Cell(0, 0), "0");
    EXPECT_EQ(results.lower.Cell(0, 1), "1");
}

// "0", "10" and "tak" all normalise to 0, so the one class is certain: decision 0's approximations
// hold all three objects and decision 1's are empty.
TEST_F(AnalysisRunTest, AllIndiscernibleOneDecision) {
    LoadAndTickAll({{"p", "0"}, {"p", "10"}, {"p", "tak"}});
    Run(3);
    for (const TextGrid* grid : {&results.lower, &results.upper}) {
        EXPECT_EQ(RowTexts(*grid, 0, 1), Texts({"u1", "u2", "u3"}));
        EXPECT_EQ(RowTexts(*grid, 1, 1), Texts({"", "", ""}));
        EXPECT_EQ(grid->ColCount(), 4);
    }
    EXPECT_EQ(RowTexts(results.positive, 0, 1), Texts({"u1", "u2", "u3"}));
}

TEST_F(AnalysisRunTest, AllIndiscernibleBothDecisions) {
    // "-3" normalises to 1 and the others to 0, so the single class is mixed. Both lower rows and
    // the positive region keep only their label column.
    LoadAndTickAll({{"p", "0"}, {"p", "-3"}, {"p", "0"}});
    Run(3);
    EXPECT_EQ(results.lower.ColCount(), 1);
    EXPECT_EQ(RowSpan(results.lower.Store(), 0), 1);
    EXPECT_EQ(RowSpan(results.lower.Store(), 1), 1);
    EXPECT_EQ(RowTexts(results.upper, 0, 1), Texts({"u1", "u2", "u3"}));
    EXPECT_EQ(RowTexts(results.upper, 1, 1), Texts({"u1", "u2", "u3"}));
    EXPECT_EQ(results.positive.ColCount(), 1);
    EXPECT_EQ(results.positive.Cell(0, 0), "Poz");
    EXPECT_EQ(RowSpan(results.positive.Store(), 0), 1);
    // The run writes the normalised decision back into the table's decision column.
    EXPECT_EQ(table.Cell(2, 2), "1");  // "-3" is odd
}

TEST_F(AnalysisRunTest, PositiveRegionSortsLabelsAsTextIgnoringCase) {
    results.lower.SetColCount(4);
    for (const auto& [col, row, text] : {std::tuple{1, 0, "u2"}, {2, 0, "u5"}, {1, 1, "u10"}})
        results.lower.SetCell(col, row, text);
    // The stale cell must vanish: after the fill the positive grid has four columns. Ordering is
    // as text, so "u10" precedes "u2".
    results.positive.SetCell(9, 0, "stale");
    FillPositiveRegion(results.lower, results.positive);
    EXPECT_EQ(results.positive.ColCount(), 4);
    EXPECT_EQ(RowTexts(results.positive, 0, 1), Texts({"u10", "u2", "u5"}));
    EXPECT_EQ(RowSpan(results.positive.Store(), 0), 4);

    results.lower.SetCell(3, 1, "U2");  // equal to "u2" but for case: collected once
    FillPositiveRegion(results.lower, results.positive);
    EXPECT_EQ(RowTexts(results.positive, 0, 1), Texts({"u10", "u2", "u5"}));
}

TEST_F(AnalysisRunTest, PositiveRegionOrdersTextsAlikeInTheirFirstBytes) {
    // All of these share their first eight characters once case is ignored, so the order comes
    // from later ones. "U12345670" precedes "u12345678" at the ninth character, and "u12345678"
    // precedes its extension "u123456789". Duplicates, including the case pair
    // "u1234567"/"U1234567", leave one entry each.
    const Texts collected{"u12345679", "U1234567", "u123456789", "u12345678", "u1234567", "u12345678", "U12345670"};
    results.lower.SetColCount(static_cast<int32_t>(collected.size()) + 1);
    for (size_t k = 0; k < collected.size(); ++k) results.lower.SetCell(static_cast<int32_t>(k) + 1, 0, collected[k]);
    FillPositiveRegion(results.lower, results.positive);
    EXPECT_EQ(RowTexts(results.positive, 0, 1), Texts({"U1234567", "U12345670", "u12345678", "u123456789", "u12345679"}));
}

// Labels close together (u1..u120, some twice) and far apart (u7, u1000000)
// come out alike: each once, in plain character order.
TEST_F(AnalysisRunTest, PositiveRegionOrdersDenseAndSparseLabelsAsText) {
    Texts dense;
    for (int k = 120; k >= 1; --k) dense.push_back(ObjectLabel(k));
    dense.insert(dense.end(), {"u10", "u99", "u1"});
    for (const Texts& collected : {dense, Texts{"u1000000", "u7", "u70", "u7"}}) {
        results.lower.SetColCount(static_cast<int32_t>(collected.size()) + 1);
        for (size_t k = 0; k < collected.size(); ++k)
            results.lower.SetCell(static_cast<int32_t>(k) + 1, static_cast<int32_t>(k % 2), collected[k]);
        FillPositiveRegion(results.lower, results.positive);
        Texts expected = collected;
        std::sort(expected.begin(), expected.end());
        expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
        EXPECT_EQ(RowTexts(results.positive, 0, 1), expected);
        EXPECT_EQ(results.positive.ColCount(), static_cast<int32_t>(expected.size()) + 1);
        // Clears both rows so the next set is not merged with leftovers.
        results.lower.RowView(0).Clear();
        results.lower.RowView(1).Clear();
    }
}

TEST_F(AnalysisRunTest, SecondRunGivesTheSameTablesAndKeepsDecisions) {
    // The first run turns decisions 7, x, $B, 2, 1 into 1, 0, 1, 0, 1 in column 3. The second run
    // reads texts that normalise to themselves, so every grid and the decision column match the
    // copy taken between runs.
    LoadAndTickAll({{"p", "a", "7"}, {"p", "b", "x"}, {"q", "a", "$B"}, {"p", "a", "2"}, {"q", "a", "1"}});
    Run(5);
    const Session first = session;
    Run(5);
    for (int32_t row = 0; row < 2; ++row) {
        EXPECT_EQ(RowTexts(results.lower, row, 1, 20), RowTexts(first.Results().lower, row, 1, 20));
        EXPECT_EQ(RowTexts(results.upper, row, 1, 20), RowTexts(first.Results().upper, row, 1, 20));
    }
    EXPECT_EQ(RowTexts(results.positive, 0, 1, 20), RowTexts(first.Results().positive, 0, 1, 20));
    EXPECT_EQ(results.lower.ColCount(), first.Results().lower.ColCount());
    EXPECT_EQ(results.upper.ColCount(), first.Results().upper.ColCount());
    EXPECT_EQ(results.positive.ColCount(), first.Results().positive.ColCount());
    for (int32_t object = 1; object <= 5; ++object) EXPECT_EQ(table.Cell(3, object), first.Table().Cell(3, object));
}

TEST_F(AnalysisRunTest, RunAfterLoweringTheObjectCountListsNoObjectBeyondIt) {
    std::vector<Texts> rows;
    for (int i = 0; i < 30; ++i) rows.push_back({i % 2 ? "p" : "q", i % 2 ? "1" : "0"});
    LoadAndTickAll(rows);
    Run(30);
    // After 30 objects, a run over 3 must drop every label u4..u30, leaving at most three labels
    // plus the label column per row.
    Run(3);
    for (const TextGrid* grid : {&results.lower, &results.upper}) {
        for (int32_t row = 0; row < 2; ++row) {
            EXPECT_LE(RowSpan(grid->Store(), row), 4);
            // substr(1) strips the "u" to compare the object number with 3.
            for (const std::string& entry : RowTexts(*grid, row, 1, 40))
                EXPECT_TRUE(entry.empty() || std::stoi(entry.substr(1)) <= 3) << entry;
        }
    }
    EXPECT_EQ(RowTexts(results.positive, 0, 1), Texts({"u1", "u2", "u3"}));
    EXPECT_EQ(RowSpan(results.positive.Store(), 0), 4);
}

// The maximum is n² + 2n: 4 + 4 = 8 for two objects, and 1,000,000 + 2,000 = 1,002,000 for a
// thousand. Positions start at 0, end at the maximum and never fall.
TEST_F(AnalysisRunTest, ProgressRunsFromZeroToNSquaredPlusTwoN) {
    LoadAndTickAll({{"p", "1"}, {"p", "0"}});
    Run(2);
    EXPECT_EQ(progress.maximum, 8);
    EXPECT_EQ(progress.positions.front(), 0);
    EXPECT_EQ(progress.positions.back(), 8);

    std::vector<Texts> rows(1000, Texts{"p", "1"});
    LoadAndTickAll(rows);
    progress.positions.clear();
    Run(1000);
    EXPECT_EQ(progress.maximum, 1002000);
    EXPECT_EQ(progress.positions.back(), 1002000);
    EXPECT_TRUE(std::is_sorted(progress.positions.begin(), progress.positions.end()));
    EXPECT_LT(progress.positions.size(), 1000u);  // in chunks, not one call per object
}

}  // namespace
}  // namespace apx
