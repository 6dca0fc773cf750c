/*
 * Loads the table file named on the command line into the session and picks the loader by input
 * format. For CSV, a decision name typed in UTF-8 is converted to the file's encoding, and CSV
 * refusals become RefusedTable messages that name the file and, when known, the line.
 * AttributeLabelsUtf8 reads the labels back from the header row.
 */
#include "cli/table_input.h"

#include <algorithm>

#include "files/csv_table_load.h"
#include "model/cp1250.h"
#include "texts/program_texts.h"

namespace apx::cli {

namespace {

void LoadCsv(const CliOptions& options, Session& session) {
    const CsvFile file(options.tablePath);
    CsvLayout layout;
    layout.encoding = options.encoding;
    layout.delimiter = options.delimiter;
    layout.header = options.header;
    if (options.decision) {
        // A name typed in UTF-8 is looked for in the file's encoding, which
        // must then be known before the file is read; ASCII is the same in both.
        const bool ascii = std::all_of(options.decision->begin(), options.decision->end(),
                                       [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
        // Only a non-ASCII name forces the encoding to be detected before loading; an ASCII name
        // is used as typed.
        if (!ascii && !layout.encoding) layout.encoding = file.DetectEncoding();
        layout.decision = layout.encoding ? TextFromUtf8(*options.decision, *layout.encoding) : *options.decision;
    }
    try {
        session.LoadCsvTable(file, layout);
    } catch (const CsvRefused& refusal) {
        std::string where = options.tablePath;
        // A line of 0 means no line is known, so ", linia N" is added only for a positive line.
        if (refusal.Line() > 0) where += ", linia " + std::to_string(refusal.Line());
        throw RefusedTable(where + ": " + refusal.what());
    }
}

}  // namespace

void LoadTableInput(const CliOptions& options, Session& session) {
    if (options.inputFormat == InputFormat::Csv) {
        LoadCsv(options, session);
        return;
    }
    // Without a chosen encoding, Windows-1250 is assumed; a false return becomes a RefusedTable
    // carrying the fixed message in UTF-8.
    if (!session.LoadTableFile(options.tablePath, options.encoding.value_or(TextEncoding::Windows1250)))
        throw RefusedTable(options.tablePath + ": " + cp1250::ToUtf8(kBadFileMessage));
}

std::vector<std::string> AttributeLabelsUtf8(const TextGrid& table, TextEncoding encoding) {
    std::vector<std::string> labels;
    // Row 0 from column 1 to ColCount-2 is read, skipping the first and last columns; for example,
    // 5 columns give the labels of columns 1, 2 and 3.
    for (int32_t c = 1; c < table.ColCount() - 1; ++c) labels.push_back(TextToUtf8(table.Cell(c, 0), encoding));
    return labels;
}

}  // namespace apx::cli
