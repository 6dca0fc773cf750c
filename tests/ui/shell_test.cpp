/*
 * Checks the window shell: how a failure message is turned into dialog text, how the window title
 * comes from the program path, that a thrown exception in a command handler becomes one failure
 * dialog without stopping later commands, and that the real message box closes on Enter and on
 * Escape. The failure and shell tests use TestForm, whose scripted dialogs record each text they
 * are given instead of showing it.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <new>
#include <stdexcept>

#include "support/case_names.h"
#include "test_dialogs.h"
#include "ui/application_shell.h"

namespace {

// Pairs a raw message as stored with the QString that FailureText is expected to return for it.
struct FailureTextCase {
    std::string message;
    QString shown;
};

// Prints only the escaped raw message, so a failing case is identified without printing its raw
// bytes to the test log.
void PrintTo(const FailureTextCase& c, std::ostream* out) { *out << "[" << apx::testing::Printable(c.message) << "]"; }

class FailureTextTest : public ::testing::TestWithParam<FailureTextCase> {};

TEST_P(FailureTextTest, AddsAFullStopOnlyAfterABytAboveIt) {
    EXPECT_EQ(apx::ui::FailureText(GetParam().message), GetParam().shown);
}

// A full stop is added after a final letter or digit, including a non-ASCII one ("7" gives "7.").
// It is not added after ".", ")", a blank, ",", "!" or an empty message. Single-byte input comes
// out as the Unicode text shown.
INSTANTIATE_TEST_SUITE_P(
    Messages, FailureTextTest,
    ::testing::Values(FailureTextCase{"Stream write error", "Stream write error."},
                      FailureTextCase{"Out of memory", "Out of memory."},
                      FailureTextCase{"B\xB3\xB9" "d! Z\xB3y plik!", QStringLiteral("Błąd! Zły plik!")},
                      FailureTextCase{"ends.", "ends."}, FailureTextCase{"(x)", "(x)"},
                      FailureTextCase{"blank ", "blank "}, FailureTextCase{"x,", "x,"}, FailureTextCase{"", ""},
                      FailureTextCase{"7", "7."}, FailureTextCase{"g\xF3ra \xF3", QStringLiteral("góra ó.")}));

// The title keeps only the file name, so dots in directories are ignored. It is cut at the first
// dot ("prog.tar.gz" gives "Prog"), then capitalised with the rest lower-cased ("APROKS" gives
// "Aproks").
TEST(ApplicationTitle, IsTheProgramFileNameUpToItsFirstDot) {
    EXPECT_EQ(apx::ui::TitleFromProgramPath("/usr/bin/aproksymator"), "Aproksymator");
    EXPECT_EQ(apx::ui::TitleFromProgramPath("/opt/x.y/APROKS.exe"), "Aproks");
    EXPECT_EQ(apx::ui::TitleFromProgramPath("prog.tar.gz"), "Prog");
}

TEST(FailureBox, AFailureInOneCommandLeavesTheNextWorking) {
    TestForm test;
    TForm1& form = test.form;
    form.RunHandler([] { throw std::runtime_error("Stream write error"); });
    // A std::bad_alloc has no useful what(), so the expected dialog text for it is the fixed "Out
    // of memory.".
    form.RunHandler([] { throw std::bad_alloc(); });
    form.RunHandler([] { throw std::runtime_error("B\xB3\xB9" "d!"); });
    EXPECT_EQ(test.dialogs->failures,
              (std::vector<QString>{"Stream write error.", "Out of memory.", QStringLiteral("Błąd!")}));
    // Triggering an ordinary action after three failed handlers shows that the window still
    // responds to commands.
    form.Wszystkie1->trigger();
    EXPECT_TRUE(form.PorownajList->Items().IsTicked(0));
}

class MessageBoxTest : public ::testing::TestWithParam<Qt::Key> {};

TEST_P(MessageBoxTest, ClosesOnTheKey) {
    QWidget owner;
    apx::ui::QtFormDialogs dialogs(&owner);
    bool answered = false;
    // A zero-delay timer fires only once ShowMessage's modal loop is running. The box it finds
    // must therefore be the one under test. ASSERT_NE here only leaves the lambda.
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), apx::ui::ApplicationTitle());
        QTest::keyClick(box, GetParam());
        answered = true;
    });
    // Should the key not close it, the test fails rather than hangs.
    QTimer::singleShot(3000, [] {
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    dialogs.ShowMessage(QStringLiteral("Wybierz przynajmniej jeden atrybut do porównania!"));
    // Proves that the key was sent while the box was open, not after the fallback timer had closed
    // it.
    EXPECT_TRUE(answered);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(EnterAndEscape, MessageBoxTest, ::testing::Values(Qt::Key_Return, Qt::Key_Escape));

}  // namespace
