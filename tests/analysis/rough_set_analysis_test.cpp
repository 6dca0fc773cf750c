/*
 * Checks AnalyseRoughSets against SlowReference, which applies the rough-set definitions by brute
 * force: every pair of objects is compared, and every attribute subset is tried as a bit mask.
 * ExpectSameAsReference builds one table and analyses it twice, once with greedy and once with
 * full reduct search. It compares approximations, positive region, boundary, accuracy, gamma, core
 * and reducts. Random small tables and named edge cases go through that comparison. Tables with
 * many attributes, many reducts or many values are checked against answers known from their
 * construction.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "analysis/decision_normalisation.h"
#include "analysis/rough_set_analysis.h"
#include "model/decision_table.h"

namespace apx {
namespace {

using Rows = std::vector<std::vector<std::string>>;  // per object: the attribute texts, then the decision

// Object i goes in row i + 1 and its k-th text in column k + 1, so the decision lands in column m
// + 1 of a grid UpdateGrid has sized for m attributes and n objects.
TextGrid MakeTable(const Rows& rows) {
    TextGrid table;
    AttributeList list;
    const auto m = static_cast<int32_t>(rows.front().size()) - 1;
    UpdateGrid(table, list, m, static_cast<int32_t>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t c = 0; c < rows[i].size(); ++c)
            table.SetCell(static_cast<int32_t>(c + 1), static_cast<int32_t>(i + 1), rows[i][c]);
    return table;
}

// The definitions, taken literally: every pair of objects compared text by
// text, every subset of the compared attributes tried.
class SlowReference {
public:
    // In Normalised mode every decision becomes "0" or "1", and both classes exist even if one has
    // no object. In Texts mode the classes are the distinct decision texts, in order of first
    // appearance.
    SlowReference(const Rows& rows, const std::vector<int32_t>& attributes, DecisionMode mode)
        : rows_(rows), attributes_(attributes) {
        for (const auto& row : rows) {
            std::string decision = row.back();
            if (mode == DecisionMode::Normalised) decision = std::string(DecisionText(DecisionClass(decision)));
            decisionOf_.push_back(decision);
        }
        if (mode == DecisionMode::Normalised) {
            classes_ = {"0", "1"};
        } else {
            for (const auto& decision : decisionOf_)
                if (std::find(classes_.begin(), classes_.end(), decision) == classes_.end()) classes_.push_back(decision);
        }
    }

    size_t Objects() const { return rows_.size(); }
    // One bit per place in the compared set; no places give mask 0. The callers here compare at
    // most six attributes.
    uint32_t AllAttributes() const { return (1u << attributes_.size()) - 1; }

    // Attributes as a mask of places in the compared set.
    bool Indiscernible(size_t x, size_t y, uint32_t mask) const {
        // Places map to 1-based attribute numbers, hence the -1 into the row's texts. An empty
        // mask makes every pair indiscernible, so all objects share one class.
        for (size_t k = 0; k < attributes_.size(); ++k)
            if ((mask >> k & 1) && rows_[x][static_cast<size_t>(attributes_[k] - 1)] != rows_[y][static_cast<size_t>(attributes_[k] - 1)])
                return false;
        return true;
    }
    bool InLower(size_t x, const std::string& decision, uint32_t mask) const {
        // Every object indiscernible from x, x included, must carry the decision.
        for (size_t y = 0; y < Objects(); ++y)
            if (Indiscernible(x, y, mask) && decisionOf_[y] != decision) return false;
        return true;
    }
    bool InUpper(size_t x, const std::string& decision, uint32_t mask) const {
        // x is indiscernible from itself, so it is always in the upper approximation of its own
        // decision.
        for (size_t y = 0; y < Objects(); ++y)
            if (Indiscernible(x, y, mask) && decisionOf_[y] == decision) return true;
        return false;
    }
    int Positive(uint32_t mask) const {
        int count = 0;
        // The size of the positive region: objects in the lower approximation of their own
        // decision.
        for (size_t x = 0; x < Objects(); ++x) count += InLower(x, decisionOf_[x], mask);
        return count;
    }
    int IndiscernibilityClasses() const {
        int count = 0;
        // Counts objects matching no earlier object on all compared attributes, one per class:
        // rows p, q, p on one attribute give 2.
        for (size_t x = 0; x < Objects(); ++x) {
            bool first = true;
            for (size_t y = 0; y < x; ++y) first &= !Indiscernible(x, y, AllAttributes());
            count += first;
        }
        return count;
    }

    const std::vector<std::string>& Classes() const { return classes_; }
    const std::string& DecisionOf(size_t x) const { return decisionOf_[x]; }

    AttributePlaces Core() const {
        AttributePlaces core;
        // A place is core when dropping it alone shrinks the positive region.
        for (size_t k = 0; k < attributes_.size(); ++k)
            if (Positive(AllAttributes() & ~(1u << k)) < Positive(AllAttributes())) core.push_back(k);
        return core;
    }
    // Ordered by size, then by attributes in table order.
    std::vector<AttributePlaces> Reducts() const {
        std::vector<AttributePlaces> reducts;
        const int target = Positive(AllAttributes());
        // Tries every mask from empty to full. A mask reaching the full positive region is minimal
        // when no single removal keeps it. That single-removal test suffices because removing
        // attributes never enlarges the positive region. With no attributes the only mask, 0, is
        // the one reduct.
        for (uint32_t mask = 0; mask <= AllAttributes(); ++mask) {
            if (Positive(mask) != target) continue;
            bool minimal = true;
            for (size_t k = 0; k < attributes_.size(); ++k)
                if ((mask >> k & 1) && Positive(mask & ~(1u << k)) == target) minimal = false;
            if (minimal) reducts.push_back(Places(mask));
        }
        std::sort(reducts.begin(), reducts.end(), [](const AttributePlaces& a, const AttributePlaces& b) {
            return a.size() != b.size() ? a.size() < b.size() : a < b;
        });
        return reducts;
    }
    // The greedy result the analysis must reproduce exactly, seeded with the core.
    AttributePlaces GreedyReduct() const {
        const int target = Positive(AllAttributes());
        uint32_t reduct = 0;
        for (const size_t k : Core()) reduct |= 1u << k;
        // Adds the place giving the largest positive region until the full one is reached. On ties
        // the lowest place wins, since only a strictly larger count replaces the best.
        while (Positive(reduct) < target) {
            int best = -1;
            size_t bestPlace = 0;
            for (size_t k = 0; k < attributes_.size(); ++k) {
                if (reduct >> k & 1) continue;
                const int positive = Positive(reduct | 1u << k);
                if (positive > best) best = positive, bestPlace = k;
            }
            reduct |= 1u << bestPlace;
        }
        // Then drops, in place order, each place whose removal from the current set keeps the full
        // region, so earlier drops change later checks.
        for (size_t k = 0; k < attributes_.size(); ++k)
            if ((reduct >> k & 1) && Positive(reduct & ~(1u << k)) == target) reduct &= ~(1u << k);
        return Places(reduct);
    }

private:
    // Set bits as ascending places.
    static AttributePlaces Places(uint32_t mask) {
        AttributePlaces places;
        for (size_t k = 0; mask >> k; ++k)
            if (mask >> k & 1) places.push_back(k);
        return places;
    }

    const Rows& rows_;
    std::vector<int32_t> attributes_;
    std::vector<std::string> decisionOf_;
    std::vector<std::string> classes_;
};

// Ascending 1-based numbers of the objects that belongs accepts.
ObjectSet Members(const SlowReference& slow, auto&& belongs) {
    ObjectSet set;
    for (size_t x = 0; x < slow.Objects(); ++x)
        if (belongs(x)) set.push_back(static_cast<int32_t>(x + 1));
    return set;
}

// most caps how many reducts the full search may return.
void ExpectSameAsReference(const Rows& rows, const std::vector<int32_t>& attributes, DecisionMode mode, size_t most) {
    const TextGrid table = MakeTable(rows);
    const auto m = static_cast<int32_t>(rows.front().size()) - 1;
    const auto n = static_cast<int32_t>(rows.size());
    const SlowReference slow(rows, attributes, mode);
    const uint32_t all = slow.AllAttributes();

    const RoughSetAnalysis greedy = AnalyseRoughSets(table, attributes, n, m, {mode, ReductSearch::Greedy, most});
    const ClassApproximations& found = greedy.approximations;
    EXPECT_EQ(found.objects, n);
    EXPECT_EQ(found.indiscernibilityClasses, slow.IndiscernibilityClasses());
    ASSERT_EQ(found.classes.size(), slow.Classes().size());
    for (size_t c = 0; c < found.classes.size(); ++c) {
        const ClassRegions& regions = found.classes[c];
        const std::string& decision = slow.Classes()[c];
        EXPECT_EQ(regions.decision, decision);
        EXPECT_EQ(regions.objects, static_cast<int64_t>(Members(slow, [&](size_t x) { return slow.DecisionOf(x) == decision; }).size()));
        EXPECT_EQ(regions.lower, Members(slow, [&](size_t x) { return slow.InLower(x, decision, all); }));
        EXPECT_EQ(regions.upper, Members(slow, [&](size_t x) { return slow.InUpper(x, decision, all); }));
        EXPECT_EQ(regions.boundary, Members(slow, [&](size_t x) {
                      return slow.InUpper(x, decision, all) && !slow.InLower(x, decision, all);
                  }));
        // Accuracy is |lower| / |upper|, and it is absent when upper is empty.
        if (regions.upper.empty())
            EXPECT_FALSE(regions.Accuracy().has_value());
        else
            EXPECT_DOUBLE_EQ(*regions.Accuracy(), double(regions.lower.size()) / double(regions.upper.size()));
    }
    EXPECT_EQ(found.positive, Members(slow, [&](size_t x) { return slow.InLower(x, slow.DecisionOf(x), all); }));
    // The boundary holds every object outside the lower approximation of its own decision.
    EXPECT_EQ(found.boundary, Members(slow, [&](size_t x) { return !slow.InLower(x, slow.DecisionOf(x), all); }));
    // Gamma is |POS| / n; for example "nothing certain" gives 0 / 2.
    EXPECT_DOUBLE_EQ(found.Gamma(), double(slow.Positive(all)) / n);

    ASSERT_TRUE(greedy.reducts.has_value());
    EXPECT_EQ(greedy.reducts->core, slow.Core());
    // Greedy search yields exactly the one reference reduct and never marks its list complete.
    EXPECT_EQ(greedy.reducts->reducts, std::vector<AttributePlaces>{slow.GreedyReduct()});
    EXPECT_FALSE(greedy.reducts->complete);

    const RoughSetAnalysis every = AnalyseRoughSets(table, attributes, n, m, {mode, ReductSearch::All, most});
    ASSERT_TRUE(every.reducts.has_value());
    std::vector<AttributePlaces> expected = slow.Reducts();
    // The full search returns the first most reducts in reference order. It is complete only when
    // there are no more.
    const bool complete = expected.size() <= most;
    if (!complete) expected.resize(most);
    EXPECT_EQ(every.reducts->core, slow.Core());
    EXPECT_EQ(every.reducts->reducts, expected);
    EXPECT_EQ(every.reducts->complete, complete);
}

// Few values, few objects: classes mix, and reducts are many.
TEST(RoughSetAnalysis, AgreesWithTheDefinitionsOnRandomSmallTables) {
    std::mt19937 random(20261216);
    const std::vector<std::string> values = {"0", "1", "2", "", "a"};
    const std::vector<std::string> decisions = {"0", "1", "7", "x", " 2", "-3", "1 "};
    for (int round = 0; round < 3000; ++round) {
        // Drawing only the first valueCount values and decisionCount decisions makes objects
        // collide and classes mix. Each attribute is compared with chance 3/4. Odd rounds use
        // Texts, even rounds Normalised.
        const size_t m = 1 + random() % 6;
        const size_t n = 1 + random() % 9;
        const size_t valueCount = 1 + random() % 3;
        const size_t decisionCount = 1 + random() % decisions.size();
        Rows rows(n);
        for (auto& row : rows) {
            for (size_t a = 0; a < m; ++a) row.push_back(values[random() % valueCount]);
            row.push_back(decisions[random() % decisionCount]);
        }
        std::vector<int32_t> attributes;  // may be empty: POS(∅)
        for (size_t a = 1; a <= m; ++a)
            if (random() % 4 != 0) attributes.push_back(static_cast<int32_t>(a));
        const size_t most = 1 + random() % 4;
        const DecisionMode mode = round % 2 ? DecisionMode::Texts : DecisionMode::Normalised;
        SCOPED_TRACE("round " + std::to_string(round));
        ExpectSameAsReference(rows, attributes, mode, most);
        // Stops at the first failing round so a failure is reported once, not in every later
        // round.
        if (::testing::Test::HasFailure()) break;
    }
}

TEST(RoughSetAnalysis, EdgeCases) {
    const struct {
        const char* name;
        Rows rows;
        std::vector<int32_t> attributes;
    } cases[] = {
        {"single object", {{"p", "q", "1"}}, {1, 2}},
        {"one decision class", {{"p", "1"}, {"q", "1"}, {"p", "1"}}, {1}},
        {"nothing compared", {{"p", "0"}, {"q", "1"}, {"p", "0"}}, {}},
        {"nothing certain", {{"p", "0"}, {"p", "1"}}, {1}},
        {"all alike", {{"p", "p", "0"}, {"p", "p", "1"}, {"p", "p", "1"}}, {1, 2}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        for (const DecisionMode mode : {DecisionMode::Normalised, DecisionMode::Texts})
            ExpectSameAsReference(test.rows, test.attributes, mode, 1000);
    }
}

// More than 64 compared attributes: the attributes that matter sit on both
// sides of the 64th, the rest are constant; the answers are those of the
// narrow table made of the attributes that matter.
TEST(RoughSetAnalysis, ManyAttributes) {
    const Rows narrow = {{"0", "0", "1", "0"}, {"0", "1", "1", "1"}, {"1", "0", "0", "1"},
                         {"1", "1", "0", "0"}, {"2", "0", "1", "1"}, {"0", "0", "0", "0"}};
    // Places are 0-based in the compared set, and everything maps place p to attribute p + 1. Wide
    // rows index texts from 0, so placeOf also picks the text slot.
    const std::vector<size_t> placeOf = {3, 64, 129};  // of the narrow table's attributes in the wide one
    const size_t wideAttributes = 130;
    // Every other attribute is the constant "c", which separates no objects, so it joins no core
    // or reduct and changes no region.
    Rows wide(narrow.size(), std::vector<std::string>(wideAttributes + 1, "c"));
    for (size_t i = 0; i < narrow.size(); ++i) {
        for (size_t a = 0; a < placeOf.size(); ++a) wide[i][placeOf[a]] = narrow[i][a];
        wide[i].back() = narrow[i].back();
    }
    std::vector<int32_t> everything(wideAttributes);
    for (size_t a = 0; a < wideAttributes; ++a) everything[a] = static_cast<int32_t>(a + 1);
    const auto n = static_cast<int32_t>(narrow.size());
    for (const ReductSearch search : {ReductSearch::Greedy, ReductSearch::All}) {
        const RoughSetAnalysis small = AnalyseRoughSets(MakeTable(narrow), {1, 2, 3}, n, 3, {DecisionMode::Normalised, search, 1000});
        const RoughSetAnalysis large =
            AnalyseRoughSets(MakeTable(wide), everything, n, static_cast<int32_t>(wideAttributes), {DecisionMode::Normalised, search, 1000});
        // Maps narrow places to wide ones so core and reducts compare directly.
        const auto widen = [&](const AttributePlaces& places) {
            AttributePlaces widened;
            for (const size_t place : places) widened.push_back(placeOf[place]);
            return widened;
        };
        EXPECT_EQ(large.reducts->core, widen(small.reducts->core));
        ASSERT_EQ(large.reducts->reducts.size(), small.reducts->reducts.size());
        for (size_t r = 0; r < small.reducts->reducts.size(); ++r)
            EXPECT_EQ(large.reducts->reducts[r], widen(small.reducts->reducts[r]));
        EXPECT_EQ(large.approximations.positive, small.approximations.positive);
    }
}

// Random values over many attributes: reducts run into millions, and so would
// the search's candidates; it gives up, its list incomplete.
TEST(RoughSetAnalysis, GivesUpOnMillionsOfReducts) {
    std::mt19937 random(5);
    Rows rows(100);
    for (auto& row : rows) {
        for (int a = 0; a < 30; ++a) row.push_back(std::to_string(random() % 3));
        row.push_back(std::to_string(random() % 2));
    }
    std::vector<int32_t> all(30);
    for (int32_t a = 0; a < 30; ++a) all[static_cast<size_t>(a)] = a + 1;
    const RoughSetAnalysis analysis = AnalyseRoughSets(MakeTable(rows), all, 100, 30, {DecisionMode::Normalised, ReductSearch::All, 1000});
    // Fewer than 1000 reducts come back under a limit of 1000, so the list is incomplete because
    // the search gave up, not because it filled.
    EXPECT_FALSE(analysis.reducts->complete);
    EXPECT_LT(analysis.reducts->reducts.size(), 1000u);
}

// Attributes of tens of thousands of values each: a1 tells apart all objects
// but a few pairs of different decisions, a2 and a3 tell apart all of them.
TEST(RoughSetAnalysis, ManyValues) {
    constexpr int32_t kObjects = 70000;
    constexpr int32_t kPairs = 100;
    TextGrid table;
    AttributeList list;
    UpdateGrid(table, list, 3, kObjects);
    std::mt19937 random(7);
    for (int32_t object = 1; object <= kObjects; ++object) {
        // Objects 1..200 pair up on a1: (object + 1) / 2 gives 1, 1, 2, 2, … and object % 2 gives
        // decisions 1, 0, so every pair clashes. Later objects get their own number and a random
        // decision.
        const bool paired = object <= 2 * kPairs;
        table.SetCell(1, object, std::to_string(paired ? (object + 1) / 2 : object));
        // Texts unlike those of a1, and ordered otherwise.
        table.SetCell(2, object, std::to_string(object).append("v"));
        table.SetCell(3, object, std::to_string(kObjects - object).append("w"));
        table.SetCell(4, object, paired ? std::to_string(object % 2) : std::to_string(random() % 2));
    }
    // a2 and a3 each separate every object, so the positive region holds all 70000 and neither is
    // core. Greedy search sees 69800 for a1 against 70000 for a2 and a3, and the tie picks place
    // 1. The full search finds {1} and {2}; a1 alone falls 200 short.
    const RoughSetAnalysis greedy = AnalyseRoughSets(table, {1, 2, 3}, kObjects, 3, {DecisionMode::Normalised, ReductSearch::Greedy, 10});
    EXPECT_EQ(greedy.approximations.positive.size(), size_t{kObjects});
    EXPECT_EQ(greedy.reducts->core, AttributePlaces{});
    EXPECT_EQ(greedy.reducts->reducts, std::vector<AttributePlaces>{{1}});
    const RoughSetAnalysis every = AnalyseRoughSets(table, {1, 2, 3}, kObjects, 3, {DecisionMode::Normalised, ReductSearch::All, 10});
    EXPECT_EQ(every.reducts->reducts, (std::vector<AttributePlaces>{{1}, {2}}));
    EXPECT_TRUE(every.reducts->complete);
}

}  // namespace
}  // namespace apx
