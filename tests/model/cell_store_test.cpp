#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <utility>

#include "model/cell_store.h"
#include "support/cell_store_inspector.h"

namespace apx {
namespace {

using testing::RowSpan;

// What the store must read: every entry written and not since emptied.
using Expected = std::map<std::pair<int32_t, int32_t>, std::string>;

void ExpectHolds(const CellStore& store, const Expected& expected, int32_t cols, int32_t rows, const std::string& when) {
    for (int32_t row = 0; row < rows; ++row) {
        int32_t span = 0;
        for (int32_t col = 0; col < cols; ++col) {
            const auto entry = expected.find({col, row});
            const std::string want = entry == expected.end() ? "" : entry->second;
            ASSERT_EQ(store.Read(col, row), want) << "at " << when << ": cell (" << col << ", " << row << ")";
            if (!want.empty()) span = col + 1;
        }
        ASSERT_EQ(RowSpan(store, row), span) << "at " << when << ": row " << row;
    }
}

// Rows rewritten at random, cell by cell, whole, or cleared, with texts whose
// rows need ends of 1, 2 and 4 bytes and records that grow, shrink and move:
// every other cell keeps its text through all of it, also once the space of
// old records is taken back.
TEST(CellStore, EveryWriteKeepsEveryOtherCell) {
    constexpr int32_t kCols = 6;
    constexpr int32_t kRows = 40;
    std::mt19937 random(12);
    const auto text = [&random]() -> std::string {
        static const size_t lengths[] = {0, 0, 1, 2, 3, 7, 60, 200, 300, 70000};
        const size_t length = lengths[random() % std::size(lengths)];
        return std::string(length, static_cast<char>('a' + random() % 26));
    };

    CellStore store;
    Expected expected;
    for (int step = 0; step < 3000; ++step) {
        const auto row = static_cast<int32_t>(random() % kRows);
        switch (random() % 8) {
            case 0: {
                store.ClearRow(row);
                for (int32_t col = 0; col < kCols; ++col) expected.erase({col, row});
                break;
            }
            case 1: {
                PackedTexts texts;
                const size_t count = random() % (kCols + 2);
                for (size_t k = 0; k < count; ++k) texts.Add(text());
                const size_t limit = random() % (kCols + 1);
                store.AssignRow(row, texts, limit);
                for (int32_t col = 0; col < kCols; ++col) expected.erase({col, row});
                for (size_t k = 0; k < count && k < limit; ++k)
                    expected[{static_cast<int32_t>(k), row}] = std::string(texts.Item(k));
                break;
            }
            default: {
                const auto col = static_cast<int32_t>(random() % kCols);
                const std::string written = text();
                store.Write(col, row, written);
                if (written.empty())
                    expected.erase({col, row});
                else
                    expected[{col, row}] = written;
            }
        }
        if (step % 50 == 0) ExpectHolds(store, expected, kCols, kRows, std::to_string(step));
    }
    ExpectHolds(store, expected, kCols, kRows, "the end");

    const CellStore copy = store;
    store.ClearRow(3);
    store.Write(0, 0, "changed");
    ExpectHolds(copy, expected, kCols, kRows, "the copy");
}

// A text read from the store can be written back into it, also when the row
// moves and the store grows on the way.
TEST(CellStore, WritesATextReadFromItself) {
    CellStore store;
    const std::string longText(5000, 'x');
    store.Write(1, 2, longText);
    store.Write(0, 0, "ab");
    for (int round = 0; round < 200; ++round) store.Write(round % 7, 0, store.Read(1, 2));
    EXPECT_EQ(store.Read(3, 0), longText);
    store.Write(1, 2, store.Read(1, 2).substr(1));
    EXPECT_EQ(store.Read(1, 2), longText.substr(1));
    store.Write(5, 2, store.Read(1, 2).substr(0, 2));
    EXPECT_EQ(store.Read(5, 2), "xx");
}

// Packed texts cleared between rows serve every row the same.
TEST(CellStore, PackedTextsServeRowAfterRow) {
    const char* const labels[] = {"u1", "u2", "u3"};
    CellStore store;
    PackedTexts texts;
    for (int32_t row = 0; row < 3; ++row) {
        texts.Clear();
        texts.Add(labels[row]);
        texts.Add("");
        texts.Add("v");
        store.AssignRow(row, texts, 10);
    }
    for (int32_t row = 0; row < 3; ++row) {
        EXPECT_EQ(store.Read(0, row), labels[row]);
        EXPECT_EQ(store.Read(1, row), " ");
        EXPECT_EQ(store.Read(2, row), "v");
        EXPECT_EQ(RowSpan(store, row), 3);
    }
}

}  // namespace
}  // namespace apx
