#include "ui/up_down.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace apx::ui {

UpDown::UpDown(QWidget* parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    // The user's locale, with thousands grouping on even where it is off by default.
    locale_.setNumberOptions(QLocale::DefaultNumberOptions);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QToolButton* button : {up_, down_}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRepeat(true);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(button);
    }
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    connect(up_, &QToolButton::clicked, this, [this] { StepBy(1); });
    connect(down_, &QToolButton::clicked, this, [this] { StepBy(-1); });
}

void UpDown::SetAssociate(QLineEdit* box) {
    box_ = box;
    box_->installEventFilter(this);
    // Whatever the box shows that is valid becomes the last valid position.
    connect(box_, &QLineEdit::textChanged, this, [this] { position_ = Position(); });
    WritePosition(false);
}

void UpDown::SetRange(int16_t min, int16_t max) {
    min_ = min;
    max_ = max;
    SetPosition(position_);
}

void UpDown::SetPosition(int32_t position) {
    position_ = static_cast<int16_t>(std::clamp<int32_t>(position, min_, max_));
    WritePosition(false);
}

void UpDown::StepBy(int step) {
    const int32_t current = Position();
    const int32_t next = std::clamp<int32_t>(current + step, min_, max_);
    if (next != current) SetPosition(next);
}

bool UpDown::eventFilter(QObject* watched, QEvent* event) {
    // The event's type first: a box being destroyed still sends events here,
    // and comparing it with box_ would take it for a QLineEdit it no longer is.
    if (event->type() == QEvent::KeyPress && watched == box_) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            StepBy(key == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// On its first display the spinner writes its position into the box once more,
// and the box reports a change even when the text stays the same: whatever lays
// itself out from the boxes then agrees with what they show.
void UpDown::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (std::exchange(shown_, true)) return;
    WritePosition(true);
}

int16_t UpDown::Position() const {
    if (!box_) return position_;
    QString text = box_->text();
    text.remove(locale_.groupSeparator());
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok && value >= min_ && value <= max_ ? static_cast<int16_t>(value) : position_;
}

void UpDown::WritePosition(bool notifyUnchanged) {
    if (!box_) return;
    const QString text = FormatPosition();
    if (box_->text() != text)
        box_->setText(text);
    else if (notifyUnchanged)
        emit box_->textChanged(text);
}

QString UpDown::FormatPosition() const { return locale_.toString(position_); }

}  // namespace apx::ui
