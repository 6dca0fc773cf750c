/*
 * Renders an analysis as Polish text whose lines are at most 80 columns wide. Width counts the
 * characters of UTF-8 text, and Clip and WrappedList use it to cut and wrap; ObjectList and
 * LabelList feed their items through WrappedList. ClassTable lays out right-aligned fixed-width
 * columns with the decision last. FormatSummary joins the sections in order and calls Reducts only
 * when the analysis holds reducts.
 */
#include "cli/summary_text.h"

#include <cstdio>
#include <string_view>
#include <vector>

#include "model/decision_table.h"

namespace apx::cli {

namespace {

constexpr size_t kLineWidth = 80;
constexpr size_t kObjectsShown = 10;
constexpr char kNoObject[] = "(brak)";
constexpr char kNoAttribute[] = "(pusty)";

// The characters of a UTF-8 text, as a terminal counts them.
size_t Width(std::string_view utf8) {
    size_t width = 0;
    // Every byte counts except continuation bytes of the form 10xxxxxx, so "Górna", six bytes, has
    // a width of 5.
    for (const char c : utf8) width += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return width;
}

// At most `width` characters of the text, the last one "…" when cut.
std::string Clip(std::string_view utf8, size_t width) {
    if (Width(utf8) <= width) return std::string(utf8);
    size_t kept = 0;
    size_t at = 0;
    for (; at < utf8.size(); ++at) {
        // The loop stops at the lead byte of the width-th character, so width-1 characters are
        // kept and "…" makes up the last; for example, width 3 of "abcdef" gives "ab…".
        if ((static_cast<unsigned char>(utf8[at]) & 0xC0) != 0x80 && kept++ == width - 1) break;
    }
    return std::string(utf8.substr(0, at)) + "…";
}

// "0,750": three decimals, with the decimal comma.
std::string Decimal(double value) {
    char text[32];
    // The value is rounded to three decimals; for example, 2/3 gives "0.667", which becomes
    // "0,667".
    std::snprintf(text, sizeof text, "%.3f", value);
    std::string decimal = text;
    for (char& c : decimal)
        if (c == '.') c = ',';
    return decimal;
}

std::string RightAligned(const std::string& text, size_t width) {
    const size_t textWidth = Width(text);
    // Text at least as wide as the column is returned whole, so the column widens rather than
    // cutting it.
    return textWidth >= width ? text : std::string(width - textWidth, ' ') + text;
}

// A heading and the items after it, comma-separated, wrapped to the line
// width under the first item; an item too long for a line is cut.
class WrappedList {
public:
    // indent_ is the heading's width, so continuation lines start under the first item.
    explicit WrappedList(std::string heading) : line_(std::move(heading)), indent_(Width(line_)) {}

    void Add(const std::string& whole) {
        // Room is kept for the comma that may follow.
        const std::string item = Clip(whole, kLineWidth - indent_ - 1);
        if (items_++ > 0) {
            line_ += ',';
            // The first +1 is for the blank and the second for a comma that may follow. When these
            // would pass 80 columns, the line is flushed with its trailing comma and a new one
            // starts with indent_ blanks.
            if (Width(line_) + 1 + Width(item) + 1 > kLineWidth) {
                text_ += line_ + '\n';
                line_ = std::string(indent_, ' ');
            } else {
                line_ += ' ';
            }
        }
        line_ += item;
    }

