// Any bytes as a CSV file, read with one of several layouts chosen by the
// first byte. A refused file leaves the table as it was; an accepted one,
// written back with every field quoted, reads back to the same table. Read in
// pieces of a few bytes it gives the same table or the same refusal; without
// a header or a decision column chosen, its rows are the rows libcsv itself
// makes of the content.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/csv_table_load.h"
#include "model/decision_table.h"
#include "support/grid_texts.h"
#include "support/libcsv_rows.h"

namespace {

using namespace apx;

void Require(bool condition) {
    if (!condition) std::abort();
}

CsvLayout LayoutFor(uint8_t choice) {
    constexpr std::optional<char> kDelimiters[] = {std::nullopt, ',', ';', '\t'};
    const char* const kDecisions[] = {nullptr, "1", "2", "d"};
    CsvLayout layout;
    layout.delimiter = kDelimiters[choice % 4];
    layout.header = (choice / 4) % 2 == 0;
    if (const char* decision = kDecisions[(choice / 8) % 4]) layout.decision = decision;
    constexpr std::optional<TextEncoding> kEncodings[] = {TextEncoding::Utf8, TextEncoding::Windows1250, std::nullopt};
    layout.encoding = kEncodings[(choice / 32) % 3];
    return layout;
}

// Rows 0 to RowCount - 1, columns 1 to ColCount - 1: the column names, then
// the objects, every field quoted.
std::string QuotedCsv(const TextGrid& table) {
    std::string csv;
    for (int32_t r = 0; r < table.RowCount(); ++r) {
        for (int32_t c = 1; c < table.ColCount(); ++c) {
            csv += '"';
            for (const char byte : table.Cell(c, r)) (csv += byte) += byte == '"' ? "\"" : "";
            csv += c + 1 < table.ColCount() ? "\"," : "\"\r\n";
        }
    }
    return csv;
}

bool SameCells(const TextGrid& a, const TextGrid& b) { return apx::testing::GridRows(a) == apx::testing::GridRows(b); }

// The table, or the refusal's message and line, of a load in pieces of that size (0: whole).
struct Outcome {
    std::vector<std::vector<std::string>> rows;
    std::optional<TextEncoding> encoding;
    std::string refusal;
    int64_t line = 0;
    bool operator==(const Outcome&) const = default;
};
Outcome LoadInPieces(std::string_view content, const CsvLayout& layout, size_t pieceSize) {
    TextGrid table;
    AttributeList attributes;
    Outcome outcome;
    try {
        if (pieceSize == 0) {
            outcome.encoding = LoadCsvTable(content, layout, table, attributes);
        } else {
            CsvTableReader reader(layout);
            for (size_t at = 0; at < content.size(); at += pieceSize) reader.Feed(content.substr(at, pieceSize));
            outcome.encoding = reader.Finish(table, attributes);
        }
        outcome.rows = apx::testing::GridRows(table);
    } catch (const CsvRefused& refusal) {
        outcome.refusal = refusal.what();
        outcome.line = refusal.Line();
    }
    return outcome;
}

// Objects 1.. against libcsv's rows, when there is no header and the decision is the last column.
void RequireLibcsvRows(std::string_view content, const CsvLayout& layout, const Outcome& loaded) {
    if (layout.header || layout.decision) return;
    if (content.starts_with("\xEF\xBB\xBF")) content.remove_prefix(3);
    const char delimiter = layout.delimiter.value_or(DetectCsvDelimiter(content));
    const auto expected = apx::testing::LibcsvRows(std::string(content), delimiter);
    bool sameWidths = !expected.empty() && expected[0].size() >= 2;
    for (const auto& row : expected) sameWidths = sameWidths && row.size() == expected[0].size();
    Require(loaded.refusal.empty() == sameWidths);
    if (!sameWidths) return;
    Require(loaded.rows.size() == expected.size() + 1);
    for (size_t r = 0; r < expected.size(); ++r)
        for (size_t k = 0; k < expected[r].size(); ++k)
            Require(loaded.rows[r + 1][k + 1] == (expected[r][k].empty() ? " " : expected[r][k]));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const CsvLayout layout = LayoutFor(data[0]);
    const std::string_view content(reinterpret_cast<const char*>(data) + 1, size - 1);

    // Whole, a load that is to find the encoding and is refused is read again
    // with the encoding found; in pieces the reader is given it.
    const Outcome whole = LoadInPieces(content, layout, 0);
    CsvLayout known = layout;
    if (!known.encoding) known.encoding = DetectTextEncoding(content);
    Require(LoadInPieces(content, known, 1 + data[0] % 7) == whole);
    RequireLibcsvRows(content, layout, whole);

    TextGrid table, untouched;
    AttributeList attributes, untouchedAttributes;
    UpdateGrid(table, attributes, 2, 3);
    UpdateGrid(untouched, untouchedAttributes, 2, 3);
    try {
        LoadCsvTable(content, layout, table, attributes);
    } catch (const CsvRefused& refusal) {
        Require(refusal.Line() >= 0);
        Require(SameCells(table, untouched) && attributes.Count() == untouchedAttributes.Count());
        return 0;
    }
    Require(table.ColCount() >= 3 && table.RowCount() >= 2);
    Require(attributes.Count() == table.ColCount() - 2);

    TextGrid reloaded;
    AttributeList reloadedAttributes;
    CsvLayout plain;
    plain.delimiter = ',';
    plain.encoding = layout.encoding;
    LoadCsvTable(QuotedCsv(table), plain, reloaded, reloadedAttributes);
    Require(SameCells(table, reloaded));
    return 0;
}
