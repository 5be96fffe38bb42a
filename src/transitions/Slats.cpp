/*
 * Builds a transition mask as a list of full-height or full-width bands, which RevealRects turns
 * into one region and copies the new picture through.
 */
#include "transitions/Slats.h"

#include "gfx/Blit.h"

namespace transitions {

void AddBand(TComplexRegion& rects, Axis axis, int from, int to, int w, int h) {
  if (axis == Axis::kX) {
    rects.AddRect(from, 0, to, h);
  } else {
    rects.AddRect(0, from, w, to);
  }
}

void AddUnevenSlats(TComplexRegion& rects, Axis axis, bool fromFarEdge, int period, int a, int w, int h) {
  // The loops below step by the period, so zero or less would keep them from ever reaching their
  // end.
  if (period <= 0) return;
  const int length = axis == Axis::kX ? w : h;
  if (fromFarEdge) {
    for (int p = length; p > 0; p -= period) AddBand(rects, axis, p - a, p, w, h);
  } else {
    for (int p = 0; p < length; p += period) AddBand(rects, axis, p, p + a, w, h);
  }
}

void RevealRects(gfx::Bitmap& display, const gfx::Bitmap& image, const TComplexRegion& rects) {
  if (const auto region = rects.CreateRegion(display.Width(), display.Height())) {
    gfx::CopyThrough(display, image, *region);
  }
}

}  // namespace transitions
