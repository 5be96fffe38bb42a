#include "cli/Progress.h"

#include <unistd.h>

#include <iostream>

namespace cli {

namespace {

// Work done within this time shows no progress at all.
constexpr std::chrono::milliseconds kDelay{300};
// Redrawing more often than this only costs time.
constexpr std::chrono::milliseconds kRedrawInterval{100};

}  // namespace

Progress::Progress(std::string label, int total) : Progress(std::move(label), total, std::cerr, kDelay) {
  if (isatty(STDERR_FILENO) == 0) out_ = nullptr;
}

Progress::Progress(std::string label, int total, std::ostream& out, std::chrono::milliseconds delay)
    : label_(std::move(label)), total_(total), out_(&out), showFrom_(Clock::now() + delay) {}

Progress::~Progress() {
  Clear();
}

void Progress::Step(int done) {
  if (out_ == nullptr) return;
  const Clock::time_point now = Clock::now();
  if (now < showFrom_) return;
  if (drawnWidth_ > 0 && now - lastDrawn_ < kRedrawInterval && done < total_) return;
  lastDrawn_ = now;
  const std::string line = label_ + ": " + std::to_string(done) + " of " + std::to_string(total_);
  // Spaces cover what a longer line before left behind.
  const size_t width = line.size();
  *out_ << '\r' << line << std::string(drawnWidth_ > width ? drawnWidth_ - width : 0, ' ') << std::flush;
  drawnWidth_ = width;
}

void Progress::Clear() {
  if (out_ == nullptr || drawnWidth_ == 0) return;
  *out_ << '\r' << std::string(drawnWidth_, ' ') << '\r' << std::flush;
  drawnWidth_ = 0;
}

}  // namespace cli
