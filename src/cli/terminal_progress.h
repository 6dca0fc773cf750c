#pragma once

#include <chrono>
#include <cstdint>
#include <ostream>

#include "analysis/analysis_progress.h"

namespace apx::cli {

// A progress bar on one terminal line, redrawn at most a few times a second
// and wiped when the analysis ends.
class TerminalProgress final : public AnalysisProgress {
public:
    explicit TerminalProgress(std::ostream& terminal) : terminal_(terminal) {}
    ~TerminalProgress() override;

    void SetMaximum(int64_t maximum) override;
    void SetPosition(int64_t position) override;

private:
    void Draw(int64_t position);

    std::ostream& terminal_;
    int64_t maximum_ = 0;
    int lastPercent_ = -1;
    std::chrono::steady_clock::time_point lastDraw_{};
    bool drawn_ = false;
};

}  // namespace apx::cli
