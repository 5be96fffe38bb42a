#pragma once

#include <optional>
#include <string>

#include "gfx/Rect.h"

namespace book {

// The page-number caption text of an inner page, in UTF-8: "-第%d页,共%d页-" with the page and
// the number of inner pages when the album asks for the total, else "-第%d页-".
std::string PageCaptionText(int page, int pageCount, bool showPageTotal);

// Where a caption of width x height stands for a PageNumberPosition; nothing for positions
// outside 0..3, where the caption keeps its place. windowWidth and clientHeight describe the window.
std::optional<gfx::Point> PageCaptionPosition(int pageNumberPosition, bool left, int windowWidth,
                                              int clientHeight, int captionWidth, int captionHeight);

// The window font is 12 pixels high; a one-line caption in it is never higher than this, which is
// what the room kept free for a page number counts on.
inline constexpr int kMaxCaptionHeight = 24;

// Covers carry no page number.
constexpr bool PageHasCaption(int page, int pageCount) {
  return page != 0 && page != pageCount - 1;
}

}  // namespace book
