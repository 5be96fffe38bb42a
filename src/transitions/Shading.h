#pragma once

#include <cstdint>

#include "gfx/Bitmap.h"

namespace transitions {

// Darkens the columns start .. start + count - 1 of every row: the band's edges lose 'amount'
// from blue, green and red, its middle keeps its brightness, and the ramp between is linear in
// whole steps. Each channel is clamped to 0 .. 255; the fourth byte is left alone. Columns
// outside the bitmap are skipped. Nothing happens when count < 2 or amount = 0.
void ShadeColumns(gfx::Bitmap& bitmap, uint8_t amount, int start, int count);

// The same for the rows start .. start + count - 1, across the full width. The ramp is walked
// from the band's bottom row upwards and turns at the middle row itself, so it differs slightly
// from the column ramp (which peaks one step past the middle).
void ShadeRows(gfx::Bitmap& bitmap, uint8_t amount, int start, int count);

// Moves the pixels of dst inside the rw x rh rectangle at (x, y) towards the same pixels of
// src by 'percent' percent: d += floor((s - d) * a / 256) with a = MulDiv(256, percent, 100),
// for blue, green and red; the fourth byte is left alone. The rectangle is clipped to both
// bitmaps, and percent is held to 0 .. 100 so that every channel stays within 0 .. 255.
void BlendRect(gfx::Bitmap& dst, const gfx::Bitmap& src, int percent, int x, int y, int rw, int rh);

}  // namespace transitions
