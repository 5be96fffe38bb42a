#pragma once

#include <vector>

namespace book {

enum class Command { Next, Previous, FrontCover, BackCover, FirstPage, LastPage };

struct PageLoad {
  int page;
  bool left;  // which page panel receives the page's objects
  friend bool operator==(const PageLoad&, const PageLoad&) = default;
};

// What a navigation command does from the page loaded last: which pages it loads in order,
// whether it turns with the page-turn stage (Next and Previous), and whether the right caption
// is hidden because the new view has no right page.
struct NavigationPlan {
  bool acts = false;  // false at the ends of the book: nothing happens
  bool turns = false;
  std::vector<PageLoad> loads;
  bool hideRightCaption = false;
};

// currentPage is the page loaded last (the right page after a full spread); pageCount counts
// both covers. No plan ever loads a page outside 0 .. pageCount - 1.
NavigationPlan PlanNavigation(Command command, int currentPage, int pageCount);

}  // namespace book
