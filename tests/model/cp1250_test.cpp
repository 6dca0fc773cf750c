/*
 * Checks the Windows-1250 conversions to and from UTF-16 and UTF-8. All 256 bytes must round-trip,
 * Polish letters must convert both ways, and characters the code page cannot hold, or malformed
 * UTF-8, must come out as '?'.
 */
#include <gtest/gtest.h>

#include "model/cp1250.h"

namespace apx {
namespace {

TEST(Cp1250, EveryByteRoundTripsThroughUnicode) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::u16string unicode = cp1250::ToUtf16(all);
    // Each byte gives exactly one UTF-16 unit, so none is dropped or expanded.
    ASSERT_EQ(unicode.size(), 256u);
    EXPECT_EQ(cp1250::FromUtf16(unicode), all);
    // Undefined bytes stand for the C1 control of the same number.
    for (int b : {0x81, 0x83, 0x88, 0x90, 0x98}) EXPECT_EQ(unicode[b], static_cast<char16_t>(b));
}

TEST(Cp1250, PolishLetters) {
    EXPECT_EQ(cp1250::ToUtf16("\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF"),
              u"ĄĆĘŁŃÓŚŹŻąćęłńóśźż");
    EXPECT_EQ(cp1250::FromUtf16(u"Ilość obiektów"), "Ilo\x9C\xE6 obiekt\xF3w");
    EXPECT_EQ(cp1250::ToUtf8("g\xF3rna \x80"), "górna €");
}

TEST(Cp1250, CharactersItCannotHoldBecomeQuestionMarks) {
    // The euro sign takes byte 0x80, so U+0080 has no byte of its own and becomes '?'.
    EXPECT_EQ(cp1250::FromUtf16(u"ñ€\u0080x"), "?\x80?x");
    EXPECT_EQ(cp1250::FromUtf16(u"a\U0001F600b"), "a?b");  // a surrogate pair is one character
}

TEST(Cp1250, FromUtf8TakesPolishLettersAndMarksMalformedBytes) {
    EXPECT_EQ(cp1250::FromUtf8("Ilo\u015B\u0107 g\u00F3rna \u20AC"), "Ilo\x9C\xE6 g\xF3rna \x80");
    // A malformed sequence gives one '?' per byte it spans: a stray lead byte, an overlong form,
    // an encoded surrogate and a cut-off sequence. A valid four-byte character gives a single '?'.
    EXPECT_EQ(cp1250::FromUtf8("\xF3w|\xC0\xAF|\xED\xA0\x80|\xE2\x82|\U0001F600"), "?w|??|???|??|?");
}

}  // namespace
}  // namespace apx
