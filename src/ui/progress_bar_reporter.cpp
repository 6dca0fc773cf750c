/*
 * Passes an analysis' counts to a progress bar, clamped into the bar's int range, and handles
 * pending window events only when the pump interval has passed since the last time.
 */
#include "ui/progress_bar_reporter.h"

#include <QProgressBar>
#include <algorithm>
#include <limits>

#include "ui/application_shell.h"

namespace apx::ui {

namespace {
// The bar's range is 32-bit; the largest table needs 64,016,000.
int BarValue(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, 0, std::numeric_limits<int>::max()));
}
}  // namespace

void ProgressBarReporter::SetMaximum(int64_t maximum) { bar_.setMaximum(BarValue(maximum)); }

void ProgressBarReporter::SetPosition(int64_t position) {
    bar_.setValue(BarValue(position));
    // A timer that has never started is invalid, so the first report always handles events.
    if (sincePump_.isValid() && sincePump_.elapsed() < kPumpIntervalMs) return;
    HandlePendingEvents();
    sincePump_.start();
}

}  // namespace apx::ui
