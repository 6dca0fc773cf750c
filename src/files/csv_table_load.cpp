#include "files/csv_table_load.h"

#include <csv.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <exception>
#include <limits>
#include <new>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "model/cell_store.h"
#include "model/decision_table.h"

namespace apx {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char kQuote = '"';
// A tie between delimiters goes to the first: a comma is the likeliest inside
// a value (a decimal comma), a tab the least.
constexpr char kDelimiterCandidates[] = {'\t', ';', ','};

// What libcsv drops around an unquoted field: blanks and tabs, but never the
// delimiter itself. Null leaves libcsv's own test, blanks and tabs, which
// costs no call a byte.
int IsBlank(unsigned char byte) { return byte == ' '; }
int IsTab(unsigned char byte) { return byte == '\t'; }
using SpaceTest = int (*)(unsigned char);
SpaceTest SpaceTestFor(char delimiter) {
    if (delimiter == '\t') return IsBlank;
    if (delimiter == ' ') return IsTab;
    return nullptr;
}

std::string DelimiterName(char delimiter) {
    return delimiter == '\t' ? std::string("tabulator") : "'" + std::string(1, delimiter) + "'";
}

// A column chosen by a text that may be a number from 1; 0 when it is none.
size_t ColumnNumber(std::string_view text) {
    size_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? number : 0;
}

// The fields of the row being read, packed one after another.
class RowFields {
public:
    void Clear() {
        bytes_.clear();
        ends_.clear();
    }
    void Add(const char* text, size_t size) {
        bytes_.append(text, size);
        ends_.push_back(bytes_.size());
    }
    size_t Count() const { return ends_.size(); }
    // The bytes the fields take in a grid row, where an empty one is " ".
    size_t RowBytes() const {
        size_t bytes = bytes_.size();
        for (size_t k = 0; k < Count(); ++k) bytes += Field(k).empty() ? 1 : 0;
        return bytes;
    }
    std::string_view Field(size_t k) const {
        const size_t begin = k == 0 ? 0 : ends_[k - 1];
        return std::string_view(bytes_).substr(begin, ends_[k] - begin);
    }
    // Line ends inside quoted fields: how many lines the row spans beyond its last.
    int64_t InnerLineEnds() const { return std::count(bytes_.begin(), bytes_.end(), '\n'); }

private:
    std::string bytes_;
    std::vector<size_t> ends_;
};

// Gathers the rows of a file from libcsv's callbacks as grid rows: the object
// label, the attributes in file order, the decision last. The callbacks are
// called from C, so nothing may be thrown through them: the first refusal or
// failure is kept, later callbacks do nothing, and the reader checks after
// each line.
class CsvRowCollector {
public:
    CsvRowCollector(const CsvLayout& layout, char delimiter) : layout_(layout), delimiter_(delimiter) {}

    static void OnField(void* text, size_t size, void* self) {
        auto& collector = *static_cast<CsvRowCollector*>(self);
        if (collector.Stopped()) return;
        collector.Guard([&] { collector.current_.Add(static_cast<const char*>(text), size); });
    }
    static void OnRowEnd(int /*terminator*/, void* self) {
        auto& collector = *static_cast<CsvRowCollector*>(self);
        if (collector.Stopped()) return;
        collector.Guard([&] { collector.EndRow(); });
    }

    void StartLine(int64_t line) { line_ = line; }
    bool Stopped() const { return refusal_ || failure_; }
    // Throws what stopped the reading, if anything did.
    void ThrowIfStopped() const {
        if (failure_) std::rethrow_exception(failure_);
        if (refusal_) throw *refusal_;
    }

    bool SawAnyRow() const { return width_ != 0; }
    size_t Width() const { return width_; }
    std::vector<PackedTexts>& Rows() { return rows_; }
    // The labels of row 0, attributes first and the decision last.
    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (size_t k = 0; k < width_; ++k)
            if (k != decisionField_) labels.push_back(names_[k]);
        labels.push_back(names_[decisionField_]);
        return labels;
    }

private:
    template <typename Step>
    void Guard(const Step& step) {
        try {
            step();
        } catch (const CsvRefused& refusal) {
            refusal_ = refusal;
        } catch (...) {
            failure_ = std::current_exception();
        }
    }

