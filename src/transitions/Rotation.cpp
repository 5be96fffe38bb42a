// The rotation of a whole bitmap is an inverse mapping: every destination pixel asks which
// source pixel lands on it. With y counted upwards (v = height - cy - y) and u = x + 1 - cx,
// the source is
//     sx = cx + ((u * cos - v * sin) >> 16),   t = cy + ((u * sin + v * cos) >> 16),
// where sin and cos are those of -angle scaled by 65536 and truncated, the products are 32-bit
// and the shift floors. Row t is counted from the bottom, so the source pixel is
// (sx, height - 1 - t). Along a row u grows by one per pixel, so both sums grow by cos and sin
// per pixel: one addition each instead of two multiplications. The sums wrap exactly as 32-bit
// products would.

#include "transitions/Rotation.h"

#include <cmath>
#include <cstdint>

#include "gfx/Arith.h"

namespace transitions {

namespace {

// 32-bit signed arithmetic that wraps instead of overflowing.
int32_t Wrap(uint32_t v) {
  return static_cast<int32_t>(v);
}

}  // namespace

void RotateBitmap(gfx::Bitmap& dst, const gfx::Bitmap& src, int cx, int cy, long double angle) {
  const int32_t sinF = static_cast<int32_t>(std::trunc(65536.0L * std::sin(-angle)));
  const int32_t cosF = static_cast<int32_t>(std::trunc(65536.0L * std::cos(-angle)));
  const int sw = src.Width();
  const int sh = src.Height();
  const int width = dst.Width();
  for (int y = 0; y < dst.Height(); ++y) {
    const uint32_t u0 = static_cast<uint32_t>(1 - cx);  // u at x = 0
    const uint32_t v = static_cast<uint32_t>(sh - cy - y);
    uint32_t across = u0 * static_cast<uint32_t>(cosF) - v * static_cast<uint32_t>(sinF);
    uint32_t up = u0 * static_cast<uint32_t>(sinF) + v * static_cast<uint32_t>(cosF);
    gfx::Pixel* row = dst.Row(y);
    for (int x = 0; x < width; ++x) {
      const int32_t sx = Wrap(static_cast<uint32_t>(cx) + static_cast<uint32_t>(Wrap(across) >> 16));
      const int32_t t = Wrap(static_cast<uint32_t>(cy) + static_cast<uint32_t>(Wrap(up) >> 16));
      if (sx >= 0 && sx < sw && t >= 0 && t < sh) row[x] = src.At(sx, sh - 1 - t);
      across += static_cast<uint32_t>(cosF);
      up += static_cast<uint32_t>(sinF);
    }
  }
}

void RotatePoints(std::span<gfx::Point> points, int cx, int cy, long double angle) {
  const long double c = std::cos(angle);
  const long double s = std::sin(angle);
  for (gfx::Point& p : points) {
    const long double dx = static_cast<long double>(p.x) - cx;
    const long double dy = static_cast<long double>(p.y) - cy;
    p.x = cx + gfx::RoundHalfEven(dx * c - dy * s);
    p.y = cy + gfx::RoundHalfEven(dx * s + dy * c);
  }
}

}  // namespace transitions
