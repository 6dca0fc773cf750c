#include "cli/cli_options.h"

#include <charconv>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace apx::cli {

namespace {

// "--name" alone or "--name=value".
bool IsOption(std::string_view arg, std::string_view name) {
    return arg == name || (arg.starts_with(name) && arg.size() > name.size() && arg[name.size()] == '=');
}

// Takes the value of an option given as "--name=value" or as "--name value".
std::string TakeValue(const std::vector<std::string>& args, size_t& at, std::string_view name) {
    const std::string& arg = args[at];
    if (arg.size() > name.size() && arg[name.size()] == '=') return arg.substr(name.size() + 1);
    if (at + 1 >= args.size()) throw UsageError("brak wartości opcji " + std::string(name));
    return args[++at];
}

// The value of an option that takes one of a few words.
template <typename Value>
Value TakeChoice(const std::vector<std::string>& args, size_t& at, std::string_view name,
                 std::initializer_list<std::pair<std::string_view, Value>> choices) {
    const std::string value = TakeValue(args, at, name);
    for (const auto& [word, choice] : choices)
        if (value == word) return choice;
    throw UsageError("nieznana wartość opcji " + std::string(name) + ": " + value);
}

// A whole number from 1.
size_t TakeCount(const std::vector<std::string>& args, size_t& at, std::string_view name) {
    const std::string value = TakeValue(args, at, name);
    size_t count = 0;
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, count);
    if (error != std::errc() || stop != end || count == 0)
        throw UsageError("zła liczba w opcji " + std::string(name) + ": " + value);
    return count;
}

// The options of the rough-set toolkit; false when `args[at]` is none of them.
bool TakeToolkitOption(const std::vector<std::string>& args, size_t& at, CliOptions& options,
                       bool& reductsGiven) {
    const std::string& arg = args[at];
    if (IsOption(arg, "--format")) {
        options.format = TakeChoice<OutputFormat>(args, at, "--format",
                                                  {{"report", OutputFormat::Report},
                                                   {"json", OutputFormat::Json},
                                                   {"summary", OutputFormat::Summary}});
    } else if (IsOption(arg, "--decisions")) {
        options.toolkit.decisions = TakeChoice<DecisionMode>(
            args, at, "--decisions", {{"normalised", DecisionMode::Normalised}, {"texts", DecisionMode::Texts}});
    } else if (IsOption(arg, "--reducts")) {
        options.toolkit.reducts =
            TakeChoice<ReductSearch>(args, at, "--reducts", {{"one", ReductSearch::Greedy}, {"all", ReductSearch::All}});
        reductsGiven = true;
    } else if (IsOption(arg, "--max-reducts")) {
        options.toolkit.mostReducts = TakeCount(args, at, "--max-reducts");
    } else {
        return false;
    }
    return true;
}

// The report holds classes 0 and 1 and no reducts.
void CheckToolkitOptions(const CliOptions& options, bool reductsGiven) {
    if (options.format != OutputFormat::Report) return;
    if (options.toolkit.decisions == DecisionMode::Texts)
        throw UsageError("--decisions texts wymaga --format json albo --format summary");
    if (reductsGiven) throw UsageError("--reducts wymaga --format json albo --format summary");
}

}  // namespace

CliOptions ParseArguments(const std::vector<std::string>& args) {
    CliOptions options;
    std::optional<std::string> table;
    bool reductsGiven = false;
    for (size_t at = 0; at < args.size(); ++at) {
        const std::string& arg = args[at];
        if (arg == "--help" || arg == "-h") {
            options.action = CliOptions::Action::Help;
            return options;
        }
        if (arg == "--version") {
            options.action = CliOptions::Action::Version;
            return options;
        }
        if (IsOption(arg, "--attributes")) {
            options.attributes = TakeValue(args, at, "--attributes");
        } else if (IsOption(arg, "--report")) {
            options.reportPath = TakeValue(args, at, "--report");
        } else if (IsOption(arg, "--table")) {
            options.tableOutPath = TakeValue(args, at, "--table");
        } else if (arg == "--no-limits") {
            options.noLimits = true;
        } else if (arg == "--quiet") {
            options.quiet = true;
        } else if (TakeToolkitOption(args, at, options, reductsGiven)) {
            // taken, with its value
        } else if (arg.starts_with('-') && arg != "-") {
            throw UsageError("nieznana opcja: " + arg);
        } else if (table) {
            throw UsageError("podano więcej niż jedną tabelę: " + arg);
        } else {
            table = arg;
        }
    }
    if (!table) throw UsageError("nie podano pliku tabeli decyzyjnej");
    if (!options.attributes) throw UsageError("brak opcji --attributes");
    CheckToolkitOptions(options, reductsGiven);
    options.tablePath = *table;
    return options;
}

}  // namespace apx::cli
