/*
 * Checks the main window's layout and input controls. This covers how the input grid and attribute
 * list follow the two count spinners, where each control sits, and the tab order. It also covers
 * how the count boxes take, refuse and limit typed text, and how the list's popup commands, check
 * boxes and keys act. MainWindowTest builds the window without showing it, so the first test can
 * inspect the state that FormCreate leaves before the first show. Ticks and Captions flatten the
 * attribute list so that a whole list compares in one assertion. SpinnerLimitTest runs the same
 * limit checks for both spinners through a single parameter.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QToolButton>

#include "ui/application_shell.h"
#include "model/decision_table.h"
#include "support/grid_texts.h"
#include "test_dialogs.h"
#include "widget_inspector.h"

namespace {

using apx::testing::ColumnTexts;
using apx::testing::CurrentCellOf;
using apx::testing::DownButtonOf;
using apx::testing::GridOf;
using apx::testing::RowTexts;
using apx::testing::UpButtonOf;

// Reads each item's tick state by index from 0 to Count() - 1.
std::vector<bool> Ticks(const apx::AttributeList& list) {
    std::vector<bool> ticks;
    for (int32_t k = 0; k < list.Count(); ++k) ticks.push_back(list.IsTicked(k));
    return ticks;
}

std::vector<std::string> Captions(const apx::AttributeList& list) {
    std::vector<std::string> captions;
    for (int32_t k = 0; k < list.Count(); ++k) captions.push_back(list.Caption(k));
    return captions;
}

// Unlike the other fixtures, this one leaves showing the window to each test, so a test can look
// at the window before it is shown.
class MainWindowTest : public ::testing::Test {
protected:
    void ShowWindow() { ASSERT_TRUE(test.ShowAndWait()); }
    apx::TextGrid& table() { return GridOf(form.StringGrid1); }
    apx::AttributeList& list() { return form.PorownajList->Items(); }

    TestForm test;
    TForm1& form = test.form;
};

TEST_F(MainWindowTest, IsLaidOutByFormCreateAndFirstShownAtTheCountsOfTheBoxes) {
    // Before the window is shown: FormCreate's 3 attributes and 4 objects under boxes of 2 and 3.
    EXPECT_EQ(RowTexts(table(), 0), (std::vector<std::string>{"", "a1", "a2", "a3", "d"}));
    EXPECT_EQ(ColumnTexts(table(), 0), (std::vector<std::string>{"", "u1", "u2", "u3", "u4"}));
    EXPECT_EQ(Captions(list()), (std::vector<std::string>{"a1", "a2", "a3"}));
    EXPECT_EQ(form.Edit1->text(), "2");
    EXPECT_EQ(form.Edit2->text(), "3");
    EXPECT_EQ(form.UpDown1->Position(), 2);
    EXPECT_EQ(form.UpDown2->Position(), 3);

    // Showing lays the table out again at the boxes' counts: two attributes plus the decision
    // column d, and three objects. The list shrinks to two unticked items.
    ShowWindow();
    EXPECT_EQ(RowTexts(table(), 0), (std::vector<std::string>{"", "a1", "a2", "d"}));
    EXPECT_EQ(ColumnTexts(table(), 0), (std::vector<std::string>{"", "u1", "u2", "u3"}));
    EXPECT_EQ(Ticks(list()), (std::vector<bool>{false, false}));
    EXPECT_EQ(form.focusWidget(), form.StringGrid1);
    // Focus starts in the input grid, on its first data cell below and right of the headers.
    EXPECT_EQ(CurrentCellOf(form.StringGrid1), QPoint(1, 1));
    EXPECT_EQ(form.windowTitle(), apx::ui::ApplicationTitle());

    // Each of the three result grids is read-only, with one fixed column and no fixed row.
    for (apx::ui::StringGrid* grid : {form.DolnaGrid, form.GornaGrid, form.PozGrid}) {
        EXPECT_EQ(GridOf(grid).ColCount(), 5);
        EXPECT_EQ(GridOf(grid).FixedCols(), 1);
        EXPECT_EQ(GridOf(grid).FixedRows(), 0);
        EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    }
    EXPECT_EQ(GridOf(form.DolnaGrid).RowCount(), 2);
    EXPECT_EQ(GridOf(form.GornaGrid).RowCount(), 2);
    EXPECT_EQ(GridOf(form.PozGrid).RowCount(), 1);
    EXPECT_EQ(form.ProgressBar1->maximum(), 100);
    EXPECT_EQ(form.ProgressBar1->value(), 0);
}

TEST_F(MainWindowTest, ControlsSitAtTheirPlacesAndOnlyTheProgressBarFollowsTheWidth) {
    ShowWindow();
    // Expected geometry of each control, in pixels, at the window's starting size.
    const std::pair<QWidget*, QRect> places[] = {
        {form.Label1, {16, 16, 108, 16}},      {form.Label2, {16, 251, 88, 16}},
        {form.Label3, {248, 251, 85, 16}},     {form.Bevel1, {16, 264, 537, 17}},
        {form.Label4, {16, 288, 124, 16}},     {form.Label5, {16, 392, 125, 16}},
        {form.Label6, {16, 488, 108, 16}},     {form.Label7, {448, 8, 106, 16}},
        {form.StringGrid1, {16, 32, 425, 209}}, {form.Edit1, {112, 248, 81, 24}},
        {form.UpDown1, {193, 248, 16, 24}},    {form.Edit2, {344, 248, 81, 24}},
        {form.UpDown2, {425, 248, 16, 24}},    {form.Button1, {480, 280, 75, 25}},
        {form.DolnaGrid, {16, 304, 537, 73}},  {form.GornaGrid, {16, 408, 537, 73}},
        {form.PozGrid, {16, 504, 537, 41}},    {form.PorownajList, {448, 32, 105, 241}},
        {form.Button2, {328, 8, 57, 25}},      {form.Button3, {384, 8, 57, 25}},
        {form.Button4, {480, 384, 75, 25}},    {form.ProgressBar1, {0, 551, 566, 17}},
    };
    for (const auto& [control, place] : places) EXPECT_EQ(control->geometry(), place) << control->metaObject()->className();
    EXPECT_EQ(form.Label5->text(), QStringLiteral("Aproksymacja górna"));

    // After a resize, only the bar moves and stretches: it stays 17 pixels high along the bottom
    // edge and spans the full width, while the other controls keep their places.
    form.resize(800, 700);
    // Gives the resize time to be handled before any geometry is read.
    QTest::qWait(20);
    EXPECT_EQ(form.ProgressBar1->geometry(), QRect(0, 700 - 17, 800, 17));
    EXPECT_EQ(form.StringGrid1->geometry(), QRect(16, 32, 425, 209));
}

TEST_F(MainWindowTest, TabVisitsTheControlsInTheirOrderAndNeverASpinnerOrTheBar) {
    ShowWindow();
    // The list ends back at the input grid to show that Tab wraps around; the spinners and the bar
    // never take focus.
    const std::vector<QWidget*> expected = {form.StringGrid1, form.Edit1,     form.Edit2,    form.Button1,
                                            form.DolnaGrid,   form.GornaGrid, form.PozGrid,  form.PorownajList,
                                            form.Button2,     form.Button3,   form.Button4,  form.StringGrid1};
    std::vector<QWidget*> visited = {QApplication::focusWidget()};
    // Starts from the focused widget and presses Tab one time fewer than the expected list is
    // long.
    for (size_t k = 1; k < expected.size(); ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(visited, expected);
}

TEST_F(MainWindowTest, SpinnerArrowAndTypingLayTheTableOutAgainAndClearEveryTick) {
    ShowWindow();
    list().TickAll();
    // The up arrow raises the attributes from 2 to 3, giving a1-a3 and d after the header cell.
    QTest::mouseClick(UpButtonOf(form.UpDown1), Qt::LeftButton);
    EXPECT_EQ(form.Edit1->text(), "3");
    EXPECT_EQ(RowTexts(table(), 0), (std::vector<std::string>{"", "a1", "a2", "a3", "d"}));
    EXPECT_EQ(table().RowCount(), 4);  // the objects still come from UpDown2, at 3
    EXPECT_EQ(Ticks(list()), (std::vector<bool>{false, false, false}));

    // Every keystroke lays out again, also one that leaves the counts as they were.
    form.Edit2->selectAll();
    list().TickAll();
    // With the text selected, '1' replaces it. 1 is below the object minimum of 2, so the count
    // stays at 3, but the layout still runs again and clears the ticks.
    QTest::keyClick(form.Edit2, Qt::Key_1);  // "1" is no count of objects: 3 holds
    EXPECT_EQ(table().RowCount(), 4);
    EXPECT_EQ(Ticks(list()), (std::vector<bool>{false, false, false}));
    list().TickAll();
    // '2' is appended to '1', making 12: twelve objects plus the header row gives 13 rows.
    QTest::keyClick(form.Edit2, Qt::Key_2);
    EXPECT_EQ(form.UpDown2->Position(), 12);
    EXPECT_EQ(table().RowCount(), 13);
    EXPECT_EQ(table().Cell(0, 12), "u12");
    EXPECT_EQ(Ticks(list()), (std::vector<bool>{false, false, false}));

    QTest::keyClicks(form.Edit2, "x");  // other text keeps the last valid count
    EXPECT_EQ(form.UpDown2->Position(), 12);
    EXPECT_EQ(table().RowCount(), 13);
    // Edit1 held 3 and Up makes it 4, so there are six columns: the header, a1-a4 and d.
    QTest::keyClick(form.Edit1, Qt::Key_Up);  // the Up key steps; the box's text is rewritten
    EXPECT_EQ(form.Edit1->text(), "4");
    EXPECT_EQ(table().ColCount(), 6);
}

TEST_F(MainWindowTest, ACountBoxShowsTextThatIsNoCountInRedAndPutsItsCountBackOnLeaving) {
    ShowWindow();
    const QColor normal = form.Edit1->palette().color(QPalette::Text);
    ASSERT_NE(normal, QColor(Qt::red));
    const auto typeInto = [](QLineEdit* box, const char* text) {
        box->setFocus(Qt::TabFocusReason);
        box->selectAll();
        QTest::keyClicks(box, text);
    };
    const auto textColour = [](const QLineEdit* box) { return box->palette().color(QPalette::Text); };

    // The keystrokes are taken one at a time. 1 and 15 fit the attribute range up to 100 but 150
    // does not, so the count keeps 15, giving 17 columns with the header and d, and the text turns
    // red.
    typeInto(form.Edit1, "150");  // 15 taken, 150 not
    EXPECT_EQ(form.UpDown1->Position(), 15);
    EXPECT_EQ(table().ColCount(), 17);
    EXPECT_EQ(textColour(form.Edit1), QColor(Qt::red));
    // Backspace leaves 15, a valid count, so the normal colour comes back.
    QTest::keyClick(form.Edit1, Qt::Key_Backspace);
    EXPECT_EQ(textColour(form.Edit1), normal);
    typeInto(form.Edit1, "abc");
    EXPECT_EQ(textColour(form.Edit1), QColor(Qt::red));
    EXPECT_EQ(form.Edit1->text(), "abc");

    // Leaving the box puts back the text of the count it stands for.
    QTest::keyClick(form.Edit1, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.Edit2);
    // The box shows the last accepted count again, not the red text.
    EXPECT_EQ(form.Edit1->text(), "15");
    EXPECT_EQ(textColour(form.Edit1), normal);
    EXPECT_EQ(table().ColCount(), 17);
    // 9, 99 and 999 are taken in turn; 9999 is above 8000, so the count stays at 999, giving 1000
    // rows, and that text returns when focus leaves.
    typeInto(form.Edit2, "9999");
    form.StringGrid1->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(form.Edit2->text(), "999");
    EXPECT_EQ(table().RowCount(), 1000);
}

// A spinner's name and the range the test expects it to clamp to.
struct SpinnerLimits {
    const char* name;
    int16_t min;
    int16_t max;
};

void PrintTo(const SpinnerLimits& c, std::ostream* out) { *out << c.name; }

class SpinnerLimitTest : public MainWindowTest, public ::testing::WithParamInterface<SpinnerLimits> {
protected:
    // Picks the spinner from the case's name, and box() picks the count box that goes with it.
    apx::ui::UpDown* spinner() { return GetParam().name == std::string("UpDown1") ? form.UpDown1 : form.UpDown2; }
    QLineEdit* box() { return spinner() == form.UpDown1 ? form.Edit1 : form.Edit2; }
};

TEST_P(SpinnerLimitTest, StopsAtBothEndsWithoutWrappingAndClampsWhatIsSet) {
    ShowWindow();
    const auto [name, min, max] = GetParam();
    QLocale grouped;  // the user's separator, grouping on
    grouped.setNumberOptions(QLocale::DefaultNumberOptions);
    const QString maxText = grouped.toString(max);
    // Only the four-digit maximum of 8000 can show a group separator, so only that case checks for
    // one.
    if (max >= 1000) {
        EXPECT_TRUE(maxText.contains(grouped.groupSeparator()));
    }
    // Setting a value past the maximum clamps it, and the box shows the clamped number with
    // grouping; the up arrow then leaves it at the maximum instead of wrapping.
    spinner()->SetPosition(max + 500);
    EXPECT_EQ(spinner()->Position(), max);
    EXPECT_EQ(box()->text(), maxText);
    QTest::mouseClick(UpButtonOf(spinner()), Qt::LeftButton);
    EXPECT_EQ(spinner()->Position(), max);

    // -7 clamps to the minimum, and neither the down arrow nor the Down key goes lower.
    spinner()->SetPosition(-7);
    EXPECT_EQ(spinner()->Position(), min);
    EXPECT_EQ(box()->text(), QString::number(min));
    QTest::mouseClick(DownButtonOf(spinner()), Qt::LeftButton);
    QTest::keyClick(box(), Qt::Key_Down);
    EXPECT_EQ(spinner()->Position(), min);
    EXPECT_EQ(box()->text(), QString::number(min));

    // The table is never laid out beyond the range, whatever is typed.
    box()->setText(QString::number(max + 1));
    EXPECT_EQ(spinner()->Position(), min);
    EXPECT_LE(table().ColCount(), apx::kMaxAttributes + 2);
    EXPECT_LE(table().RowCount(), apx::kMaxObjects + 1);
}

// Attributes range from 1 to 100 and objects from 2 to 8000.
INSTANTIATE_TEST_SUITE_P(BothCounts, SpinnerLimitTest,
                         ::testing::Values(SpinnerLimits{"UpDown1", 1, 100}, SpinnerLimits{"UpDown2", 2, 8000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, PopupCommandsActOnEveryItemAndOpenOnTheContextMenuRequest) {
    ShowWindow();
    // Four attributes give the list four items to act on.
    form.Edit1->setText("4");
    list().SetTicked(0, true);
    list().SetTicked(2, true);
    // Inverting twice from ticks at 0 and 2 brings the list back to that state.
    form.Odwrczaznaczenie1->trigger();
    EXPECT_EQ(Ticks(list()), (std::vector<bool>{false, true, false, true}));
    form.Odwrczaznaczenie1->trigger();
    EXPECT_EQ(Ticks(list()), (std::vector<bool>{true, false, true, false}));
    form.Wszystkie1->trigger();
    EXPECT_EQ(Ticks(list()), (std::vector<bool>{true, true, true, true}));
    form.Zadne1->trigger();
    EXPECT_EQ(Ticks(list()), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(form.Zadne1->text(), QStringLiteral("Żadne"));
    EXPECT_EQ(form.Odwrczaznaczenie1->text(), QStringLiteral("Odwróć zaznaczenie"));

    // A context menu request on the list's viewport must open PopupMenu1; the menu is hidden again
    // so that none stays open.
    QWidget* viewport = form.PorownajList->viewport();
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(10, 10), viewport->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(viewport, &request);
    EXPECT_TRUE(form.PopupMenu1->isVisible());
    form.PopupMenu1->hide();
}

TEST_F(MainWindowTest, CheckBoxClickAndSpaceToggleButAClickOnTheTextOnlySelects) {
    ShowWindow();
    apx::ui::CheckListBox* box = form.PorownajList;
    QWidget* viewport = box->viewport();
    QTest::keyClick(box, Qt::Key_Space);  // nothing highlighted yet: nothing happens
    EXPECT_EQ(Ticks(list()), (std::vector<bool>{false, false}));

    const QModelIndex second = box->model()->index(1, 0);
    const QRect item = box->visualRect(second);
    EXPECT_EQ(item.height(), apx::ui::CheckListBox::kItemHeight);
    // A click well to the right of the second item only makes that item current and ticks nothing.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(item.right() - 10, item.center().y()));
    EXPECT_EQ(Ticks(list()), (std::vector<bool>{false, false}));
    EXPECT_EQ(box->currentIndex(), second);

    // Asks the style where it draws that item's check indicator, so the click lands on the box
    // itself whatever style is in use.
    QStyleOptionViewItem option;
    option.initFrom(box);
    option.rect = item;
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect checkBox = box->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, box);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, checkBox.center());
    EXPECT_EQ(Ticks(list()), (std::vector<bool>{false, true}));

    // Space now acts on the current item, the second one, and unticks it.
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_EQ(Ticks(list()), (std::vector<bool>{false, false}));
}

}  // namespace
