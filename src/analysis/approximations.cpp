#include "analysis/approximations.h"

#include <algorithm>
#include <array>
#include <utility>

#include "model/decision_table.h"

namespace apx {

namespace {

// Columns added to an approximation table whose entries reach its last column.
constexpr int32_t kColumnGrowthStep = 10;

// Collects the entries of both rows the way the object-by-object fill would
// place them, growing the column count as it goes, and writes each row in one
// batch at the end.
class ApproximationRows {
public:
    explicit ApproximationRows(TextGrid& grid) : grid_(grid) {}

    void AddEntry(int decisionClass, int32_t object) { objects_[static_cast<size_t>(decisionClass)].push_back(object); }

    // The column count grows by a step when either row's entries reach its last column.
    void ObjectDone() {
        const int32_t lastColumn = grid_.ColCount() - 1;
        if (EntryCount(0) == lastColumn || EntryCount(1) == lastColumn)
            grid_.SetColCount(grid_.ColCount() + kColumnGrowthStep);
    }

    // The final column count first: a table that started with one column never
    // grew (the entry counts passed 0 before the first check), and a row view
    // only takes as many texts as there are columns.
    void Write() {
        grid_.SetColCount(std::max(EntryCount(0), EntryCount(1)) + 1);
        for (int32_t row = 0; row < 2; ++row) {
            std::vector<int32_t>& objects = objects_[static_cast<size_t>(row)];
            PackedTexts texts;
            texts.Reserve(objects.size() + 1, kLabelBytesReserved * (objects.size() + 1));
            texts.Add(grid_.Cell(0, row));  // the label stays
            for (const int32_t object : objects) AddObjectLabel(texts, int64_t{object} + 1);
            // The labels say it all now: the numbers go before the row is stored.
            std::vector<int32_t>().swap(objects);
            grid_.RowView(row).Replace(std::move(texts));
        }
    }

private:
    int32_t EntryCount(int row) const { return static_cast<int32_t>(objects_[static_cast<size_t>(row)].size()); }

    TextGrid& grid_;
    std::array<std::vector<int32_t>, 2> objects_;  // 0-based, in entry order
};

// Per indiscernibility class, a bit for each decision class seen in it.
constexpr uint8_t kBothDecisions = 0b11;

std::vector<uint8_t> DecisionsSeen(const ClassifiedObjects& objects) {
    const auto& classOf = objects.classes.classOf;
    std::vector<uint8_t> seen(static_cast<size_t>(objects.classes.count));
    for (size_t i = 0; i < classOf.size(); ++i) {
        if (classOf[i] == IndiscernibilityClasses::kNone) continue;
        seen[static_cast<size_t>(classOf[i])] |= static_cast<uint8_t>(1u << objects.decisions[i]);
    }
    return seen;
}

// Whether the object's indiscernibility class holds objects of both decision classes.
bool InMixedClass(const ClassifiedObjects& objects, const std::vector<uint8_t>& seen, size_t object) {
    const int32_t id = objects.classes.classOf[object];
    return id != IndiscernibilityClasses::kNone && seen[static_cast<size_t>(id)] == kBothDecisions;
}

// Goes through the objects in order; `addEntries` puts each object's entries.
template <typename AddEntries>
void FillRows(TextGrid& grid, const ClassifiedObjects& objects, PhaseProgress& progress, AddEntries addEntries) {
    const std::vector<uint8_t> seen = DecisionsSeen(objects);
    ApproximationRows rows(grid);
    const auto count = static_cast<int32_t>(objects.decisions.size());
    for (int32_t i = 0; i < count; ++i) {
        addEntries(rows, i, InMixedClass(objects, seen, static_cast<size_t>(i)));
        rows.ObjectDone();
        progress.StepDone(i);
    }
    rows.Write();
}

}  // namespace

void FillLowerApproximation(TextGrid& lower, const ClassifiedObjects& objects, PhaseProgress& progress) {
    FillRows(lower, objects, progress, [&objects](ApproximationRows& rows, int32_t i, bool mixed) {
        if (!mixed) rows.AddEntry(objects.decisions[static_cast<size_t>(i)], i);
    });
}

void FillUpperApproximation(TextGrid& upper, const ClassifiedObjects& objects, PhaseProgress& progress) {
    FillRows(upper, objects, progress, [&objects](ApproximationRows& rows, int32_t i, bool mixed) {
        const auto at = static_cast<size_t>(i);
        // An object indiscernible from nothing is not even in its own class's row.
        if (objects.classes.classOf[at] == IndiscernibilityClasses::kNone) return;
        const int own = objects.decisions[at];
        rows.AddEntry(own, i);
        if (mixed) rows.AddEntry(1 - own, i);
    });
}

}  // namespace apx
