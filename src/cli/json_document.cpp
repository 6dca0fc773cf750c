/*
 * Builds the JSON text of an analysis by appending to one string rather than building a tree. The
 * writer keeps one flag, first_, which tells whether the next item needs a comma. Each call opens
 * or closes a container, writes a key, or writes a value. FormatJsonDocument drives the writer in
 * the fixed field order and writes the reduct fields only when the analysis holds reducts. Object
 * numbers are written directly as digits, while labels and decisions are converted to UTF-8 and
 * escaped by the JSON library.
 */
#include "cli/json_document.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace apx::cli {

namespace {

using Json = nlohmann::json;

// The document is written field by field in its fixed order: the object sets
// may hold millions of numbers, which a document tree would hold one value
// apiece. Texts and fractions are written by the JSON library.
class DocumentWriter {
public:
    explicit DocumentWriter(TextEncoding encoding) : encoding_(encoding) {}

    // Separate comes before the bracket so that a container which is itself a list item gets its
    // comma; first_ is then reset so that the container's own first item gets none.
    void Open(char bracket) {
        Separate();
        text_ += bracket;
        first_ = true;
    }
    // first_ becomes false so that whatever follows the closed container at the same level is
    // preceded by a comma.
    void Close(char bracket) {
        text_ += bracket;
        first_ = false;
    }
    void Key(std::string_view key) {
        Separate();
        text_ += '"';
        text_ += key;
        text_ += "\":";
        first_ = true;  // the value follows without a comma
    }
    // An indent of -1 gives compact output on one line with no breaks.
    void Value(const Json& value) {
        Separate();
        // A UTF-8 table's texts are taken as they are: a malformed byte must not stop the document.
        text_ += value.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
    // The text is converted from the table's encoding before escaping, so labels and decisions
    // come out as UTF-8 JSON strings.
    void TableText(std::string_view text) { Value(TextToUtf8(text, encoding_)); }
    void Number(int64_t number) {
        Separate();
        // Twenty-four characters hold any int64_t with its sign, since the longest needs twenty.
        char digits[24];
        text_.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
    }
    void Objects(const ObjectSet& objects) {
        Separate();
        text_ += '[';
        char digits[16];
        // The commas between numbers are written here directly, so first_ is untouched until the
        // next key.
        for (size_t k = 0; k < objects.size(); ++k) {
            if (k > 0) text_ += ',';
            text_.append(digits, std::to_chars(digits, digits + sizeof digits, objects[k]).ptr);
        }
        text_ += ']';
    }
    // The labels are written in the order of places; for example, places {2, 0} write label 2 and
    // then label 0.
    void Labels(const RoughSetAnalysis& analysis, const AttributePlaces& places) {
        Open('[');
        for (const size_t place : places) TableText(analysis.labels[place]);
        Close(']');
    }

    // The text is moved out, leaving the writer empty, and a line break ends the document.
    std::string Finish() { return std::move(text_) + '\n'; }

private:
    // Puts a comma before every item except a container's first item and the value that follows a
    // key.
    void Separate() {
        if (!first_) text_ += ',';
        first_ = false;
    }

    TextEncoding encoding_;
    std::string text_;
    bool first_ = true;
};

}  // namespace

std::string FormatJsonDocument(const RoughSetAnalysis& analysis, TextEncoding encoding) {
    const ClassApproximations& approximations = analysis.approximations;
    // Places 0 to n-1 make "attributes" list every label in table order; for example, three labels
    // give {0, 1, 2}.
    AttributePlaces all(analysis.labels.size());
    for (size_t place = 0; place < all.size(); ++place) all[place] = place;

    DocumentWriter document(encoding);
    document.Open('{');
    document.Key("objects");
    document.Number(approximations.objects);
    document.Key("attributes");
    document.Labels(analysis, all);
    document.Key("decisions");
    document.Value(analysis.request.decisions == DecisionMode::Normalised ? "normalised" : "texts");
    document.Key("classes");
    document.Open('[');
    for (const ClassRegions& regions : approximations.classes) {
        document.Open('{');
        document.Key("decision");
        document.TableText(regions.decision);
        document.Key("objects");
        document.Number(regions.objects);
        document.Key("lower");
        document.Objects(regions.lower);
        document.Key("upper");
        document.Objects(regions.upper);
        document.Key("boundary");
        document.Objects(regions.boundary);
        document.Key("accuracy");
        const std::optional<double> accuracy = regions.Accuracy();
        // A class without an accuracy gets JSON null, so the field is present for every class.
        document.Value(accuracy ? Json(*accuracy) : Json(nullptr));
        document.Close('}');
    }
    document.Close(']');
    document.Key("indiscernibility_classes");
    document.Number(approximations.indiscernibilityClasses);
    document.Key("positive");
    document.Objects(approximations.positive);
    document.Key("boundary");
    document.Objects(approximations.boundary);
    document.Key("gamma");
    document.Value(approximations.Gamma());
    // The core, the reducts and their completeness flag are written only when reducts were
    // computed.
    if (analysis.reducts) {
        document.Key("core");
        document.Labels(analysis, analysis.reducts->core);
        document.Key("reducts");
        document.Open('[');
        for (const AttributePlaces& reduct : analysis.reducts->reducts) document.Labels(analysis, reduct);
        document.Close(']');
        document.Key("reducts_complete");
        document.Value(analysis.reducts->complete);
    }
    document.Close('}');
    return document.Finish();
}

}  // namespace apx::cli
