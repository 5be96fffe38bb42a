#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "transitions/Clock.h"

namespace video {

// The time of a video being made, as the transitions' tick counter: a transition that waits for
// its next frame moves the video's time on instead of sleeping, and the video frames that fall
// in the time passed are handed on, each showing the screen as it stood. A run thus takes
// exactly its planned time in the video, however long composing it takes.
class FrameClock final : public transitions::Clock {
 public:
  // `takeFrames(count)` takes `count` frames of the screen as it stands.
  FrameClock(int fps, std::function<void(int64_t count)> takeFrames)
      : fps_(fps), takeFrames_(std::move(takeFrames)) {}

  uint32_t Tick() override { return static_cast<uint32_t>(milliseconds_); }
  void WaitUntil(uint32_t deadline, const std::function<bool()>& interrupted) override;

  // Moves the video's time on by `milliseconds`, handing on the frames that fall in it.
  void Advance(int64_t milliseconds);

  int64_t Milliseconds() const { return milliseconds_; }
  int64_t FramesEmitted() const { return frames_; }
  // The frames of a video `milliseconds` long: those that start before its end.
  static int64_t FramesIn(int64_t milliseconds, int fps);

 private:
  int fps_;
  std::function<void(int64_t count)> takeFrames_;
  int64_t milliseconds_ = 0;
  int64_t frames_ = 0;
};

}  // namespace video
