#pragma once

#include <csv.h>

#include <string>
#include <utility>
#include <vector>

namespace apx::testing {

// The rows libcsv itself makes of the content (blank lines dropped), as the
// loader's reference: it splits lines without quotes itself.
inline std::vector<std::vector<std::string>> LibcsvRows(const std::string& content, char delimiter) {
    struct Collected {
        std::vector<std::vector<std::string>> rows;
        std::vector<std::string> row;
    } collected;
    csv_parser parser;
    csv_init(&parser, CSV_REPALL_NL);
    csv_set_delim(&parser, static_cast<unsigned char>(delimiter));
    // Around a field blanks and tabs are dropped, but never the delimiter.
    if (delimiter == '\t') csv_set_space_func(&parser, [](unsigned char byte) { return byte == ' ' ? 1 : 0; });
    if (delimiter == ' ') csv_set_space_func(&parser, [](unsigned char byte) { return byte == '\t' ? 1 : 0; });
    const auto onField = [](void* text, size_t size, void* data) {
        static_cast<Collected*>(data)->row.emplace_back(static_cast<const char*>(text), size);
    };
    const auto onRowEnd = [](int, void* data) {
        auto& c = *static_cast<Collected*>(data);
        if (!c.row.empty()) c.rows.push_back(std::move(c.row));
        c.row.clear();
    };
    csv_parse(&parser, content.data(), content.size(), onField, onRowEnd, &collected);
    csv_fini(&parser, onField, onRowEnd, &collected);
    csv_free(&parser);
    return collected.rows;
}

}  // namespace apx::testing
