#include "video/FrameClock.h"

namespace video {

void FrameClock::WaitUntil(uint32_t deadline, const std::function<bool()>& interrupted) {
  if (interrupted && interrupted()) return;
  const int32_t wait = transitions::TicksBetween(Tick(), deadline);
  if (wait > 0) Advance(wait);
}

void FrameClock::Advance(int64_t milliseconds) {
  if (milliseconds <= 0) return;
  milliseconds_ += milliseconds;
  const int64_t due = FramesIn(milliseconds_, fps_) - frames_;
  if (due <= 0) return;
  // Counted before they are handed on: a stop raised from inside leaves the count right.
  frames_ += due;
  takeFrames_(due);
}

int64_t FrameClock::FramesIn(int64_t milliseconds, int fps) {
  // Frame k starts at k * 1000 / fps milliseconds.
  return (milliseconds * fps + 999) / 1000;
}

}  // namespace video
