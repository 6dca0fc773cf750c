/*
 * Checks the window's InputGuard. While a BusyScope holds the guard, clicks, key presses, pastes,
 * drops and popup requests leave the controls unchanged and emit no clicked signal, and a close
 * request is held back until the scope ends. Each test opens the scope in a nested block and acts
 * inside it. The tests then check the results after the block, and where the input was refused
 * they repeat it to show that the controls take it again.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTemporaryDir>
#include <QToolButton>
#include <fstream>

#include "test_dialogs.h"
#include "typed_keys.h"
#include "widget_inspector.h"

namespace {

using apx::testing::CurrentCellOf;
using apx::testing::GridOf;
using apx::testing::UpButtonOf;

class GuardTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(test.ShowAndWait());
    }
    TestForm test;
    TForm1& form = test.form;
};

TEST_F(GuardTest, WhileBusyTheControlsTakeNoInputAndAfterwardsTheyDo) {
    auto typeIntoCell = [&] {
        form.StringGrid1->setFocus();
        form.StringGrid1->SetCurrentCell(1, 1);
        QTest::keyClick(form.StringGrid1, Qt::Key_Z);
    };
    QSignalSpy policz(form.Button1, &QPushButton::clicked);
    {
        // The busy state lasts as long as this object does; leaving the block ends it.
        apx::ui::InputGuard::BusyScope busy(form.Guard());
        typeIntoCell();
        QTest::mouseClick(UpButtonOf(form.UpDown1), Qt::LeftButton);
        QTest::keyClick(form.Edit2, Qt::Key_Up);
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QTest::keyClick(form.PorownajList, Qt::Key_Space);
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5), QPoint(5, 5));
        QApplication::sendEvent(form.PorownajList->viewport(), &request);

        EXPECT_EQ(GridOf(form.StringGrid1).Cell(1, 1), "");
        EXPECT_EQ(form.Edit1->text(), "2");
        EXPECT_EQ(form.Edit2->text(), "3");
        EXPECT_EQ(policz.count(), 0);
        EXPECT_FALSE(form.PopupMenu1->isVisible());
        EXPECT_FALSE(form.PorownajList->Items().AnyTicked());
    }
    typeIntoCell();
    // Clearing the focus ends the cell edit that typing began, so the typed z is committed before
    // it is read.
    QApplication::focusWidget()->clearFocus();
    EXPECT_EQ(GridOf(form.StringGrid1).Cell(1, 1), "z");
    QTest::mouseClick(UpButtonOf(form.UpDown1), Qt::LeftButton);
    EXPECT_EQ(form.Edit1->text(), "3");
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    EXPECT_EQ(policz.count(), 1);
}

TEST_F(GuardTest, WhileBusyTheTableTakesNoKeysPasteDeleteOrDroppedFile) {
    apx::TextGrid& table = GridOf(form.StringGrid1);
    table.SetCell(1, 1, "keep");
    QTemporaryDir folder;
    const QString path = folder.filePath("dropped.tab");
    std::ofstream(path.toStdString(), std::ios::binary) << "p q r \r\n";
    QMimeData file;
    file.setUrls({QUrl::fromLocalFile(path)});
    QGuiApplication::clipboard()->setText(QStringLiteral("x\ty\n"));
    form.StringGrid1->setFocus();
    {
        apx::ui::InputGuard::BusyScope busy(form.Guard());
        form.StringGrid1->SetCurrentCell(1, 1);
        // F2 opens an editor, followed by typing, a move right, Enter and Delete; any of these, if
        // taken, would change cell (1,1) or (2,1) or move the current cell.
        TypeKeys("F2 p Right y Enter Delete");
        QTest::keySequence(form.StringGrid1, QKeySequence::Paste);
        QTest::keyClicks(form.Edit1, "7");
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &file, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&form, &enter);
        // The drag is refused at entry, and the drop sent afterwards must not load the file
        // either, which OpenDialog1's empty name confirms later.
        EXPECT_FALSE(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &file, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&form, &drop);
        QCoreApplication::processEvents();
    }
    // Lets any event deferred from inside the scope run, so that a late change would show before
    // the checks.
    QCoreApplication::processEvents();
    EXPECT_EQ(table.Cell(1, 1), "keep");
    EXPECT_EQ(table.Cell(2, 1), "");
    // The current cell stays where it was set, so the Right key was not taken.
    EXPECT_EQ(CurrentCellOf(form.StringGrid1), QPoint(1, 1));
    EXPECT_EQ(form.Edit1->text(), "2");
    EXPECT_TRUE(form.OpenDialog1.lastName.isEmpty());

    // Afterwards the same paste lands.
    QTest::keySequence(form.StringGrid1, QKeySequence::Paste);
    // The clipboard text, split on the tab, fills (1,1) and (2,1).
    EXPECT_EQ(table.Cell(1, 1), "x");
    EXPECT_EQ(table.Cell(2, 1), "y");
}

TEST_F(GuardTest, ACloseRequestWhileBusyTakesEffectWhenTheCommandReturns) {
    {
        apx::ui::InputGuard::BusyScope busy(form.Guard());
        // Two close requests while busy; the window stays open through both.
        form.close();
        form.close();
        QTest::qWait(10);
        EXPECT_TRUE(form.isVisible());
    }
    EXPECT_FALSE(form.isVisible());  // closed, the last window: the application ends
}

}  // namespace
