#include "analysis/distinct_rows.h"

#include <algorithm>

#include "analysis/text_dictionary.h"

namespace apx {

DistinctRows::DistinctRows(const TextGrid& table, const std::vector<int32_t>& columns,
                           const IndiscernibilityClasses& classes, const std::vector<int32_t>& decisionOf) {
    // Class numbers may go unused: the rows are the classes that have objects.
    constexpr int32_t kNoRow = -1;
    std::vector<int32_t> rowOf(static_cast<size_t>(classes.count), kNoRow);
    std::vector<int32_t> firstObject;  // each row's texts are those of the first object of its class
    for (size_t object = 0; object < classes.classOf.size(); ++object) {
        int32_t& row = rowOf[static_cast<size_t>(classes.classOf[object])];
        if (row == kNoRow) {
            row = static_cast<int32_t>(weights_.size());
            firstObject.push_back(static_cast<int32_t>(object + 1));
            weights_.push_back(0);
            decisions_.push_back(decisionOf[object]);
        } else if (decisions_[static_cast<size_t>(row)] != decisionOf[object]) {
            decisions_[static_cast<size_t>(row)] = kInconsistent;
        }
        ++weights_[static_cast<size_t>(row)];
    }
    const size_t rows = weights_.size();

    // Row by row, so that each object's texts are looked up once and read side by side.
    const size_t attributes = columns.size();
    codes_.resize(attributes * rows);
    std::vector<TextDictionary> dictionaries(attributes);
    for (size_t row = 0; row < rows; ++row) {
        const CellStore::PackedRow texts = table.Store().ReadRow(firstObject[row]);
        for (size_t attribute = 0; attribute < attributes; ++attribute)
            codes_[attribute * rows + row] = dictionaries[attribute].Code(texts.Cell(static_cast<size_t>(columns[attribute])));
    }
    for (const TextDictionary& dictionary : dictionaries) {
        valueCounts_.push_back(dictionary.Count());
        mostValues_ = std::max(mostValues_, dictionary.Count());
    }
}

}  // namespace apx
