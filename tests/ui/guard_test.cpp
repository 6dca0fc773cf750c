#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "test_dialogs.h"

namespace {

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
        apx::ui::InputGuard::BusyScope busy(form.Guard());
        typeIntoCell();
        QTest::mouseClick(form.UpDown1->UpButton(), Qt::LeftButton);
        QTest::keyClick(form.Edit2, Qt::Key_Up);
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QTest::keyClick(form.PorownajList, Qt::Key_Space);
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5), QPoint(5, 5));
        QApplication::sendEvent(form.PorownajList->viewport(), &request);

        EXPECT_EQ(form.StringGrid1->Grid().Cell(1, 1), "");
        EXPECT_EQ(form.Edit1->text(), "2");
        EXPECT_EQ(form.Edit2->text(), "3");
        EXPECT_EQ(policz.count(), 0);
        EXPECT_FALSE(form.PopupMenu1->isVisible());
        EXPECT_FALSE(form.PorownajList->Items().AnyTicked());
    }
    typeIntoCell();
    QApplication::focusWidget()->clearFocus();
    EXPECT_EQ(form.StringGrid1->Grid().Cell(1, 1), "z");
    QTest::mouseClick(form.UpDown1->UpButton(), Qt::LeftButton);
    EXPECT_EQ(form.Edit1->text(), "3");
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    EXPECT_EQ(policz.count(), 1);
}

TEST_F(GuardTest, ACloseRequestWhileBusyTakesEffectWhenTheCommandReturns) {
    {
        apx::ui::InputGuard::BusyScope busy(form.Guard());
        form.close();
        form.close();
        QTest::qWait(10);
        EXPECT_TRUE(form.isVisible());
    }
    EXPECT_FALSE(form.isVisible());  // closed, the last window: the application ends
}

}  // namespace
