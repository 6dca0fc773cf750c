#pragma once

#include <QString>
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
    // The chosen file's path, or nothing when the dialog was cancelled.
    virtual std::optional<QString> RunFileDialog(FileDialogSetup& dialog) = 0;
    // The program's own messages: the application title, no icon, one "OK".
    virtual void ShowMessage(const QString& text) = 0;
    // A failure that escaped a command: the title, the error icon, one "OK".
    virtual void ShowFailure(const QString& text) = 0;
};

// The real dialogs, modal to the window.
class QtFormDialogs : public FormDialogs {
public:
    explicit QtFormDialogs(QWidget* owner) : owner_(owner) {}
    std::optional<QString> RunFileDialog(FileDialogSetup& dialog) override;
    void ShowMessage(const QString& text) override;
    void ShowFailure(const QString& text) override;

private:
    void ShowBox(int icon, const QString& text);  // icon: a QMessageBox::Icon

    QWidget* owner_;
};

}  // namespace apx::ui