    void EndRow() {
        const bool first = width_ == 0;
        if (first) TakeShape();
        if (current_.Count() != width_) {
            throw CsvRefused("liczba pól " + std::to_string(current_.Count()) +
                                 (layout_.header ? ", a w nagłówku " : ", a w pierwszym wierszu ") +
                                 std::to_string(width_),
                             line_ - current_.InnerLineEnds());
        }
        if (!(first && layout_.header)) AddRow();
        current_.Clear();
    }

    // The first row fixes the number of fields, names the columns (or is the
    // first object) and so tells which field is the decision.
    void TakeShape() {
        width_ = current_.Count();
        if (width_ > static_cast<size_t>(std::numeric_limits<int32_t>::max() - 1))
            throw CsvRefused("za dużo kolumn", line_ - current_.InnerLineEnds());
        if (width_ < 2) {
            throw CsvRefused("tylko jedna kolumna (pola rozdziela " + DelimiterName(delimiter_) +
                                 "); tablica potrzebuje co najmniej dwóch: atrybutu i decyzji",
                             line_ - current_.InnerLineEnds());
        }
        decisionField_ = FindDecisionField();
        names_.resize(width_);
        size_t attribute = 0;
        for (size_t k = 0; k < width_; ++k) {
            const bool isDecision = k == decisionField_;
            if (!isDecision) ++attribute;
            if (layout_.header) names_[k] = current_.Field(k);
            if (names_[k].empty()) names_[k] = isDecision ? std::string(kDecisionLabel) : AttributeLabel(attribute);
        }
        std::unordered_set<std::string_view> seen;
        for (const std::string& name : names_) {
            if (!seen.insert(name).second)
                throw CsvRefused("nazwa kolumny \"" + TextToUtf8(name, layout_.encoding) + "\" powtarza się",
                                 line_ - current_.InnerLineEnds());
        }
    }

    size_t FindDecisionField() const {
        if (!layout_.decision) return width_ - 1;
        const std::string& wanted = *layout_.decision;
        if (layout_.header) {
            for (size_t k = 0; k < width_; ++k)
                if (current_.Field(k) == wanted) return k;
        }
        const size_t number = ColumnNumber(wanted);
        if (number >= 1 && number <= width_) return number - 1;
        throw CsvRefused("nie ma kolumny decyzji \"" + TextToUtf8(wanted, layout_.encoding) +
                         "\" (kolumn: " + std::to_string(width_) + ")");
    }

    void AddRow() {
        if (rows_.size() >= static_cast<size_t>(std::numeric_limits<int32_t>::max() - 1))
            throw CsvRefused("za dużo wierszy");
        const std::string_view label = ObjectLabel(static_cast<int64_t>(rows_.size()) + 1, label_);
        PackedTexts row;
        row.Reserve(width_ + 1, label.size() + current_.RowBytes());
        row.Add(label);
        for (size_t k = 0; k < width_; ++k)
            if (k != decisionField_) row.Add(current_.Field(k));
        row.Add(current_.Field(decisionField_));
        rows_.push_back(std::move(row));
    }

    const CsvLayout& layout_;
    char delimiter_;
    RowFields current_;
    size_t width_ = 0;  // the first row's number of fields; 0 until it has been read
    size_t decisionField_ = 0;
    std::vector<std::string> names_;
    std::vector<PackedTexts> rows_;
    LabelBuffer label_{};
    int64_t line_ = 1;
    std::optional<CsvRefused> refusal_;
    std::exception_ptr failure_;
};

