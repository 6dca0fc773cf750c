#include "ui/form_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QScreen>
#include <QTextLayout>
#include <algorithm>
#include <utility>

#include "ui/application_shell.h"

namespace apx::ui {

namespace {

// Room the box needs beside its text: the icon, the margins and the frame.
constexpr int kBoxRoomBesideText = 120;
// The widest a box's text may be: within half the screen, as the message
// box's text is, and never so wide that the box starts wrapping it itself.
constexpr int kMostTextWidth = 500 - kBoxRoomBesideText;

int TextWidthFor(const QWidget* owner) {
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    const int halfScreen = screen ? screen->availableGeometry().width() / 2 : kMostTextWidth;
    return std::max(100, std::min(kMostTextWidth, halfScreen - kBoxRoomBesideText));
}

// Breaks each line of the text at word boundaries, and inside a word only
// where the word alone is wider than the line.
QString WrapToWidth(const QString& text, const QFont& font, int width) {
    QStringList lines;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const QString& paragraph : text.split(u'\n')) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines << paragraph.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
        if (paragraph.isEmpty()) lines << QString();
    }
    return lines.join(u'\n');
}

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

std::optional<QString> FormDialogs::RunFileDialog(FileDialogSetup& dialog) {
    std::optional<QString> chosen;
    if (presetDialog_ == &dialog) {
        chosen = std::exchange(presetPath_, {});
        presetDialog_ = nullptr;
    } else {
        const QString folder = !dialog.lastName.isEmpty() ? QFileInfo(dialog.lastName).absolutePath()
                               : !lastFolder_.isEmpty()   ? lastFolder_
                                                          : QDir::currentPath();
        chosen = ExecFileDialog(dialog, folder);
    }
    if (chosen) {
        dialog.lastName = *chosen;
        // A name typed into a folder that does not exist leaves no folder to go back to.
        const QFileInfo folder(QFileInfo(*chosen).absolutePath());
        if (folder.isDir()) lastFolder_ = folder.absoluteFilePath();
    }
    return chosen;
}

FormDialogs::ChosenFile::ChosenFile(FormDialogs& dialogs, FileDialogSetup& dialog, const QString& path)
    : dialogs_(dialogs) {
    dialogs_.presetDialog_ = &dialog;
    dialogs_.presetPath_ = path;
}

FormDialogs::ChosenFile::~ChosenFile() {
    dialogs_.presetDialog_ = nullptr;
    dialogs_.presetPath_.clear();
}

std::optional<QString> QtFormDialogs::ExecFileDialog(const FileDialogSetup& setup, const QString& folder) {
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
    dialog.setDirectory(folder);
    if (!setup.lastName.isEmpty()) dialog.selectFile(setup.lastName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

void QtFormDialogs::ShowMessage(const QString& text) { MakeBox(QMessageBox::NoIcon, text, owner_)->exec(); }

void QtFormDialogs::ShowFailure(const QString& text) { MakeBox(QMessageBox::Critical, text, owner_)->exec(); }

std::unique_ptr<QMessageBox> MakeBox(QMessageBox::Icon icon, const QString& text, QWidget* owner) {
    auto box = std::make_unique<QMessageBox>(icon, ApplicationTitle(), QString(), QMessageBox::Ok, owner);
    box->setTextFormat(Qt::PlainText);
    box->setDefaultButton(QMessageBox::Ok);
    box->setEscapeButton(QMessageBox::Ok);
    box->ensurePolished();
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    box->setText(WrapToWidth(text, label ? label->font() : box->font(), TextWidthFor(owner)));
    return box;
}

}  // namespace apx::ui
