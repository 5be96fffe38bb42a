/*
 * Reads the steady clock as a 32-bit millisecond count and sleeps once for whatever remains until
 * a deadline.
 */
#include "transitions/Clock.h"

#include <chrono>
#include <thread>

namespace transitions {

uint32_t SteadyClock::Tick() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void SteadyClock::WaitUntil(uint32_t deadline, const std::function<bool()>& interrupted) {
  if (interrupted && interrupted()) return;
  // The signed difference holds across the wrap: from 4294967290 to 4 is 10 ms, and a passed
  // deadline skips the sleep.
  const int32_t remaining = TicksBetween(Tick(), deadline);
  if (remaining > 0) std::this_thread::sleep_for(std::chrono::milliseconds(remaining));
}

SteadyClock& SteadyClock::Instance() {
  static SteadyClock clock;
  return clock;
}

}  // namespace transitions
