#pragma once

#include <optional>

#include "album/AlbumSettings.h"
#include "album/PageBlock.h"
#include "book/PageKind.h"
#include "gfx/Rect.h"

namespace book {

struct PageMargins {
  int top = 0;
  int bottom = 0;
  int left = 0;
  int right = 0;
};

// What the window layout depends on: the desktop, the page record read last and the album's
// margins. The work area and the screen size are taken once at start.
struct LayoutInput {
  gfx::Rect workArea;
  int screenWidth = 0;
  int screenHeight = 0;
  int pageWidth = 0;
  int pageHeight = 0;
  int pageKind = 0;
  PageMargins margins;
  int previousExtraHeight = 0;  // kept by the layout of a page without size
  int turnButtonWidth = 36;
  int turnButtonHeight = 36;
};

// Where the window, its page panels and its turn buttons go for one view. Coordinates of the
// panels and buttons are client coordinates of the window.
struct BookLayout {
  View view = View::Spread;
  int scale = 100;      // percent from page design pixels to window pixels
  int extraHeight = 0;  // pixels added on screens narrower than 1.4 : 1
  int clientWidth = 0;
  int clientHeight = 0;
  std::optional<int> windowLeft;  // absent: the window keeps its left edge (back cover)
  int windowTop = 0;
  gfx::Rect leftPagePanel;
  gfx::Rect rightPagePanel;  // zero width in the cover views
  bool leftTurnVisible = false;
  bool rightTurnVisible = false;
  gfx::Point leftTurnPosition;
  gfx::Point rightTurnPosition;
};

// The input for a page record, the album's margins and the desktop (the turn buttons keep their
// designed size).
LayoutInput LayoutInputFor(const album::TPageRecord& page, const album::TAlbumSettings& settings,
                           const gfx::Rect& workArea, int screenWidth, int screenHeight,
                           int previousExtraHeight);

// The window layout of LayoutPages for the page record read last.
BookLayout ComputeBookLayout(const LayoutInput& input);

}  // namespace book
