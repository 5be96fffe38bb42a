#pragma once

#include <optional>

#include "book/BookLayout.h"
#include "gfx/Rect.h"

namespace book {

struct PanelSize {
  int width = 0;
  int height = 0;
};

// The book's page panel at its design size: the size the book lays it out in at Scale 100 and
// without ExtraHeight, the page less its margins. Page objects store their placements in these
// pixels, so the slide show scales from this size, whatever Scale the book has on the screen at
// hand. A page without size has no design size (nullopt).
std::optional<PanelSize> DesignPanelSize(const LayoutInput& input);

// How the page objects of a slide show are scaled: the page panel's design height fills the
// screen's, and the scaled page is centred across it.
struct SlideScale {
  double ScaleFactor = 1.0;  // screen height / page panel height at design size
  int OffsetX = 0;           // (screen width - scaled panel width) div 2
};

// The scale of a show on a screen of the given size for a page panel of the given design size.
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
