// Styles 159 and 160: four wedges from the middles of the edges. Growing in, they leave the
// old picture as a thinning diagonal cross; shrinking back out of a full frame, they open the
// new picture as a widening one.

#include <array>

#include "gfx/Blit.h"
#include "transitions/Families.h"
#include "transitions/RevealShapes.h"

namespace transitions {

namespace {

std::array<Triangle, 4> CrossWedges(int w, int h, int gx, int gy) {
  return {EdgeWedge(Edge::kLeft, w, h, gx, gy, 1), EdgeWedge(Edge::kRight, w, h, gx, gy, 1),
          EdgeWedge(Edge::kTop, w, h, gx, gy, 1), EdgeWedge(Edge::kBottom, w, h, gx, gy, 1)};
}

void DiagonalCrossIn(gfx::Bitmap& display, const gfx::Bitmap& image, int w, int h, int px, int py,
                     int /*progress*/) {
  gfx::CopyThrough(display, image, UnionOfTriangles(w, h, CrossWedges(w, h, px / 2, py / 2)));
}

// The outgoing wedges never overlap one another (at most they share an edge), so taking the
// symmetric difference of the frame with each in turn is the same as with their union.
void DiagonalCrossOut(gfx::Bitmap& display, const gfx::Bitmap& image, int w, int h, int px, int py,
                      int /*progress*/) {
  const gfx::Region wedges = UnionOfTriangles(w, h, CrossWedges(w, h, (w - px) / 2, (h - py) / 2));
  gfx::CopyThrough(display, image, OutsideOf(w, h, wedges));
}

constexpr StyleProc kDiagonalCrossStyles[] = {
    {159, DiagonalCrossIn},
    {160, DiagonalCrossOut},
};

}  // namespace

std::span<const StyleProc> DiagonalCrossEffects() {
  return kDiagonalCrossStyles;
}

}  // namespace transitions
