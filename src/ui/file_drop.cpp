/*
 * Filters drag events on the window and on its drop-taking children, welcomes only one local .tab
 * file, and hands its path on from the event queue after the drop.
 */
#include "ui/file_drop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

#include "ui/input_guard.h"

namespace apx::ui {

TableFileDrop::TableFileDrop(QWidget* window, const InputGuard& guard, std::function<void(const QString&)> onDrop)
    : QObject(window), guard_(guard), onDrop_(std::move(onDrop)) {
    window->setAcceptDrops(true);
    window->installEventFilter(this);
    // A control that takes drops of its own sees the drag first.
    for (QWidget* control : window->findChildren<QWidget*>())
        if (control->acceptDrops()) control->installEventFilter(this);
}

bool TableFileDrop::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            break;
        default:
            return QObject::eventFilter(watched, event);
    }
    auto* drop = static_cast<QDropEvent*>(event);
    const QString path = TableFileOf(*drop);
    if (path.isEmpty()) return QObject::eventFilter(watched, event);  // not ours: the control may take it
    // While busy the drag is refused and the event stops here, so the control beneath does not get
    // it either.
    if (guard_.Busy()) {
        drop->ignore();
        return true;
    }
    drop->acceptProposedAction();
    // Enter and move only accept; the drop alone queues the path, and the guard is checked again
    // when the queued call runs, since a command may have started in between.
    if (event->type() == QEvent::Drop)
        QMetaObject::invokeMethod(this, [this, path] {
            if (!guard_.Busy()) onDrop_(path);
        }, Qt::QueuedConnection);
    return true;
}

QString TableFileDrop::TableFileOf(const QDropEvent& event) {
    const QMimeData* data = event.mimeData();
    if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
    const QUrl& url = data->urls().constFirst();
    if (!url.isLocalFile() || !url.toLocalFile().endsWith(QStringLiteral(".tab"), Qt::CaseInsensitive)) return {};
    return url.toLocalFile();
}

}  // namespace apx::ui
