#pragma once

#include "gfx/Bitmap.h"
#include "transitions/Band.h"
#include "transitions/ComplexRegion.h"

namespace transitions {

// The rectangle-list reveals lay bands right across the picture: Axis::kX bands are ranges of
// columns over the full height, Axis::kY bands ranges of rows over the full width.

// Adds the band [from, to) of columns or rows to the list.
void AddBand(TComplexRegion& rects, Axis axis, int from, int to, int w, int h);

// Slats whose period is the progress extent itself, a wide each: from the near edge, one at 0,
// period, 2 * period, ...; from the far edge, one ending at the far edge, one a period before,
// ... Nothing is added when the period is 0.
void AddUnevenSlats(TComplexRegion& rects, Axis axis, bool fromFarEdge, int period, int a, int w, int h);

// Copies the new picture through the rectangles; nothing when none was added.
void RevealRects(gfx::Bitmap& display, const gfx::Bitmap& image, const TComplexRegion& rects);

}  // namespace transitions
