#pragma once

#include <cstdint>

#include "album/AlbumSettings.h"
#include "gfx/Jpeg.h"
#include "gfx/Rect.h"

namespace cli {

// Where `ebk pack` puts the pictures of a folder on the pages it makes, in design pixels of the
// page panel (the page less its margins), by the book's own layout rules: clear of the page number
// and of the button strip on every screen from kSmallestScreen up, and never larger than the
// picture's own pixels on kReferenceScreen.

struct ScreenSize {
  int width, height;
};
// The screens the pictures keep clear of the window's parts on: the smallest common ones, where
// the parts, which keep their size while the book scales, take the most of the page (narrow
// screens give the book room below it), and the common larger ones.
inline constexpr ScreenSize kPlacementScreens[] = {{1024, 768}, {1280, 720}, {1366, 768}, {1920, 1080}};
// The screen on which a picture is drawn at most at its own size (a screen whose device-pixel
// ratio is 2 has this size at 3840 x 2160 pixels, where the picture is at most doubled).
inline constexpr ScreenSize kReferenceScreen{1920, 1080};

// The part of the panel of a page of this size and kind that the page number (inner pages) and
// the button strip leave free on each of kPlacementScreens, with the album's settings (margins,
// page number position). What is kept free at the top is kept at the bottom too, and the other
// way round, so that a picture centred in it stands in the middle of the page.
gfx::Rect FreePanelArea(int pageWidth, int pageHeight, uint8_t pageKind,
                        const album::TAlbumSettings& settings);

// A picture of `size` pixels fitted into `area` without distortion and centred in it, no larger
// than its pixels on kReferenceScreen; at least one design pixel each way.
gfx::Rect PlacePicture(gfx::JpegSize size, const gfx::Rect& area, int pageWidth, int pageHeight,
                       uint8_t pageKind, const album::TAlbumSettings& settings);

}  // namespace cli
