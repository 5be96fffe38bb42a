#include "book/Navigation.h"

#include <algorithm>
#include <utility>

namespace book {

namespace {

NavigationPlan PlanNext(int p, int n) {
  NavigationPlan plan;
  if (p == n - 1) return plan;  // the back cover is on show
  plan.acts = true;
  plan.turns = true;
  plan.loads.push_back({p + 1, true});
  if (p + 2 < n - 1) {
    plan.loads.push_back({p + 2, false});
  } else {
    plan.hideRightCaption = true;
  }
  return plan;
}

NavigationPlan PlanPrevious(int p, int n) {
  NavigationPlan plan;
  if (p == 0) return plan;  // the front cover is on show
  plan.acts = true;
  plan.turns = true;
  const bool onBackCover = p == n - 1;
  if (onBackCover && n % 2 == 1) {
    // The last spread holds one page only.
    plan.loads.push_back({p - 1, true});
    plan.hideRightCaption = true;
  } else if (onBackCover || p % 2 == 1) {
    if (p - 2 < 0) {
      plan.loads.push_back({0, true});
    } else {
      plan.loads.push_back({p - 2, true});
      plan.loads.push_back({p - 1, false});
    }
  } else if (p == 2) {
    plan.loads.push_back({0, true});
  } else {
    plan.loads.push_back({p - 3, true});
    plan.loads.push_back({p - 2, false});
  }
  return plan;
}

NavigationPlan PlanLastPage(int n) {
  NavigationPlan plan;
  plan.acts = true;
  if (n % 2 == 1) {
    plan.loads.push_back({n - 2, true});
    plan.hideRightCaption = true;
  } else {
    plan.loads.push_back({n - 3, true});
    plan.loads.push_back({n - 2, false});
  }
  return plan;
}

NavigationPlan PlanFirstPage(int n) {
  NavigationPlan plan;
  plan.acts = true;
  plan.loads.push_back({1, true});
  if (n > 3) plan.loads.push_back({2, false});
  return plan;
}

// Albums of fewer than three pages make some rules point before page 0 or past the back cover
// (the last-page command computes page -1 for two pages). Such a command does nothing, so that no
// page outside the album is ever read.
NavigationPlan KeepInsideAlbum(NavigationPlan plan, int n) {
  const bool outside = std::any_of(plan.loads.begin(), plan.loads.end(),
                                   [n](const PageLoad& load) { return load.page < 0 || load.page >= n; });
  return outside ? NavigationPlan{} : plan;
}

}  // namespace

NavigationPlan PlanNavigation(Command command, int currentPage, int pageCount) {
  if (pageCount <= 0) return NavigationPlan{};
  NavigationPlan plan;
  switch (command) {
    case Command::Next:
      plan = PlanNext(currentPage, pageCount);
      break;
    case Command::Previous:
      plan = PlanPrevious(currentPage, pageCount);
      break;
    case Command::FrontCover:
      plan.acts = true;
      plan.loads.push_back({0, true});
      break;
    case Command::BackCover:
      plan.acts = true;
      plan.loads.push_back({pageCount - 1, true});
      break;
    case Command::FirstPage:
      plan = PlanFirstPage(pageCount);
      break;
    case Command::LastPage:
      plan = PlanLastPage(pageCount);
      break;
  }
  return KeepInsideAlbum(std::move(plan), pageCount);
}

}  // namespace book
