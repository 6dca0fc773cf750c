#include "cli/cli_options.h"

#include <string_view>

namespace apx::cli {

namespace {

// Takes the value of an option given as "--name=value" or as "--name value".
std::string TakeValue(const std::vector<std::string>& args, size_t& at, std::string_view name) {
    const std::string& arg = args[at];
    if (arg.size() > name.size() && arg[name.size()] == '=') return arg.substr(name.size() + 1);
    if (at + 1 >= args.size()) throw UsageError("brak wartości opcji " + std::string(name));
    return args[++at];
}

}  // namespace

CliOptions ParseArguments(const std::vector<std::string>& args) {
    CliOptions options;
    std::optional<std::string> table;
    const auto isOption = [](const std::string& arg, std::string_view name) {
        return arg == name || (arg.starts_with(name) && arg[name.size()] == '=');
    };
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
        if (isOption(arg, "--attributes")) {
            options.attributes = TakeValue(args, at, "--attributes");
        } else if (isOption(arg, "--report")) {
            options.reportPath = TakeValue(args, at, "--report");
        } else if (isOption(arg, "--table")) {
            options.tableOutPath = TakeValue(args, at, "--table");
        } else if (arg == "--no-limits") {
            options.noLimits = true;
        } else if (arg == "--quiet") {
            options.quiet = true;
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
    options.tablePath = *table;
    return options;
}

}  // namespace apx::cli
