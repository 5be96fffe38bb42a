#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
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

// Runs the event loop as the program does, sleeping until an event comes, and looks at `done`
// every `pollMs` until it holds or `limitMs` has passed; says whether it holds. For benchmarks:
// work that other threads and processes post to this one is taken up at once, and the wait
// takes no processor time of its own (WaitUntil keeps a core busy, QTest::qWait sleeps between
// its rounds).
inline bool WaitInEventLoop(const std::function<bool()>& done, int limitMs = kEventLimitMs, int pollMs = 5) {
  if (done()) return true;
  const QDeadlineTimer deadline(limitMs);
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (done() || deadline.hasExpired()) loop.quit();
  });
  poll.start(pollMs);
  loop.exec();
  return done();
}

// Runs the event loop as the program does for `ms`.
inline void RunEventLoopFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace testsupport
