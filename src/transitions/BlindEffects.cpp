// Styles 136 to 142: even blinds that open about the middle of each cell, uneven blinds whose
// period is the progress extent (many narrow slats at first, few wide ones at the end), and a
// grid of growing squares.

#include "gfx/Arith.h"
#include "transitions/Families.h"
#include "transitions/ShapeGrid.h"
#include "transitions/Slats.h"

namespace transitions {

namespace {

// Each slat opens symmetrically about the middle of its 2s cell; s follows the side the slats
// are laid along.
template <Axis axis>
void EvenBlind(gfx::Bitmap& display, const gfx::Bitmap& image, int w, int h, int /*px*/, int /*py*/,
               int progress) {
  const int length = axis == Axis::kX ? w : h;
  const int step = length / 40 + 1;
  const int a = gfx::MulDiv(step, progress, 100);
  TComplexRegion rects;
  for (int i = 0, n = GridCentreCount(step, length); i < n; ++i) {
    const int centre = GridCentre(step, i);
    AddBand(rects, axis, centre - a, centre + a, w, h);
  }
  RevealRects(display, image, rects);
}

template <Axis axis, bool fromFarEdge>
void UnevenBlind(gfx::Bitmap& display, const gfx::Bitmap& image, int w, int h, int px, int py, int progress) {
  const int period = axis == Axis::kX ? px : py;
  TComplexRegion rects;
  AddUnevenSlats(rects, axis, fromFarEdge, period, gfx::MulDiv(period, progress, 100), w, h);
  RevealRects(display, image, rects);
}

void RectangularShred(gfx::Bitmap& display, const gfx::Bitmap& image, int w, int h, int /*px*/, int /*py*/,
                      int progress) {
  const int step = ShredStep(w, h);
  const int a = gfx::MulDiv(step, progress, 100);
  TComplexRegion rects;
  const int rows = GridCentreCount(step, h);
  for (int i = 0, columns = GridCentreCount(step, w); i < columns; ++i) {
    const int x = GridCentre(step, i);
    for (int j = 0; j < rows; ++j) {
      const int y = GridCentre(step, j);
      rects.AddRect(x - a, y - a, x + a, y + a);
    }
  }
  RevealRects(display, image, rects);
}

constexpr StyleProc kBlindStyles[] = {
    {136, EvenBlind<Axis::kX>},
    {137, EvenBlind<Axis::kY>},
    {138, UnevenBlind<Axis::kX, false>},
    {139, UnevenBlind<Axis::kX, true>},
    {140, UnevenBlind<Axis::kY, false>},
    {141, UnevenBlind<Axis::kY, true>},
    {142, RectangularShred},
};

}  // namespace

std::span<const StyleProc> BlindEffects() {
  return kBlindStyles;
}

}  // namespace transitions
