#pragma once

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

}  // namespace apx
