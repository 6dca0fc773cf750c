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
    std::vector<QString> messages;
    std::vector<QString> failures;
    std::function<void()> onFileDialog;  // runs inside the dialog, e.g. to throw

    std::optional<QString> RunFileDialog(apx::ui::FileDialogSetup& dialog) override {
        fileDialogsRun.push_back(&dialog);
        if (onFileDialog) onFileDialog();
        if (fileAnswers.empty()) return std::nullopt;
        auto answer = fileAnswers.front();
        fileAnswers.pop_front();
        if (answer) dialog.lastName = *answer;
        return answer;
    }
    void ShowMessage(const QString& text) override { messages.push_back(text); }
    void ShowFailure(const QString& text) override { failures.push_back(text); }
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
