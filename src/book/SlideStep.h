#pragma once

namespace book {

// The page a slide show starts from: the page loaded last in the book, or the one after it when
// the context menu was last opened on the right half of the window (menuTag 1).
int SlideStartPage(int currentPage, int menuTag);

// Which page each step of a slide show asks for. The show cycles through the inner pages
// 1 .. pageCount - 2 and never shows the covers: a start on a cover, or past the last inner page,
// begins again at page 1.
class SlideStep {
 public:
  SlideStep() = default;
  SlideStep(int startPage, int pageCount) : NextPage_(startPage), SlidePageCount_(pageCount) {}

  // The page this step asks for; the following step asks for the page after it.
  int Next();
  // The page before the one the last step asked for, going round from page 1 to the last inner
  // page; the following step asks for the page after it.
  int Previous();

  // The inner pages a show can cycle through (none in a book of covers only).
  int InnerPageCount() const { return SlidePageCount_ > 2 ? SlidePageCount_ - 2 : 0; }

  int NextPage() const { return NextPage_; }
  int SlidePageCount() const { return SlidePageCount_; }

 private:
  int NextPage_ = 0;
  int SlidePageCount_ = 0;
};

}  // namespace book
