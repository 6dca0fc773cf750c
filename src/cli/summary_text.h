#pragma once

#include <string>

#include "analysis/rough_set_analysis.h"
#include "model/text_encoding.h"

namespace apx::cli {

// The analysis for a person, in Polish, UTF-8, lines of at most 80 columns:
// the counts, the quality of classification, each class's regions and
// accuracy, the core and the reducts. Object sets are shown by their sizes
// and first few objects.
std::string FormatSummary(const RoughSetAnalysis& analysis,
                          TextEncoding encoding = TextEncoding::Windows1250);

}  // namespace apx::cli
