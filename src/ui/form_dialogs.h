#pragma once

#include <QMessageBox>
#include <QString>
#include <memory>
#include <optional>

class QWidget;

namespace apx::ui {

// A file dialog as the window keeps it between uses: what it shows and the
// name chosen with it last, which it offers again the next time.
struct FileDialogSetup {
    enum class Mode { Open, Save };
    Mode mode;
    QString filter;         // e.g. "TAB (*.tab)"
    QString defaultSuffix;  // added to a name typed without an extension; empty for none
    QString lastName;
};

// The window's modal dialogs. The window owns one; tests put in their own to
// answer the dialogs without a display.
class FormDialogs {
public:
    virtual ~FormDialogs() = default;
    // The chosen file's path, or nothing when the dialog was cancelled. The
    // dialog opens in the folder of the name it offers; with no name of its
    // own yet, in the folder of the last file chosen with any dialog in this
    // run, as the system's dialogs do; before any, in the working folder.
    std::optional<QString> RunFileDialog(FileDialogSetup& dialog);
    // The program's own messages: the application title, no icon, one "OK".
    virtual void ShowMessage(const QString& text) = 0;
    // A failure that escaped a command: the title, the error icon, one "OK".
    virtual void ShowFailure(const QString& text) = 0;

    // While it lives, the dialog's next run shows nothing and answers with the
    // path, as if the user had chosen that file in it (a file dropped onto the
    // window goes to "Wczytaj" this way).
    class ChosenFile {
    public:
        ChosenFile(FormDialogs& dialogs, FileDialogSetup& dialog, const QString& path);
        ~ChosenFile();
        ChosenFile(const ChosenFile&) = delete;
        ChosenFile& operator=(const ChosenFile&) = delete;

    private:
        FormDialogs& dialogs_;
    };

protected:
    // Shows the dialog, opening in `folder` and offering the dialog's last name
    // if it has one.
    virtual std::optional<QString> ExecFileDialog(const FileDialogSetup& dialog, const QString& folder) = 0;

private:
    QString lastFolder_;
    const FileDialogSetup* presetDialog_ = nullptr;
    QString presetPath_;
};

// The real dialogs, modal to the window.
class QtFormDialogs : public FormDialogs {
public:
    explicit QtFormDialogs(QWidget* owner) : owner_(owner) {}
    void ShowMessage(const QString& text) override;
    void ShowFailure(const QString& text) override;

protected:
    std::optional<QString> ExecFileDialog(const FileDialogSetup& dialog, const QString& folder) override;

private:
    QWidget* owner_;
};

// A box of the program's: the application title, the icon, the text and one
// "OK" that answers both Enter and Escape. The text is broken into lines that
// all fit the box, a word too long for a line (a long path) inside the word,
// so that all of it shows.
std::unique_ptr<QMessageBox> MakeBox(QMessageBox::Icon icon, const QString& text, QWidget* owner);

}  // namespace apx::ui
