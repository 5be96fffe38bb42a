#include "slideshow/ResponsiveClock.h"

#include <QCoreApplication>
#include <algorithm>

namespace slideshow {

namespace {

// How long the window's events wait at most while a reveal waits for its next frame.
constexpr int32_t kEventSliceMs = 10;

}  // namespace

void ResponsiveClock::WaitUntil(uint32_t deadline, const std::function<bool()>& interrupted) {
  for (;;) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (interrupted && interrupted()) return;
    const int32_t remaining = transitions::TicksBetween(Tick(), deadline);
    if (remaining <= 0) return;
    paced_->WaitUntil(Tick() + static_cast<uint32_t>(std::min(remaining, kEventSliceMs)), interrupted);
  }
}

}  // namespace slideshow
