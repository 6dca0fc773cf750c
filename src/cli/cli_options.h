#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/rough_set_analysis.h"

namespace apx::cli {

// A command line the tool cannot act on; exit code 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What goes to standard output: the window's report, or the rough-set
// toolkit's analysis as a JSON document or as a summary for a person.
enum class OutputFormat { Report, Json, Summary };

struct CliOptions {
    enum class Action { Analyse, Help, Version };
    Action action = Action::Analyse;
    std::string tablePath;
    std::optional<std::string> attributes;  // the LIST of --attributes, unparsed
    std::optional<std::string> reportPath;  // standard output when absent
    std::optional<std::string> tableOutPath;
    bool noLimits = false;
    bool quiet = false;
    OutputFormat format = OutputFormat::Report;
    RoughSetRequest toolkit;  // --decisions, --reducts, --max-reducts
};

// Reads the arguments after the program name. Options may come before or after
// the table; "--name=value" and "--name value" both work.
CliOptions ParseArguments(const std::vector<std::string>& args);

}  // namespace apx::cli
