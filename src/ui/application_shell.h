#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "model/cp1250.h"

class QApplication;

namespace apx::ui {

// The program's texts are Windows-1250 bytes; they become Unicode only here,
// at the widgets' edge.
inline QString FromCp1250(std::string_view bytes) { return QString::fromStdU16String(cp1250::ToUtf16(bytes)); }
inline std::string ToCp1250(const QString& text) { return cp1250::FromUtf16(text.toStdU16String()); }

// The program file's name after the last '/', cut before its first '.', its
// first letter upper case and the others lower case: "aproksymator" gives
// "Aproksymator".
QString TitleFromProgramPath(const QString& programPath);
// The application title, formed once from the running program's file; the
// caption of the window and of both boxes.
QString ApplicationTitle();

// The application icon, and Qt's own dialogs and buttons in Polish whatever
// the user's language.
void InitialiseApplication(QApplication& application);

// Handles every event waiting in the queue and returns as soon as it is empty;
// never waits for one.
void HandlePendingEvents();

// The failure box's text: the message (Windows-1250 bytes) with a "." behind
// it when its last byte is above "." as an unsigned byte.
QString FailureText(std::string_view message);

}  // namespace apx::ui
