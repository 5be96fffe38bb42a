/*
 * Plans a direct jump: a cover loads alone, an inner page with its odd-even partner.
 */
#include "book/GoToPage.h"

namespace book {

NavigationPlan PlanGoToPage(int page, int pageCount) {
  NavigationPlan plan;
  if (page < 0 || page >= pageCount) return plan;
  plan.acts = true;
  const int backCover = pageCount - 1;
  if (page == 0 || page == backCover) {
    plan.loads.push_back({page, true});
    return plan;
  }
  // With 7 pages, page 4 loads 3 and 4, while 5 stands alone before back cover 6.
  const int leftPage = page % 2 == 1 ? page : page - 1;
  plan.loads.push_back({leftPage, true});
  if (leftPage + 1 < backCover) {
    plan.loads.push_back({leftPage + 1, false});
  } else {
    plan.hideRightCaption = true;
  }
  return plan;
}

}  // namespace book
