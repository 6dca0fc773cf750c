/*
 * Checks an attribute list's tick commands and observer calls. Each list is built by appending the
 * numbered attribute labels, and its ticks are read back as a string of marks so that whole states
 * compare in one step.
 */
#include <gtest/gtest.h>

#include "model/attribute_list.h"
#include "model/decision_table.h"

namespace apx {
namespace {

AttributeList ListOf(int32_t count) {
    AttributeList list;
    for (int32_t k = 1; k <= count; ++k) list.Append(AttributeLabel(k));
    return list;
}

// One mark per attribute in index order, 'x' ticked and '.' not, so ".x.x" means indices 1 and 3
// are ticked.
std::string Ticks(const AttributeList& list) {
    std::string ticks;
    for (int32_t k = 0; k < list.Count(); ++k) ticks += list.IsTicked(k) ? 'x' : '.';
    return ticks;
}

TEST(AttributeList, PopupCommands) {
    AttributeList list = ListOf(4);
    list.TickAll();
    EXPECT_EQ(Ticks(list), "xxxx");
    list.TickAll();
    EXPECT_EQ(Ticks(list), "xxxx");
    list.UntickAll();
    EXPECT_EQ(Ticks(list), "....");
    EXPECT_FALSE(list.AnyTicked());

    list.SetTicked(0, true);
    list.SetTicked(2, true);
    list.InvertTicks();
    EXPECT_EQ(Ticks(list), ".x.x");
    list.InvertTicks();
    EXPECT_EQ(Ticks(list), "x.x.");
    // Toggling index 2 this way unticks it, leaving only index 0 ticked.
    list.SetTicked(2, !list.IsTicked(2));
    EXPECT_EQ(Ticks(list), "x...");
}

TEST(AttributeList, KeepsAppendOrderAndTellsOnlyRealTickChanges) {
    struct Counter : AttributeListObserver {
        int items = 0, ticks = 0;
        void ItemsChanged() override { ++items; }
        void TickChanged(int32_t) override { ++ticks; }
    } counter;
    AttributeList list = ListOf(12);
    EXPECT_EQ(list.Caption(8), "a9");
    EXPECT_EQ(list.Caption(9), "a10");
    // The observer is set after the twelve appends, so those appends are not counted.
    list.SetObserver(&counter);
    list.SetTicked(3, false);  // already unticked
    list.TickAll();
    list.Empty();
    // Only TickAll reports, once for each of the twelve attributes. The SetTicked to an unchanged
    // state and the Empty report no tick change.
    EXPECT_EQ(counter.ticks, 12);
    // Empty is the one items change seen.
    EXPECT_EQ(counter.items, 1);
    EXPECT_EQ(list.Count(), 0);
}

}  // namespace
}  // namespace apx
