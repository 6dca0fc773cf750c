/*
 * Draws a progress bar on one line. SetPosition throttles redraws by time, Draw skips unchanged
 * percentages, and the destructor blanks the line.
 */
#include "cli/terminal_progress.h"

#include <string>

namespace apx::cli {

namespace {
constexpr int kBarWidth = 40;
constexpr auto kRedrawInterval = std::chrono::milliseconds(100);
}  // namespace

TerminalProgress::~TerminalProgress() {
    // 48 blanks cover "[", forty bar cells, "] " and "100%", which come to 47 characters.
    if (drawn_) terminal_ << '\r' << std::string(kBarWidth + 8, ' ') << '\r' << std::flush;
}

void TerminalProgress::SetMaximum(int64_t maximum) { maximum_ = maximum; }

void TerminalProgress::SetPosition(int64_t position) {
    const auto now = std::chrono::steady_clock::now();
    // The first call always draws, because drawn_ is still false.
    if (drawn_ && now - lastDraw_ < kRedrawInterval) return;
    lastDraw_ = now;
    Draw(position);
}

void TerminalProgress::Draw(int64_t position) {
    const int percent =
        maximum_ > 0 ? static_cast<int>(static_cast<double>(position) * 100.0 / static_cast<double>(maximum_)) : 100;
    if (percent == lastPercent_) return;
    lastPercent_ = percent;
    const int filled = percent * kBarWidth / 100;
    terminal_ << "\r[" << std::string(filled, '#') << std::string(kBarWidth - filled, ' ') << "] " << percent << "%"
              << std::flush;
    drawn_ = true;
}

}  // namespace apx::cli
