#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "analysis/analysis_progress.h"
#include "analysis/analysis_run.h"
#include "analysis/rough_set_analysis.h"
#include "files/csv_table_load.h"
#include "model/attribute_list.h"
#include "model/decision_table.h"
#include "model/text_encoding.h"
#include "model/text_grid.h"

namespace apx {

// What a user works on, and the steps they take with it: the decision table,
// the attribute list with its ticks, the three result tables and the two
// counts. The window's controls are views over one session; the command-line
// tool runs the same steps on its own.
class Session {
public:
    // The counts of a freshly started program (the window's count boxes show
    // them), before anything is laid out for them.
    static constexpr TableCounts kStartCounts{2, 3};

    // Loading holds the counts a file asks for to `limits`.
    explicit Session(const CountLimits& limits = kWindowLimits) : limits_(limits) {}

    /// The decision table: labels in row 0 and column 0, the decision last.
    TextGrid& Table() { return table_; }
    const TextGrid& Table() const { return table_; }
    /// The attributes to compare, one item per attribute column.
    AttributeList& Attributes() { return attributes_; }
    const AttributeList& Attributes() const { return attributes_; }
    /// The lower and upper approximations and the positive region.
    ResultTables& Results() { return results_; }
    const ResultTables& Results() const { return results_; }
    /// The counts that loading and the analysis work with.
    TableCounts Counts() const { return counts_; }
    /// What the table's texts are in: Windows-1250 but for a table loaded
    /// as UTF-8. The texts stay as the file held them.
    TextEncoding Encoding() const { return encoding_; }

    /// Lays the table out for m attributes and n objects (the counts stay).
    void UpdateGrid(int32_t m, int32_t n);
    /// Takes new counts and lays the table out for them.
    void SetCounts(TableCounts counts);
    /// "Wczytaj": the file's counts, held to the limits, then its rows. False,
    /// with nothing changed, when the file is refused. The file is read only as
    /// far as the limits let it matter (to its first NUL, to the line after the
    /// last object). Throws FileFailure when the file cannot be read.
    bool LoadTableFile(const std::filesystem::path& path, TextEncoding encoding = TextEncoding::Windows1250);
    /// A CSV table with as many objects and attributes as it has, whatever
    /// the limits. Throws CsvRefused, with nothing changed.
    void LoadCsvTable(const CsvFile& file, const CsvLayout& layout);
    /// "Policz" on the ticked attributes and the counts. False, with nothing
    /// changed, when no attribute is ticked.
    bool Analyse(AnalysisProgress& progress);
    /// The rough-set toolkit on the ticked attributes and the counts: every
    /// decision class's regions, and the core and reducts when asked for. The
    /// table stays as it is.
    RoughSetAnalysis AnalyseRoughSets(const RoughSetRequest& request) const;
    /// Whether objects i and j (from 0) agree on every ticked attribute.
    bool Indiscernible(int32_t i, int32_t j) const;
    /// "Zapisz" above the table: the decision-table file, in Windows-1250
    /// whatever the table's encoding. Returns how many characters
    /// Windows-1250 lacks and the file holds as "?". Throws FileFailure.
    size_t SaveTable(const std::filesystem::path& path) const;
    /// The approximation report of the result tables as they stand.
    std::string FormatReport() const;
    /// "Zapisz" beside the results: the report. Throws FileFailure.
    void SaveReport(const std::filesystem::path& path) const;

private:
    CountLimits limits_;
    TableCounts counts_ = kStartCounts;
    TextEncoding encoding_ = TextEncoding::Windows1250;
    TextGrid table_;
    AttributeList attributes_;
    ResultTables results_;
};

}  // namespace apx
