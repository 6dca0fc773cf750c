/*
 * Forms the window title from the running program's file name, sets the icon and Polish
 * translations, and turns the program's Windows-1250 failure messages into Qt text.
 */
#include "ui/application_shell.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include "texts/program_texts.h"

namespace apx::ui {

QString TitleFromProgramPath(const QString& programPath) {
    QString name = programPath.mid(programPath.lastIndexOf(u'/') + 1);
    // Example: "/usr/bin/aproksymator.x86" becomes "aproksymator"; a name with no '.' is kept
    // whole, and one with no '/' is taken from its start.
    name.truncate(name.indexOf(u'.') < 0 ? name.size() : name.indexOf(u'.'));
    if (name.isEmpty()) return name;
    return name.left(1).toUpper() + name.mid(1).toLower();
}

QString ApplicationTitle() {
    static const QString title = TitleFromProgramPath(QCoreApplication::applicationFilePath());
    return title;
}

void InitialiseApplication(QApplication& application) {
    application.setWindowIcon(QIcon(QStringLiteral(":/aproksymator.png")));
    // The application owns the translator; if the catalogue does not load, it is never installed
    // and Qt's own texts stay untranslated.
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

void HandlePendingEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

QString FailureText(std::string_view message) { return FromCp1250(apx::FailureText(message)); }

}  // namespace apx::ui
