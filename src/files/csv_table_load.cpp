#include "files/csv_table_load.h"

#include <csv.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <exception>
#include <limits>
#include <new>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "files/file_io.h"
#include "model/cell_store.h"
#include "model/decision_table.h"
#include "model/delimited_text.h"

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

// The fields of the first row, packed one after another: its shape and
// names are known only once it has ended.
class RowFields {
public:
    void Add(const char* text, size_t size) {
        bytes_.append(text, size);
        ends_.push_back(bytes_.size());
    }
    size_t Count() const { return ends_.size(); }
    std::string_view Field(size_t k) const {
        const size_t begin = k == 0 ? 0 : ends_[k - 1];
        return std::string_view(bytes_).substr(begin, ends_[k] - begin);
    }

private:
    std::string bytes_;
    std::vector<size_t> ends_;
};

// Where the first line ends (outside quotes), if it has ended within the content.
std::optional<size_t> FirstLineEnd(std::string_view content) {
    bool quoted = false;
    for (size_t at = 0; at < content.size(); ++at) {
        if (content[at] == kQuote) quoted = !quoted;
        if (!quoted && (content[at] == '\n' || content[at] == '\r')) return at;
    }
    return std::nullopt;
}

class CsvParser {
public:
    explicit CsvParser(char delimiter) {
        // Every line end outside a row is reported too, so that lines can be counted.
        if (csv_init(&parser_, CSV_REPALL_NL) != 0) throw std::bad_alloc();
        csv_set_delim(&parser_, static_cast<unsigned char>(delimiter));
        csv_set_quote(&parser_, kQuote);
        csv_set_space_func(&parser_, SpaceTestFor(delimiter));
    }
    ~CsvParser() { csv_free(&parser_); }
    CsvParser(const CsvParser&) = delete;
    CsvParser& operator=(const CsvParser&) = delete;

    template <typename Rows>
    void Parse(std::string_view bytes, Rows& rows) {
        const size_t parsed = csv_parse(&parser_, bytes.data(), bytes.size(), Rows::OnField, Rows::OnRowEnd, &rows);
        if (parsed != bytes.size()) throw std::bad_alloc();  // the only error outside strict mode
    }
    template <typename Rows>
    void Finish(Rows& rows) {
        if (csv_fini(&parser_, Rows::OnField, Rows::OnRowEnd, &rows) != 0) throw std::bad_alloc();
    }

private:
    csv_parser parser_{};
};

}  // namespace

// libcsv calls back from C, so nothing may be thrown through it: the first
// refusal or failure is kept, later callbacks do nothing, and the reader
// checks after each piece it hands over.
class CsvTableReader::State {
public:
    explicit State(const CsvLayout& layout) : layout_(layout) {}

    void Feed(std::string_view piece) {
        if (!layout_.encoding) utf8_.Feed(piece);
        if (!parser_) {
            // The delimiter is found from the first line, so that is waited for.
            firstLine_.append(piece);
            if (layout_.delimiter || FirstLineEnd(firstLine_)) Start();
            return;
        }
        Parse(piece);
    }

    TextEncoding Finish(TextGrid& table, AttributeList& attributes) {
        if (!parser_) Start();
        if (!lineStart_.empty()) TakeLine(lineStart_);
        parser_->Finish(*this);
        ThrowIfStopped();
        if (width_ == 0) throw CsvRefused("plik jest pusty");
        if (objects_ == 0) throw CsvRefused("plik ma nagłówek, ale nie ma wierszy z danymi");

        const auto attributeCount = static_cast<int32_t>(width_ - 1);
        table.ReplaceCells(std::move(cells_));
        UpdateGrid(table, attributes, attributeCount, objects_);
        attributes.Empty();
        int32_t column = 1;
        for (size_t k = 0; k < width_; ++k) {
            if (k == decisionField_) continue;
            table.SetCell(column++, 0, names_[k]);
            attributes.Append(names_[k]);
        }
        table.SetCell(column, 0, names_[decisionField_]);
        return layout_.encoding.value_or(utf8_.Valid() ? TextEncoding::Utf8 : TextEncoding::Windows1250);
    }

