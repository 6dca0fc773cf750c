#include "ui/Unit1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <filesystem>

#include "model/decision_table.h"
#include "texts/program_texts.h"
#include "ui/application_shell.h"
#include "ui/file_drop.h"
#include "ui/progress_bar_reporter.h"

using apx::ui::StringGrid;

namespace {

constexpr QSize kClientSize(566, 568);
constexpr QPoint kWindowPlace(198, 108);
constexpr int kProgressBarHeight = 17;

// "MS Sans Serif" where the system has it; else a sans serif of Arial's
// widths, on which the fixed places of the controls still hold their texts;
// else the system's sans serif. A character height of 13 pixels in every case.
QFont WindowFont() {
    QFont font(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    for (const char* candidate : {"MS Sans Serif", "Arial", "Liberation Sans", "Nimbus Sans", "Helvetica"}) {
        const QFont probe(QString::fromLatin1(candidate));
        // The font found may name its foundry: "Nimbus Sans [urw]".
        const QString found = QFontInfo(probe).family().section(QStringLiteral(" ["), 0, 0);
        if (found.compare(probe.family(), Qt::CaseInsensitive) == 0) {
            font = probe;
            break;
        }
    }
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(13);
    return font;
}

template <typename Control>
Control* Place(Control* control, int left, int top, int width, int height) {
    control->setGeometry(left, top, width, height);
    return control;
}

// A label, button or edit box with its starting text.
template <typename Control>
Control* MakeWithText(QWidget* client, const QString& text, int left, int top, int width, int height) {
    return Place(new Control(text, client), left, top, width, height);
}

apx::ui::UpDown* MakeSpinner(QWidget* client, int16_t min, int16_t max, int16_t position, int left, int top) {
    auto* spinner = Place(new apx::ui::UpDown(client), left, top, 16, 24);
    spinner->SetRange(min, max);
    spinner->SetPosition(position);
    return spinner;
}

std::filesystem::path FilePath(const QString& chosen) { return std::filesystem::path(chosen.toStdString()); }

StringGrid* MakeResultGrid(QWidget* client, apx::TextGrid& grid, int left, int top, int width, int height) {
    return Place(new StringGrid(grid, {}, client), left, top, width, height);
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent),
      SaveDialog1{apx::ui::FileDialogSetup::Mode::Save, QStringLiteral("TAB (*.tab)"), QStringLiteral("tab"), {}},
      OpenDialog1{apx::ui::FileDialogSetup::Mode::Open, QStringLiteral("TAB (*.tab)"), {}, {}},
      SaveDialog2{apx::ui::FileDialogSetup::Mode::Save, QStringLiteral("TXT (*.txt)"), QStringLiteral("txt"), {}},
      scrollArea_(new QScrollArea(this)),
      client_(new QWidget),
      dialogs_(std::make_unique<apx::ui::QtFormDialogs>(this)),
      guard_(new apx::ui::InputGuard(this)) {
    setWindowTitle(apx::ui::ApplicationTitle());
    setFont(WindowFont());

    // The controls sit on a client area of fixed least size; when the window
    // is smaller, scroll bars show.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollArea_);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->setWidgetResizable(true);
    client_->setMinimumSize(kClientSize);
    scrollArea_->setWidget(client_);
    client_->installEventFilter(this);

    CreateControls(client_);
    AttachHandlers();
    SetTabOrder();
    GuardInputDuringCommands();
    // A .tab file dropped onto the window is loaded by "Wczytaj", as if chosen in its dialog.
    new apx::ui::TableFileDrop(this, *guard_, [this](const QString& path) {
        const apx::ui::FormDialogs::ChosenFile chosen(*dialogs_, OpenDialog1, path);
        RunHandler([this] { Button3Click(this); });
    });

    resize(kClientSize);
    move(kWindowPlace);
    StringGrid1->setFocus();
    RunHandler([this] { FormCreate(this); });
}

// The controls are views over the session: they go first.
TForm1::~TForm1() { delete scrollArea_; }

void TForm1::CreateControls(QWidget* client) {
    Label1 = MakeWithText<QLabel>(client, QStringLiteral("System decyzyjny"), 16, 16, 108, 16);
    Label2 = MakeWithText<QLabel>(client, QStringLiteral("Ilość atrybutów"), 16, 251, 88, 16);
    Label3 = MakeWithText<QLabel>(client, QStringLiteral("Ilość obiektów"), 248, 251, 85, 16);
    Bevel1 = Place(new apx::ui::Bevel(client), 16, 264, 537, 17);
    Label4 = MakeWithText<QLabel>(client, QStringLiteral("Aproksymacja dolna"), 16, 288, 124, 16);
    Label5 = MakeWithText<QLabel>(client, QStringLiteral("Aproksymacja górna"), 16, 392, 125, 16);
    Label6 = MakeWithText<QLabel>(client, QStringLiteral("Obszar pozytywny"), 16, 488, 108, 16);
    Label7 = MakeWithText<QLabel>(client, QStringLiteral("Porównaj atrybuty"), 448, 8, 106, 16);
    StringGrid1 = Place(new StringGrid(session_.Table(), {.editable = true, .columnSizing = true}, client), 16, 32, 425,
                        209);
    Edit1 = MakeWithText<QLineEdit>(client, QStringLiteral("2"), 112, 248, 81, 24);
    UpDown1 = MakeSpinner(client, apx::kMinAttributes, apx::kMaxAttributes, session_.Counts().attributes, 193, 248);
    Edit2 = MakeWithText<QLineEdit>(client, QStringLiteral("3"), 344, 248, 81, 24);
    UpDown2 = MakeSpinner(client, apx::kMinObjects, apx::kMaxObjects, session_.Counts().objects, 425, 248);
    Button1 = MakeWithText<QPushButton>(client, QStringLiteral("Policz"), 480, 280, 75, 25);
    DolnaGrid = MakeResultGrid(client, session_.Results().lower, 16, 304, 537, 73);
    GornaGrid = MakeResultGrid(client, session_.Results().upper, 16, 408, 537, 73);
    PozGrid = MakeResultGrid(client, session_.Results().positive, 16, 504, 537, 41);
    PorownajList = Place(new apx::ui::CheckListBox(session_.Attributes(), client), 448, 32, 105, 241);
    Button2 = MakeWithText<QPushButton>(client, QStringLiteral("Zapisz"), 328, 8, 57, 25);
    Button3 = MakeWithText<QPushButton>(client, QStringLiteral("Wczytaj"), 384, 8, 57, 25);
    Button4 = MakeWithText<QPushButton>(client, QStringLiteral("Zapisz"), 480, 384, 75, 25);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setFont(font());
    Wszystkie1 = PopupMenu1->addAction(QStringLiteral("Wszystkie"));
    Zadne1 = PopupMenu1->addAction(QStringLiteral("Żadne"));
    Odwrczaznaczenie1 = PopupMenu1->addAction(QStringLiteral("Odwróć zaznaczenie"));
    PorownajList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(PorownajList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenu1->popup(PorownajList->viewport()->mapToGlobal(pos)); });

    ProgressBar1 = new QProgressBar(client);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    // The bindings between controls come once all of them exist.
    UpDown1->SetAssociate(Edit1);
    UpDown2->SetAssociate(Edit2);
}

// The Tab key visits only these, in this order; labels, spinners and the
// progress bar never take the focus.
void TForm1::SetTabOrder() {
    const QWidget* order[] = {StringGrid1, Edit1, Edit2, Button1, DolnaGrid, GornaGrid,
                              PozGrid, PorownajList, Button2, Button3, Button4};
    for (size_t k = 0; k + 1 < std::size(order); ++k)
        setTabOrder(const_cast<QWidget*>(order[k]), const_cast<QWidget*>(order[k + 1]));
}

void TForm1::AttachHandlers() {
    const auto attach = [this](auto* sender, auto signal, void (TForm1::*handler)(QObject*)) {
        connect(sender, signal, this, [this, sender, handler] { RunHandler([&] { (this->*handler)(sender); }); });
    };
    attach(Edit1, &QLineEdit::textChanged, &TForm1::Edit1Change);
    attach(Edit2, &QLineEdit::textChanged, &TForm1::Edit1Change);
    attach(Button1, &QPushButton::clicked, &TForm1::Button1Click);
    attach(Button2, &QPushButton::clicked, &TForm1::Button2Click);
    attach(Button3, &QPushButton::clicked, &TForm1::Button3Click);
    attach(Button4, &QPushButton::clicked, &TForm1::Button4Click);
    attach(Wszystkie1, &QAction::triggered, &TForm1::Wszystkie1Click);
    attach(Zadne1, &QAction::triggered, &TForm1::Zadne1Click);
    attach(Odwrczaznaczenie1, &QAction::triggered, &TForm1::Odwrczaznaczenie1Click);
}

// A command that hands control to the pending-events loop must find the table,
// the counts, the ticks and the results as it left them.
void TForm1::GuardInputDuringCommands() {
    for (QWidget* widget : std::initializer_list<QWidget*>{
             StringGrid1, Edit1, UpDown1, Edit2, UpDown2, PorownajList, PopupMenu1, DolnaGrid, GornaGrid, PozGrid,
             Button1, Button2, Button3, Button4})
        guard_->Guard(widget);
}

void TForm1::FormCreate(QObject* /*Sender*/) { UpdateGrid(3, 4); }

// Both counts come from the spinners, whichever box changed.
void TForm1::Edit1Change(QObject* /*Sender*/) { session_.SetCounts({UpDown1->Position(), UpDown2->Position()}); }

void TForm1::UpdateGrid(int32_t m, int32_t n) { session_.UpdateGrid(m, n); }

// Objects i and j, counted from 0, agree on every ticked attribute.
bool TForm1::Pasuje(int32_t i, int32_t j) { return session_.Indiscernible(i, j); }

// "Policz": the analysis, under the input guard so that nothing it reads
// changes while it hands control to pending events.
void TForm1::Button1Click(QObject* /*Sender*/) {
    if (guard_->Busy()) return;  // never started again while it runs
    apx::ui::ProgressBarReporter progress(*ProgressBar1);
    bool analysed = false;
    {
        apx::ui::InputGuard::BusyScope busy(*guard_);
        analysed = session_.Analyse(progress);
    }
    if (!analysed) dialogs_->ShowMessage(apx::ui::FromCp1250(apx::kNoAttributeMessage));
}

// "Zapisz" above the table: the decision-table file.
void TForm1::Button2Click(QObject* /*Sender*/) {
    if (const auto chosen = dialogs_->RunFileDialog(SaveDialog1)) session_.SaveTable(FilePath(*chosen));
}

// "Wczytaj": the table is laid out for the file's counts, held to the
// spinners' ranges, and the spinners then show them.
void TForm1::Button3Click(QObject* /*Sender*/) {
    const auto chosen = dialogs_->RunFileDialog(OpenDialog1);
    if (!chosen) return;
    if (!session_.LoadTableFile(FilePath(*chosen))) {
        dialogs_->ShowMessage(apx::ui::FromCp1250(apx::kBadFileMessage));
        return;
    }
    // Each spinner's change lays the table out again; the last one for the same counts.
    const apx::TableCounts counts = session_.Counts();
    UpDown2->SetPosition(counts.objects);
    UpDown1->SetPosition(counts.attributes);
}

// "Zapisz" beside the results: the approximation report.
void TForm1::Button4Click(QObject* /*Sender*/) {
    if (const auto chosen = dialogs_->RunFileDialog(SaveDialog2)) session_.SaveReport(FilePath(*chosen));
}

void TForm1::Wszystkie1Click(QObject* /*Sender*/) { session_.Attributes().TickAll(); }

void TForm1::Zadne1Click(QObject* /*Sender*/) { session_.Attributes().UntickAll(); }

void TForm1::Odwrczaznaczenie1Click(QObject* /*Sender*/) { session_.Attributes().InvertTicks(); }

// Closing asks nothing; during a command it waits for the command's end.
void TForm1::closeEvent(QCloseEvent* event) {
    if (!guard_->Busy()) {
        event->accept();
        return;
    }
    event->ignore();
    if (!closePending_) {
        closePending_ = true;
        guard_->AfterBusy([this] { close(); });
    }
}

// The progress bar stays along the bottom edge across the full width.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_ && event->type() == QEvent::Resize)
        ProgressBar1->setGeometry(0, client_->height() - kProgressBarHeight, client_->width(), kProgressBarHeight);
    return QWidget::eventFilter(watched, event);
}

void TForm1::ShowFailure(const std::exception_ptr& failure) {
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    QString text;
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        text = apx::ui::FromCp1250(apx::FailureText(e));
    } catch (...) {
        text = apx::ui::FailureText(apx::kUnknownFailure);
    }
    dialogs_->ShowFailure(text);
}
