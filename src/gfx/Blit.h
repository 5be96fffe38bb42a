#pragma once

#include "gfx/Bitmap.h"
#include "gfx/Region.h"

namespace gfx {

// Block transfers between bitmaps. Destinations are clipped to the destination bitmap (and to
// 'clip' when one is given); what falls outside is dropped. Reads never leave the source.

// Copies the w x h block of src at (sx, sy) to dst at (dx, dy), unscaled.
void Copy(Bitmap& dst, int dx, int dy, int w, int h, const Bitmap& src, int sx, int sy,
          const Region* clip = nullptr);

// Copies the whole of src (same size as dst) onto dst at (0, 0), but only inside the region.
void CopyThrough(Bitmap& dst, const Bitmap& src, const Region& region);

// Scales the sw x sh block of src at (sx, sy) onto the dw x dh block of dst at (dx, dy) with
// nearest-neighbour sampling. A negative dw mirrors left to right: the block covers columns
// dx + dw + 1 .. dx and column dx receives the leftmost source column; a negative dh mirrors
// top to bottom the same way. A source of zero width or height draws nothing.
void Stretch(Bitmap& dst, int dx, int dy, int dw, int dh, const Bitmap& src, int sx, int sy, int sw, int sh,
             const Region* clip = nullptr);

}  // namespace gfx
