#include "cli/cli_app.h"

#include <memory>
#include <optional>

#include "cli/attribute_selection.h"
#include "cli/cli_options.h"
#include "cli/help_text.h"
#include "cli/json_document.h"
#include "cli/summary_text.h"
#include "cli/terminal_progress.h"
#include "files/file_io.h"
#include "model/cp1250.h"
#include "session/session.h"
#include "texts/program_texts.h"

namespace apx::cli {

namespace {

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
    Session session(options.noLimits ? kNoLimits : kWindowLimits);
    if (!session.LoadTableFile(options.tablePath)) throw RefusedFile();
    for (int32_t attribute : selection.Resolve(session.Counts().attributes))
        session.Attributes().SetTicked(attribute - 1, true);

    if (options.format != OutputFormat::Report) {
        // The table as loaded, before "Policz" normalises its decisions.
        const RoughSetAnalysis analysis = session.AnalyseRoughSets(options.toolkit);
        WriteOut(std::nullopt, options.format == OutputFormat::Json ? FormatJsonDocument(analysis) : FormatSummary(analysis),
                 streams.out);
        // "Policz" only for the files asked for.
        if (!options.reportPath && !options.tableOutPath) return;
    }

    std::unique_ptr<AnalysisProgress> progress;
    if (streams.errIsTerminal && !options.quiet)
        progress = std::make_unique<TerminalProgress>(streams.err);
    else
        progress = std::make_unique<NoProgress>();
    if (!session.Analyse(*progress)) throw UsageError(cp1250::ToUtf8(kNoAttributeMessage));
    progress.reset();  // wipes the bar before anything else is written
    // A table that is not to be saved has served: its room goes before the
    // report is made.
    if (!options.tableOutPath) session.Table() = TextGrid();

    if (options.format == OutputFormat::Report || options.reportPath)
        WriteOut(options.reportPath, session.FormatReport(), streams.out);
    if (options.tableOutPath) session.SaveTable(*options.tableOutPath);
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