    static void OnField(void* text, size_t size, void* self) {
        auto& reader = *static_cast<State*>(self);
        if (reader.Stopped()) return;
        const auto* bytes = static_cast<const char*>(text);
        // A quoted field may hold line ends; a field of a plain line holds none.
        if (size > 0) reader.rowLineEnds_ += std::count(bytes, bytes + size, '\n');
        reader.Guard([&] { reader.TakeField(bytes, size); });
    }
    // Also called, with no field before it, for each line end outside a row.
    static void OnRowEnd(int terminator, void* self) {
        auto& reader = *static_cast<State*>(self);
        if (reader.Stopped()) return;
        if (reader.fields_ > 0) reader.Guard([&] { reader.EndRow(); });
        if (terminator == '\n') {
            ++reader.line_;
            reader.rowEndedAtLineFeed_ = true;
        }
    }

private:
    void Start() {
        std::string_view content = firstLine_;
        if (content.starts_with(kByteOrderMark)) content.remove_prefix(kByteOrderMark.size());
        delimiter_ = layout_.delimiter.value_or(DetectCsvDelimiter(content));
        parser_.emplace(delimiter_);
        splitsPlainLines_ = delimiter_ != '\r' && delimiter_ != '\n' && delimiter_ != kQuote;
        Parse(content);
        std::string().swap(firstLine_);
    }

    // Whole lines at a time; the start of a line that the bytes end within
    // waits for the rest of it.
    void Parse(std::string_view bytes) {
        while (!bytes.empty()) {
            const void* lineFeed = std::memchr(bytes.data(), '\n', bytes.size());
            if (!lineFeed) {
                lineStart_.append(bytes);
                return;
            }
            const auto length = static_cast<size_t>(static_cast<const char*>(lineFeed) - bytes.data()) + 1;
            if (lineStart_.empty()) {
                TakeLine(bytes.substr(0, length));
            } else {
                lineStart_.append(bytes.substr(0, length));
                TakeLine(lineStart_);
                lineStart_.clear();
            }
            bytes.remove_prefix(length);
        }
    }

    // libcsv goes through a file a byte at a time, which makes it the larger
    // part of the load: a line without a quote, met between rows, is split
    // here instead, the way libcsv would split it.
    void TakeLine(std::string_view line) {
        if (betweenRows_ && splitsPlainLines_ && !std::memchr(line.data(), kQuote, line.size())) {
            TakePlainLine(line);
            return;
        }
        rowEndedAtLineFeed_ = false;
        parser_->Parse(line, *this);
        ThrowIfStopped();
        // The line's only LF is its last byte: libcsv is between rows if that ended one.
        betweenRows_ = rowEndedAtLineFeed_;
    }

    // Each CR or LF ends a row; a row of blanks alone is no row at all. The
    // delimiters and CRs are found from masks, 64 bytes at a time, rather
    // than by a loop that would guess wrong at every field's end.
    void TakePlainLine(std::string_view line) {
        const bool lineFeed = line.ends_with('\n');
        if (lineFeed) line.remove_suffix(1);
        const char* const bytes = line.data();
        const char* const end = bytes + line.size();
        size_t fieldStart = 0;
        for (size_t block = 0; block < line.size(); block += 64) {
            uint64_t fieldEnds = ByteMask(bytes + block, end, delimiter_, '\r');
            for (; fieldEnds != 0; fieldEnds &= fieldEnds - 1) {
                const size_t at = block + static_cast<size_t>(std::countr_zero(fieldEnds));
                TakePlainField(line.substr(fieldStart, at - fieldStart));
                if (bytes[at] == '\r') EndPlainRow();
                fieldStart = at + 1;
            }
        }
        TakePlainField(line.substr(fieldStart));
        EndPlainRow();
        if (lineFeed) ++line_;
    }

    // A row's first field waits until a second comes or the row ends: alone
    // and blank, it is a blank line's.
    void TakePlainField(std::string_view field) {
        while (!field.empty() && IsSpace(field.front())) field.remove_prefix(1);
        while (!field.empty() && IsSpace(field.back())) field.remove_suffix(1);
        if (!firstPlainField_) {
            firstPlainField_ = field;
            return;
        }
        if (fields_ == 0) TakeField(firstPlainField_->data(), firstPlainField_->size());
        TakeField(field.data(), field.size());
    }
    void EndPlainRow() {
        if (fields_ == 0 && !firstPlainField_->empty()) TakeField(firstPlainField_->data(), firstPlainField_->size());
        firstPlainField_.reset();
        if (fields_ > 0) EndRow();
    }

