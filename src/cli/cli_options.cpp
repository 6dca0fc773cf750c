/*
 * Parses the command line against one table of option specs. Each spec holds the option's value
 * placeholder, its allowed choices and a function that writes the value into CliOptions.
 * ParseArguments walks the arguments once: a bare argument is the table path, and an option is
 * found by the text before "=". Its value comes from after "=" or from the next argument, is
 * checked against the choices, then applied. Help and version end the walk at once. After the walk
 * come the checks needing the whole line: a table and --attributes exist, toolkit options suit the
 * output format, and CSV-only options are not given for a tab file.
 */
#include "cli/cli_options.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace apx::cli {

namespace {

constexpr std::string_view kInputFormats[] = {"csv", "tab"};
constexpr std::string_view kOutputFormats[] = {"report", "json", "summary"};
constexpr std::string_view kDecisionModes[] = {"normalised", "texts"};
constexpr std::string_view kReductSearches[] = {"one", "all"};
constexpr std::string_view kEncodings[] = {"utf-8", "windows-1250"};
constexpr std::string_view kTabName = "tab";

// Only ASCII letters are folded. Bytes of non-ASCII letters are compared unchanged.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

char TakeDelimiter(std::string_view value) {
    // The word tab in any case, or a backslash followed by t, gives a tab. Anything else must be
    // exactly one byte, so a letter encoded in several bytes is refused.
    if (SameIgnoringCase(value, kTabName) || value == "\\t") return '\t';
    if (value.size() != 1) throw UsageError("--delimiter: podaj jeden znak albo tab, nie " + std::string(value));
    return value.front();
}

// A whole number from 1.
size_t TakeCount(std::string_view name, std::string_view value) {
    size_t count = 0;
    const char* end = value.data() + value.size();
    // For an unsigned type, from_chars reads no sign and skips no spaces, and it must use the
    // whole value. So "10" is taken, but "10k", " 10", "-1" and "0" are refused.
    const auto [stop, error] = std::from_chars(value.data(), end, count);
    if (error != std::errc() || stop != end || count == 0)
        throw UsageError("zła liczba w opcji " + std::string(name) + ": " + std::string(value));
    return count;
}

// KnownOptions returns the options in this order. CheckChoice has already checked every value that
// has choices, so each lambda's last branch takes the remaining choice. For --format, anything
// that is neither json nor summary becomes report.
const std::array kOptions = {
    OptionSpec{"--attributes", "LISTA", {},
               [](CliOptions& o, std::string_view v) { o.attributes = std::string(v); }},
    OptionSpec{"--report", "PLIK", {}, [](CliOptions& o, std::string_view v) { o.reportPath = std::string(v); }},
    OptionSpec{"--table", "PLIK", {}, [](CliOptions& o, std::string_view v) { o.tableOutPath = std::string(v); }},
    OptionSpec{"--format", "FORMAT", kOutputFormats,
               [](CliOptions& o, std::string_view v) {
                   o.format = SameIgnoringCase(v, "json")      ? OutputFormat::Json
                              : SameIgnoringCase(v, "summary") ? OutputFormat::Summary
                                                               : OutputFormat::Report;
               }},
    OptionSpec{"--decisions", "RODZAJ", kDecisionModes,
               [](CliOptions& o, std::string_view v) {
                   o.toolkit.decisions = SameIgnoringCase(v, "texts") ? DecisionMode::Texts : DecisionMode::Normalised;
               }},
    OptionSpec{"--reducts", "ZAKRES", kReductSearches,
               [](CliOptions& o, std::string_view v) {
                   // --reducts one lands in the Greedy branch. None can only remain as the default
                   // when the option is absent.
                   o.toolkit.reducts = SameIgnoringCase(v, "all") ? ReductSearch::All : ReductSearch::Greedy;
               }},
    OptionSpec{"--max-reducts", "N", {},
               [](CliOptions& o, std::string_view v) { o.toolkit.mostReducts = TakeCount("--max-reducts", v); }},
    OptionSpec{"--input-format", "FORMAT", kInputFormats,
               [](CliOptions& o, std::string_view v) {
                   o.inputFormat = SameIgnoringCase(v, "csv") ? InputFormat::Csv : InputFormat::Tab;
               }},
    OptionSpec{"--encoding", "KODOWANIE", kEncodings,
               [](CliOptions& o, std::string_view v) {
                   o.encoding = SameIgnoringCase(v, "utf-8") ? TextEncoding::Utf8 : TextEncoding::Windows1250;
               }},
    OptionSpec{"--delimiter", "ZNAK", {}, [](CliOptions& o, std::string_view v) { o.delimiter = TakeDelimiter(v); }},
    OptionSpec{"--no-header", "", {}, [](CliOptions& o, std::string_view) { o.header = false; }},
    OptionSpec{"--decision", "KOLUMNA", {}, [](CliOptions& o, std::string_view v) { o.decision = std::string(v); }},
    OptionSpec{"--no-limits", "", {}, [](CliOptions& o, std::string_view) { o.noLimits = true; }},
    OptionSpec{"--quiet", "", {}, [](CliOptions& o, std::string_view) { o.quiet = true; }},
    OptionSpec{"--help", "", {}, [](CliOptions& o, std::string_view) { o.action = CliOptions::Action::Help; }},
    OptionSpec{"--version", "", {}, [](CliOptions& o, std::string_view) { o.action = CliOptions::Action::Version; }},
};

// The options that only a CSV file can follow.
constexpr std::string_view kCsvOnly[] = {"--delimiter", "--no-header", "--decision"};

// Names are matched whole and case-sensitively, so "--Format" or a prefix such as "--form" is
// unknown.
const OptionSpec* FindOption(std::string_view name) {
    const std::span<const OptionSpec> options = KnownOptions();
    const auto found = std::ranges::find(options, name, &OptionSpec::name);
    return found == options.end() ? nullptr : &*found;
}

std::string Choices(const OptionSpec& option) {
    std::string list;
    // Joins the choices with a comma and a space, for example "report, json, summary" for
    // --format.
    for (const std::string_view choice : option.choices) (list += list.empty() ? "" : ", ") += choice;
    return list;
}

void CheckChoice(const OptionSpec& option, std::string_view value) {
    if (option.choices.empty()) return;
    for (const std::string_view choice : option.choices)
        if (SameIgnoringCase(value, choice)) return;
    throw UsageError("nieznana wartość opcji " + std::string(option.name) + ": " + std::string(value) +
                     " (możliwe: " + Choices(option) + ")");
}

// The report holds classes 0 and 1 and no reducts.
void CheckToolkitOptions(const CliOptions& options) {
    // Only the report format is restricted; json and summary take any toolkit settings.
    if (options.format != OutputFormat::Report) return;
    if (options.toolkit.decisions == DecisionMode::Texts)
        throw UsageError("--decisions texts wymaga --format json albo --format summary");
    if (options.toolkit.reducts != ReductSearch::None)
        throw UsageError("--reducts wymaga --format json albo --format summary");
}

// A lone "-" does not count as an option, so it is taken as the table path or as a value.
bool LooksLikeOption(const std::string& arg) { return arg.size() > 1 && arg.front() == '-'; }

bool EndsWithCsv(std::string_view path) {
    constexpr std::string_view kCsvExtension = ".csv";
    return path.size() >= kCsvExtension.size() &&
           SameIgnoringCase(path.substr(path.size() - kCsvExtension.size()), kCsvExtension);
}

}  // namespace

