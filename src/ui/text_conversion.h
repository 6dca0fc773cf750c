#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "model/cp1250.h"

// The program's texts are Windows-1250 bytes; they become Unicode only here,
// at the widgets' edge.
namespace apx::ui {

inline QString FromCp1250(std::string_view bytes) { return QString::fromStdU16String(cp1250::ToUtf16(bytes)); }
inline std::string ToCp1250(const QString& text) { return cp1250::FromUtf16(text.toStdU16String()); }

}  // namespace apx::ui
