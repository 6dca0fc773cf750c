#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLineEdit>
#include <QTest>

#include "model/decision_table.h"
#include "test_dialogs.h"

namespace {

class StringGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(test.ShowAndWait());
        form.StringGrid1->setFocus();
    }
    apx::TextGrid& table() { return form.StringGrid1->Grid(); }
    QLineEdit* Editor() { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }

    TestForm test;
    TForm1& form = test.form;
};

TEST_F(StringGridTest, EveryKeystrokeReachesTheCellAndProgramWritesReachTheEditor) {
    form.StringGrid1->SetCurrentCell(2, 3);
    QTest::keyClick(form.StringGrid1, Qt::Key_X);
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(table().Cell(2, 3), "x");
    QTest::keyClick(Editor(), Qt::Key_Y);
    EXPECT_EQ(table().Cell(2, 3), "xy");
    QTest::keyClick(Editor(), Qt::Key_Backspace);
    EXPECT_EQ(table().Cell(2, 3), "x");
    QTest::sendKeyEvent(QTest::Click, Editor(), Qt::Key_Oacute, QStringLiteral("ó"), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Click, Editor(), Qt::Key_unknown, QStringLiteral("ł"), Qt::NoModifier);
    EXPECT_EQ(table().Cell(2, 3), "x\xF3\xB3");  // Windows-1250 in the store

    table().SetCell(2, 3, "new");
    EXPECT_EQ(Editor()->text(), "new");
    table().RowView(3).Replace({"u3", "p", "q", "r"});
    EXPECT_EQ(Editor()->text(), "q");

    // Tab ends the edit and leaves the grid; the text stays.
    QTest::keyClick(Editor(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.Edit1);
    EXPECT_EQ(table().Cell(2, 3), "q");
}

TEST_F(StringGridTest, EscapePutsBackTheTextTheCellHadWhenEditingBegan) {
    table().SetCell(1, 1, "old");
    form.StringGrid1->SetCurrentCell(1, 1);
    QTest::keyClick(form.StringGrid1, Qt::Key_F2);
    ASSERT_NE(Editor(), nullptr);
    QTest::keyClick(Editor(), Qt::Key_End);
    QTest::keyClicks(Editor(), "er");
    EXPECT_EQ(table().Cell(1, 1), "older");
    QTest::keyClick(Editor(), Qt::Key_Escape);
    EXPECT_EQ(table().Cell(1, 1), "old");
}

TEST_F(StringGridTest, ShrinkingMovesTheCurrentCellInAndKeepsTheWidthsThatRemain) {
    form.UpdateGrid(3, 4);
    form.StringGrid1->SetCurrentCell(4, 2);
    form.StringGrid1->selectAll();
    form.StringGrid1->horizontalHeader()->resizeSection(0, 100);  // column 1, dragged wider

    form.UpdateGrid(1, 4);
    EXPECT_EQ(form.StringGrid1->CurrentCell(), QPoint(2, 2));
    EXPECT_EQ(form.StringGrid1->selectionModel()->selectedIndexes(),
              QModelIndexList{form.StringGrid1->currentIndex()});
    form.UpdateGrid(1, 2);
    EXPECT_EQ(form.StringGrid1->CurrentCell(), QPoint(2, 2));
    form.StringGrid1->SetCurrentCell(2, 2);
    form.UpdateGrid(1, 1);
    EXPECT_EQ(form.StringGrid1->CurrentCell(), QPoint(2, 1));

    form.UpdateGrid(4, 4);
    const QHeaderView* header = form.StringGrid1->horizontalHeader();
    EXPECT_EQ(header->sectionSize(0), 100);
    for (int section = 1; section < header->count(); ++section)
        EXPECT_EQ(header->sectionSize(section), apx::ui::StringGrid::kDefaultColWidth);
}

TEST_F(StringGridTest, HeadersComeFromTheStoreAtTheLargestTable) {
    form.UpdateGrid(apx::kMaxAttributes, apx::kMaxObjects);
    QAbstractItemModel* model = form.StringGrid1->model();
    EXPECT_EQ(model->rowCount(), 8000);
    EXPECT_EQ(model->columnCount(), 101);
    EXPECT_EQ(model->headerData(100, Qt::Horizontal).toString(), "d");
    EXPECT_EQ(model->headerData(7999, Qt::Vertical).toString(), "u8000");
    form.StringGrid1->scrollToBottom();
    table().SetCell(101, 8000, "last");
    EXPECT_EQ(model->index(7999, 100).data().toString(), "last");
    // The result tables show their column 0 as the header column, and no header row.
    form.DolnaGrid->Grid().ColumnView(0).Replace({"0", "1"});
    EXPECT_EQ(form.DolnaGrid->model()->headerData(1, Qt::Vertical).toString(), "1");
    EXPECT_FALSE(form.DolnaGrid->horizontalHeader()->isVisible());
}

}  // namespace
