#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/rough_set_analysis.h"
#include "model/text_encoding.h"

namespace apx::cli {

// A command line the tool cannot act on; exit code 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class InputFormat { Tab, Csv };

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

    // How the table is read. A name ending in ".csv" is read as CSV unless
    // --input-format says otherwise.
    InputFormat inputFormat = InputFormat::Tab;
    std::optional<TextEncoding> encoding;  // CSV: found from the content; a table file: Windows-1250
    std::optional<char> delimiter;         // CSV: found from the first line
    bool header = true;                    // CSV: the first row names the columns
    std::optional<std::string> decision;   // CSV: NAME or NUMBER of the decision column, as typed
};

// An option the tool knows.
struct OptionSpec {
    std::string_view name;
    // What the value stands for ("LISTA", "PLIK"); empty for an option without one.
    std::string_view valueName;
    // The only values allowed, in any letter case; empty when any value goes.
    std::span<const std::string_view> choices;
    // Takes the option, and its value when it has one, into the options.
    void (*take)(CliOptions& options, std::string_view value);
};
std::span<const OptionSpec> KnownOptions();

// Reads the arguments after the program name. Options may come before or after
// the table; "--name=value" and "--name value" both work, but in the second
// form a value may not begin with "-" (it would be taken for a forgotten
// value followed by the next option).
CliOptions ParseArguments(const std::vector<std::string>& args);

}  // namespace apx::cli
