/*
 * Builds, for each decision class, the lower, upper and boundary object sets, plus the overall
 * positive and boundary sets, from an indiscernibility grouping and coded decisions.
 * FindDecisionsMet counting-sorts the objects by indiscernibility class. It then records the
 * distinct decisions each class meets in one packed array. ApproximateClasses walks the objects in
 * ascending number, so every ObjectSet comes out ascending. An object whose class meets exactly
 * one decision is certain and goes to the positive set and to that class's lower set. Any other
 * object goes to the boundary sets.
 */
#include "analysis/class_approximations.h"

#include <cstddef>

namespace apx {

namespace {

// The decision classes that each indiscernibility class meets, each once, in
// one array: class c's run starts at starts[c] and ends at starts[c + 1].
struct DecisionsMet {
    std::vector<uint32_t> starts;
    std::vector<int32_t> decisions;
    int64_t classesWithObjects = 0;  // class numbers may go unused

    size_t Count(int32_t indiscernibilityClass) const {
        const auto c = static_cast<size_t>(indiscernibilityClass);
        return starts[c + 1] - starts[c];
    }
};

DecisionsMet FindDecisionsMet(const IndiscernibilityClasses& classes, const CodedDecisions& decisions) {
    const size_t objects = classes.classOf.size();
    const auto classCount = static_cast<size_t>(classes.count);
    // The objects grouped by class, by counting.
    std::vector<uint32_t> groupStarts(classCount + 1, 0);
    // Each count goes one place ahead, so the prefix sum below turns counts into start offsets.
    // For example, classOf {1,0,1} gives counts [0,1,2] and starts [0,1,3]. Every classOf must lie
    // in 0..count-1.
    for (const int32_t c : classes.classOf) ++groupStarts[static_cast<size_t>(c) + 1];
    for (size_t c = 0; c < classCount; ++c) groupStarts[c + 1] += groupStarts[c];
    std::vector<uint32_t> grouped(objects);
    // next[c] is where class c's next object goes, and filling in object order keeps each group
    // ascending.
    std::vector<uint32_t> next(groupStarts.begin(), groupStarts.end() - 1);
    for (size_t object = 0; object < objects; ++object)
        grouped[next[static_cast<size_t>(classes.classOf[object])]++] = static_cast<uint32_t>(object);

    DecisionsMet met;
    met.starts.reserve(classCount + 1);
    met.starts.push_back(0);
    // lastClassOf[x]: the last indiscernibility class decision x was taken for, plus one.
    std::vector<uint32_t> lastClassOf(decisions.texts.size(), 0);
    for (size_t c = 0; c < classCount; ++c) {
        for (uint32_t at = groupStarts[c]; at < groupStarts[c + 1]; ++at) {
            const int32_t decision = decisions.classOf[grouped[at]];
            uint32_t& last = lastClassOf[static_cast<size_t>(decision)];
            // Storing c + 1 lets the initial 0 mean "never seen". Each decision is then pushed
            // once per class without clearing the array between classes.
            if (last == c + 1) continue;
            last = static_cast<uint32_t>(c + 1);
            met.decisions.push_back(decision);
        }
        if (groupStarts[c + 1] > groupStarts[c]) ++met.classesWithObjects;
        met.starts.push_back(static_cast<uint32_t>(met.decisions.size()));
    }
    return met;
}

}  // namespace

ClassApproximations ApproximateClasses(const IndiscernibilityClasses& classes, const CodedDecisions& decisions) {
    ClassApproximations result;
    result.objects = static_cast<int64_t>(classes.classOf.size());
    result.classes.resize(decisions.texts.size());
    for (size_t x = 0; x < decisions.texts.size(); ++x) result.classes[x].decision = decisions.texts[x];
    for (const int32_t decision : decisions.classOf) ++result.classes[static_cast<size_t>(decision)].objects;

    const DecisionsMet met = FindDecisionsMet(classes, decisions);
    result.indiscernibilityClasses = met.classesWithObjects;
    for (size_t object = 0; object < classes.classOf.size(); ++object) {
        const auto number = static_cast<int32_t>(object + 1);
        const int32_t c = classes.classOf[object];
        const bool certain = met.Count(c) == 1;
        (certain ? result.positive : result.boundary).push_back(number);
        // Every decision the object's class meets gets the object in its upper set, and in its
        // lower set when certain, otherwise in its boundary set.
        for (uint32_t at = met.starts[static_cast<size_t>(c)]; at < met.starts[static_cast<size_t>(c) + 1]; ++at) {
            ClassRegions& regions = result.classes[static_cast<size_t>(met.decisions[at])];
            regions.upper.push_back(number);
            (certain ? regions.lower : regions.boundary).push_back(number);
        }
    }
    return result;
}

}  // namespace apx
