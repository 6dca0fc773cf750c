#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QDropEvent;
class QWidget;

namespace apx::ui {

class InputGuard;

// Makes a window take a decision-table file dropped onto it: a drag of one
// local file named *.tab is welcome anywhere over the window, also over an
// edit box (which would otherwise take the file's name as text), unless the
// guard is busy. The dropped file's path is handed on once the drop is over,
// so that whatever it runs (a box, a failure) does not hold the drag's source.
class TableFileDrop : public QObject {
public:
    TableFileDrop(QWidget* window, const InputGuard& guard, std::function<void(const QString& path)> onDrop);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The path of the one .tab file the drag carries, or an empty text.
    static QString TableFileOf(const QDropEvent& event);

    const InputGuard& guard_;
    std::function<void(const QString&)> onDrop_;
};

}  // namespace apx::ui
