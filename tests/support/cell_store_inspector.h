#pragma once

#include <cstddef>
#include <cstdint>

#include "model/cell_store.h"

namespace apx {

// Looks at how a store holds its rows, which its readers cannot tell: a cell
// past a row's last entry reads empty whether it is held or not.
struct CellStoreInspector {
    static int32_t RowSpan(const CellStore& store, int32_t row) {
        if (row < 0 || static_cast<size_t>(row) >= store.rows_.size()) return 0;
        return static_cast<int32_t>(store.rows_[static_cast<size_t>(row)].Count());
    }
};

namespace testing {

// The number of columns a row holds entries in, counted to its last entry.
inline int32_t RowSpan(const CellStore& store, int32_t row) { return CellStoreInspector::RowSpan(store, row); }

}  // namespace testing
}  // namespace apx
