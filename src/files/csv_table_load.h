#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "model/attribute_list.h"
#include "model/text_encoding.h"
#include "model/text_grid.h"

namespace apx {

// A CSV file whose content cannot be a decision table. The message is UTF-8
// and does not name the file: whoever shows it knows which file it read.
class CsvRefused : public std::runtime_error {
public:
    explicit CsvRefused(const std::string& message, int64_t line = 0) : std::runtime_error(message), line_(line) {}
    // The file's line the fault is on, counted from 1 by LF line ends; 0 when
    // the fault lies with the file as a whole.
    int64_t Line() const { return line_; }

private:
    int64_t line_;
};

// How a CSV file is read into a decision table.
struct CsvLayout {
    // What the texts are (they are kept as they stand); when not given, found
    // as the file is read: UTF-8 when the whole file is well-formed UTF-8,
    // otherwise Windows-1250.
    std::optional<TextEncoding> encoding;
    std::optional<char> delimiter;  // found from the first line when not given
    bool header = true;             // the first row names the columns
    // The decision column by its name (in the file's encoding) or by its
    // number from 1; the last column when not given.
    std::optional<std::string> decision;
};

// The delimiter the first line uses: of tab, ';' and ',' the one found most
// often outside quotes, a tie going to the one less likely inside a value (in
// that order); ',' when the line has none of them.
char DetectCsvDelimiter(std::string_view content);

// Lays the table out for the file's columns and rows and fills it, as loading
// a table file does: the column names in row 0 (the attribute labels and, last,
// the decision's), the object labels u1 … un in column 0, the attributes in
// file order and the decision last, also when it is another column of the
// file. Without a header the labels are a1 … am and d. The attribute list
// gets one unticked item per attribute, captioned with its label.
//
// The file may hold quoted fields (a doubled quote stands for one, line ends
// may lie inside), CR LF or LF line ends and a UTF-8 byte-order mark, which
// is skipped; blanks and tabs around an unquoted field are dropped, and so are
// empty lines. Every row has the first row's number of fields. There is no
// limit on the counts but that of a grid's dimensions.
//
// Throws CsvRefused, leaving the table and the list unchanged, for an empty
// file, a header without rows, fewer than two columns, a duplicate column
// name, a decision that names no column and a row with another number of
// fields than the first.
//
// Gives the encoding of the texts: the layout's, or the one found.
TextEncoding LoadCsvTable(std::string_view content, const CsvLayout& layout, TextGrid& table,
                          AttributeList& attributes);

// Reads a CSV file handed over a piece at a time, straight into cells of its
// own; once the whole file has been read the table takes them and is laid out
// as LoadCsvTable says. Feed and Finish throw what LoadCsvTable throws: a
// refused file changes nothing. A refusal that names a column names it in
// UTF-8 from the layout's encoding, or from UTF-8 when that was to be found.
class CsvTableReader {
public:
    explicit CsvTableReader(const CsvLayout& layout);
    ~CsvTableReader();
    CsvTableReader(const CsvTableReader&) = delete;
    CsvTableReader& operator=(const CsvTableReader&) = delete;

    void Feed(std::string_view piece);
    TextEncoding Finish(TextGrid& table, AttributeList& attributes);

private:
    class State;
    std::unique_ptr<State> state_;
};

// A CSV file to load. A regular file is read in pieces, as often as needed,
// and never held whole; anything else (a pipe) can be read only once, so its
// content is kept. Throws FileFailure ("Cannot open file ...") when the file
// cannot be opened or read.
class CsvFile {
public:
    explicit CsvFile(std::filesystem::path path);
    // UTF-8 when the whole file is well-formed UTF-8, else Windows-1250.
    TextEncoding DetectEncoding() const;
    // As LoadCsvTable.
    TextEncoding Load(const CsvLayout& layout, TextGrid& table, AttributeList& attributes) const;

private:
    std::filesystem::path path_;
    std::optional<std::string> content_;
};

}  // namespace apx
