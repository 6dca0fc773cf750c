// Any bytes as a decision-table file: line splitting, item splitting and the
// load of the file into a table, with the window's count limits and without
// them. The load is checked against a literal one that splits every line and
// every item.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "files/line_splitting.h"
#include "files/table_file.h"
#include "model/delimited_text.h"
#include "support/cell_store_inspector.h"
#include "support/splitting.h"
#include "support/table_file_loads.h"

namespace {

using namespace apx;
using apx::testing::LoadAsTableFile;
using apx::testing::ReferenceTableLoad;
using apx::testing::RowSpan;
using apx::testing::SplitItems;
using apx::testing::SplitLines;

void Require(bool condition) {
    if (!condition) std::abort();
}

void CheckItemScanning(std::string_view text, char delimiter) {
    const std::vector<std::string> all = SplitItems(text, delimiter);
    Require(CountItems(text, delimiter) == all.size());
    const size_t limit = all.size() / 2;
    const std::vector<std::string> leading = SplitLeadingItems(text, delimiter, limit);
    Require(std::equal(leading.begin(), leading.end(), all.begin(), all.begin() + static_cast<ptrdiff_t>(limit)));
}

// The lines, each followed by one line end (CR, LF or CR LF), make up the
// content up to its first NUL, the last line end being optional. Taken as
// the content arrives in two pieces, cut anywhere, they are the same lines.
void CheckLines(std::string_view content, const std::vector<std::string_view>& lines) {
    const std::string_view text = content.substr(0, content.find('\0'));
    const size_t cut = text.empty() ? 0 : static_cast<unsigned char>(text.front()) * text.size() / 256;
    std::vector<std::string> pieceLines;
    const auto takeLine = [&pieceLines](std::string_view line) {
        pieceLines.emplace_back(line);
        return true;
    };
    PieceLines pieces;
    if (pieces.Feed(content.substr(0, cut), takeLine)) pieces.Feed(content.substr(cut), takeLine);
    pieces.Finish(takeLine);
    Require(pieceLines.size() == lines.size());
    for (size_t k = 0; k < lines.size(); ++k) Require(pieceLines[k] == lines[k]);
    size_t at = 0;
    for (size_t k = 0; k < lines.size(); ++k) {
        Require(lines[k].data() == text.data() + at);
        Require(lines[k].find_first_of("\r\n") == std::string_view::npos);
        at += lines[k].size();
        if (at == text.size()) {
            Require(k + 1 == lines.size());  // only the last line may lack its end
            break;
        }
        at += text.compare(at, 2, "\r\n") == 0 ? 2 : 1;
    }
    Require(at == text.size());
}

void CheckLoad(std::string_view content, const CountLimits& limits) {
    TextGrid table, expected;
    AttributeList attributes, expectedAttributes;
    UpdateGrid(table, attributes, 2, 3);
    UpdateGrid(expected, expectedAttributes, 2, 3);
    const auto counts = LoadAsTableFile(content, table, attributes, limits);
    const auto expectedCounts = ReferenceTableLoad(content, expected, expectedAttributes, limits);
    Require(counts.has_value() == expectedCounts.has_value());
    if (counts)
        Require(counts->objects == expectedCounts->objects && counts->attributes == expectedCounts->attributes);
    Require(table.ColCount() == expected.ColCount() && table.RowCount() == expected.RowCount());
    Require(attributes.Count() == expectedAttributes.Count());
    for (int32_t r = 0; r <= table.RowCount(); ++r) {
        Require(RowSpan(table.Store(), r) == RowSpan(expected.Store(), r));
        for (int32_t c = 0; c < RowSpan(table.Store(), r); ++c) Require(table.Cell(c, r) == expected.Cell(c, r));
    }
}

// A loaded table saved and loaded again keeps its object count: no cell holds
// a line end or a NUL, and the first saved line holds at least its blanks.
void CheckSaveAndReload(std::string_view content) {
    TextGrid table, reloaded;
    AttributeList attributes, reloadedAttributes;
    if (!LoadAsTableFile(content, table, attributes, kWindowLimits)) return;
    const std::string saved = FormatDecisionTable(table);
    Require(SplitLines(saved).size() == static_cast<size_t>(table.RowCount() - 1));
    Require(LoadAsTableFile(saved, reloaded, reloadedAttributes, kWindowLimits).has_value());
    Require(reloaded.RowCount() == table.RowCount());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string_view> lines = SplitLines(content);
    CheckLines(content, lines);
    if (!lines.empty()) {
        CheckItemScanning(lines[0], ',');
        CheckItemScanning(lines[0], ' ');
    }
    CheckItemScanning(content, ',');
    CheckLoad(content, kWindowLimits);
    CheckLoad(content, kNoLimits);
    CheckSaveAndReload(content);
    return 0;
}
