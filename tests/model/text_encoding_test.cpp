/*
 * Tests encoding detection and conversion between UTF-8 and Windows-1250. Content counts as UTF-8
 * only when every byte sequence in it is well formed; otherwise it is taken as Windows-1250. A
 * streaming check fed in pieces must reach the same verdict as the detector given the whole
 * content. Conversions are checked both ways, along with the count of characters that Windows-1250
 * output cannot hold.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/text_encoding.h"

namespace apx {
namespace {

// Shared by both detection tests; the empty content counts as UTF-8, and each case judged
// Windows-1250 is ill-formed UTF-8 in a different way.
const std::vector<std::pair<std::string, TextEncoding>>& EncodingCases() {
    static const std::vector<std::pair<std::string, TextEncoding>> cases = {
        {"", TextEncoding::Utf8},
        {"plain ascii, long enough for whole words at a time\r\n", TextEncoding::Utf8},
        {"wiek;p\xC5\x82" "e\xC4\x87\n\xD0\x96\xD1\x83\xD0\xBA", TextEncoding::Utf8},
        {"p\xB3" "e\xE6", TextEncoding::Windows1250},                           // Windows-1250 letters
        {std::string(20, 'a') + "\xC5", TextEncoding::Windows1250},              // cut off at the end
        {"\xC0\xAF", TextEncoding::Windows1250},                                 // overlong
        {"\xED\xA0\x80", TextEncoding::Windows1250},                             // a surrogate
        {"abcdefg\xF3rna abcdefgh", TextEncoding::Windows1250},                  // lone byte after a word
    };
    return cases;
}

TEST(TextEncoding, Utf8OnlyWhenTheWholeContentIsWellFormed) {
    for (const auto& [content, encoding] : EncodingCases()) EXPECT_EQ(DetectTextEncoding(content), encoding) << content;
}

// Cut anywhere into pieces, down to a byte each, the content is judged as when whole.
TEST(TextEncoding, PiecesAreJudgedAsTheWholeContent) {
    for (const auto& [content, encoding] : EncodingCases()) {
        // cut runs from 0 to the size inclusive, so either piece may be empty, and feeding an
        // empty piece must not change the verdict.
        for (size_t cut = 0; cut <= content.size(); ++cut) {
            Utf8Check check;
            check.Feed(std::string_view(content).substr(0, cut));
            check.Feed(std::string_view(content).substr(cut));
            EXPECT_EQ(check.Valid(), encoding == TextEncoding::Utf8) << content << " cut at " << cut;
        }
        Utf8Check bytes;
        // One byte per feed splits every multi-byte sequence, so the check must carry an
        // unfinished sequence from one feed to the next.
        for (const char byte : content) bytes.Feed(std::string_view(&byte, 1));
        EXPECT_EQ(bytes.Valid(), encoding == TextEncoding::Utf8) << content << " a byte at a time";
    }
}

TEST(TextEncoding, Windows1250OutputCountsWhatItReplaces) {
    // The count is added to and not reset: the trailing '?' of the input is not counted, and the
    // second call replaces nothing, so the count still reads 3.
    size_t replaced = 0;
    EXPECT_EQ(TextToWindows1250("\xD0\x96\xD1\x83\xD0\xBA \xC5\xBC?", TextEncoding::Utf8, replaced), "??? \xBF?");
    EXPECT_EQ(replaced, 3u);
    EXPECT_EQ(TextToWindows1250("\xBF\x98", TextEncoding::Windows1250, replaced), "\xBF\x98");
    EXPECT_EQ(replaced, 3u);
}

TEST(TextEncoding, CommandLineTextsMeetTheTablesEncoding) {
    // Text from UTF-8 is converted only for a Windows-1250 table and passes through unchanged for
    // a UTF-8 one; TextToUtf8 does the reverse in the same way.
    EXPECT_EQ(TextFromUtf8("p\xC5\x82" "e\xC4\x87", TextEncoding::Windows1250), "p\xB3" "e\xE6");
    EXPECT_EQ(TextFromUtf8("p\xC5\x82" "e\xC4\x87", TextEncoding::Utf8), "p\xC5\x82" "e\xC4\x87");
    EXPECT_EQ(TextToUtf8("p\xB3" "e\xE6", TextEncoding::Windows1250), "p\xC5\x82" "e\xC4\x87");
    EXPECT_EQ(TextToUtf8("\xD0\x96", TextEncoding::Utf8), "\xD0\x96");
}

}  // namespace
}  // namespace apx
