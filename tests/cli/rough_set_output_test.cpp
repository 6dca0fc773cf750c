/*
 * Builds small TextGrid tables with MakeTable, runs AnalyseRoughSets on them and checks the two
 * toolkit outputs. FormatJsonDocument is parsed back with ordered_json, so key order is checked
 * too, and compared with the analysis field by field. FormatSummary is compared with exact text
 * and kept within 80 columns.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/rough_set_analysis.h"
#include "cli/json_document.h"
#include "cli/summary_text.h"
#include "model/decision_table.h"

namespace apx::cli {
namespace {

using Json = nlohmann::ordered_json;

TextGrid MakeTable(const std::vector<std::vector<std::string>>& rows) {
    TextGrid table;
    AttributeList list;
    // The last column of each row is the decision, so the grid gets one attribute fewer than the
    // row width; cells go in 1-based, leaving row 0 for the column labels.
    UpdateGrid(table, list, static_cast<int32_t>(rows.front().size()) - 1, static_cast<int32_t>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t c = 0; c < rows[i].size(); ++c)
            table.SetCell(static_cast<int32_t>(c + 1), static_cast<int32_t>(i + 1), rows[i][c]);
    return table;
}

// Decisions in Windows-1250, one of them with a byte the code page leaves undefined.
const std::vector<std::vector<std::string>> kRows = {
    {"p", "x", "1", "tak"}, {"p", "y", "1", "nie"}, {"q", "x", "2", "tak"},
    {"q", "x", "2", "mo\xBF" "e"}, {"r", "y", "1", "\x81"}, {"r", "y", "3", "nie"},
};

TEST(JsonDocument, HoldsTheAnalysisFieldByField) {
    const TextGrid table = MakeTable(kRows);
    // Attributes 1 and 3 of the three, over all six objects, with decisions kept as text and every
    // reduct searched.
    const RoughSetAnalysis analysis = AnalyseRoughSets(table, {1, 3}, 6, 3, {DecisionMode::Texts, ReductSearch::All, 1000});
    const std::string text = FormatJsonDocument(analysis);
    ASSERT_EQ(text.back(), '\n');
    // ordered_json keeps keys in document order, so the key lists below check the order
    // FormatJsonDocument writes them in.
    const Json document = Json::parse(text);

    std::vector<std::string> keys;
    for (const auto& [key, value] : document.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"objects", "attributes", "decisions", "classes", "indiscernibility_classes",
                                               "positive", "boundary", "gamma", "core", "reducts", "reducts_complete"}));
    EXPECT_EQ(document["objects"], 6);
    EXPECT_EQ(document["attributes"], Json::parse(R"(["a1", "a3"])"));
    EXPECT_EQ(document["decisions"], "texts");
    ASSERT_EQ(document["classes"].size(), 4u);
    const Json& first = document["classes"][0];
    std::vector<std::string> classKeys;
    for (const auto& [key, value] : first.items()) classKeys.push_back(key);
    EXPECT_EQ(classKeys, (std::vector<std::string>{"decision", "objects", "lower", "upper", "boundary", "accuracy"}));
    // Windows-1250 decisions come out as UTF-8 JSON strings; the byte with no character in the
    // code page becomes U+0081, the code point of equal value.
    EXPECT_EQ(document["classes"][2]["decision"], "mo\u017Ce");
    EXPECT_EQ(document["classes"][3]["decision"], "\u0081");

    const ClassApproximations& expected = analysis.approximations;
    for (size_t c = 0; c < expected.classes.size(); ++c) {
        const Json& entry = document["classes"][c];
        const ClassRegions& regions = expected.classes[c];
        EXPECT_EQ(entry["objects"], regions.objects);
        EXPECT_EQ(entry["lower"].get<ObjectSet>(), regions.lower);
        EXPECT_EQ(entry["upper"].get<ObjectSet>(), regions.upper);
        EXPECT_EQ(entry["boundary"].get<ObjectSet>(), regions.boundary);
        // An accuracy with no value must be written as JSON null.
        if (regions.Accuracy())
            EXPECT_DOUBLE_EQ(entry["accuracy"].get<double>(), *regions.Accuracy());
        else
            EXPECT_TRUE(entry["accuracy"].is_null());
    }
    EXPECT_EQ(document["indiscernibility_classes"], expected.indiscernibilityClasses);
    EXPECT_EQ(document["positive"].get<ObjectSet>(), expected.positive);
    EXPECT_EQ(document["boundary"].get<ObjectSet>(), expected.boundary);
    EXPECT_DOUBLE_EQ(document["gamma"].get<double>(), expected.Gamma());
    // Dropping either attribute merges objects with different decisions: without a3, u5 and u6
    // (both r) join; without a1, u5 (a3 = 1) joins u1 and u2.
    EXPECT_EQ(document["core"], Json::parse(R"(["a1", "a3"])"));
    EXPECT_EQ(document["reducts"], Json::parse(R"([["a1", "a3"]])"));
    EXPECT_EQ(document["reducts_complete"], true);
}

TEST(JsonDocument, LeavesOutReductsNotAskedFor) {
    const TextGrid table = MakeTable(kRows);
    // Default options give normalised decisions and no reduct search, so the core and reducts keys
    // are left out.
    const Json document = Json::parse(FormatJsonDocument(AnalyseRoughSets(table, {2}, 6, 3, {})));
    EXPECT_EQ(document["decisions"], "normalised");
    EXPECT_FALSE(document.contains("core"));
    EXPECT_FALSE(document.contains("reducts"));
    EXPECT_EQ(document["classes"][0]["decision"], "0");
    EXPECT_EQ(document["classes"][1]["decision"], "1");
}

TEST(Summary, TellsTheFactsInPolish) {
    const TextGrid table = MakeTable(kRows);
    // Five classes: u3 and u4 agree on every attribute but are tak and może. For tak, lower u1 and
    // upper u1, u3, u4 give 1/3 = 0,333; for może, lower 0 and upper 2 give 0,000; gamma is 4/6 =
    // 0,667. Rows follow the decisions' first appearance.
    EXPECT_EQ(FormatSummary(AnalyseRoughSets(table, {1, 2, 3}, 6, 3, {DecisionMode::Texts, ReductSearch::All, 1000})),
              "Obiekty: 6\n"
              "Atrybuty (3): a1, a2, a3\n"
              "Decyzje: teksty z tablicy, bez zmian\n"
              "Klasy nierozróżnialności: 5\n"
              "Jakość klasyfikacji γ: 0,667\n"
              "Obszar pozytywny (4): u1, u2, u5, u6\n"
              "Obszar brzegowy (2): u3, u4\n"
              "\n"
              "  Obiekty    Dolna    Górna    Brzeg  Dokładność  Decyzja\n"
              "        2        1        3        2       0,333  tak\n"
              "        2        2        2        0       1,000  nie\n"
              "        1        0        2        2       0,000  może\n"
              "        1        1        1        0       1,000  \u0081\n"
              "\n"
              "Rdzeń: a1, a2, a3\n"
              "Redukty (wszystkie, 1):\n"
              "  a1, a2, a3\n");
    // Normalised, all six objects fall under decision 0 and decision 1 is empty, so its accuracy
    // is printed as brak; with a single class no attribute is needed, so the core and the greedy
    // reduct are empty.
    EXPECT_EQ(FormatSummary(AnalyseRoughSets(table, {1, 2, 3}, 6, 3, {DecisionMode::Normalised, ReductSearch::Greedy, 1000})),
              "Obiekty: 6\n"
              "Atrybuty (3): a1, a2, a3\n"
              "Decyzje: znormalizowane do 0 i 1\n"
              "Klasy nierozróżnialności: 5\n"
              "Jakość klasyfikacji γ: 1,000\n"
              "Obszar pozytywny (6): u1, u2, u3, u4, u5, u6\n"
              "Obszar brzegowy (0): (brak)\n"
              "\n"
              "  Obiekty    Dolna    Górna    Brzeg  Dokładność  Decyzja\n"
              "        6        6        6        0       1,000  0\n"
              "        0        0        0        0        brak  1\n"
              "\n"
              "Rdzeń: (pusty)\n"
              "Redukt (zachłanny): (pusty)\n");
}

// Many attributes, long labels and decisions, many objects and reducts.
TEST(Summary, FitsEightyColumns) {
    constexpr int32_t kAttributes = 40;
    constexpr int32_t kObjects = 60;
    TextGrid table;
    AttributeList list;
    UpdateGrid(table, list, kAttributes, kObjects);
    // Labels of 3c bytes: 3 for a1, up to 120 for a40.
    for (int32_t c = 1; c <= kAttributes; ++c) table.SetCell(c, 0, std::string(c * 3, '\xB9'));  // "ą"
    for (int32_t r = 1; r <= kObjects; ++r) {
        // std::to_string of a bool gives 1 or 0.
        for (int32_t c = 1; c <= kAttributes; ++c) table.SetCell(c, r, std::to_string((r * c) % 7 < 3));
        // Decisions are 0, 50 or 100 bytes long, chosen by r % 3.
        table.SetCell(kAttributes + 1, r, std::string(static_cast<size_t>(r % 3 * 50), 'd'));
    }
    std::vector<int32_t> all;
    for (int32_t c = 1; c <= kAttributes; ++c) all.push_back(c);
    const std::string summary = FormatSummary(AnalyseRoughSets(table, all, kObjects, kAttributes, {DecisionMode::Texts, ReductSearch::All, 50}));
    std::istringstream lines(summary);
    size_t count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        size_t width = 0;
        // Counts bytes that are not UTF-8 continuation bytes (10xxxxxx), which counts characters,
        // since the summary is UTF-8.
        for (const char c : line) width += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        EXPECT_LE(width, 80u) << line;
    }
    // More than 20 lines shows the width check ran over a full summary.
    EXPECT_GT(count, 20u);
}

}  // namespace
}  // namespace apx::cli
