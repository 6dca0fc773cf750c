#include "ui/form_dialogs.h"

#include <QFileDialog>
#include <QFileIconProvider>
#include <QMessageBox>
#include <QMimeDatabase>

#include "ui/application_shell.h"

namespace apx::ui {

namespace {

// Shows a folder without reading any file in it: a file's icon and type are
// guessed from its name alone. Guessing from the contents would hang on a file
// that never ends (/proc/kmsg), and the dialog and the window with it.
class NameOnlyIconProvider : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override {
        if (!info.isFile()) return QFileIconProvider::icon(info);
        return QIcon::fromTheme(TypeByName(info).iconName(), QFileIconProvider::icon(File));
    }
    QString type(const QFileInfo& info) const override {
        if (!info.isFile()) return QFileIconProvider::type(info);
        const QMimeType mime = TypeByName(info);
        return mime.comment().isEmpty() ? mime.name() : mime.comment();
    }

private:
    QMimeType TypeByName(const QFileInfo& info) const {
        return mimeTypes_.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    }

    QMimeDatabase mimeTypes_;
};

}  // namespace

std::optional<QString> QtFormDialogs::RunFileDialog(FileDialogSetup& setup) {
    const bool saving = setup.mode == FileDialogSetup::Mode::Save;
    NameOnlyIconProvider icons;  // outlives the dialog, which only borrows it
    // Qt's own dialog rather than the desktop's, so that it speaks Polish.
    QFileDialog dialog(owner_);
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog.setIconProvider(&icons);  // only Qt's own dialog has the list it serves
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);  // the open dialog does not insist that the file exist
    dialog.setNameFilter(setup.filter);
    dialog.setDefaultSuffix(setup.defaultSuffix);
    if (!setup.lastName.isEmpty()) dialog.selectFile(setup.lastName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    setup.lastName = dialog.selectedFiles().constFirst();
    return setup.lastName;
}

void QtFormDialogs::ShowMessage(const QString& text) { ShowBox(QMessageBox::NoIcon, text); }

void QtFormDialogs::ShowFailure(const QString& text) { ShowBox(QMessageBox::Critical, text); }

// One "OK" that answers both Enter and Escape.
void QtFormDialogs::ShowBox(int icon, const QString& text) {
    QMessageBox box(static_cast<QMessageBox::Icon>(icon), ApplicationTitle(), text, QMessageBox::Ok, owner_);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

}  // namespace apx::ui
