#pragma once

#include <QString>
#include <QTest>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "ui/Unit1.h"
#include "ui/form_dialogs.h"

// Answers the window's dialogs from a script and records what they were asked.
class TestDialogs : public apx::ui::FormDialogs {
public:
    std::deque<std::optional<QString>> fileAnswers;  // nothing left: cancelled
    std::vector<const apx::ui::FileDialogSetup*> fileDialogsRun;
    std::vector<QString> startFolders;  // the folder each dialog run was to open in
    std::vector<QString> messages;
    std::vector<QString> failures;
    std::function<void()> onFileDialog;  // runs inside the dialog, e.g. to throw

    void ShowMessage(const QString& text) override { messages.push_back(text); }
    void ShowFailure(const QString& text) override { failures.push_back(text); }

protected:
    std::optional<QString> ExecFileDialog(const apx::ui::FileDialogSetup& dialog, const QString& folder) override {
        fileDialogsRun.push_back(&dialog);
        startFolders.push_back(folder);
        if (onFileDialog) onFileDialog();
        std::optional<QString> answer;
        if (!fileAnswers.empty()) {
            answer.swap(fileAnswers.front());
            fileAnswers.pop_front();
        }
        return answer;
    }
};

// A window whose dialogs are answered by the test.
struct TestForm {
    TestForm() {
        auto owned = std::make_unique<TestDialogs>();
        dialogs = owned.get();
        form.SetDialogs(std::move(owned));
    }
    // Shows the window and waits until it is active, as the user finds it;
    // false when it never became active.
    [[nodiscard]] bool ShowAndWait() {
        form.show();
        form.activateWindow();
        return QTest::qWaitForWindowActive(&form);
    }
    TForm1 form;
    TestDialogs* dialogs;
};