std::span<const OptionSpec> KnownOptions() { return kOptions; }

CliOptions ParseArguments(const std::vector<std::string>& args) {
    CliOptions options;
    std::optional<std::string> table;
    bool formatGiven = false;
    std::vector<std::string_view> csvOnlyGiven;
    for (size_t at = 0; at < args.size(); ++at) {
        const std::string& arg = args[at];
        if (!LooksLikeOption(arg)) {
            if (table) throw UsageError("podano więcej niż jedną tabelę: " + arg);
            table = arg;
            continue;
        }
        const size_t equals = arg.find('=');
        // -h is the only short form. The split is at the first "=", so "--attributes=a=b" gives
        // the value "a=b".
        const std::string_view name = arg == "-h" ? "--help" : std::string_view(arg).substr(0, equals);
        const OptionSpec* option = FindOption(name);
        if (!option) throw UsageError("nieznana opcja: " + arg);

        std::string_view value;
        if (option->valueName.empty()) {
            if (equals != std::string::npos)
                throw UsageError("opcja " + std::string(name) + " nie przyjmuje wartości");
        } else if (equals != std::string::npos) {
            value = std::string_view(arg).substr(equals + 1);
        } else if (at + 1 < args.size() && !LooksLikeOption(args[at + 1])) {
            value = args[++at];
        } else {
            throw UsageError("brak wartości opcji " + std::string(name) + ": " + std::string(option->valueName));
        }
        CheckChoice(*option, value);
        option->take(options, value);
        // Help and version return at once. Later arguments, even unknown ones, are not read, and
        // no table or --attributes is needed.
        if (options.action != CliOptions::Action::Analyse) return options;
        // Remembered so that an explicit --input-format tab keeps a .csv name read as a table
        // file.
        if (name == "--input-format") formatGiven = true;
        if (std::ranges::find(kCsvOnly, name) != std::end(kCsvOnly)) csvOnlyGiven.push_back(name);
    }
    if (!table) throw UsageError("nie podano pliku tabeli decyzyjnej");
    if (!options.attributes) throw UsageError("brak opcji --attributes");
    CheckToolkitOptions(options);
    options.tablePath = *table;
    // Example: "data.CSV" given without --input-format is read as CSV, while "data.csv" with
    // --input-format tab stays a table file.
    if (!formatGiven && EndsWithCsv(options.tablePath)) options.inputFormat = InputFormat::Csv;
    // This check runs after the extension rule, so --delimiter is accepted with "x.csv" but
    // refused with "x.tab". The error names the first CSV-only option given.
    if (options.inputFormat == InputFormat::Tab && !csvOnlyGiven.empty())
        throw UsageError("opcja " + std::string(csvOnlyGiven.front()) +
                         " dotyczy tylko plików CSV (podaj --input-format csv)");
    return options;
}

}  // namespace apx::cli
