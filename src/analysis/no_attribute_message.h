#pragma once

namespace apx {

// Shown instead of an analysis when no attribute is ticked
// ("Wybierz przynajmniej jeden atrybut do porównania!").
inline constexpr char kNoAttributeMessage[] = "Wybierz przynajmniej jeden atrybut do por\xF3wnania!";

}  // namespace apx