    // A column named in a refusal: the load that was to find the encoding is
    // read again with the one found, for a message in the right one.
    TextEncoding MessageEncoding() const { return layout_.encoding.value_or(TextEncoding::Utf8); }

    // What libcsv drops around an unquoted field.
    bool IsSpace(char byte) const {
        return (byte == ' ' || byte == '\t') && byte != delimiter_;
    }

    bool Stopped() const { return refusal_ || failure_; }
    void ThrowIfStopped() const {
        if (failure_) std::rethrow_exception(failure_);
        if (refusal_) throw *refusal_;
    }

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

    void TakeField(const char* text, size_t size) {
        const size_t field = fields_++;
        if (width_ == 0) {
            firstRow_.Add(text, size);
            return;
        }
        if (field == 0) StartObject();
        if (field == decisionField_)
            decision_.assign(text, size);
        else if (field < width_)  // more fields than the first row's only get counted
            row_.Add(std::string_view(text, size));
    }

    void StartObject() {
        if (objects_ >= std::numeric_limits<int32_t>::max() - 1) throw CsvRefused("za dużo wierszy");
        row_.Clear();
        row_.Add(ObjectLabel(int64_t{objects_} + 1, label_));
    }

    void EndRow() {
        if (width_ == 0) {
            TakeShape();
            if (!layout_.header) AddFirstRowAsObject();
        } else {
            if (fields_ != width_) {
                throw CsvRefused("liczba pól " + std::to_string(fields_) +
                                     (layout_.header ? ", a w nagłówku " : ", a w pierwszym wierszu ") +
                                     std::to_string(width_),
                                 line_);
            }
            AddObject();
        }
        fields_ = 0;
        line_ += rowLineEnds_;
        rowLineEnds_ = 0;
    }

    void AddObject() {
        row_.Add(decision_);
        cells_.AssignRow(++objects_, row_, row_.Count());
    }

    void AddFirstRowAsObject() {
        StartObject();
        for (size_t k = 0; k < width_; ++k)
            if (k != decisionField_) row_.Add(firstRow_.Field(k));
        decision_ = firstRow_.Field(decisionField_);
        AddObject();
    }

    // The first row fixes the number of fields, names the columns (or is the
    // first object) and so tells which field is the decision.
    void TakeShape() {
        width_ = fields_;
        if (width_ > static_cast<size_t>(std::numeric_limits<int32_t>::max() - 1))
            throw CsvRefused("za dużo kolumn", line_);
        if (width_ < 2) {
            throw CsvRefused("tylko jedna kolumna (pola rozdziela " + DelimiterName(delimiter_) +
                                 "); tablica potrzebuje co najmniej dwóch: atrybutu i decyzji",
                             line_);
        }
        decisionField_ = FindDecisionField();
        names_.resize(width_);
        size_t attribute = 0;
        for (size_t k = 0; k < width_; ++k) {
            const bool isDecision = k == decisionField_;
            if (!isDecision) ++attribute;
            if (layout_.header) names_[k] = firstRow_.Field(k);
            if (names_[k].empty()) names_[k] = isDecision ? std::string(kDecisionLabel) : AttributeLabel(attribute);
        }
        std::unordered_set<std::string_view> seen;
        for (const std::string& name : names_) {
            if (!seen.insert(name).second)
                throw CsvRefused("nazwa kolumny \"" + TextToUtf8(name, MessageEncoding()) + "\" powtarza się",
                                 line_);
        }
    }

    size_t FindDecisionField() const {
        if (!layout_.decision) return width_ - 1;
        const std::string& wanted = *layout_.decision;
        if (layout_.header) {
            for (size_t k = 0; k < width_; ++k)
                if (firstRow_.Field(k) == wanted) return k;
        }
        const size_t number = ColumnNumber(wanted);
        if (number >= 1 && number <= width_) return number - 1;
        throw CsvRefused("nie ma kolumny decyzji \"" + TextToUtf8(wanted, MessageEncoding()) +
                         "\" (kolumn: " + std::to_string(width_) + ")");
    }

