/*
 * Keeps attribute captions with their ticks and tells the observer, when one is set, after each
 * append, emptying or real tick change. The bulk commands go through SetTicked one item at a time,
 * so each flip is reported on its own.
 */
#include "model/attribute_list.h"

#include <algorithm>

namespace apx {

void AttributeList::SetTicked(int32_t k, bool ticked) {
    // at() throws std::out_of_range for a k outside the items.
    auto& item = items_.at(static_cast<size_t>(k));
    // Setting a tick to what it already is sends no notice.
    if (item.ticked == ticked) return;
    item.ticked = ticked;
    if (observer_) observer_->TickChanged(k);
}

bool AttributeList::AnyTicked() const {
    return std::any_of(items_.begin(), items_.end(), [](const Item& item) { return item.ticked; });
}

void AttributeList::Empty() {
    items_.clear();
    if (observer_) observer_->ItemsChanged();
}

void AttributeList::Append(std::string_view caption) {
    items_.push_back(Item{std::string(caption), false});
    if (observer_) observer_->ItemsChanged();
}

// Each command reads the count once and goes through the items in order.
void AttributeList::TickAll() {
    const int32_t count = Count();
    for (int32_t k = 0; k < count; ++k) SetTicked(k, true);
}

void AttributeList::UntickAll() {
    const int32_t count = Count();
    for (int32_t k = 0; k < count; ++k) SetTicked(k, false);
}

void AttributeList::InvertTicks() {
    const int32_t count = Count();
    // Each item flips exactly once, so inverting twice gives back the ticks.
    for (int32_t k = 0; k < count; ++k) SetTicked(k, !IsTicked(k));
}

}  // namespace apx
