/*
 * Turns a band along either axis into a gfx rectangle call: the axis decides whether start and
 * count describe x and width or y and height, and the other dimension begins at 0 and spans the
 * display.
 */
#include "transitions/Band.h"

#include "gfx/Blit.h"

namespace transitions {

void CopyBand(gfx::Bitmap& display, const gfx::Bitmap& image, Axis axis, int start, int count, int srcStart) {
  if (axis == Axis::kX) {
    gfx::Copy(display, start, 0, count, display.Height(), image, srcStart, 0);
  } else {
    gfx::Copy(display, 0, start, display.Width(), count, image, 0, srcStart);
  }
}

void StretchBand(gfx::Bitmap& display, const gfx::Bitmap& image, Axis axis, int start, int count,
                 int srcStart, int srcCount) {
  // Used for source and destination alike, so scaling happens only along the axis.
  const int across = axis == Axis::kX ? display.Height() : display.Width();
  if (axis == Axis::kX) {
    gfx::Stretch(display, start, 0, count, across, image, srcStart, 0, srcCount, across);
  } else {
    gfx::Stretch(display, 0, start, across, count, image, 0, srcStart, across, srcCount);
  }
}

}  // namespace transitions
