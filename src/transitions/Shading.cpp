#include "transitions/Shading.h"

#include <algorithm>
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
  for (int row = area.top; row < area.bottom; ++row) {
    Pixel* d = dst.Row(row);
    const Pixel* s = src.Row(row);
    for (int col = area.left; col < area.right; ++col) {
      const Pixel dp = d[col];
      const Pixel sp = s[col];
      auto channel = [dp, sp, a](int shift) {
        const int dc = static_cast<int>((dp >> shift) & 0xFFu);
        const int sc = static_cast<int>((sp >> shift) & 0xFFu);
        return static_cast<Pixel>(dc + (((sc - dc) * a) >> 8)) << shift;  // >> 8 floors
      };
      d[col] = (dp & 0xFF000000u) | channel(16) | channel(8) | channel(0);
    }
  }
}

}  // namespace transitions
