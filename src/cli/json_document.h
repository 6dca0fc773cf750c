#pragma once

#include <string>

#include "analysis/rough_set_analysis.h"
#include "model/text_encoding.h"

namespace apx::cli {

// The analysis as one JSON document, UTF-8, ending in a line break. Fields
// in order: "objects", "attributes", "decisions", "classes" (per decision
// class: "decision", "objects", "lower", "upper", "boundary", "accuracy"),
// "indiscernibility_classes", "positive", "boundary", "gamma", and, when
// reducts were asked for, "core", "reducts" and "reducts_complete". Object
// sets are lists of object numbers, ascending; attributes are named by label.
std::string FormatJsonDocument(const RoughSetAnalysis& analysis,
                               TextEncoding encoding = TextEncoding::Windows1250);

}  // namespace apx::cli
