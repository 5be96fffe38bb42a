#pragma once

#include <cstdint>
#include <functional>

namespace transitions {

// The millisecond tick counter a timed transition paces its frames with. Ticks wrap around after
// 2^32 ms; differences are taken modulo 2^32 and read as signed.
class Clock {
 public:
  virtual ~Clock() = default;

  virtual uint32_t Tick() = 0;

  // Returns once Tick() has reached 'deadline' or 'interrupted' has turned true. Implementations
  // sleep; they never spin a core.
  virtual void WaitUntil(uint32_t deadline, const std::function<bool()>& interrupted) = 0;
};

// Milliseconds since an arbitrary start; the wait sleeps until the deadline. Nothing else runs on
// the thread while it sleeps, so 'interrupted' is asked once, before the sleep.
class SteadyClock final : public Clock {
 public:
  uint32_t Tick() override;
  void WaitUntil(uint32_t deadline, const std::function<bool()>& interrupted) override;

  static SteadyClock& Instance();
};

// Milliseconds from 'from' to 'to' on a wrapping counter (negative when 'to' lies before 'from').
constexpr int32_t TicksBetween(uint32_t from, uint32_t to) {
  return static_cast<int32_t>(to - from);
}

}  // namespace transitions
