/*
 * Checks which pages each navigation command loads, whether the page turn is played, and whether
 * the right caption is hidden. A table fixes single steps from chosen views; a walk then feeds
 * each plan back in as the next position, from cover to cover and back. The position passed in is
 * the last page the view loaded, so a spread is known by its right page.
 */
#include <gtest/gtest.h>

#include "book/Navigation.h"

namespace book {
// GoogleTest finds this by the namespace of its argument, so it has to stay in book beside
// PageLoad. Failures then print loads as 3L or 4R instead of raw bytes.
void PrintTo(const PageLoad& load, std::ostream* os) {
  *os << load.page << (load.left ? "L" : "R");
}
}  // namespace book

namespace {

using book::Command;
using book::PageLoad;
using book::PlanNavigation;

struct Case {
  int pageCount;
  Command command;
  int currentPage;
  std::vector<PageLoad> loads;  // empty: the command does nothing
  bool turns;
  bool hideRightCaption;
};

// Values for PageLoad's left flag, to keep the table readable.
constexpr bool L = true;
constexpr bool R = false;

TEST(Navigation, EachCommandFromEachView) {
  // Next from 2 loads 3 and 4; Previous from 4, the right page of spread 3-4, goes back to 1 and
  // 2. Only Next and Previous turn; the four jumps load without turning. The caption flag depends
  // on the command as well as on the pages: in a book of three, Next to page 1 sets it and
  // FirstPage to page 1 does not.
  const Case cases[] = {
      // Fourteen pages: spreads 1-2 .. 11-12.
      {14, Command::Next, 0, {{1, L}, {2, R}}, true, false},
      {14, Command::Next, 2, {{3, L}, {4, R}}, true, false},
      {14, Command::Next, 12, {{13, L}}, true, true},
      {14, Command::Next, 13, {}, false, false},
      {14, Command::Previous, 13, {{11, L}, {12, R}}, true, false},
      {14, Command::Previous, 4, {{1, L}, {2, R}}, true, false},
      {14, Command::Previous, 2, {{0, L}}, true, false},
      {14, Command::Previous, 0, {}, false, false},
      {14, Command::FrontCover, 6, {{0, L}}, false, false},
      {14, Command::BackCover, 6, {{13, L}}, false, false},
      {14, Command::FirstPage, 13, {{1, L}, {2, R}}, false, false},
      {14, Command::LastPage, 0, {{11, L}, {12, R}}, false, false},
      // Thirteen pages: the last spread holds page 11 alone.
      {13, Command::Next, 10, {{11, L}}, true, true},
      {13, Command::Next, 11, {{12, L}}, true, true},
      {13, Command::Previous, 12, {{11, L}}, true, true},
      {13, Command::Previous, 11, {{9, L}, {10, R}}, true, false},
      {13, Command::LastPage, 4, {{11, L}}, false, true},
      // Three pages: one inner page.
      {3, Command::FirstPage, 0, {{1, L}}, false, false},
      {3, Command::Previous, 1, {{0, L}}, true, false},
      {3, Command::Next, 1, {{2, L}}, true, true},
      {3, Command::Next, 0, {{1, L}}, true, true},
      // Two pages: the last-page rule would read page -1; nothing outside the album is read.
      {2, Command::LastPage, 0, {}, false, false},
      {0, Command::FirstPage, 0, {}, false, false},
  };
  for (const Case& c : cases) {
    const auto plan = PlanNavigation(c.command, c.currentPage, c.pageCount);
    SCOPED_TRACE(testing::Message() << "pages " << c.pageCount << " command " << static_cast<int>(c.command)
                                    << " from " << c.currentPage);
    EXPECT_EQ(plan.loads, c.loads);
    // A plan acts exactly when it has something to load, and the walk below relies on that before
    // it calls back().
    EXPECT_EQ(plan.acts, !c.loads.empty());
    EXPECT_EQ(plan.turns, c.turns);
    EXPECT_EQ(plan.hideRightCaption, c.hideRightCaption);
  }
}

// Walking the whole book with Next and back with Previous visits every view once and never
// loads a page outside the album.
TEST(Navigation, WalkingThroughTheBookVisitsEveryViewAndStopsAtTheEnds) {
  // Even and odd counts, because an odd one leaves the last inner page alone; 3 is the smallest
  // book here with an inner page.
  for (int pageCount : {3, 4, 13, 14}) {
    int page = 0;
    int forwardSteps = 0;
    while (true) {
      const auto plan = PlanNavigation(Command::Next, page, pageCount);
      if (!plan.acts) break;
      // The last load is the right page of a spread, or the only page. Taking the left one would
      // leave the position inside the view just shown.
      page = plan.loads.back().page;
      ++forwardSteps;
    }
    EXPECT_EQ(page, pageCount - 1);
    // The inner pages in pairs, rounded up, plus one step to the back cover. For 14 pages: 13 / 2
    // = 6 spreads, plus 1, is 7. For 13 pages: 12 / 2 = 6, the last holding one page, plus 1, is 7
    // too.
    EXPECT_EQ(forwardSteps, (pageCount - 2 + 1) / 2 + 1) << pageCount;
    int backSteps = 0;
    while (true) {
      const auto plan = PlanNavigation(Command::Previous, page, pageCount);
      if (!plan.acts) break;
      for (const auto& load : plan.loads) EXPECT_TRUE(load.page >= 0 && load.page < pageCount);
      page = plan.loads.back().page;
      ++backSteps;
    }
    EXPECT_EQ(page, 0);
    // Equal counts mean that no view is skipped or shown twice on the way back.
    EXPECT_EQ(backSteps, forwardSteps) << pageCount;
  }
}

}  // namespace
