#include "model/delimited_text.h"

#include <limits>

#include "model/item_scanner.h"

namespace apx {

std::vector<std::string> SplitItems(std::string_view text, char delimiter) {
    return SplitLeadingItems(text, delimiter, std::numeric_limits<size_t>::max());
}

void AssignDelimited(GridLine line, std::string_view text, char delimiter) {
    // Items beyond the line's count would be dropped anyway: they are not made.
    line.Replace(SplitLeadingItems(text, delimiter, static_cast<size_t>(line.Count())));
}

}  // namespace apx
