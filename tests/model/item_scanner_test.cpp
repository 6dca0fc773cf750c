/*
 * Checks, over a table of texts split by a space or a comma, that counting items and stopping a
 * split after a given number of items agree with the full split. Each case is checked once with a
 * limit past the end and once per limit from zero up to the item count. The cases cover repeated,
 * leading and trailing delimiters, blanks, quoted items, doubled quotes, an unclosed quote and
 * empty text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/item_scanner.h"
#include "model/delimited_text.h"

namespace apx {
namespace {

// One text and the delimiter it is split by; every case below uses a space or a comma.
struct ScanCase {
    std::string text;
    char delimiter;
};

class ItemScanning : public testing::TestWithParam<ScanCase> {};

// Stopping early gives the leading items of the full split, and counting gives their number.
TEST_P(ItemScanning, AgreesWithItemSplitting) {
    const ScanCase& c = GetParam();
    const std::vector<std::string> all = SplitItems(c.text, c.delimiter);
    EXPECT_EQ(CountItems(c.text, c.delimiter), all.size());
    // A limit five past the item count must give the whole split, with nothing added.
    EXPECT_EQ(SplitLeadingItems(c.text, c.delimiter, all.size() + 5), all);
    // Limit zero must give no items, and each larger limit must give exactly that many leading
    // items of the full split.
    for (size_t limit = 0; limit <= all.size(); ++limit)
        EXPECT_EQ(SplitLeadingItems(c.text, c.delimiter, limit),
                  std::vector<std::string>(all.begin(), all.begin() + static_cast<ptrdiff_t>(limit)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ItemScanning,
    testing::Values(ScanCase{"N 1 0 1 ", ' '}, ScanCase{"N   1  0", ' '}, ScanCase{"N a,b 1", ' '},
                    ScanCase{"1 0 1 ", ','}, ScanCase{"a,b 1", ','}, ScanCase{"1,,0", ','}, ScanCase{"1, ,0", ','},
                    ScanCase{"1 , 0", ','}, ScanCase{",1", ','}, ScanCase{"1,", ','}, ScanCase{"1, ", ','},
                    ScanCase{"   ", ','}, ScanCase{"", ' '}, ScanCase{"\"a b\" c", ' '}, ScanCase{"\"a\"b", ','},
                    ScanCase{"\"x\"\"y\"", ' '}, ScanCase{"\"\" ,", ','}, ScanCase{"ab\"c", ' '},
                    ScanCase{"\"never closed, at all", ','}, ScanCase{"a\t\x01\x80,\"\"\"", ','}));

}  // namespace
}  // namespace apx
