// Any bytes as a command line: arguments split at NUL bytes. Reading them
// either gives options or a usage error, never anything else; a LIST of
// --attributes then names attributes in order, each once and within the
// table, or is a usage error.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/attribute_selection.h"
#include "cli/cli_options.h"

namespace {

using namespace apx::cli;

void Require(bool condition) {
    if (!condition) std::abort();
}

constexpr size_t kMostArguments = 64;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const auto attributeCount = static_cast<int32_t>(1 + data[0] % 200);
    std::vector<std::string> args(1);
    for (size_t at = 1; at < size && args.size() <= kMostArguments; ++at) {
        if (data[at] == '\0')
            args.emplace_back();
        else
            args.back() += static_cast<char>(data[at]);
    }

    CliOptions options;
    try {
        options = ParseArguments(args);
    } catch (const UsageError&) {
        return 0;
    }
    if (!options.attributes) return 0;
    const std::vector<std::string> names = {"a1", "wiek", "p\xC5\x82" "e\xC4\x87", "1", "a-b"};
    try {
        const std::vector<int32_t> chosen = AttributeSelection::Parse(*options.attributes, names).Resolve(attributeCount);
        Require(std::is_sorted(chosen.begin(), chosen.end()));
        Require(std::adjacent_find(chosen.begin(), chosen.end()) == chosen.end());
        for (const int32_t attribute : chosen) Require(attribute >= 1 && attribute <= attributeCount);
    } catch (const UsageError&) {
    }
    return 0;
}
