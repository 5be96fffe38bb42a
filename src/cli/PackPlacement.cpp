#include "cli/PackPlacement.h"

#include <algorithm>
#include <vector>

#include "album/PageBlock.h"
#include "book/BookLayout.h"
#include "book/ButtonStrip.h"
#include "book/PageCaption.h"
#include "book/SlidePlacement.h"
#include "gfx/Arith.h"

namespace cli {

namespace {

// Window lengths and design lengths on a screen, as the book scales page objects.
struct ScreenLayout {
  book::BookLayout layout;
  int shift = 0;  // pixels page objects move down on a narrow screen (ObjectPlacement's rule)
};

book::LayoutInput InputOn(ScreenSize screen, int pageWidth, int pageHeight, uint8_t pageKind,
                          const album::TAlbumSettings& settings) {
  album::TPageRecord record;
  record.PageWidth = pageWidth;
  record.PageHeight = pageHeight;
  record.PageKind = pageKind;
  return book::LayoutInputFor(record, settings, gfx::Rect{0, 0, screen.width, screen.height}, screen.width,
                              screen.height, 0);
}

ScreenLayout LayoutOn(const book::LayoutInput& input) {
  ScreenLayout on{book::ComputeBookLayout(input)};
  if (on.layout.extraHeight > 10) on.shift = (on.layout.extraHeight - 10) / 2;
  return on;
}

// The window rows [top, bottom) the window's own parts take over the page.
struct Band {
  int top, bottom;
};

std::vector<Band> PartsOverThePage(const book::BookLayout& layout, uint8_t pageKind,
                                   const album::TAlbumSettings& settings) {
  std::vector<Band> bands;
  const gfx::Rect strip = book::PlaceStrip(layout.clientWidth).strip;
  bands.push_back({strip.top, strip.bottom});
  if (pageKind == album::kInnerPageKind) {
    const auto caption = book::PageCaptionPosition(settings.PageNumberPosition, true, layout.clientWidth,
                                                   layout.clientHeight, 0, book::kMaxCaptionHeight);
    if (caption) bands.push_back({caption->y, caption->y + book::kMaxCaptionHeight});
  }
  return bands;
}

}  // namespace

gfx::Rect FreePanelArea(int pageWidth, int pageHeight, uint8_t pageKind,
                        const album::TAlbumSettings& settings) {
  const book::PanelSize panel =
      book::DesignPanelSize(InputOn(kReferenceScreen, pageWidth, pageHeight, pageKind, settings))
          .value_or(book::PanelSize{});
  gfx::Rect free{0, 0, panel.width, panel.height};
  const int middle = panel.height / 2;
  for (const ScreenSize screen : kPlacementScreens) {
    const ScreenLayout on = LayoutOn(InputOn(screen, pageWidth, pageHeight, pageKind, settings));
    const int scale = std::max(1, on.layout.scale);
    // Page objects stand at panel top + shift + design * scale / 100 in the window.
    const int origin = on.layout.leftPagePanel.top + on.shift;
    for (const Band& band : PartsOverThePage(on.layout, pageKind, settings)) {
      const int top = gfx::FloorDiv((band.top - origin) * 100, scale);
      const int bottom = -gfx::FloorDiv(-(band.bottom - origin) * 100, scale);  // rounded up
      if (bottom <= middle)
        free.top = std::max(free.top, bottom);
      else if (top >= middle)
        free.bottom = std::min(free.bottom, top);
    }
  }
  // The page stays balanced: what is kept free at one edge is kept at the other.
  const int keep = std::max(free.top, panel.height - free.bottom);
  return gfx::Rect{0, keep, panel.width, std::max(keep + 1, panel.height - keep)};
}

gfx::Rect PlacePicture(gfx::JpegSize size, const gfx::Rect& area, int pageWidth, int pageHeight,
                       uint8_t pageKind, const album::TAlbumSettings& settings) {
  const book::LayoutInput input = InputOn(kReferenceScreen, pageWidth, pageHeight, pageKind, settings);
  const int scale = std::max(1, LayoutOn(input).layout.scale);
  // Drawn at design * scale / 100 window pixels: no more than the picture's own.
  const double ownSize = 100.0 / scale;
  const double fit = std::min({static_cast<double>(area.Width()) / size.width,
                               static_cast<double>(area.Height()) / size.height, ownSize});
  const int width = std::clamp(gfx::RoundHalfEven(size.width * fit), 1, area.Width());
  const int height = std::clamp(gfx::RoundHalfEven(size.height * fit), 1, area.Height());
  return gfx::Rect::FromSize(area.left + (area.Width() - width) / 2, area.top + (area.Height() - height) / 2,
                             width, height);
}

}  // namespace cli
