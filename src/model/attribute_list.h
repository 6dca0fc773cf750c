#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace apx {

// Told of every change of an attribute list, so that whatever shows it can follow.
class AttributeListObserver {
public:
    virtual ~AttributeListObserver() = default;
    virtual void ItemsChanged() = 0;           // items emptied or appended
    virtual void TickChanged(int32_t k) = 0;   // item k's tick flipped
};

// The attributes to compare: item k stands for attribute k + 1, that is for
// column k + 1 of the decision table. Items keep the order they were appended
// in; a new item is unticked.
class AttributeList {
public:
    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    const std::string& Caption(int32_t k) const { return items_.at(static_cast<size_t>(k)).caption; }
    bool IsTicked(int32_t k) const { return items_.at(static_cast<size_t>(k)).ticked; }
    void SetTicked(int32_t k, bool ticked);
    bool AnyTicked() const;

    void Empty();
    void Append(std::string_view caption);

    // The three commands of the list's popup menu.
    void TickAll();
    void UntickAll();
    void InvertTicks();

    void SetObserver(AttributeListObserver* observer) { observer_ = observer; }

private:
    struct Item {
        std::string caption;
        bool ticked = false;
    };
    std::vector<Item> items_;
    AttributeListObserver* observer_ = nullptr;
};

}  // namespace apx
