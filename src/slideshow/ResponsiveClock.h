#pragma once

#include "transitions/Clock.h"

namespace slideshow {

// The clock the show's reveals are paced by. A reveal holds the thread until its last frame, so
// between frames this clock lets the window's events through: Esc, a double-click or the menu end
// the show in the middle of a reveal, and the keys that change pages cut it short. The ticks and
// the waiting itself come from the clock it is given (the steady clock, or a test's clock).
class ResponsiveClock final : public transitions::Clock {
 public:
  explicit ResponsiveClock(transitions::Clock& paced) : paced_(&paced) {}

  void SetPaced(transitions::Clock& paced) { paced_ = &paced; }

  uint32_t Tick() override { return paced_->Tick(); }
  void WaitUntil(uint32_t deadline, const std::function<bool()>& interrupted) override;

 private:
  transitions::Clock* paced_;
};

}  // namespace slideshow
