#pragma once

#include <QString>
#include <string_view>

class QApplication;

namespace apx::ui {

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
