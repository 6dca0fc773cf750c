#include <gtest/gtest.h>

#include <random>

#include "analysis_fixture.h"
#include "support/cell_store_inspector.h"
#include "support/literal_analysis.h"

namespace apx {
namespace {

using testing::LoadRows;
using testing::RowSpan;

// Records every change of the column count, so the growth during the phases
// can be compared too.
class ResizeLog : public GridObserver {
public:
    void ResizeStarting(Dimension, int32_t, int32_t) override {}
    void ResizeFinished(Dimension which, int32_t from, int32_t to) override {
        if (which == Dimension::Columns) sizes.push_back({from, to});
    }
    void CellChanged(int32_t, int32_t) override {}
    void CellsChanged() override {}

    std::vector<std::pair<int32_t, int32_t>> sizes;
};

struct Observed {
    Session session;
    ResizeLog lowerLog, upperLog;

    explicit Observed(const Session& start) : session(start) {
        session.Results().lower.SetObserver(&lowerLog);
        session.Results().upper.SetObserver(&upperLog);
    }
};

// Few distinct texts, so classes are large and mix both decisions; decisions
// in and out of the accepted integer forms; result tables holding leftovers
// of an earlier run, also beyond their column count.
Session RandomSession(std::mt19937& random, int32_t& n) {
    static const std::vector<std::string> kValues{"a", "b", "", "A"};
    static const std::vector<std::string> kDecisions{"0", "1", "7", "-3", "$B", "x10", "", "1 ", "tak", "-2147483648"};
    auto pick = [&random](int32_t count) { return std::uniform_int_distribution<int32_t>(0, count - 1)(random); };
    Session session;
    const int32_t m = 1 + pick(20);  // also wide enough to be split in several steps
    const int32_t rows = 1 + pick(24);
    std::vector<std::vector<std::string>> table(static_cast<size_t>(rows));
    const int32_t distinct = 1 + pick(static_cast<int32_t>(kValues.size()));
    auto value = [&] { return kValues[static_cast<size_t>(pick(distinct))]; };
    for (size_t i = 0; i < table.size(); ++i) {
        // Often a near copy of an earlier row, so that wide rows still agree
        // on many columns and differ in one.
        auto& row = table[i];
        if (i > 0 && pick(2)) {
            const auto& source = table[static_cast<size_t>(pick(static_cast<int32_t>(i)))];
            row.assign(source.begin(), source.begin() + m);
            if (pick(2)) row[static_cast<size_t>(pick(m))] = value();
        } else {
            for (int32_t c = 0; c < m; ++c) row.push_back(value());
        }
        row.push_back(kDecisions[static_cast<size_t>(pick(static_cast<int32_t>(kDecisions.size())))]);
    }
    LoadRows(session, table);
    for (int32_t k = 0; k < m; ++k) session.Attributes().SetTicked(k, pick(3) > 0);
    ResultTables& results = session.Results();
    for (TextGrid* grid : {&results.lower, &results.upper, &results.positive}) {
        grid->SetColCount(1 + pick(12));
        for (int32_t j = 0; j < 5; ++j) grid->SetCell(pick(40), pick(grid->RowCount()), ObjectLabel(pick(99)));
    }
    n = std::max(0, rows - pick(3));  // at times fewer objects than the table holds
    return session;
}

void ExpectSameGrid(const TextGrid& fast, const TextGrid& literal, const std::string& name) {
    EXPECT_EQ(fast.ColCount(), literal.ColCount()) << name;
    for (int32_t row = 0; row < fast.RowCount(); ++row) {
        EXPECT_EQ(RowSpan(fast.Store(), row), RowSpan(literal.Store(), row)) << name << " row " << row;
        for (int32_t col = 0; col < 50; ++col)
            EXPECT_EQ(fast.Cell(col, row), literal.Cell(col, row)) << name << " cell " << col << "," << row;
    }
}

TEST(AnalysisDifferential, SameResultsAsThePairwiseMethod) {
    std::mt19937 random(20240611);
    for (int trial = 0; trial < 2000; ++trial) {
        int32_t n = 0;
        const Session start = RandomSession(random, n);
        const int32_t m = start.Attributes().Count();
        Observed fast(start);
        Observed literal(start);
        NoProgress progress;
        RunAnalysis(fast.session.Table(), fast.session.Attributes(), fast.session.Results().Grids(), n, m, progress);
        testing::RunLiteralAnalysis(literal.session.Table(), literal.session.Attributes(),
                                    literal.session.Results().Grids(), n, m);

        SCOPED_TRACE("trial " + std::to_string(trial));
        ExpectSameGrid(fast.session.Results().lower, literal.session.Results().lower, "lower");
        ExpectSameGrid(fast.session.Results().upper, literal.session.Results().upper, "upper");
        ExpectSameGrid(fast.session.Results().positive, literal.session.Results().positive, "positive");
        EXPECT_EQ(fast.lowerLog.sizes, literal.lowerLog.sizes);
        EXPECT_EQ(fast.upperLog.sizes, literal.upperLog.sizes);
        for (int32_t object = 0; object <= n + 2; ++object)
            EXPECT_EQ(fast.session.Table().Cell(m + 1, object), literal.session.Table().Cell(m + 1, object));
        if (HasFailure()) break;
    }
}

}  // namespace
}  // namespace apx
