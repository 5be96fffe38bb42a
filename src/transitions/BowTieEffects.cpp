// Styles 157 and 158: two wedges from the middles of opposite edges. The horizontal tie's
// points travel the progress and meet at the centre halfway through; the vertical tie's travel
// twice as fast and overlap in the second half.

#include <array>

#include "gfx/Blit.h"
#include "transitions/Families.h"
#include "transitions/RevealShapes.h"

namespace transitions {

namespace {

template <Edge first, Edge second, int depthScale>
void BowTie(gfx::Bitmap& display, const gfx::Bitmap& image, int w, int h, int px, int py, int /*progress*/) {
  const std::array<Triangle, 2> wedges = {EdgeWedge(first, w, h, px, py, depthScale),
                                          EdgeWedge(second, w, h, px, py, depthScale)};
  gfx::CopyThrough(display, image, UnionOfTriangles(w, h, wedges));
}

constexpr StyleProc kBowTieStyles[] = {
    {157, BowTie<Edge::kLeft, Edge::kRight, 1>},
    {158, BowTie<Edge::kTop, Edge::kBottom, 2>},
};

}  // namespace

std::span<const StyleProc> BowTieEffects() {
  return kBowTieStyles;
}

}  // namespace transitions
