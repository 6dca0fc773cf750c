/*
 * Tests that FailureText adds a full stop only when a message's last byte, compared unsigned, is
 * above '.', and that it maps an out-of-memory exception to its own text.
 */
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "texts/program_texts.h"

namespace apx {
namespace {

TEST(FailureText, FullStopOnlyAfterBytesAboveTheFullStop) {
    EXPECT_EQ(FailureText("Stream write error"), "Stream write error.");
    EXPECT_EQ(FailureText("Cannot open file \"/t/x.tab\". No such file or directory"),
              "Cannot open file \"/t/x.tab\". No such file or directory.");
    EXPECT_EQ(FailureText("code 7"), "code 7.");
    // Compared as a signed char, 0xF3 would be negative and fall below '.', so this string would
    // come back without a stop.
    EXPECT_EQ(FailureText("g\xF3ra"), "g\xF3ra.");  // bytes above 0x7F compare unsigned
    for (const char* kept : {"Done!", "Done.", "a,", "say \"", "(x)", "trailing ", ""}) EXPECT_EQ(FailureText(kept), kept);
}

TEST(FailureText, OutOfMemory) {
    EXPECT_EQ(FailureText(std::bad_alloc()), "Out of memory.");
    EXPECT_EQ(FailureText(std::runtime_error("Stream write error")), "Stream write error.");
}

}  // namespace
}  // namespace apx
