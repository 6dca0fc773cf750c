#pragma once

#include <QElapsedTimer>

#include "analysis/analysis_progress.h"

class QProgressBar;

namespace apx::ui {

// Shows an analysis' progress on a bar and keeps the window live meanwhile:
// pending events are handled at the first report and then at most every
// kPumpInterval, never once per object, so the bar advances and the window
// repaints at no per-object cost.
class ProgressBarReporter : public AnalysisProgress {
public:
    explicit ProgressBarReporter(QProgressBar& bar) : bar_(bar) {}

    void SetMaximum(int64_t maximum) override;
    void SetPosition(int64_t position) override;

    static constexpr int kPumpIntervalMs = 30;

private:
    QProgressBar& bar_;
    QElapsedTimer sincePump_;
};

}  // namespace apx::ui
