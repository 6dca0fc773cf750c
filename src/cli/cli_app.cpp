#include "cli/cli_app.h"

#include <memory>
#include <optional>

#include "analysis/analysis_run.h"
#include "analysis/no_attribute_message.h"
#include "cli/attribute_selection.h"
#include "cli/cli_options.h"
#include "cli/help_text.h"
#include "cli/terminal_progress.h"
#include "files/approximation_report.h"
#include "files/file_failure.h"
#include "files/file_saving.h"
#include "files/table_file_format.h"
#include "files/table_file_load.h"
#include "model/cp1250.h"
#include "model/failure_text.h"

namespace apx::cli {

namespace {

// The state of a window just started: an empty decision table and result
// tables that no analysis has filled yet.
struct FreshWindow {
    TextGrid table;
    AttributeList attributes;
    ResultTables results;
};

// A file refused by the loader: exit code 1, like a file that cannot be read.
class RefusedFile : public std::runtime_error {
public:
    RefusedFile() : std::runtime_error(kBadFileMessage) {}
};

void WriteOut(const std::optional<std::string>& path, const std::string& bytes, std::ostream& out) {
    if (path) {
        SaveWholeFile(*path, bytes);
        return;
    }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) throw FileFailure(kStreamWriteError);
}

void Analyse(const CliOptions& options, const AttributeSelection& selection, const CliStreams& streams) {
    FreshWindow window;
    if (!LoadDecisionTableFile(options.tablePath, window.table, window.attributes,
                               options.noLimits ? kNoLimits : kWindowLimits))
        throw RefusedFile();
    const int32_t objects = window.table.RowCount() - 1;
    const int32_t attributes = window.table.ColCount() - 2;
    for (int32_t attribute : selection.Resolve(attributes)) window.attributes.SetTicked(attribute - 1, true);

    std::unique_ptr<AnalysisProgress> progress;
    if (streams.errIsTerminal && !options.quiet)
        progress = std::make_unique<TerminalProgress>(streams.err);
    else
        progress = std::make_unique<NoProgress>();
    RunAnalysis(window.table, window.attributes, window.results.Grids(), objects, attributes, *progress);
    progress.reset();  // wipes the bar before anything else is written

    const ResultTables& results = window.results;
    WriteOut(options.reportPath, FormatApproximationReport(results.lower, results.upper, results.positive), streams.out);
    if (options.tableOutPath) SaveWholeFile(*options.tableOutPath, FormatDecisionTable(window.table));
}

}  // namespace

int RunCli(const std::vector<std::string>& args, const CliStreams& streams) {
    try {
        const CliOptions options = ParseArguments(args);
        if (options.action == CliOptions::Action::Help) {
            streams.out << kHelpText;
            return kExitDone;
        }
        if (options.action == CliOptions::Action::Version) {
            streams.out << kVersionText;
            return kExitDone;
        }
        const AttributeSelection selection = AttributeSelection::Parse(*options.attributes);
        if (selection.Empty()) throw UsageError(cp1250::ToUtf8(kNoAttributeMessage));
        Analyse(options, selection, streams);
        return kExitDone;
    } catch (const UsageError& error) {
        streams.err << "aproksymator-cli: " << error.what() << '\n' << kUsageHint;
        return kExitUsage;
    } catch (const std::exception& failure) {
        streams.err << cp1250::ToUtf8(FailureText(failure)) << '\n';
        return kExitFileFailure;
    }
}

}  // namespace apx::cli
