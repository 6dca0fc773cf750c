/*
 * Session forwards each step to the model, file and analysis functions over its own table,
 * attributes and results. Loading or SetCounts sets counts_, which Analyse and AnalyseRoughSets
 * then read. The encoding stored at load decides whether saving converts.
 */
#include "session/session.h"

#include <optional>

#include "analysis/indiscernibility.h"
#include "files/approximation_report.h"
#include "files/file_io.h"
#include "files/table_file.h"

namespace apx {

void Session::UpdateGrid(int32_t m, int32_t n) { apx::UpdateGrid(table_, attributes_, m, n); }

void Session::SetCounts(TableCounts counts) {
    counts_ = counts;
    UpdateGrid(counts.attributes, counts.objects);
}

bool Session::LoadTableFile(const std::filesystem::path& path, TextEncoding encoding) {
    // The table and attributes are filled by the call itself; counts_ and encoding_ change only
    // when it succeeds.
    const std::optional<TableCounts> counts = LoadDecisionTableFile(path, table_, attributes_, limits_);
    if (!counts) return false;
    counts_ = *counts;
    // The encoding is the caller's word; it is not detected here.
    encoding_ = encoding;
    return true;
}

void Session::LoadCsvTable(const CsvFile& file, const CsvLayout& layout) {
    encoding_ = file.Load(layout, table_, attributes_);
    // Row 0 holds labels, so 11 rows give 10 objects.
    counts_ = {attributes_.Count(), table_.RowCount() - 1};
}

bool Session::Analyse(AnalysisProgress& progress) {
    // With nothing ticked, the results keep their last contents.
    if (!attributes_.AnyTicked()) return false;
    RunAnalysis(table_, attributes_, results_.Grids(), counts_.objects, counts_.attributes, progress);
    return true;
}

RoughSetAnalysis Session::AnalyseRoughSets(const RoughSetRequest& request) const {
    return apx::AnalyseRoughSets(table_, TickedColumns(attributes_), counts_.objects, counts_.attributes, request);
}

bool Session::Indiscernible(int32_t i, int32_t j) const { return apx::Indiscernible(table_, attributes_, i, j); }

size_t Session::SaveTable(const std::filesystem::path& path) const {
    size_t replaced = 0;
    SaveWholeFile(path, TextToWindows1250(FormatDecisionTable(table_), encoding_, replaced));
    // Always 0 for a Windows-1250 table, whose text goes out unconverted.
    return replaced;
}

std::string Session::FormatReport() const {
    return FormatApproximationReport(results_.lower, results_.upper, results_.positive);
}

void Session::SaveReport(const std::filesystem::path& path) const { SaveWholeFile(path, FormatReport()); }

}  // namespace apx
