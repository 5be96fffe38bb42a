// Styles 165 and 166: a diamond about the centre grows out of it, or shrinks onto it from
// twice the picture's size while the new picture fills the corners outside it.

#include "gfx/Blit.h"
#include "transitions/Families.h"
#include "transitions/RevealShapes.h"

namespace transitions {

namespace {

void DiamondOut(gfx::Bitmap& display, const gfx::Bitmap& image, int w, int h, int px, int py,
                int /*progress*/) {
  gfx::CopyThrough(display, image, gfx::Region::Polygon(w, h, Diamond(w / 2, h / 2, px, py)));
}

void DiamondIn(gfx::Bitmap& display, const gfx::Bitmap& image, int w, int h, int px, int py,
               int /*progress*/) {
  const int hw = w / 2;
  const int hh = h / 2;
  const gfx::Region diamond = gfx::Region::Polygon(w, h, Diamond(hw, hh, 2 * hw - px, 2 * hh - py));
  gfx::CopyThrough(display, image, OutsideOf(w, h, diamond));
}

constexpr StyleProc kDiamondRevealStyles[] = {
    {165, DiamondOut},
    {166, DiamondIn},
};

}  // namespace

std::span<const StyleProc> DiamondRevealEffects() {
  return kDiamondRevealStyles;
}

}  // namespace transitions
