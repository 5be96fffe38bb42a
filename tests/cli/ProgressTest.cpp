// The progress line of long commands, drawn on a string stream that stands for the terminal.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/Progress.h"

namespace {

using namespace std::chrono_literals;

TEST(Progress, DrawsInPlaceAndErasesItselfAtTheEnd) {
  std::ostringstream terminal;
  {
    cli::Progress progress("checking a.ebk, page", 400, terminal, 0ms);
    progress.Step(1);
    EXPECT_EQ(terminal.str(), "\rchecking a.ebk, page: 1 of 400");
    progress.Step(2);  // within the redraw interval: not drawn
    EXPECT_EQ(terminal.str(), "\rchecking a.ebk, page: 1 of 400");
    progress.Step(400);  // the last step is always drawn
    EXPECT_EQ(terminal.str(), "\rchecking a.ebk, page: 1 of 400\rchecking a.ebk, page: 400 of 400");
    terminal.str("");
  }
  const std::string blank(std::string("checking a.ebk, page: 400 of 400").size(), ' ');
  EXPECT_EQ(terminal.str(), "\r" + blank + "\r");
}

TEST(Progress, ClearLetsOtherOutputThroughAndTheNextStepRedraws) {
  std::ostringstream terminal;
  cli::Progress progress("x", 10, terminal, 0ms);
  progress.Step(10);
  terminal.str("");
  progress.Clear();
  EXPECT_EQ(terminal.str(), std::string("\r") + std::string(11, ' ') + "\r");
  terminal.str("");
  progress.Step(10);
  EXPECT_EQ(terminal.str(), "\rx: 10 of 10");
}

TEST(Progress, QuickWorkShowsNothing) {
  std::ostringstream terminal;
  {
    cli::Progress progress("x", 3, terminal, 10s);
    for (int done = 1; done <= 3; ++done) progress.Step(done);
  }
  EXPECT_EQ(terminal.str(), "");
}

}  // namespace
