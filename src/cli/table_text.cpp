/*
 * UTF-8 text passes through unchanged, and any other encoding goes through the Windows-1250
 * conversion.
 */
#include "cli/table_text.h"

#include "model/cp1250.h"

namespace apx::cli {

std::string TableTextToUtf8(std::string_view text, TableEncoding encoding) {
    if (encoding == TableEncoding::Utf8) return std::string(text);
    return cp1250::ToUtf8(text);
}

}  // namespace apx::cli