class CsvParser {
public:
    explicit CsvParser(char delimiter) {
        if (csv_init(&parser_, 0) != 0) throw std::bad_alloc();
        csv_set_delim(&parser_, static_cast<unsigned char>(delimiter));
        csv_set_quote(&parser_, kQuote);
        csv_set_space_func(&parser_, SpaceTestFor(delimiter));
    }
    ~CsvParser() { csv_free(&parser_); }
    CsvParser(const CsvParser&) = delete;
    CsvParser& operator=(const CsvParser&) = delete;

    void Parse(std::string_view bytes, CsvRowCollector& collector) {
        const size_t parsed = csv_parse(&parser_, bytes.data(), bytes.size(), CsvRowCollector::OnField,
                                        CsvRowCollector::OnRowEnd, &collector);
        if (parsed != bytes.size()) throw std::bad_alloc();  // the only error outside strict mode
    }
    void Finish(CsvRowCollector& collector) {
        if (csv_fini(&parser_, CsvRowCollector::OnField, CsvRowCollector::OnRowEnd, &collector) != 0)
            throw std::bad_alloc();
    }

private:
    csv_parser parser_{};
};

// Feeds the content to the parser a line at a time, so that a refused row
// can be placed on its line.
void CollectRows(std::string_view content, CsvParser& parser, CsvRowCollector& collector) {
    int64_t line = 1;
    while (!content.empty()) {
        const void* lineFeed = std::memchr(content.data(), '\n', content.size());
        const size_t length =
            lineFeed ? static_cast<size_t>(static_cast<const char*>(lineFeed) - content.data()) + 1 : content.size();
        collector.StartLine(line);
        parser.Parse(content.substr(0, length), collector);
        collector.ThrowIfStopped();
        content.remove_prefix(length);
        if (lineFeed) ++line;
    }
    collector.StartLine(line);
    parser.Finish(collector);
    collector.ThrowIfStopped();
}

}  // namespace

char DetectCsvDelimiter(std::string_view content) {
    if (content.starts_with(kByteOrderMark)) content.remove_prefix(kByteOrderMark.size());
    size_t counts[std::size(kDelimiterCandidates)] = {};
    bool quoted = false;
    for (const char byte : content) {
        if (byte == kQuote) quoted = !quoted;
        if (quoted) continue;
        if (byte == '\n' || byte == '\r') break;
        for (size_t k = 0; k < std::size(kDelimiterCandidates); ++k)
            if (byte == kDelimiterCandidates[k]) ++counts[k];
    }
    const size_t* most = std::max_element(std::begin(counts), std::end(counts));
    return *most == 0 ? ',' : kDelimiterCandidates[most - std::begin(counts)];
}

void LoadCsvTable(std::string_view content, const CsvLayout& layout, TextGrid& table, AttributeList& attributes) {
    if (content.starts_with(kByteOrderMark)) content.remove_prefix(kByteOrderMark.size());
    const char delimiter = layout.delimiter.value_or(DetectCsvDelimiter(content));
    CsvRowCollector collector(layout, delimiter);
    {
        CsvParser parser(delimiter);
        CollectRows(content, parser, collector);
    }
    if (!collector.SawAnyRow()) throw CsvRefused("plik jest pusty");
    std::vector<PackedTexts>& rows = collector.Rows();
    if (rows.empty()) throw CsvRefused("plik ma nagłówek, ale nie ma wierszy z danymi");

    const auto attributeCount = static_cast<int32_t>(collector.Width() - 1);
    const auto objectCount = static_cast<int32_t>(rows.size());
    UpdateGrid(table, attributes, attributeCount, objectCount);
    for (int32_t r = 1; r <= objectCount; ++r) table.RowView(r).Replace(std::move(rows[static_cast<size_t>(r - 1)]));
    const std::vector<std::string> labels = collector.Labels();
    attributes.Empty();
    for (int32_t j = 1; j <= attributeCount + 1; ++j) {
        const std::string& label = labels[static_cast<size_t>(j - 1)];
        table.SetCell(j, 0, label);
        if (j <= attributeCount) attributes.Append(label);
    }
}

}  // namespace apx
