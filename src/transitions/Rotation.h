#pragma once

#include <numbers>
#include <span>

#include "gfx/Bitmap.h"
#include "gfx/Rect.h"

namespace transitions {

// Half a turn, in radians, at the precision the effects compute their angles in.
inline constexpr long double kPi = std::numbers::pi_v<long double>;

// Writes into dst the picture src turned by 'angle' radians about the pivot (cx, cy), using a
// 16.16 fixed-point inverse mapping (explained in Rotation.cpp). Destination pixels whose
// source lies outside src keep their value. The pivot's y is counted upwards from the bottom
// row, and the mapping shifts by one pixel, so even a turn of 0 leaves a one-pixel line of the
// old picture along the top and right edges. dst and src have the same size.
void RotateBitmap(gfx::Bitmap& dst, const gfx::Bitmap& src, int cx, int cy, long double angle);

// Turns every point in place by 'angle' radians about (cx, cy); coordinates are rounded to
// the nearest integer, exact halves to the even neighbour.
void RotatePoints(std::span<gfx::Point> points, int cx, int cy, long double angle);

}  // namespace transitions
