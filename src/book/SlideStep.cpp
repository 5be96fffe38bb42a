/*
 * Both directions share NextPage_, which after each step is the page returned plus one.
 */
#include "book/SlideStep.h"

namespace book {

int SlideStartPage(int currentPage, int menuTag) {
  return menuTag == 1 ? currentPage + 1 : currentPage;
}

int SlideStep::Next() {
  if (NextPage_ == 0 || NextPage_ >= SlidePageCount_ - 1) NextPage_ = 1;
  return NextPage_++;
}

int SlideStep::Previous() {
  const int lastInner = SlidePageCount_ - 2;
  int page = NextPage_ - 2;  // NextPage_ - 1 is on show
  // With 6 pages and page 1 on show, 0 wraps to 4.
  if (page < 1 || page > lastInner) page = lastInner;
  if (page < 1) page = 1;
  NextPage_ = page + 1;
  return page;
}

}  // namespace book
