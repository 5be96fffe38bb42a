// The rotation of a whole bitmap is an inverse mapping: every destination pixel asks which
// source pixel lands on it. With y counted upwards (v = height - cy - y) and u = x + 1 - cx,
// the source is
//     sx = cx + ((u * cos - v * sin) >> 16),   t = cy + ((u * sin + v * cos) >> 16),
// where sin and cos are those of -angle scaled by 65536 and truncated, the products are 32-bit
// and the shift floors. Row t is counted from the bottom, so the source pixel is
// (sx, height - 1 - t). Along a row u grows by one per pixel, so both sums grow by cos and sin
// per pixel: one addition each instead of two multiplications. The sums wrap exactly as 32-bit
// products would.
//
// On pictures of ordinary size nothing wraps, and then the columns of a row whose source lies
// inside src form one run that follows from the two sums by division; the row is copied over
// that run without a test per pixel. Only pictures so large that a sum could leave 32 bits take
// the wrapping loop.

#include "transitions/Rotation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "gfx/Arith.h"

namespace transitions {

namespace {

// 32-bit signed arithmetic that wraps instead of overflowing.
int32_t Wrap(uint32_t v) {
  return static_cast<int32_t>(v);
}

// Narrows the columns [first, end) to those x with low <= start + x * step < high.
void KeepWithin(int64_t start, int64_t step, int64_t low, int64_t high, int64_t& first, int64_t& end) {
  if (step == 0) {
    if (start < low || start >= high) end = first;
  } else if (step > 0) {
    first = std::max(first, -gfx::FloorDiv(start - low, step));
    end = std::min(end, -gfx::FloorDiv(start - high, step));
  } else {
    first = std::max(first, gfx::FloorDiv(start - high, -step) + 1);
    end = std::min(end, gfx::FloorDiv(start - low, -step) + 1);
  }
}

// True when |u| * 65536 + |v| * 65536 stays below 2^31 for every pixel, so no sum wraps.
bool SumsFit(const gfx::Bitmap& dst, int sh, int cx, int cy) {
  const int64_t maxU = std::max(std::abs(int64_t{1} - cx), std::abs(int64_t{dst.Width()} - cx));
  const int64_t maxV = std::max(std::abs(int64_t{sh} - cy), std::abs(int64_t{sh} - cy - dst.Height() + 1));
  return (maxU + maxV) * 65536 < (int64_t{1} << 31);
}

void RotateWrapping(gfx::Bitmap& dst, const gfx::Bitmap& src, int cx, int cy, int32_t sinF, int32_t cosF) {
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

void RotateInRange(gfx::Bitmap& dst, const gfx::Bitmap& src, int cx, int cy, int32_t sinF, int32_t cosF) {
  const int sw = src.Width();
  const int sh = src.Height();
  // Source pixel (cx + (across >> 16), sh - 1 - cy - (up >> 16)), as an index into src counted
  // from the pivot's own index (which may lie outside src).
  const gfx::Pixel* const pixels = src.Data();
  const int64_t pivot = (int64_t{sh} - 1 - cy) * sw + cx;
  for (int y = 0; y < dst.Height(); ++y) {
    const int64_t u0 = int64_t{1} - cx;
    const int64_t v = int64_t{sh} - cy - y;
    const int64_t across0 = u0 * cosF - v * sinF;
    const int64_t up0 = u0 * sinF + v * cosF;
    // 0 <= cx + floor(across / 65536) < sw and 0 <= cy + floor(up / 65536) < sh.
    int64_t first = 0;
    int64_t end = dst.Width();
    KeepWithin(across0, cosF, -int64_t{cx} * 65536, (int64_t{sw} - cx) * 65536, first, end);
    KeepWithin(up0, sinF, -int64_t{cy} * 65536, (int64_t{sh} - cy) * 65536, first, end);
    gfx::Pixel* row = dst.Row(y);
    int64_t across = across0 + first * cosF;
    int64_t up = up0 + first * sinF;
    for (int64_t x = first; x < end; ++x) {
      row[x] = pixels[pivot + (across >> 16) - (up >> 16) * sw];
      across += cosF;
      up += sinF;
    }
  }
}

}  // namespace

void RotateBitmap(gfx::Bitmap& dst, const gfx::Bitmap& src, int cx, int cy, long double angle) {
  const int32_t sinF = static_cast<int32_t>(std::trunc(65536.0L * std::sin(-angle)));
  const int32_t cosF = static_cast<int32_t>(std::trunc(65536.0L * std::cos(-angle)));
  if (SumsFit(dst, src.Height(), cx, cy)) {
    RotateInRange(dst, src, cx, cy, sinF, cosF);
  } else {
    RotateWrapping(dst, src, cx, cy, sinF, cosF);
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
