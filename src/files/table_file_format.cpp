/*
 * Sizes the whole file first from every row's line, so the string is allocated once before rows 1
 * on are appended.
 */
#include "files/table_file_format.h"

#include "files/row_line.h"

namespace apx {

std::string FormatDecisionTable(const TextGrid& table) {
    size_t size = 0;
    for (int32_t r = 1; r < table.RowCount(); ++r) size += RowLineSize(table, r);
    std::string file;
    file.reserve(size);
    for (int32_t r = 1; r < table.RowCount(); ++r) AppendRowLine(file, table, r);
    return file;
}

}  // namespace apx
