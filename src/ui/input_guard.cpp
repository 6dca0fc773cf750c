/*
 * Blocks user input to the guarded widgets by filtering every event in the application while any
 * busy scope is open, and queues actions until the last scope closes. Enter and Leave count
 * nesting, so the filter is installed once and removed once.
 */
#include "ui/input_guard.h"

#include <QCoreApplication>
#include <QEvent>
#include <utility>

namespace apx::ui {

namespace {
bool IsUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
            return true;
        default:
            return false;
    }
}
}  // namespace

void InputGuard::AfterBusy(std::function<void()> action) {
    if (Busy())
        deferred_.push_back(std::move(action));
    else
        action();
}

InputGuard::BusyScope::BusyScope(InputGuard& guard) : guard_(guard) { guard_.Enter(); }
InputGuard::BusyScope::~BusyScope() { guard_.Leave(); }

void InputGuard::Enter() {
    if (depth_++ == 0) QCoreApplication::instance()->installEventFilter(this);
}

void InputGuard::Leave() {
    if (--depth_ > 0) return;
    QCoreApplication::instance()->removeEventFilter(this);
    // The queue is swapped out before it runs: an action that calls AfterBusy while idle runs at
    // once, and one that opens a new scope defers into the fresh queue.
    for (auto& action : std::exchange(deferred_, {})) action();
}

bool InputGuard::eventFilter(QObject* watched, QEvent* event) {
    return IsUserInput(event->type()) && IsGuarded(watched);
}

bool InputGuard::IsGuarded(const QObject* target) const {
    const auto* widget = qobject_cast<const QWidget*>(target);
    if (!widget) return false;
    for (const auto& guarded : guarded_)
        if (guarded && (guarded == widget || guarded->isAncestorOf(widget))) return true;
    return false;
}

}  // namespace apx::ui
