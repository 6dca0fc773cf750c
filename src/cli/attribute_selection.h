#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace apx::cli {

// A LIST of --attributes as written: comma-separated numbers ("1,3"), labels
// ("a1,a3"), column names ("wiek,płeć"), ranges of any of these ("2-5",
// "a2-a5", "wiek-wzrost") or "all" in any letter case.
class AttributeSelection {
public:
    // `names` are the table's attribute labels, name k standing for attribute
    // k + 1, in the LIST's encoding; a name is matched whole, before the
    // other forms. Throws UsageError naming a malformed item.
    static AttributeSelection Parse(std::string_view list, std::span<const std::string> names = {});

    bool Empty() const { return ranges_.empty(); }
    // The attribute numbers named (from 1, ascending, each once); an attribute
    // above `attributeCount` is a UsageError naming it.
    std::vector<int32_t> Resolve(int32_t attributeCount) const;

private:
    struct Range {
        int64_t first;
        int64_t last;  // kAll: up to the table's last attribute
    };
    static constexpr int64_t kAll = -1;
    std::vector<Range> ranges_;
};

}  // namespace apx::cli
