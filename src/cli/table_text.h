#pragma once

#include <string>
#include <string_view>

namespace apx::cli {

// The encoding of a loaded table's texts (labels, values, decisions).
enum class TableEncoding { Windows1250, Utf8 };

// A table's text as UTF-8, for what the tool writes besides the table's own
// files: Windows-1250 converted (its five undefined bytes become the control
// characters of the same number), UTF-8 as it is.
std::string TableTextToUtf8(std::string_view text, TableEncoding encoding = TableEncoding::Windows1250);

}  // namespace apx::cli
