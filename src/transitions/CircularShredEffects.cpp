// Style 152: circles grow on a grid whose step follows the shorter side, until they overlap and
// cover the picture.

#include "gfx/Blit.h"
#include "transitions/Families.h"
#include "transitions/ShapeGrid.h"

namespace transitions {

namespace {

void CircularShred(gfx::Bitmap& display, const gfx::Bitmap& image, int w, int h, int /*px*/, int /*py*/,
                   int progress) {
  const int step = ShredStep(w, h);
  const int r = gfx::MulDiv(3 * step, progress, 200);
  const gfx::Region circle = gfx::Region::Ellipse(2 * r, 2 * r, gfx::Rect{0, 0, 2 * r, 2 * r});
  gfx::CopyThrough(display, image, ShapeGrid(w, h, step, circle, gfx::Point{r, r}));
}

constexpr StyleProc kCircularShredStyles[] = {
    {152, CircularShred},
};

}  // namespace

std::span<const StyleProc> CircularShredEffects() {
  return kCircularShredStyles;
}

}  // namespace transitions
