#pragma once

#include <cstdint>

#include "analysis/analysis_progress.h"

namespace apx {

// Advances the progress of one phase that handles the objects one after another,
// each worth a fixed number of ticks, reporting once per chunk of objects and
// after the last one.
class PhaseProgress {
public:
    PhaseProgress(AnalysisProgress& progress, int64_t start, int64_t ticksPerObject, int32_t objects)
        : progress_(progress), start_(start), ticksPerObject_(ticksPerObject), objects_(objects) {}

    // Object `index` (0-based) is done.
    void ObjectDone(int32_t index) {
        const int32_t done = index + 1;
        if (done % kObjectsPerReport == 0 || done == objects_) progress_.SetPosition(start_ + done * ticksPerObject_);
    }

    int64_t End() const { return start_ + int64_t{objects_} * ticksPerObject_; }

private:
    static constexpr int32_t kObjectsPerReport = 256;

    AnalysisProgress& progress_;
    int64_t start_;
    int64_t ticksPerObject_;
    int32_t objects_;
};

}  // namespace apx
