#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QTimer>

#include "ui/form_dialogs.h"
#include "support/temp_folder.h"

namespace {

// A folder is shown without opening any file in it: a file that never ends,
// such as /proc/kmsg, would hang the dialog and the window with it.
TEST(FileDialog, ShowsAFolderWithoutOpeningItsFiles) {
    apx::testing::TempFolder folder;
    // A name that tells nothing, contents that would tell a PNG image.
    const auto file = folder.Write("kmsg", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
    const int openings = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(openings, 0);
    ASSERT_GE(::inotify_add_watch(openings, file.c_str(), IN_OPEN | IN_ACCESS), 0);

    QWidget owner;
    apx::ui::QtFormDialogs dialogs(&owner);
    apx::ui::FileDialogSetup setup{apx::ui::FileDialogSetup::Mode::Open, QStringLiteral("TAB (*.tab)"), QString(),
                                   QString::fromStdString(file.string())};
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        const QFileInfo info(QString::fromStdString(file.string()));
        // What the dialog's list asks about every file it shows.
        dialog->iconProvider()->icon(info);
        EXPECT_FALSE(dialog->iconProvider()->type(info).contains(QStringLiteral("PNG")));
        shown = true;
        dialog->reject();
    });
    // Should the dialog not be found, the test fails rather than hangs.
    QTimer::singleShot(3000, [] {
        if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
    });
    EXPECT_FALSE(dialogs.RunFileDialog(setup));
    EXPECT_TRUE(shown);

    char events[4096];
    EXPECT_EQ(::read(openings, events, sizeof events), -1) << "the file was opened";
    ::close(openings);
}

}  // namespace
