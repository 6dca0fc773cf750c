// Any bytes as a decision-table file: line splitting, item splitting and the
// load into a table, with the window's count limits and without them. The
// load is checked against a plain one that splits every line and every item.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "files/line_splitting.h"
#include "files/table_file.h"
#include "model/delimited_text.h"
#include "support/splitting.h"

namespace {

using namespace apx;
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
    Require(CountLines(content) == static_cast<int64_t>(lines.size()));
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

// The load done literally: every line split, every item of each row made.
bool PlainLoad(const std::vector<std::string_view>& lines, TextGrid& table, AttributeList& attributes,
               const CountLimits& limits) {
    if (lines.empty() || lines[0].empty()) return false;
    const int64_t items = static_cast<int64_t>(SplitItems(lines[0], ',').size());
    const int32_t n = static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(lines.size()), limits.minObjects, limits.maxObjects));
    const int32_t m = static_cast<int32_t>(std::clamp<int64_t>(items - 1, limits.minAttributes, limits.maxAttributes));
    UpdateGrid(table, attributes, m, n);
    for (int32_t r = 1; r <= n && static_cast<size_t>(r) <= lines.size(); ++r)
        AssignDelimited(table.RowView(r), "N " + std::string(lines[static_cast<size_t>(r) - 1]), ' ');
    for (int32_t r = 1; r <= n; ++r) table.SetCell(0, r, ObjectLabel(r));
    return true;
}

void CheckLoad(std::string_view content, const std::vector<std::string_view>& lines, const CountLimits& limits) {
    TextGrid table, expected;
    AttributeList attributes, expectedAttributes;
    UpdateGrid(table, attributes, 2, 3);
    UpdateGrid(expected, expectedAttributes, 2, 3);
    const bool loaded = LoadDecisionTable(content, table, attributes, limits).has_value();
    Require(loaded == PlainLoad(lines, expected, expectedAttributes, limits));
    Require(table.ColCount() == expected.ColCount() && table.RowCount() == expected.RowCount());
    Require(attributes.Count() == expectedAttributes.Count());
    for (int32_t r = 0; r <= table.RowCount(); ++r) {
        Require(table.Store().RowSpan(r) == expected.Store().RowSpan(r));
        for (int32_t c = 0; c < table.Store().RowSpan(r); ++c) Require(table.Cell(c, r) == expected.Cell(c, r));
    }
}

// A loaded table saved and loaded again keeps its object count: no cell holds
// a line end or a NUL, and the first saved line holds at least its blanks.
void CheckSaveAndReload(std::string_view content) {
    TextGrid table, reloaded;
    AttributeList attributes, reloadedAttributes;
    if (!LoadDecisionTable(content, table, attributes, kWindowLimits)) return;
    const std::string saved = FormatDecisionTable(table);
    Require(CountLines(saved) == table.RowCount() - 1);
    Require(LoadDecisionTable(saved, reloaded, reloadedAttributes, kWindowLimits).has_value());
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
    CheckLoad(content, lines, kWindowLimits);
    CheckLoad(content, lines, kNoLimits);
    CheckSaveAndReload(content);
    return 0;
}
