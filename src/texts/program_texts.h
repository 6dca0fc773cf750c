#pragma once

#include <exception>
#include <string>
#include <string_view>

// The program's fixed texts, in Windows-1250 bytes, and the rule by which a
// failure becomes the text the user sees. The window's captions are its own,
// the report's headings belong to the report's layout.
namespace apx {

// The program's own messages, shown in the message box.
// "Wybierz przynajmniej jeden atrybut do porównania!": "Policz" with no tick.
inline constexpr char kNoAttributeMessage[] = "Wybierz przynajmniej jeden atrybut do por\xF3wnania!";
// "Błąd! Zły plik!": a table file refused by "Wczytaj".
inline constexpr char kBadFileMessage[] = "B\xB3\xB9" "d! Z\xB3" "y plik!";

// The label in column 0 of the positive-region table.
inline constexpr char kPositiveRegionLabel[] = "Poz";

// The failures' texts, in English as the system gives them.
inline constexpr char kCannotOpenFile[] = "Cannot open file";
inline constexpr char kCannotCreateFile[] = "Cannot create file";
inline constexpr char kStreamWriteError[] = "Stream write error";
inline constexpr char kOutOfMemory[] = "Out of memory";
inline constexpr char kUnknownFailure[] = "Unknown failure";

// What the user is shown for a failure that abandoned a command: its message
// with a "." behind it when the last byte is above "." as an unsigned byte,
// so that "Stream write error" ends in a full stop and a message ending in
// "!" or "." stays as it is.
std::string FailureText(std::string_view message);
// The same for a caught failure; running out of memory reads "Out of memory.".
std::string FailureText(const std::exception& failure);

}  // namespace apx
