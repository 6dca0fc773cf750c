#pragma once

#include <algorithm>
#include <cstdint>

namespace apx {

// Where an analysis run reports how far it has got. Positions count the ticks
// of the pairwise method it replaces: n * n for comparing every pair, then n
// for each approximation phase, n * n + 2n in all. They are 64-bit since n * n
// outgrows 32 bits for a million objects. Positions arrive in chunks, not one
// tick at a time, and the last one reported is the maximum; how often to
// repaint or handle pending events is the receiver's choice.
class AnalysisProgress {
public:
    virtual ~AnalysisProgress() = default;
    virtual void SetMaximum(int64_t maximum) = 0;
    virtual void SetPosition(int64_t position) = 0;
};

// For callers that show no progress.
class NoProgress final : public AnalysisProgress {
public:
    void SetMaximum(int64_t) override {}
    void SetPosition(int64_t) override {}
};

// Advances the progress over one phase that is worth `ticks` and is done in
// `steps` equal steps, reporting after every chunk of steps (some
// kReportsPerPhase reports a phase) and after the last one.
class PhaseProgress {
public:
    // Often enough for a bar to move smoothly, rarely enough to cost nothing.
    static constexpr int64_t kReportsPerPhase = 64;

    PhaseProgress(AnalysisProgress& progress, int64_t start, int64_t ticks, int64_t steps)
        : progress_(progress),
          start_(start),
          ticks_(ticks),
          steps_(steps),
          stepsPerReport_(std::max<int64_t>(1, steps / kReportsPerPhase)),
          stepsToReport_(stepsPerReport_) {}

    // Step `index` (0-based) is done; steps are done in order. Counted down
    // to the next report rather than divided: a step may take nanoseconds.
    void StepDone(int64_t index) {
        const int64_t done = index + 1;
        if (--stepsToReport_ == 0 || done == steps_) {
            stepsToReport_ = stepsPerReport_;
            progress_.SetPosition(start_ + ticks_ * done / steps_);
        }
    }

    // The phase ended early: the steps left have nothing to do.
    void Finish() { progress_.SetPosition(End()); }

    int64_t End() const { return start_ + ticks_; }

private:
    AnalysisProgress& progress_;
    int64_t start_;
    int64_t ticks_;
    int64_t steps_;
    int64_t stepsPerReport_;
    int64_t stepsToReport_;
};

}  // namespace apx
