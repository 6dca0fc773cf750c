#include "ui/form_dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

#include "ui/application_shell.h"

namespace apx::ui {

std::optional<QString> QtFormDialogs::RunFileDialog(FileDialogSetup& setup) {
    const bool saving = setup.mode == FileDialogSetup::Mode::Save;
    // Qt's own dialog rather than the desktop's, so that it speaks Polish.
    QFileDialog dialog(owner_);
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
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