    std::string Finish(const char* whenEmpty) {
        // An empty list shows the placeholder after the heading, for example "Obszar pozytywny
        // (0): (brak)".
        if (items_ == 0) line_ += whenEmpty;
        return text_ + line_ + '\n';
    }

private:
    std::string text_;
    std::string line_;
    size_t indent_;
    size_t items_ = 0;
};

// "Heading (count): u1, u2, …", the first few objects only.
std::string ObjectList(const std::string& heading, const ObjectSet& objects) {
    WrappedList list(heading + " (" + std::to_string(objects.size()) + "): ");
    // At most ten objects are shown, followed by "…" as one more item; for example, 25 objects
    // give ten labels and then "…".
    for (size_t k = 0; k < objects.size() && k < kObjectsShown; ++k) list.Add(ObjectLabel(objects[k]));
    if (objects.size() > kObjectsShown) list.Add("…");
    return list.Finish(kNoObject);
}

std::string LabelList(std::string heading, const RoughSetAnalysis& analysis, const AttributePlaces& places,
                          TextEncoding encoding) {
    WrappedList list(std::move(heading));
    for (const size_t place : places) list.Add(TextToUtf8(analysis.labels[place], encoding));
    return list.Finish(kNoAttribute);
}

std::string ClassTable(const ClassApproximations& approximations, TextEncoding encoding) {
    // The decision comes last, so that a long one is cut rather than shifting the columns.
    constexpr size_t kNumberWidth = 9;
    constexpr size_t kAccuracyWidth = 12;
    const std::string headings = RightAligned("Obiekty", kNumberWidth) + RightAligned("Dolna", kNumberWidth) +
                                 RightAligned("Górna", kNumberWidth) + RightAligned("Brzeg", kNumberWidth) +
                                 RightAligned("Dokładność", kAccuracyWidth) + "  ";
    std::string table = headings + "Decyzja\n";
    // The headings take 4 × 9 + 12 + 2 = 50 columns, which leaves 30 for the decision.
    const size_t decisionWidth = kLineWidth - Width(headings);
    for (const ClassRegions& regions : approximations.classes) {
        const std::optional<double> accuracy = regions.Accuracy();
        table += RightAligned(std::to_string(regions.objects), kNumberWidth) +
                 RightAligned(std::to_string(regions.lower.size()), kNumberWidth) +
                 RightAligned(std::to_string(regions.upper.size()), kNumberWidth) +
                 RightAligned(std::to_string(regions.boundary.size()), kNumberWidth) +
                 RightAligned(accuracy ? Decimal(*accuracy) : "brak", kAccuracyWidth) + "  " +
                 Clip(TextToUtf8(regions.decision, encoding), decisionWidth) + '\n';
    }
    return table;
}

std::string Reducts(const RoughSetAnalysis& analysis, TextEncoding encoding) {
    const ReductsFound& found = *analysis.reducts;
    std::string text = LabelList("Rdzeń: ", analysis, found.core, encoding);
    // For a greedy search, only the first reduct is shown, under its own heading.
    if (analysis.request.reducts == ReductSearch::Greedy)
        return text + LabelList("Redukt (zachłanny): ", analysis, found.reducts.front(), encoding);
    const std::string count = std::to_string(found.reducts.size());
    // The heading tells whether the list holds every reduct or only the first ones found.
    text += found.complete ? "Redukty (wszystkie, " + count + "):\n"
                           : "Redukty (pierwsze " + count + ", lista niepełna):\n";
    // Each reduct is one wrapped list with a two-blank heading, so each starts on its own indented
    // line.
    for (const AttributePlaces& reduct : found.reducts) text += LabelList("  ", analysis, reduct, encoding);
    return text;
}

}  // namespace

std::string FormatSummary(const RoughSetAnalysis& analysis, TextEncoding encoding) {
    const ClassApproximations& approximations = analysis.approximations;
    std::string text = "Obiekty: " + std::to_string(approximations.objects) + '\n';
    WrappedList attributes("Atrybuty (" + std::to_string(analysis.labels.size()) + "): ");
    for (const std::string& label : analysis.labels) attributes.Add(TextToUtf8(label, encoding));
    text += attributes.Finish(kNoAttribute);
    text += analysis.request.decisions == DecisionMode::Normalised ? "Decyzje: znormalizowane do 0 i 1\n"
                                                  : "Decyzje: teksty z tablicy, bez zmian\n";
    text += "Klasy nierozróżnialności: " + std::to_string(approximations.indiscernibilityClasses) + '\n';
    text += "Jakość klasyfikacji γ: " + Decimal(approximations.Gamma()) + '\n';
    text += ObjectList("Obszar pozytywny", approximations.positive);
    text += ObjectList("Obszar brzegowy", approximations.boundary);
    // A blank line separates the class table from the counts above it.
    text += '\n' + ClassTable(approximations, encoding);
    // The section is skipped when reducts were not computed.
    if (analysis.reducts) text += '\n' + Reducts(analysis, encoding);
    return text;
}

}  // namespace apx::cli
