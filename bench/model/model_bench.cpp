/*
 * Times two basic operations on a full table of the largest size: resizing it to the size it
 * already has, and reading every cell.
 */
#include <benchmark/benchmark.h>

#include "model/decision_table.h"

namespace apx {
namespace {

// A full table of the largest size: 100 attributes, a decision, 8000 objects.
void FillLargestTable(TextGrid& table, AttributeList& attributes) {
    UpdateGrid(table, attributes, kMaxAttributes, kMaxObjects);
    for (int32_t r = 1; r <= kMaxObjects; ++r)
        for (int32_t c = 1; c <= DecisionColumn(kMaxAttributes); ++c) table.SetCell(c, r, (r + c) % 3 ? "1" : "0");
}

void BM_UpdateGridOnFullLargestTable(benchmark::State& state) {
    TextGrid table;
    AttributeList attributes;
    FillLargestTable(table, attributes);
    for (auto _ : state) UpdateGrid(table, attributes, kMaxAttributes, kMaxObjects);
}
BENCHMARK(BM_UpdateGridOnFullLargestTable)->Unit(benchmark::kMillisecond);

void BM_ReadEveryCellOfLargestTable(benchmark::State& state) {
    TextGrid table;
    AttributeList attributes;
    FillLargestTable(table, attributes);
    for (auto _ : state) {
        size_t bytes = 0;
        // Row 0 and column 0 are read as well; summing the sizes keeps the reads from being
        // dropped.
        for (int32_t r = 0; r < table.RowCount(); ++r)
            for (int32_t c = 0; c < table.ColCount(); ++c) bytes += table.Cell(c, r).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * int64_t{table.RowCount()} * table.ColCount());
}
BENCHMARK(BM_ReadEveryCellOfLargestTable)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace apx
