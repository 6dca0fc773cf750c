/*
 * Drives the main window's commands with clicks, key presses, drops and queued dialog answers,
 * then checks what they leave in the grids, count boxes, progress bar, files and dialog records.
 * CommandsTest shows the window and fills its input grid with a small 0/1 table before each test.
 * TestDialogs answers file dialogs from the queue in fileAnswers, where a nullopt cancels the
 * dialog. It also records the messages, failures, start folders and dialogs that were run. The
 * Policz tests cover an empty tick list, a two-object run and a run that meets input while it is
 * running. The file tests cover saving, loading, cancelling, missing and empty files, endless
 * input and dropped files.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QScreen>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <fstream>
#include <sstream>

#include "texts/program_texts.h"
#include "files/table_file.h"
#include "support/fed_pipe.h"
#include "support/grid_texts.h"
#include "test_dialogs.h"
#include "ui/application_shell.h"
#include "ui/form_dialogs.h"
#include "widget_inspector.h"

namespace {

using apx::testing::GridOf;
using apx::testing::UpButtonOf;

// The 2 x 3 table of the first display, filled with the rows
// [1] [0] [1], [1] [1] [0] and [0] [1] [1].
class CommandsTest : public ::testing::Test {
protected:
    // Cells are addressed as (column, row), with row 0 and column 0 holding headers, so the data
    // fills rows 1-3 and columns 1-3, the last column being the decision.
    void SetUp() override {
        ASSERT_TRUE(test.ShowAndWait());
        const char* rows[3][3] = {{"1", "0", "1"}, {"1", "1", "0"}, {"0", "1", "1"}};
        for (int32_t row = 1; row <= 3; ++row)
            for (int32_t col = 1; col <= 3; ++col) table().SetCell(col, row, rows[row - 1][col - 1]);
    }
    apx::TextGrid& table() { return GridOf(form.StringGrid1); }
    // Reads the file in binary mode so that CRLF line ends are compared exactly as written.
    static std::string FileBytes(const QString& path) {
        std::ifstream in(path.toStdString(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    TestForm test;
    TForm1& form = test.form;
    TestDialogs& dialogs = *test.dialogs;
};

// Policz with nothing ticked must stop before touching anything, so a stale DolnaGrid cell and a
// bar at 37 of 100 are planted to show that both survive.
TEST_F(CommandsTest, WithNoTickPoliczShowsItsMessageAndChangesNothing) {
    GridOf(form.DolnaGrid).SetCell(1, 0, "u9");
    form.ProgressBar1->setValue(37);
    const auto tableBefore = apx::testing::GridTexts(table());
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    EXPECT_EQ(dialogs.messages, std::vector<QString>{apx::ui::FromCp1250(apx::kNoAttributeMessage)});
    EXPECT_EQ(apx::testing::GridTexts(table()), tableBefore);
    EXPECT_EQ(GridOf(form.DolnaGrid).Cell(1, 0), "u9");
    EXPECT_EQ(GridOf(form.DolnaGrid).Cell(0, 0), "");
    EXPECT_EQ(GridOf(form.PozGrid).Cell(0, 0), "");
    EXPECT_EQ(form.ProgressBar1->maximum(), 100);
    EXPECT_EQ(form.ProgressBar1->value(), 37);
}

TEST_F(CommandsTest, ARunOnTwoObjectsEndsWithTheBarFullAtEight) {
    // Shrinks the table to its first two objects, so only u1 and u2 take part in the run.
    form.Edit2->setText("2");
    form.PorownajList->Items().SetTicked(0, true);
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    EXPECT_TRUE(dialogs.messages.empty());
    // The later three-object run ends at 3 * 3 + 2 * 3; the same count with two objects gives 2 *
    // 2 + 2 * 2 = 8.
    EXPECT_EQ(form.ProgressBar1->maximum(), 8);
    EXPECT_EQ(form.ProgressBar1->value(), 8);
    // u1 and u2 agree on a1 and differ in their decisions.
    EXPECT_EQ(GridOf(form.DolnaGrid).Cell(0, 1), "1");
    EXPECT_EQ(GridOf(form.DolnaGrid).Cell(1, 0), "");
    // PozGrid's header cell is empty before a run, so "Poz" shows that the run filled the result
    // grids.
    EXPECT_EQ(GridOf(form.PozGrid).Cell(0, 0), "Poz");
    EXPECT_EQ(GridOf(form.GornaGrid).Cell(1, 0), "u1");
    EXPECT_EQ(GridOf(form.GornaGrid).Cell(2, 0), "u2");
}

// Input arriving while the run hands control to pending events is refused, a
// second "Policz" does not start, and a close request waits for the run's end.
TEST_F(CommandsTest, DuringARunInputAndASecondStartAreRefusedAndCloseWaits) {
    // Ticks a2, the item at index 1.
    form.PorownajList->Items().SetTicked(1, true);
    QSignalSpy starts(form.Button1, &QPushButton::clicked);
    bool sawRunning = false;
    // A zero-delay timer fires only when events are processed, which here happens inside the
    // running Policz, so sawRunning records whether the guard was busy at that moment.
    QTimer::singleShot(0, [&] {
        sawRunning = form.Guard().Busy();
        form.StringGrid1->SetCurrentCell(1, 1);
        QTest::keyClick(form.StringGrid1, Qt::Key_Z);
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QTest::mouseClick(UpButtonOf(form.UpDown2), Qt::LeftButton);
        form.close();
        // The close request is held back for now; the window's closing is checked after the run
        // returns.
        EXPECT_TRUE(form.isVisible());
    });
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    EXPECT_TRUE(sawRunning);
    // QSignalSpy counts clicked signals, and the click made during the run emitted none, so only
    // the first start counts.
    EXPECT_EQ(starts.count(), 1);
    EXPECT_EQ(table().Cell(1, 1), "1");
    // The up-arrow click made during the run was refused, so the object count stays at 3.
    EXPECT_EQ(form.Edit2->text(), "3");
    EXPECT_EQ(form.ProgressBar1->value(), 15);  // 3 * 3 + 2 * 3: the run went to its end
    EXPECT_EQ(GridOf(form.PozGrid).Cell(0, 0), "Poz");
    EXPECT_FALSE(form.isVisible());
}

TEST_F(CommandsTest, TheExampleTableIsSavedAndLoadedBackThroughTheDialogs) {
    QTemporaryDir folder;
    const QString path = folder.filePath("example.tab");
    dialogs.fileAnswers = {path};
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    ASSERT_TRUE(dialogs.failures.empty());
    // Each row is written as its cells, each followed by a space, then CRLF.
    EXPECT_EQ(FileBytes(path), "1 0 1 \r\n1 1 0 \r\n0 1 1 \r\n");
    EXPECT_EQ(dialogs.fileDialogsRun.back(), &form.SaveDialog1);

    const auto saved = apx::testing::GridTexts(table());
    // Changes the counts, a cell and DolnaGrid, so that the load must visibly replace the table.
    // The load sets both counts from the file and rebuilds an unticked list of two items, but
    // leaves DolnaGrid alone.
    form.Edit1->setText("5");
    form.Edit2->setText("7");
    table().SetCell(1, 1, "x");
    GridOf(form.DolnaGrid).SetCell(1, 0, "u4");
    dialogs.fileAnswers = {path};
    QTest::mouseClick(form.Button3, Qt::LeftButton);
    ASSERT_TRUE(dialogs.failures.empty());
    EXPECT_EQ(dialogs.fileDialogsRun.back(), &form.OpenDialog1);
    EXPECT_EQ(form.Edit1->text(), "2");
    EXPECT_EQ(form.Edit2->text(), "3");
    EXPECT_EQ(apx::testing::GridTexts(table()), saved);
    EXPECT_FALSE(form.PorownajList->Items().AnyTicked());
    EXPECT_EQ(form.PorownajList->Items().Count(), 2);
    EXPECT_EQ(GridOf(form.DolnaGrid).Cell(1, 0), "u4");

    // Cancelled dialogs do nothing; each dialog keeps the name chosen with it.
    QTest::mouseClick(form.Button3, Qt::LeftButton);
    QTest::mouseClick(form.Button4, Qt::LeftButton);
    EXPECT_EQ(apx::testing::GridTexts(table()), saved);
    // OpenDialog1 keeps the file it loaded, while SaveDialog2, whose dialog was cancelled, still
    // has no name.
    EXPECT_EQ(form.OpenDialog1.lastName, path);
    EXPECT_TRUE(form.SaveDialog2.lastName.isEmpty());
    EXPECT_TRUE(dialogs.failures.empty());
    EXPECT_TRUE(dialogs.messages.empty());
}

// An endless input (a pipe) is read only as far as the window's 8,000 objects
// need; the spinner holds the count to them.
TEST_F(CommandsTest, WczytajReadsAnEndlessInputOnlyAsFarAsTheCountsNeed) {
    apx::testing::FedPipe pipe("", "1 0 \r\n", size_t{64} << 20);
    dialogs.fileAnswers = {QString::fromStdString(pipe.Path())};
    QTest::mouseClick(form.Button3, Qt::LeftButton);
    // The pipe offers up to 64 MiB of lines, but Finish must report that less than 4 MiB was taken
    // before reading stopped.
    EXPECT_LT(pipe.Finish(), size_t{4} << 20);
    EXPECT_TRUE(dialogs.failures.empty());
    // Each line has one attribute and a decision, so the attribute count becomes 1 and the object
    // count stops at the 8000 maximum. The last object's decision is in row 8000, column 2.
    EXPECT_EQ(form.UpDown2->Position(), 8000);
    EXPECT_EQ(form.UpDown1->Position(), 1);
    EXPECT_EQ(table().Cell(2, 8000), "0");
}

TEST_F(CommandsTest, ABadFileShowsItsMessageAndAMissingOneTheFailureText) {
    QTemporaryDir folder;
    const QString empty = folder.filePath("empty.tab");
    std::ofstream(empty.toStdString()).close();
    const QString missing = folder.filePath("missing.tab");
    const auto before = apx::testing::GridTexts(table());

    // Two answers for two Button3 clicks: the empty file produces the bad-file message, and the
    // missing file produces the system's reason ended by a full stop.
    dialogs.fileAnswers = {empty, missing};
    QTest::mouseClick(form.Button3, Qt::LeftButton);
    EXPECT_EQ(dialogs.messages, std::vector<QString>{apx::ui::FromCp1250(apx::kBadFileMessage)});
    QTest::mouseClick(form.Button3, Qt::LeftButton);
    EXPECT_EQ(dialogs.failures,
              std::vector<QString>{"Cannot open file \"" + missing + "\". No such file or directory."});
    // Neither failed load may change the grid.
    EXPECT_EQ(apx::testing::GridTexts(table()), before);

    // The next command works as before, and a failed save names the file it could not create.
    dialogs.fileAnswers = {folder.filePath("no/such/folder/report.txt")};
    // A save into a folder that does not exist fails. Only the start of the failure text and its
    // closing full stop are checked, because the reason in between comes from the system.
    QTest::mouseClick(form.Button4, Qt::LeftButton);
    ASSERT_EQ(dialogs.failures.size(), 2u);
    EXPECT_TRUE(dialogs.failures.back().startsWith("Cannot create file \"" + folder.filePath("no/such/folder/report.txt")));
    EXPECT_TRUE(dialogs.failures.back().endsWith("."));
}

TEST_F(CommandsTest, ADialogWithNoNameOfItsOwnOpensInTheFolderLastUsedByAny) {
    QTemporaryDir first;
    QTemporaryDir second;
    const QString table = first.filePath("table.tab");
    dialogs.fileAnswers = {std::nullopt, table};
    QTest::mouseClick(form.Button4, Qt::LeftButton);  // cancelled: nothing used yet
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    dialogs.fileAnswers = {std::nullopt, second.filePath("missing.tab")};
    QTest::mouseClick(form.Button4, Qt::LeftButton);
    QTest::mouseClick(form.Button3, Qt::LeftButton);  // chosen, though the file fails to open
    QTest::mouseClick(form.Button4, Qt::LeftButton);
    QTest::mouseClick(form.Button2, Qt::LeftButton);  // offers its own name, in its own folder
    // In order: the cancelled Button4 and then Button2 start in the current folder, since nothing
    // has been chosen yet. Button2's save into first makes Button4 and Button3 start there.
    // Button3's choice in second sends the next Button4 there, even though that file failed to
    // open. Button2 then starts in first, the folder of its own last name.
    EXPECT_EQ(dialogs.startFolders, (std::vector<QString>{QDir::currentPath(), QDir::currentPath(), first.path(),
                                                          first.path(), second.path(), first.path()}));
    // The failed Button3 choice does not overwrite the name Button2's dialog remembers.
    EXPECT_EQ(form.SaveDialog1.lastName, table);
}

TEST_F(CommandsTest, ADroppedTabFileLoadsAsIfChosenInTheOpenDialog) {
    QTemporaryDir folder;
    const QString path = folder.filePath("dropped.tab");
    std::ofstream(path.toStdString(), std::ios::binary) << "p q r 1 \r\ns t u 0 \r\n";
    // Sends an enter event and then a drop, as a real drag does. A refused enter returns false at
    // once, so a refused file never gets a drop.
    const auto drop = [&](const QString& file, QWidget* target) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        if (!enter.isAccepted()) return false;
        QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
        QCoreApplication::processEvents();
        return dropped.isAccepted();
    };

    // A .txt name is refused when the drag enters, before any drop is sent.
    EXPECT_FALSE(drop(folder.filePath("report.txt"), &form));
    ASSERT_TRUE(drop(path, form.Edit1));  // over a count box too, which does not take it as text
    EXPECT_TRUE(dialogs.fileDialogsRun.empty());
    // The dropped file has three attributes and two objects, and the count boxes take these values
    // without running a dialog.
    EXPECT_EQ(form.Edit1->text(), "3");
    EXPECT_EQ(form.Edit2->text(), "2");
    EXPECT_EQ(table().Cell(4, 2), "0");
    EXPECT_EQ(form.OpenDialog1.lastName, path);

    // A drop of a missing .tab file is still accepted; the load then fails with the same text the
    // open dialog gives.
    ASSERT_TRUE(drop(folder.filePath("missing.tab"), &form));
    EXPECT_EQ(dialogs.failures,
              std::vector<QString>{"Cannot open file \"" + folder.filePath("missing.tab") + "\". No such file or directory."});
    dialogs.fileAnswers = {std::nullopt};
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    // The drop counts as a use of its folder, so the next dialog with no name of its own starts
    // there.
    EXPECT_EQ(dialogs.startFolders, std::vector<QString>{folder.path()});
}

TEST_F(CommandsTest, TheFailureBoxShowsALongPathWhole) {
    QTemporaryDir base;
    // Appends whole folder names until the path is at least 168 characters long.
    QString folder = base.path();
    while (folder.size() < 168) folder += QStringLiteral("/folder_with_a_long_name");
    const QString missing = folder + QStringLiteral("/missing.tab");
    dialogs.fileAnswers = {missing};
    QTest::mouseClick(form.Button3, Qt::LeftButton);
    ASSERT_EQ(dialogs.failures.size(), 1u);
    const QString text = dialogs.failures.front();
    ASSERT_TRUE(text.contains(missing));

    // The box is built from the recorded failure text so that the layout of a real failure box can
    // be measured.
    const auto box = apx::ui::MakeBox(QMessageBox::Critical, text, &form);
    box->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    // Every character shows, on lines that each fit the label and a box that fits the screen.
    QString shown = label->text();
    // Removing only the line breaks must give back the exact text: wrapping may add breaks but
    // must not drop or change any character.
    EXPECT_EQ(shown.remove(u'\n'), text);
    for (const QString& line : label->text().split(u'\n'))
        EXPECT_LE(label->fontMetrics().horizontalAdvance(line), label->contentsRect().width()) << line.toStdString();
    EXPECT_LE(box->frameGeometry().width(), box->screen()->availableGeometry().width());
}

}  // namespace
