/*
 * Composes the page-number caption and works out its top-left corner. The position depends on the
 * caption's measured size, so the text has to be known first.
 */
#include "book/PageCaption.h"

namespace book {

std::string PageCaptionText(int page, int pageCount, bool showPageTotal) {
  std::string text = "-第" + std::to_string(page) + "页";
  // The two covers are not counted: a book of 12 pages gives a total of 10.
  if (showPageTotal) text += ",共" + std::to_string(pageCount - 2) + "页";
  return text + "-";
}

std::optional<gfx::Point> PageCaptionPosition(int pageNumberPosition, bool left, int windowWidth,
                                              int clientHeight, int captionWidth, int captionHeight) {
  const int top = 10;
  const int bottom = clientHeight - captionHeight - 10;
  // In a window 1000 wide, a caption 100 wide starts at 200 on the left page and 700 on the right.
  const int centred = (windowWidth / 2 - captionWidth) / 2;
  switch (pageNumberPosition) {
    case 0:  // top, outer edge
      return gfx::Point{left ? 20 : windowWidth - captionWidth - 20, top};
    case 1:  // top, centre of the page
      return gfx::Point{left ? centred : centred + windowWidth / 2, top};
    case 2:  // bottom, outer edge
      return gfx::Point{left ? 20 : windowWidth - captionWidth - 20, bottom};
    case 3:  // bottom, centre of the page
      return gfx::Point{left ? centred : centred + windowWidth / 2, bottom};
    default:
      return std::nullopt;
  }
}

}  // namespace book
