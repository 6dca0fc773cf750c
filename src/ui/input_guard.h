#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

namespace apx::ui {

// Keeps user input away from a set of widgets while a long command runs
// inside the pending-events loop. The widgets still paint and the window still
// moves and resizes; only keyboard, mouse, wheel and context-menu input aimed
// at them (or at anything inside them) is dropped. Nothing is disabled, so
// nothing greys out.
class InputGuard : public QObject {
public:
    explicit InputGuard(QObject* parent = nullptr) : QObject(parent) {}

    void Guard(QWidget* widget) { guarded_.emplace_back(widget); }
    bool Busy() const { return depth_ > 0; }
    // Runs the action when the outermost busy scope ends; at once when idle.
    void AfterBusy(std::function<void()> action);

    // Busy while it lives; scopes may nest.
    class BusyScope {
    public:
        explicit BusyScope(InputGuard& guard);
        ~BusyScope();
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        InputGuard& guard_;
    };

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsGuarded(const QObject* target) const;
    void Enter();
    void Leave();

    std::vector<QPointer<QWidget>> guarded_;
    std::vector<std::function<void()>> deferred_;
    int depth_ = 0;
};

}  // namespace apx::ui
