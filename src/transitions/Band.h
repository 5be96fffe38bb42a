#pragma once

#include <cstdint>

#include "gfx/Bitmap.h"

namespace transitions {

// The two directions an effect can run along. Effects that exist once for columns and once for
// rows are written a single time against an Axis.
enum class Axis : uint8_t { kX, kY };

// A band is a run of whole columns (Axis::kX) or whole rows (Axis::kY) of the frame, given by
// its first index along the axis and its count. These draw from 'image' into 'display' across
// the full other dimension; what falls outside the frame is dropped.

void CopyBand(gfx::Bitmap& display, const gfx::Bitmap& image, Axis axis, int start, int count, int srcStart);

// Nearest-neighbour scaling of the srcCount bands at srcStart onto the count bands at start; a
// negative count mirrors (band 'start' receives band 'srcStart', the band before it the next
// one, and so on).
void StretchBand(gfx::Bitmap& display, const gfx::Bitmap& image, Axis axis, int start, int count,
                 int srcStart, int srcCount);

}  // namespace transitions
