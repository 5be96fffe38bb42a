#include <array>

#include "gfx/Blit.h"
#include "gfx/Region.h"
#include "transitions/Families.h"
#include "transitions/RevealShapes.h"

namespace transitions {
namespace {

// Style 85: a rounded rectangle centred on the picture shrinks onto the centre; the new picture
// shows outside it. At small progress the rectangle reaches past the frame, so nothing changes;
// its corner ellipses shrink with it, which turns it into an ellipse-like island at the end.
void EllipticRevealInToCentre(gfx::Bitmap& display, const gfx::Bitmap& image, int w, int h, int px, int py,
                              int /*progress*/) {
  const int hw = w / 2;
  const int hh = h / 2;
  const gfx::Rect island{px - hw, py - hh, 3 * hw - px, 3 * hh - py};
  const gfx::Region hole = gfx::Region::RoundRect(w, h, island, (w - px) * 9 / 5, (h - py) * 9 / 5);
  gfx::CopyThrough(display, image, OutsideOf(w, h, hole));
}

constexpr std::array kEllipticInProcs{StyleProc{85, &EllipticRevealInToCentre}};

}  // namespace

std::span<const StyleProc> EllipticInEffects() {
  return kEllipticInProcs;
}

}  // namespace transitions
