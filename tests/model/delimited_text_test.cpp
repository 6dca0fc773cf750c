/*
 * Tests the splitting of delimited text into items and the 64-bit byte masks used when scanning
 * it. SplitItems is checked against tables of plain and quoted cases, and CountItems and
 * SplitLeadingItems are checked for agreement with it. AssignDelimited writes split items into a
 * grid row or column view. WhitespaceMask and ByteMask are checked byte by byte over 64-byte
 * blocks, where bit k of the result stands for byte k.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/delimited_text.h"
#include "model/text_grid.h"
#include "support/case_names.h"
#include "support/splitting.h"

namespace apx {
namespace {

using testing::SplitItems;

using Items = std::vector<std::string>;

struct SplitCase {
    std::string text;
    char delimiter;
    Items items;
};

void PrintTo(const SplitCase& c, std::ostream* out) {
    *out << "[" << testing::Printable(c.text) << "] by [" << testing::Printable({&c.delimiter, 1}) << "]";
}

class SplitItemsTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitItemsTest, GivesTheItemsInOrder) {
    EXPECT_EQ(SplitItems(GetParam().text, GetParam().delimiter), GetParam().items);
}

// With a blank delimiter, runs of whitespace make one separator and commas stay inside items. With
// a comma delimiter, whitespace also separates and a comma beside it adds no item: "1 , 0" gives
// two items and "1, " gives one. Two commas with only whitespace between them still give an empty
// item, as does a comma at either end of the text.
INSTANTIATE_TEST_SUITE_P(
    Table, SplitItemsTest,
    ::testing::Values(SplitCase{"N 1 0 1 ", ' ', {"N", "1", "0", "1"}}, SplitCase{"N   1  0", ' ', {"N", "1", "0"}},
                      SplitCase{"N a,b 1", ' ', {"N", "a,b", "1"}}, SplitCase{"1 0 1 ", ',', {"1", "0", "1"}},
                      SplitCase{"a,b 1", ',', {"a", "b", "1"}}, SplitCase{"1,,0", ',', {"1", "", "0"}},
                      SplitCase{"1, ,0", ',', {"1", "", "0"}}, SplitCase{"1 , 0", ',', {"1", "0"}},
                      SplitCase{",1", ',', {"", "1"}}, SplitCase{"1,", ',', {"1", ""}}, SplitCase{"1, ", ',', {"1"}},
                      SplitCase{"   ", ',', {}}, SplitCase{"   ", ' ', {}}, SplitCase{"", ',', {}},
                      // whitespace is every byte 0x01..0x20; bytes above 0x7F are text
                      SplitCase{"\ta\x01\x1F" "b\r\n", ' ', {"a", "b"}},
                      SplitCase{"\xB3\xF3\xBF\xA0x", ' ', {"\xB3\xF3\xBF\xA0x"}}));

// With either delimiter, a quote opens an item only at the item's start. A doubled quote inside
// stands for one quote, and the item ends at the closing quote even when text follows, so "\"a\"b"
// gives a and b. A quote never closed runs to the end of the text, and a quote inside an item is
// plain text.
INSTANTIATE_TEST_SUITE_P(
    Quotes, SplitItemsTest,
    ::testing::Values(SplitCase{"\"a b\" c", ',', {"a b", "c"}}, SplitCase{"\"a b\" c", ' ', {"a b", "c"}},
                      SplitCase{"\"a\"b", ',', {"a", "b"}}, SplitCase{"\"a\"b", ' ', {"a", "b"}},
                      SplitCase{"\"x\"\"y\"", ',', {"x\"y"}}, SplitCase{"\"x\"\"y\"", ' ', {"x\"y"}},
                      SplitCase{"\"\"", ',', {""}}, SplitCase{"\"\"", ' ', {""}},
                      SplitCase{"ab\"c", ',', {"ab\"c"}}, SplitCase{"ab\"c", ' ', {"ab\"c"}},
                      SplitCase{"\"open, to the end", ',', {"open, to the end"}},
                      SplitCase{"\"1,2\",3", ',', {"1,2", "3"}}));

TEST(AssignDelimited, CommaTextsIntoRowsAndColumns) {
    TextGrid results(5, 2, 1, 0);
    // Without a delimiter argument the text splits at commas, one item per row of the column view.
    AssignDelimited(results.ColumnView(0), "0,1");
    EXPECT_EQ(results.Cell(0, 0), "0");
    EXPECT_EQ(results.Cell(0, 1), "1");

    TextGrid positive(1, 1, 1, 0);
    AssignDelimited(positive.RowView(0), "Poz,");
    EXPECT_EQ(positive.Cell(0, 0), "Poz");
    EXPECT_EQ(positive.Cell(1, 0), "");  // the trailing empty item found no column

    TextGrid table;
    AssignDelimited(table.RowView(1), "a,,c");
    EXPECT_EQ(table.Cell(1, 1), " ");  // an empty item in the middle is a blank

    // The blank delimiter makes the double blank one separator, so "b" lands in column 2, not 3.
    AssignDelimited(table.RowView(2), "N a  b", ' ');
    EXPECT_EQ(table.Cell(0, 2), "N");
    EXPECT_EQ(table.Cell(2, 2), "b");
}

struct ScanCase {
    std::string text;
    char delimiter;
};

void PrintTo(const ScanCase& c, std::ostream* out) {
    *out << "[" << testing::Printable(c.text) << "] by [" << testing::Printable({&c.delimiter, 1}) << "]";
}

class ItemScanning : public ::testing::TestWithParam<ScanCase> {};

// Stopping early gives the leading items of the full split, and counting gives their number.
TEST_P(ItemScanning, AgreesWithItemSplitting) {
    // These cases carry no expected items: the full split is the expectation for the count and the
    // cut-off splits.
    const ScanCase& c = GetParam();
    const std::vector<std::string> all = SplitItems(c.text, c.delimiter);
    EXPECT_EQ(CountItems(c.text, c.delimiter), all.size());
    // A limit above the item count gives every item.
    EXPECT_EQ(SplitLeadingItems(c.text, c.delimiter, all.size() + 5), all);
    // Each limit from 0 to the count gives exactly that many leading items, in order.
    for (size_t limit = 0; limit <= all.size(); ++limit)
        EXPECT_EQ(SplitLeadingItems(c.text, c.delimiter, limit),
                  std::vector<std::string>(all.begin(), all.begin() + static_cast<ptrdiff_t>(limit)));
}

// Among the cases are an empty quoted item before a comma, a quote never closed, and control and
// high bytes ending in a doubled quote.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemScanning,
    ::testing::Values(ScanCase{"N 1 0 1 ", ' '}, ScanCase{"N   1  0", ' '}, ScanCase{"N a,b 1", ' '},
                    ScanCase{"1 0 1 ", ','}, ScanCase{"a,b 1", ','}, ScanCase{"1,,0", ','}, ScanCase{"1, ,0", ','},
                    ScanCase{"1 , 0", ','}, ScanCase{",1", ','}, ScanCase{"1,", ','}, ScanCase{"1, ", ','},
                    ScanCase{"   ", ','}, ScanCase{"", ' '}, ScanCase{"\"a b\" c", ' '}, ScanCase{"\"a\"b", ','},
                    ScanCase{"\"x\"\"y\"", ' '}, ScanCase{"\"\" ,", ','}, ScanCase{"ab\"c", ' '},
                    ScanCase{"\"never closed, at all", ','}, ScanCase{"a\t\x01\x80,\"\"\"", ','}));

// Every byte value in every position of a block, and a block cut short: the
// mask marks exactly the bytes that IsWhitespaceByte calls whitespace, and
// every byte past the end.
TEST(WhitespaceMask, MarksWhitespaceBytesAndWhatLiesPastTheEnd) {
    std::string bytes(64, 'x');
    for (int value = 0; value < 256; ++value) {
        for (size_t at = 0; at < bytes.size(); ++at) {
            bytes.assign(64, 'x');
            bytes[at] = static_cast<char>(value);
            // Only the one changed byte can set a bit, and the 'x' filler never does.
            const uint64_t expected = IsWhitespaceByte(bytes[at]) ? uint64_t{1} << at : 0;
            ASSERT_EQ(WhitespaceMask(bytes.data(), bytes.data() + bytes.size()), expected) << value << " at " << at;
        }
    }
    const std::string shortText = "ab c\td";
    // A text of 6 bytes leaves bits 6..63 set for the bytes past the end.
    const uint64_t pastTheEnd = ~uint64_t{0} << shortText.size();
    // Inside the text, the blank at byte 2 and the tab at byte 4 give 0b1'0100.
    EXPECT_EQ(WhitespaceMask(shortText.data(), shortText.data() + shortText.size()), pastTheEnd | 0b1'0100);
}

// Each of the two bytes wanted, every value in every position, among bytes
// that differ from both by a bit or by their top bit alone; nothing past the end.
TEST(ByteMask, MarksExactlyTheWantedBytes) {
    for (int value = 0; value < 256; ++value) {
        const char wanted = static_cast<char>(value);
        // The second wanted byte differs from the first only in bit 6.
        const char alsoWanted = static_cast<char>(value ^ 0x40);
        // The filler differs from the wanted byte only in its top bit, and each even position
        // differs in one of bits 0..5. So no filler byte equals either wanted byte.
        std::string bytes(64, static_cast<char>(value ^ 0x80));
        for (size_t k = 0; k < bytes.size(); k += 2) bytes[k] = static_cast<char>(value ^ (1 << (k / 2 % 6)));
        // With neither wanted byte present, the mask is zero.
        ASSERT_EQ(ByteMask(bytes.data(), bytes.data() + bytes.size(), wanted, alsoWanted), 0u) << value;
        for (size_t at = 0; at < bytes.size(); ++at) {
            for (const char marker : {wanted, alsoWanted}) {
                std::string marked = bytes;
                marked[at] = marker;
                ASSERT_EQ(ByteMask(marked.data(), marked.data() + marked.size(), wanted, alsoWanted), uint64_t{1} << at)
                    << value;
            }
        }
    }
    const std::string shortText = "a,b\r,";
    // Commas at bytes 1 and 4 and the CR at byte 3 give bits 1, 3 and 4.
    EXPECT_EQ(ByteMask(shortText.data(), shortText.data() + shortText.size(), ',', '\r'), 0b11010u);
    // Ending after byte 2 leaves only the first comma.
    EXPECT_EQ(ByteMask(shortText.data(), shortText.data() + 3, ',', '\r'), 0b10u);
    // Past the end nothing is wanted, whichever two bytes are.
    EXPECT_EQ(ByteMask(shortText.data(), shortText.data() + 1, '\x01', '\xFE'), 0u);
    // Even with a NUL wanted, the bits past the end stay clear, unlike WhitespaceMask, which sets
    // them.
    EXPECT_EQ(ByteMask(shortText.data(), shortText.data() + 1, '\x01', '\x03'), 0u);
    EXPECT_EQ(ByteMask(shortText.data(), shortText.data() + 1, '\x01', '\x00'), 0u);
}

}  // namespace
}  // namespace apx
