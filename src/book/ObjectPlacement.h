#pragma once

#include "gfx/Rect.h"

namespace book {

// What scaling a page object's design placement to the window depends on.
struct PlacementScale {
  int scale = 100;       // percent
  int extraHeight = 0;   // pixels the window grew on a narrow screen
  bool onCover = false;  // page 0 or the last page
  int screenWidth = 0;   // primary screen, pixels
  int pageWidth = 0;     // design width of the page
};

// Whether the objects of `page` scale as on a cover: the first and the last page of the book,
// whatever kind their records give them.
constexpr bool ScalesAsCover(int page, int pageCount) {
  return page == 0 || page == pageCount - 1;
}

// Design placement (left, top, width, height) to window pixels: integer arithmetic truncating
// toward zero; on the covers the width follows the screen width instead of Scale.
gfx::Rect ScalePlacement(int left, int top, int width, int height, const PlacementScale& s);

}  // namespace book