    const CsvLayout& layout_;
    Utf8Check utf8_;  // while the encoding is to be found
    std::string firstLine_;  // the content until the first line has ended, when the delimiter is to be found
    char delimiter_ = ',';
    std::optional<CsvParser> parser_;
    std::string lineStart_;
    bool splitsPlainLines_ = true;     // false for a delimiter that is a line end or the quote
    bool betweenRows_ = true;         // libcsv holds no part of a row
    std::optional<std::string_view> firstPlainField_;
    bool rowEndedAtLineFeed_ = false;  // in the line libcsv was last given
    int64_t line_ = 1;          // counted by LF line ends: where the current row began
    size_t fields_ = 0;         // in the row so far
    int64_t rowLineEnds_ = 0;   // line ends inside the row's quoted fields so far
    RowFields firstRow_;
    size_t width_ = 0;  // the first row's number of fields; 0 until it has been read
    size_t decisionField_ = 0;
    std::vector<std::string> names_;
    // The object being read: kept from row to row for its room.
    PackedTexts row_;
    std::string decision_;
    LabelBuffer label_{};
    int32_t objects_ = 0;
    CellStore cells_;
    std::optional<CsvRefused> refusal_;
    std::exception_ptr failure_;
};

CsvTableReader::CsvTableReader(const CsvLayout& layout) : state_(std::make_unique<State>(layout)) {}
CsvTableReader::~CsvTableReader() = default;
void CsvTableReader::Feed(std::string_view piece) { state_->Feed(piece); }
TextEncoding CsvTableReader::Finish(TextGrid& table, AttributeList& attributes) {
    return state_->Finish(table, attributes);
}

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

namespace {

// A refusal may name a column, and the name goes out in UTF-8 from the file's
// encoding, which is known only once the whole file has been read: a refused
// load that was to find the encoding is read again with the one found, to be
// refused again in the right words.
template <typename Load, typename DetectEncoding>
TextEncoding LoadFindingTheEncoding(const CsvLayout& layout, const Load& load, const DetectEncoding& detect) {
    if (layout.encoding) return load(layout);
    try {
        return load(layout);
    } catch (const CsvRefused&) {
        CsvLayout known = layout;
        known.encoding = detect();
        return load(known);
    }
}

TextEncoding LoadInOnePiece(std::string_view content, const CsvLayout& layout, TextGrid& table,
                            AttributeList& attributes) {
    CsvTableReader reader(layout);
    reader.Feed(content);
    return reader.Finish(table, attributes);
}

}  // namespace

TextEncoding LoadCsvTable(std::string_view content, const CsvLayout& layout, TextGrid& table,
                          AttributeList& attributes) {
    return LoadFindingTheEncoding(
        layout, [&](const CsvLayout& l) { return LoadInOnePiece(content, l, table, attributes); },
        [content] { return DetectTextEncoding(content); });
}

CsvFile::CsvFile(std::filesystem::path path) : path_(std::move(path)) {
    if (!std::filesystem::is_regular_file(path_)) content_ = ReadWholeFile(path_);
}

TextEncoding CsvFile::DetectEncoding() const {
    if (content_) return DetectTextEncoding(*content_);
    Utf8Check check;
    ReadFileInPieces(path_, [&check](std::string_view piece) { return check.Feed(piece); });
    return check.Valid() ? TextEncoding::Utf8 : TextEncoding::Windows1250;
}

TextEncoding CsvFile::Load(const CsvLayout& layout, TextGrid& table, AttributeList& attributes) const {
    if (content_) return LoadCsvTable(*content_, layout, table, attributes);
    const auto loadInPieces = [&](const CsvLayout& l) {
        CsvTableReader reader(l);
        ReadFileInPieces(path_, [&reader](std::string_view piece) {
            reader.Feed(piece);
            return true;
        });
        return reader.Finish(table, attributes);
    };
    return LoadFindingTheEncoding(layout, loadInPieces, [this] { return DetectEncoding(); });
}

}  // namespace apx
