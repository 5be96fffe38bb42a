#include "book/SlideStep.h"

namespace book {

int SlideStartPage(int currentPage, int menuTag) {
  return menuTag == 1 ? currentPage + 1 : currentPage;
}

int SlideStep::Next() {
  if (NextPage_ == 0 || NextPage_ >= SlidePageCount_ - 1) NextPage_ = 1;
  return NextPage_++;
}

}  // namespace book
