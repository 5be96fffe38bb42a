// Style 167: two diamonds start as the one inscribed in the picture; the outer grows, the inner
// shrinks, and the new picture fills the widening frame between them.

#include "gfx/Blit.h"
#include "transitions/Families.h"
#include "transitions/RevealShapes.h"

namespace transitions {

namespace {

void DiagonalBoxOut(gfx::Bitmap& display, const gfx::Bitmap& image, int w, int h, int px, int py,
                    int /*progress*/) {
  const int hw = w / 2;
  const int hh = h / 2;
  const gfx::Region outer = gfx::Region::Polygon(w, h, Diamond(hw, hh, hw + px / 2, hh + py / 2));
  const gfx::Region inner = gfx::Region::Polygon(w, h, Diamond(hw, hh, hw - px / 2, hh - py / 2));
  gfx::CopyThrough(display, image, outer.SymmetricDifference(inner));
}

constexpr StyleProc kDiagonalBoxStyles[] = {
    {167, DiagonalBoxOut},
};

}  // namespace

std::span<const StyleProc> DiagonalBoxEffects() {
  return kDiagonalBoxStyles;
}

}  // namespace transitions
