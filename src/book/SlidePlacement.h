#pragma once

#include "gfx/Rect.h"

namespace book {

// How the page objects of a slide show are scaled: the page's height fills the screen's, and the
// scaled page is centred across it.
struct SlideScale {
  double ScaleFactor = 1.0;  // screen height / page panel height
  int OffsetX = 0;           // (screen width - scaled panel width) div 2
};

// The scale of a show on a screen of the given size for the book's page panel of the given size.
// A panel of no height (a book without pages on show) scales by 1.
SlideScale ComputeSlideScale(int screenWidth, int screenHeight, int panelWidth, int panelHeight);

// A design placement on the screen: left and top scaled and rounded (halves to even), shifted by
// OffsetX; width and height scaled the same way unless the object keeps its design size (labels
// keep their size and font).
gfx::Rect ScaleSlidePlacement(int left, int top, int width, int height, bool keepSize,
                              const SlideScale& scale);

// A page's only picture is shown at its own size (width x height), shrunk keeping its aspect
// only when it is larger than the window, never enlarged, and centred in the window.
gfx::Rect PlaceLonePicture(int width, int height, int windowWidth, int windowHeight);

}  // namespace book
