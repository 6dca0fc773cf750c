#include "cli/cli_app.h"

#include <memory>
#include <optional>

#include "cli/attribute_selection.h"
#include "cli/cli_options.h"
#include "cli/help_text.h"
#include "cli/json_document.h"
#include "cli/summary_text.h"
#include "cli/table_input.h"
#include "cli/terminal_progress.h"
#include "files/file_io.h"
#include "model/cp1250.h"
#include "session/session.h"
#include "texts/program_texts.h"

namespace apx::cli {

namespace {

// Bytes to standard output, or to a file when a path is given.
void WriteOut(const std::optional<std::string>& path, const std::string& bytes, std::ostream& out) {
    if (path) {
        SaveWholeFile(*path, bytes);
        return;
    }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) throw FileFailure(kStreamWriteError);
}

// The report goes to its file, or to standard output: in its file's bytes
// when that is redirected, in UTF-8 when a terminal shows it.
void WriteReport(const std::optional<std::string>& path, const std::string& bytes, const CliStreams& streams) {
    WriteOut(path, !path && streams.outIsTerminal ? cp1250::ToUtf8(bytes) : bytes, streams.out);
}

void Analyse(const CliOptions& options, const CliStreams& streams) {
    Session session(options.noLimits ? kNoLimits : kWindowLimits);
    LoadTableInput(options, session);
    const AttributeSelection selection =
        AttributeSelection::Parse(*options.attributes, AttributeLabelsUtf8(session.Table(), session.Encoding()));
    if (selection.Empty()) throw UsageError(cp1250::ToUtf8(kNoAttributeMessage));
    for (int32_t attribute : selection.Resolve(session.Counts().attributes))
        session.Attributes().SetTicked(attribute - 1, true);

    if (options.format != OutputFormat::Report) {
        // The table as loaded, before "Policz" normalises its decisions.
        const RoughSetAnalysis analysis = session.AnalyseRoughSets(options.toolkit);
        WriteOut(std::nullopt,
                 options.format == OutputFormat::Json ? FormatJsonDocument(analysis, session.Encoding())
                                                      : FormatSummary(analysis, session.Encoding()),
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
        WriteReport(options.reportPath, session.FormatReport(), streams);
    if (!options.tableOutPath) return;
    // The table file is Windows-1250 whatever the table was read in.
    if (const size_t replaced = session.SaveTable(*options.tableOutPath))
        streams.err << kProgramPrefix << *options.tableOutPath << ": uwaga: " << replaced
                    << " znak(ów) spoza kodowania Windows-1250 zapisano jako \"?\"\n";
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
        Analyse(options, streams);
        return kExitDone;
    } catch (const UsageError& error) {
        streams.err << kProgramPrefix << error.what() << '\n' << kProgramPrefix << kUsageHint;
        return kExitUsage;
    } catch (const RefusedTable& refusal) {
        streams.err << kProgramPrefix << refusal.what() << '\n';
        return kExitFileFailure;
    } catch (const std::exception& failure) {
        streams.err << kProgramPrefix << cp1250::ToUtf8(FailureText(failure)) << '\n';
        return kExitFileFailure;
    }
}

}  // namespace apx::cli
