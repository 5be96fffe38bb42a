// The progress line of long commands, drawn on a string stream that stands for the terminal, by a
// clock the test moves.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/Progress.h"

namespace {

using namespace std::chrono_literals;
using Clock = cli::Progress::Clock;

struct TestClock {
  Clock::time_point now{};
  std::function<Clock::time_point()> Function() {
    return [this] { return now; };
  }
};

TEST(Progress, DrawsInPlaceWithTheTimeLeftAndErasesItselfWhenFinished) {
  std::ostringstream terminal;
  TestClock clock;
  cli::Progress progress("checking a.ebk", "pages", 400, terminal, 0ms, clock.Function());
  clock.now += 2s;
  progress.Step(100);  // 2 s for a quarter: 6 s to go
  EXPECT_EQ(terminal.str(), "\rchecking a.ebk: 100 of 400 pages, about 7 s left");
  clock.now += 50ms;
  progress.Step(101);  // within the redraw interval: not drawn
  EXPECT_EQ(terminal.str(), "\rchecking a.ebk: 100 of 400 pages, about 7 s left");
  clock.now += 10min;
  progress.Step(200);  // long enough to count in minutes
  const std::string slow = "checking a.ebk: 200 of 400 pages, about 11 min left";
  EXPECT_EQ(terminal.str().substr(terminal.str().rfind('\r')), "\r" + slow);
  clock.now += 1s;
  progress.Step(400);  // the last step is always drawn, without a time left, over the longer line
  const std::string last = "checking a.ebk: 400 of 400 pages";
  const std::string cover(slow.size() - last.size(), ' ');
  EXPECT_EQ(terminal.str().substr(terminal.str().rfind('\r')), "\r" + last + cover);
  terminal.str("");
  progress.Finish();
  EXPECT_EQ(terminal.str(), "\r" + std::string(last.size(), ' ') + "\r");
  terminal.str("");
  progress.Step(400);  // finished for good
  EXPECT_EQ(terminal.str(), "");
}

TEST(Progress, ClearLetsOtherOutputThroughAndTheNextStepRedraws) {
  std::ostringstream terminal;
  TestClock clock;
  cli::Progress progress("x", "views", 10, terminal, 0ms, clock.Function());
  progress.Step(10);
  terminal.str("");
  progress.Clear();
  EXPECT_EQ(terminal.str(), std::string("\r") + std::string(17, ' ') + "\r");
  terminal.str("");
  progress.Step(10);
  EXPECT_EQ(terminal.str(), "\rx: 10 of 10 views");
}

TEST(Progress, QuickWorkShowsNothing) {
  std::ostringstream terminal;
  TestClock clock;
  {
    cli::Progress progress("x", "pages", 3, terminal, cli::kProgressDelay, clock.Function());
    for (int done = 1; done <= 3; ++done) {
      clock.now += cli::kProgressDelay / 4;
      progress.Step(done);
    }
  }
  EXPECT_EQ(terminal.str(), "");
}

}  // namespace
