#pragma once

#include "gfx/Bitmap.h"
#include "gfx/Region.h"

namespace gfx {

// Block transfers between bitmaps. Destinations are clipped to the destination bitmap (and to
// 'clip' when one is given); what falls outside is dropped. Reads never leave the source: a
// destination pixel whose source pixel lies outside the source bitmap is left alone by Copy
// and Move, and Stretch clamps its source coordinates into the source bitmap.
// Unless a function says otherwise, dst and src must be different bitmaps.

// Copies the w x h block of src at (sx, sy) to dst at (dx, dy), unscaled.
void Copy(Bitmap& dst, int dx, int dy, int w, int h, const Bitmap& src, int sx, int sy,
          const Region* clip = nullptr);

// Copies the whole of src onto dst at (0, 0), but only inside the region: one memcpy per span.
void CopyThrough(Bitmap& dst, const Bitmap& src, const Region& region);

// Scales the sw x sh block of src at (sx, sy) onto the dw x dh block of dst at (dx, dy) with
// nearest-neighbour sampling. A negative dw mirrors left to right: the block covers columns
// dx + dw + 1 .. dx and column dx receives the leftmost source column; a negative dh mirrors
// top to bottom the same way. A source of zero width or height draws nothing (so does a zero
// dw or dh); a negative sw or sh names the block sx + sw + 1 .. sx read from right to left.
//
// Sampling: counting destination columns i = 0 .. |dw| - 1 from the one that receives the
// leftmost source column, column i shows source column sx + (i * |sw|) / |dw| (truncating);
// rows the same way. Every source column is kept when shrinking by a whole factor starting
// with the first one, and every column is repeated evenly when enlarging.
void Stretch(Bitmap& dst, int dx, int dy, int dw, int dh, const Bitmap& src, int sx, int sy, int sw, int sh,
             const Region* clip = nullptr);

// Moves the w x h block of bmp at (sx, sy) to (dx, dy) within the same bitmap, as if the whole
// block had been read before anything was written (the blocks may overlap).
void Move(Bitmap& bmp, int dx, int dy, int w, int h, int sx, int sy);

// Scales the whole of bmp, as it is on entry, onto its own dw x dh block at (dx, dy) with the
// sampling and mirroring of Stretch, as if the whole picture had been read first. The common
// squeezes (a block that keeps the full width or height at one edge) run in place without a
// copy of the picture.
void Squeeze(Bitmap& bmp, int dx, int dy, int dw, int dh);

}  // namespace gfx
