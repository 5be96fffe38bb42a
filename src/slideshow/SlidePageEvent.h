#pragma once

#include <QEvent>

namespace slideshow {

// The slide show's request for one page, posted to the window that holds the album (the show
// never reads the album itself). The receiver answers by handing the page's block to the show.
extern const QEvent::Type WM_SLIDEPAGE;

class SlidePageEvent : public QEvent {
 public:
  explicit SlidePageEvent(int page) : QEvent(WM_SLIDEPAGE), page_(page) {}
  int Page() const { return page_; }

 private:
  int page_;
};

}  // namespace slideshow
