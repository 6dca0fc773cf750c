/*
 * Maps each object's decision cell to a class index without changing the table. Normalised mode
 * takes the parity through DecisionClass and always lists "0" and "1". Texts mode numbers each
 * distinct text through a TextDictionary, whose texts become the class list.
 */
#include "analysis/decision_classes.h"

#include "analysis/decision_normalisation.h"
#include "analysis/text_dictionary.h"
#include "model/decision_table.h"

namespace apx {

CodedDecisions CodeDecisions(const TextGrid& table, int32_t attributes, int32_t objects, DecisionMode mode) {
    const int32_t column = DecisionColumn(attributes);
    CodedDecisions decisions;
    // A negative count gives an empty vector, and both loops then do nothing.
    decisions.classOf.resize(static_cast<size_t>(std::max(objects, 0)));
    if (mode == DecisionMode::Normalised) {
        decisions.texts = {std::string(DecisionText(0)), std::string(DecisionText(1))};
        for (int32_t object = 1; object <= objects; ++object) {
            const std::string_view decision = table.Cell(column, object);
            // Mostly decisions already normalised: nothing to parse.
            const bool plain = decision == "0" || decision == "1";
            decisions.classOf[static_cast<size_t>(object - 1)] = plain ? decision[0] - '0' : DecisionClass(decision);
        }
        return decisions;
    }
    TextDictionary dictionary;
    for (int32_t object = 1; object <= objects; ++object)
        decisions.classOf[static_cast<size_t>(object - 1)] = static_cast<int32_t>(dictionary.Code(table.Cell(column, object)));
    decisions.texts.assign(dictionary.Texts().begin(), dictionary.Texts().end());
    return decisions;
}

}  // namespace apx
