// Style 164: diamonds grow on a grid whose step follows the shorter side; halfway through their
// tips touch and the new picture shows as a checkerboard of diamonds.

#include "gfx/Blit.h"
#include "transitions/Families.h"
#include "transitions/RevealShapes.h"
#include "transitions/ShapeGrid.h"

namespace transitions {

namespace {

void DiamondShred(gfx::Bitmap& display, const gfx::Bitmap& image, int w, int h, int /*px*/, int /*py*/,
                  int progress) {
  const int step = ShredStep(w, h);
  const int r = gfx::MulDiv(step, progress, 50);
  const gfx::Region diamond = gfx::Region::Polygon(2 * r, 2 * r, Diamond(r, r, r, r));
  gfx::CopyThrough(display, image, ShapeGrid(w, h, step, diamond, gfx::Point{r, r}));
}

constexpr StyleProc kDiamondShredStyles[] = {
    {164, DiamondShred},
};

}  // namespace

std::span<const StyleProc> DiamondShredEffects() {
  return kDiamondShredStyles;
}

}  // namespace transitions
