/*
 * Builds the approximation report as one string. It appends headings and rules, then the row lines
 * of the given tables, through AppendRowLine, in a fixed order.
 */
#include "files/approximation_report.h"

#include "files/table_file.h"

namespace apx {

namespace {

constexpr char kRule[] = "-------------------";

void AppendLine(std::string& out, const char* text) {
    out += text;
    out += kLineEnd;
}

void AppendApproximation(std::string& out, const char* heading, const TextGrid& table) {
    AppendLine(out, heading);
    AppendLine(out, kRule);
    AppendLine(out, "Klasa 0:");
    AppendRowLine(out, table, 0);
    AppendLine(out, "Klasa 1:");
    AppendRowLine(out, table, 1);
}

}  // namespace

std::string FormatApproximationReport(const TextGrid& lower, const TextGrid& upper, const TextGrid& positive) {
    // The row lines can be megabytes long (a million objects): one allocation.
    constexpr size_t kHeadingsSize = 200;
    std::string report;
    // The capacity is the room for the headings plus RowLineSize of each of the five rows appended
    // below.
    report.reserve(kHeadingsSize + RowLineSize(lower, 0) + RowLineSize(lower, 1) + RowLineSize(upper, 0) +
                   RowLineSize(upper, 1) + RowLineSize(positive, 0));
    AppendApproximation(report, "Aproksymacja dolna:", lower);
    // Like the other headings, this one is written as bytes in Windows-1250.
    AppendApproximation(report, "Aproksymacja g\xF3rna:", upper);
    AppendLine(report, "Obszar pozytywny:");
    AppendLine(report, kRule);
    // The positive region has only row 0, with no class headings.
    AppendRowLine(report, positive, 0);
    return report;
}

}  // namespace apx
