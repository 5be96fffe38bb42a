// Style 161: four triangles share the centre as apex; each has one side on an edge of the
// picture that grows from a corner, so the rays from the centre turn anticlockwise.

#include <array>

#include "gfx/Blit.h"
#include "transitions/Families.h"
#include "transitions/RevealShapes.h"

namespace transitions {

namespace {

void StarburstAnticlockwise(gfx::Bitmap& display, const gfx::Bitmap& image, int w, int h, int px, int py,
                            int /*progress*/) {
  const gfx::Point centre{w / 2, h / 2};
  const std::array<Triangle, 4> rays = {
      Triangle{centre, gfx::Point{0, 0}, gfx::Point{0, py}},      // down the left edge
      Triangle{centre, gfx::Point{0, h}, gfx::Point{px, h}},      // along the bottom edge
      Triangle{centre, gfx::Point{w, h}, gfx::Point{w, h - py}},  // up the right edge
      Triangle{centre, gfx::Point{w, 0}, gfx::Point{w - px, 0}},  // back along the top edge
  };
  gfx::CopyThrough(display, image, UnionOfTriangles(w, h, rays));
}

constexpr StyleProc kAnticlockwiseStarburstStyles[] = {
    {161, StarburstAnticlockwise},
};

}  // namespace

std::span<const StyleProc> AnticlockwiseStarburstEffects() {
  return kAnticlockwiseStarburstStyles;
}

}  // namespace transitions
