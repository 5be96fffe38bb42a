// Styles 145 to 148: the slats of the uneven blinds combined with stripes across them that
// thicken about fixed lines 3b apart, the first b before the near edge.

#include "gfx/Arith.h"
#include "transitions/Families.h"
#include "transitions/Slats.h"

namespace transitions {

namespace {

constexpr Axis Other(Axis axis) {
  return axis == Axis::kX ? Axis::kY : Axis::kX;
}

template <Axis axis, bool fromFarEdge>
void AppearingRectangles(gfx::Bitmap& display, const gfx::Bitmap& image, int w, int h, int px, int py,
                         int progress) {
  const int period = axis == Axis::kX ? px : py;
  const int stripeLength = axis == Axis::kX ? h : w;
  const int b = stripeLength / 20;
  if (period == 0 || b == 0) return;

  TComplexRegion rects;
  const int a = gfx::MulDiv(b, progress, 100);
  for (int m = -b; m < stripeLength; m += 3 * b) AddBand(rects, Other(axis), m - a, m + a, w, h);
  AddUnevenSlats(rects, axis, fromFarEdge, period, gfx::MulDiv(period, progress, 100), w, h);
  RevealRects(display, image, rects);
}

constexpr StyleProc kAppearingRectangleStyles[] = {
    {145, AppearingRectangles<Axis::kX, false>},
    {146, AppearingRectangles<Axis::kX, true>},
    {147, AppearingRectangles<Axis::kY, false>},
    {148, AppearingRectangles<Axis::kY, true>},
};

}  // namespace

std::span<const StyleProc> AppearingRectangleEffects() {
  return kAppearingRectangleStyles;
}

}  // namespace transitions
