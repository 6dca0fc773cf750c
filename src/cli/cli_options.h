#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace apx::cli {

// A command line the tool cannot act on; exit code 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CliOptions {
    enum class Action { Analyse, Help, Version };
    Action action = Action::Analyse;
    std::string tablePath;
    std::optional<std::string> attributes;  // the LIST of --attributes, unparsed
    std::optional<std::string> reportPath;  // standard output when absent
    std::optional<std::string> tableOutPath;
    bool noLimits = false;
    bool quiet = false;
};

// Reads the arguments after the program name. Options may come before or after
// the table; "--name=value" and "--name value" both work.
CliOptions ParseArguments(const std::vector<std::string>& args);

}  // namespace apx::cli
