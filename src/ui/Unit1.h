#pragma once

#include <QWidget>
#include <exception>
#include <memory>

#include "session/session.h"
#include "ui/bevel.h"
#include "ui/check_list_box.h"
#include "ui/form_dialogs.h"
#include "ui/input_guard.h"
#include "ui/string_grid.h"
#include "ui/up_down.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QScrollArea;

// The main window: its controls are views over the session it holds, and
// every command is one of its handlers, a short call into the session. Every control sits at a fixed place in a
// 566 x 568 client area; only the progress bar follows the window's width.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    QLabel* Label1;
    apx::ui::StringGrid* StringGrid1;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* Edit1;
    apx::ui::UpDown* UpDown1;
    QLineEdit* Edit2;
    apx::ui::UpDown* UpDown2;
    apx::ui::Bevel* Bevel1;
    QPushButton* Button1;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    apx::ui::StringGrid* DolnaGrid;
    apx::ui::StringGrid* GornaGrid;
    apx::ui::StringGrid* PozGrid;
    QLabel* Label7;
    apx::ui::CheckListBox* PorownajList;
    QPushButton* Button2;
    QPushButton* Button3;
    apx::ui::FileDialogSetup SaveDialog1;
    apx::ui::FileDialogSetup OpenDialog1;
    QPushButton* Button4;
    QMenu* PopupMenu1;
    QAction* Wszystkie1;
    QAction* Zadne1;
    QAction* Odwrczaznaczenie1;
    QProgressBar* ProgressBar1;
    apx::ui::FileDialogSetup SaveDialog2;

    void FormCreate(QObject* Sender);
    void Edit1Change(QObject* Sender);
    void UpdateGrid(int32_t m, int32_t n);
    bool Pasuje(int32_t i, int32_t j);
    void Button1Click(QObject* Sender);
    void Button2Click(QObject* Sender);
    void Button3Click(QObject* Sender);
    void Button4Click(QObject* Sender);
    void Wszystkie1Click(QObject* Sender);
    void Zadne1Click(QObject* Sender);
    void Odwrczaznaczenie1Click(QObject* Sender);

    // The dialogs the commands open; tests put in their own.
    void SetDialogs(std::unique_ptr<apx::ui::FormDialogs> dialogs) { dialogs_ = std::move(dialogs); }
    // Keeps input away from the table, the counts, the list, the results and the
    // command buttons while it lives; a close request waits for its end.
    apx::ui::InputGuard& Guard() { return *guard_; }

    // Runs a handler; a failure escaping it is shown in the failure box and
    // the program goes on.
    template <typename Handler>
    void RunHandler(Handler&& handler);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls(QWidget* client);
    void SetTabOrder();
    void AttachHandlers();
    void GuardInputDuringCommands();
    void ShowFailure(const std::exception_ptr& failure);

    apx::Session session_;  // before the controls, which show it
    QScrollArea* scrollArea_;
    QWidget* client_;
    std::unique_ptr<apx::ui::FormDialogs> dialogs_;
    apx::ui::InputGuard* guard_;
    bool closePending_ = false;
};

template <typename Handler>
void TForm1::RunHandler(Handler&& handler) {
    try {
        handler();
    } catch (...) {
        ShowFailure(std::current_exception());
    }
}
