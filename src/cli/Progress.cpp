/*
 * Draws a progress line in place from two sides: the working thread through Step and, on a
 * terminal, a second thread that redraws while a step takes long. Both hold the mutex while they
 * touch the count, the drawn width and the flags; the functions ending in Locked expect it to be
 * held already. Finish stops the drawing for good and joins the thread.
 */
#include "cli/Progress.h"

#include <unistd.h>

#include <iostream>

namespace cli {

namespace {

// Redrawing more often than this only costs time.
constexpr std::chrono::milliseconds kRedrawInterval{100};

// "about 7 s left", "about 3 min left".
std::string TimeLeft(std::chrono::duration<double> left) {
  // Cutting off the fraction and adding one keeps the text from ever saying 0 s: 6.75 gives 7, and
  // 59.5 gives 60, shown as 1 min.
  const int seconds = static_cast<int>(left.count()) + 1;
  if (seconds < 60) return "about " + std::to_string(seconds) + " s left";
  return "about " + std::to_string((seconds + 59) / 60) + " min left";
}

}  // namespace

Progress::Progress(std::string label, std::string unit, int total)
    : label_(std::move(label)),
      unit_(std::move(unit)),
      total_(total),
      out_(isatty(STDERR_FILENO) != 0 ? &std::cerr : nullptr),
      now_(Clock::now),
      started_(Clock::now()),
      showFrom_(started_ + kProgressDelay) {
  if (out_ != nullptr) redrawing_ = std::thread([this] { Redraw(); });
}

Progress::Progress(std::string label, std::string unit, int total, std::ostream& out,
                   std::chrono::milliseconds delay, std::function<Clock::time_point()> now)
    : label_(std::move(label)),
      unit_(std::move(unit)),
      total_(total),
      out_(&out),
      now_(std::move(now)),
      started_(now_()),
      showFrom_(started_ + delay) {}

Progress::~Progress() {
  Finish();
}

std::string Progress::Line(const std::string& label, const std::string& unit, int done, int total,
                           Clock::duration elapsed) {
  std::string line = label + ": " + std::to_string(done) + " of " + std::to_string(total) + " " + unit;
  if (done > 0 && done < total) {
    // The average so far is carried on: 120 of 300 done in 4.5 s leaves 180 * 0.0375 = 6.75 s.
    const std::chrono::duration<double> perUnit = std::chrono::duration<double>(elapsed) / done;
    line += ", " + TimeLeft(perUnit * (total - done));
  }
  return line;
}

void Progress::Step(int done) {
  if (out_ == nullptr) return;
  const std::lock_guard lock(mutex_);
  done_ = done;
  held_ = false;
  const Clock::time_point now = now_();
  // The first drawing and the last step are exempt from the limit, so the full count is not
  // skipped.
  if (drawnWidth_ > 0 && now - lastDrawn_ < kRedrawInterval && done < total_) return;
  DrawLocked(now);
}

void Progress::DrawLocked(Clock::time_point now) {
  if (finished_ || held_ || now < showFrom_) return;
  lastDrawn_ = now;
  const std::string line = Line(label_, unit_, done_, total_, now - started_);
  // Spaces cover what a longer line before left behind.
  const size_t width = line.size();
  *out_ << '\r' << line << std::string(drawnWidth_ > width ? drawnWidth_ - width : 0, ' ') << std::flush;
  drawnWidth_ = width;
}

void Progress::ClearLocked() {
  if (out_ == nullptr || drawnWidth_ == 0) return;
  *out_ << '\r' << std::string(drawnWidth_, ' ') << '\r' << std::flush;
  drawnWidth_ = 0;
}

void Progress::Clear() {
  const std::lock_guard lock(mutex_);
  ClearLocked();
  held_ = true;
}

void Progress::Finish() {
  {
    const std::lock_guard lock(mutex_);
    if (finished_) return;
    ClearLocked();
    finished_ = true;
  }
  // The mutex is released by now: Redraw needs it to see finished_, and joining while holding it
  // would deadlock.
  wake_.notify_all();
  if (redrawing_.joinable()) redrawing_.join();
}

void Progress::Redraw() {
  std::unique_lock lock(mutex_);
  while (!finished_) {
    // Waiting gives up the mutex, so Step can go on; finished_ may change meanwhile and is tested
    // again.
    wake_.wait_for(lock, kRedrawInterval);
    if (!finished_) DrawLocked(now_());
  }
}

}  // namespace cli
