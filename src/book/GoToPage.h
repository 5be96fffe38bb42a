#pragma once

#include "book/Navigation.h"

namespace book {

// The view that shows `page`, reached by a page link without animation: the front cover, the
// spread holding the page (odd page on the left, the following page on the right unless that is
// the back cover), or the back cover. A page outside 0 .. pageCount - 1 gives a plan that does
// not act; the caller reports it.
NavigationPlan PlanGoToPage(int page, int pageCount);

}  // namespace book
