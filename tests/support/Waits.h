#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <functional>

// Waiting for something the event loop brings, in tests without QtTest. A test waits for the
// event, never a fixed time before an assertion; the limit is generous because a loaded machine
// may be many times slower, and a test that passes never reaches it.
namespace testsupport {

constexpr int kEventLimitMs = 60000;

// Runs the event loop until `done` holds or `limitMs` has passed; says whether it holds.
inline bool WaitUntil(const std::function<bool()>& done, int limitMs = kEventLimitMs) {
  const QDeadlineTimer deadline(limitMs);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

// Runs the event loop for `ms`: for checks that something does not happen.
inline void RunEventsFor(int ms) {
  WaitUntil([] { return false; }, ms);
}

}  // namespace testsupport
