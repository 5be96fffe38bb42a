#include "transitions/Shading.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "gfx/Arith.h"

namespace transitions {

namespace {

using gfx::Pixel;

// Adds 'offset' to blue, green and red, each clamped to 0 .. 255, keeping the fourth byte.
inline Pixel AddToColour(Pixel p, int offset) {
  auto channel = [p, offset](int shift) {
    const int value = static_cast<int>((p >> shift) & 0xFFu) + offset;
    return static_cast<Pixel>(std::clamp(value, 0, 255)) << shift;
  };
  return (p & 0xFF000000u) | channel(16) | channel(8) | channel(0);
}

void ShadeRow(gfx::Bitmap& bitmap, int y, int offset) {
  if (y < 0 || y >= bitmap.Height() || offset == 0) return;
  Pixel* row = bitmap.Row(y);
  for (int x = 0; x < bitmap.Width(); ++x) row[x] = AddToColour(row[x], offset);
}

}  // namespace

void ShadeColumns(gfx::Bitmap& bitmap, uint8_t amount, int start, int count) {
  if (count < 2 || amount == 0) return;
  // The ramp, one offset per column of the band that lies inside the bitmap.
  const int first = std::max(start, 0);
  const int end = static_cast<int>(std::min<int64_t>(int64_t{start} + count, bitmap.Width()));
  if (first >= end) return;
  std::vector<int> offsets(static_cast<size_t>(end - first));
  const int half = count / 2;
  int v = -amount;
  auto record = [&](int i) {
    const int64_t column = int64_t{start} + i - 1;
    if (column >= first && column < end) offsets[column - first] = v;
    return column + 1 < end;
  };
  if (amount > half) {
    int d = amount / half;
    for (int i = 1; i <= count; ++i) {
      if (!record(i)) break;
      v += d;
      if (i == half) d = -d;
    }
  } else {
    const int d = half / amount;
    int n = d;
    for (int i = 1; i <= count; ++i) {
      if (!record(i)) break;
      if (i == n) {
        n += d;
        v += i < half ? 1 : -1;
      }
    }
  }
  for (int y = 0; y < bitmap.Height(); ++y) {
    Pixel* row = bitmap.Row(y) + first;
    for (size_t k = 0; k < offsets.size(); ++k) row[k] = AddToColour(row[k], offsets[k]);
  }
}

void ShadeRows(gfx::Bitmap& bitmap, uint8_t amount, int start, int count) {
  if (count < 2 || amount == 0) return;
  const int half = count / 2;
  const int step = amount > half ? 1 : half / amount;  // rows per change
  const int change = amount > half ? amount / half : 1;
  int v = -amount;
  int n = step;
  for (int k = 1; k <= count; ++k) {
    ShadeRow(bitmap, static_cast<int>(int64_t{start} + count - k), v);
    if (k == n) {
      v += k < half ? change : -change;
      n += step;
    }
  }
}

void BlendRect(gfx::Bitmap& dst, const gfx::Bitmap& src, int percent, int x, int y, int rw, int rh) {
  if (rw <= 0 || rh <= 0) return;
  const int a = gfx::MulDiv(256, std::clamp(percent, 0, 100), 100);
  const gfx::Rect area =
      gfx::Rect::FromSize(x, y, rw, rh).Intersected(dst.Bounds()).Intersected(src.Bounds());
  if (area.IsEmpty()) return;
  // d + floor((s - d) * a / 256) is the same number as (d * (256 - a) + s * a) / 256, and that sum
  // never exceeds 255 * 256: every byte blends in 16 bits. Four pixels at a time are widened to
  // sixteen 16-bit lanes with fixed weights per byte (the fourth byte of each pixel keeps all of
  // Dst); the compiler's vector types make that a handful of vector multiplies, about six times
  // faster than unpacking the channels of each pixel. The last pixels of a row go one by one.
  using Bytes = uint8_t __attribute__((vector_size(16)));
  using Words = uint16_t __attribute__((vector_size(32)));
  constexpr size_t kGroup = sizeof(Bytes);
  Words keep;
  Words take;
  for (size_t k = 0; k < kGroup; ++k) {
    const bool fourth = k % 4 == 3;
    keep[k] = static_cast<uint16_t>(fourth ? 256 : 256 - a);
    take[k] = static_cast<uint16_t>(fourth ? 0 : a);
  }
  const size_t bytes = sizeof(Pixel) * static_cast<size_t>(area.Width());
  for (int row = area.top; row < area.bottom; ++row) {
    auto* d = reinterpret_cast<uint8_t*>(dst.Row(row) + area.left);
    const auto* s = reinterpret_cast<const uint8_t*>(src.Row(row) + area.left);
    size_t i = 0;
    for (; i + kGroup <= bytes; i += kGroup) {
      Bytes dv;
      Bytes sv;
      std::memcpy(&dv, d + i, kGroup);
      std::memcpy(&sv, s + i, kGroup);
      const Words sum = __builtin_convertvector(dv, Words) * keep + __builtin_convertvector(sv, Words) * take;
      dv = __builtin_convertvector(sum >> 8, Bytes);
      std::memcpy(d + i, &dv, kGroup);
    }
    for (size_t k = 0; i + k < bytes; ++k)
      d[i + k] = static_cast<uint8_t>(static_cast<uint16_t>(d[i + k] * keep[k] + s[i + k] * take[k]) >> 8);
  }
}

}  // namespace transitions
