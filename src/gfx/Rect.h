#pragma once

#include <algorithm>

namespace gfx {

// A half-open rectangle: it covers left <= x < right and top <= y < bottom.
// A rectangle whose right is not beyond its left (or bottom beyond top) is empty.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  static constexpr Rect FromSize(int x, int y, int width, int height) {
    return Rect{x, y, x + width, y + height};
  }

  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
  constexpr bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }

  constexpr Rect Intersected(const Rect& other) const {
    return Rect{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
  }
  constexpr Rect Translated(int dx, int dy) const {
    return Rect{left + dx, top + dy, right + dx, bottom + dy};
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

struct Point {
  int x = 0;
  int y = 0;
  friend constexpr bool operator==(const Point&, const Point&) = default;
};

}  // namespace gfx
