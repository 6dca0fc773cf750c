/*
 * Times the rough-set analysis with greedy and exhaustive reduct searches on generated decision
 * tables. GeneratedTable sizes a grid for n objects and m attributes and lists the attributes
 * 1..m. The two generators fill that grid from fixed seeds, so every run sees the same table. Run
 * analyses it with normalised decisions and reports the reduct count and the first reduct's size.
 */
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "analysis/rough_set_analysis.h"
#include "model/decision_table.h"

namespace apx {
namespace {

struct GeneratedTable {
    TextGrid table;
    int32_t objects = 0;
    int32_t attributes = 0;

    GeneratedTable(int32_t n, int32_t m) : objects(n), attributes(m) {
        AttributeList list;
        // Only sizes the grid; the attribute list it fills is dropped, and the analysis takes
        // attribute numbers from AllAttributes instead.
        UpdateGrid(table, list, m, n);
    }
    std::vector<int32_t> AllAttributes() const {
        std::vector<int32_t> all(static_cast<size_t>(attributes));
        for (int32_t a = 1; a <= attributes; ++a) all[static_cast<size_t>(a - 1)] = a;
        return all;
    }
};

// Values 0..values-1 and decisions 0 or 1, all at random.
GeneratedTable RandomTable(int32_t n, int32_t m, int values) {
    GeneratedTable generated(n, m);
    std::mt19937 random(20261216);
    for (int32_t r = 1; r <= n; ++r) {
        for (int32_t c = 1; c <= m; ++c) generated.table.SetCell(c, r, std::to_string(random() % values));
        generated.table.SetCell(DecisionColumn(m), r, random() % 2 ? "1" : "0");
    }
    return generated;
}

// A few key attributes of ten values each decide (a random function of them);
// every other attribute is a copy of a key under other names. A reduct takes
// one copy of each key: copies^keys reducts, over thousands of distinct rows.
GeneratedTable CopiedKeysTable(int32_t n, int keys, int copies) {
    GeneratedTable generated(n, keys * copies);
    std::mt19937 random(4242);
    std::vector<int> decisionOf(1);
    // One decision slot per combination of key values: 10^keys entries, 10,000 for four keys.
    for (int k = 0; k < keys; ++k) decisionOf.resize(decisionOf.size() * 10);
    for (int& decision : decisionOf) decision = static_cast<int>(random() % 2);
    for (int32_t r = 1; r <= n; ++r) {
        size_t tuple = 0;
        for (int k = 0; k < keys; ++k) {
            const int value = static_cast<int>(random() % 10);
            // The key values read as decimal digits index decisionOf; keys 4, 0, 7 give tuple 407.
            tuple = tuple * 10 + static_cast<size_t>(value);
            for (int copy = 0; copy < copies; ++copy)
                generated.table.SetCell(1 + copy * keys + k, r, std::string(1, static_cast<char>('a' + copy)) + std::to_string(value));
        }
        generated.table.SetCell(DecisionColumn(generated.attributes), r, std::to_string(decisionOf[tuple]));
    }
    return generated;
}

void Run(benchmark::State& state, const GeneratedTable& generated, ReductSearch search) {
    const std::vector<int32_t> attributes = generated.AllAttributes();
    const RoughSetRequest request{DecisionMode::Normalised, search, 1000};
    size_t reducts = 0;
    size_t firstSize = 0;
    for (auto _ : state) {
        const RoughSetAnalysis analysis =
            AnalyseRoughSets(generated.table, attributes, generated.objects, generated.attributes, request);
        // The counters report the result of the last iteration.
        reducts = analysis.reducts->reducts.size();
        firstSize = analysis.reducts->reducts.front().size();
    }
    state.counters["reducts"] = static_cast<double>(reducts);
    state.counters["first_reduct_size"] = static_cast<double>(firstSize);
}

void BM_GreedyReduct(benchmark::State& state) {
    const GeneratedTable generated = RandomTable(static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)),
                                                 static_cast<int>(state.range(2)));
    Run(state, generated, ReductSearch::Greedy);
}
// The second case trades attributes for objects: 100,000 rows of 20 attributes with 5 values each.
BENCHMARK(BM_GreedyReduct)->Args({8000, 100, 3})->Args({100000, 20, 5})->Unit(benchmark::kMillisecond);

void BM_AllReductsOfCopiedKeys(benchmark::State& state) {
    const GeneratedTable generated = CopiedKeysTable(static_cast<int32_t>(state.range(0)), static_cast<int>(state.range(1)),
                                                     static_cast<int>(state.range(2)));
    Run(state, generated, ReductSearch::All);
}
// By the copies^keys rule these give 625, 1,024 and 216 reducts.
BENCHMARK(BM_AllReductsOfCopiedKeys)->Args({10000, 4, 5})->Args({10000, 5, 4})->Args({10000, 3, 6})->Unit(benchmark::kMillisecond);

// Random values: reducts are many and long; the list stops at 1,000.
void BM_AllReductsOfRandomTable(benchmark::State& state) {
    const GeneratedTable generated = RandomTable(static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)),
                                                 static_cast<int>(state.range(2)));
    Run(state, generated, ReductSearch::All);
}
BENCHMARK(BM_AllReductsOfRandomTable)->Args({2000, 12, 3})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace apx
