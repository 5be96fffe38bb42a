#include "book/ObjectPlacement.h"

#include <algorithm>
#include <cstdint>

#include "gfx/Arith.h"

namespace book {

namespace {

// A window coordinate holds at most this much either way (no widget is larger); album values
// scaled beyond it are held there, so that the sums made of them stay within int.
constexpr int64_t kMaxCoordinate = 1 << 24;

int Held(int64_t value) {
  return static_cast<int>(std::clamp(value, -kMaxCoordinate, kMaxCoordinate));
}

int ScaleBy(int value, int scale) {
  return Held(static_cast<int64_t>(scale) * value / 100);
}

}  // namespace

gfx::Rect ScalePlacement(int left, int top, int width, int height, const PlacementScale& s) {
  const int x = ScaleBy(left, s.scale);
  int y = ScaleBy(top, s.scale);
  if (s.extraHeight > 10) y += (s.extraHeight - 10) / 2;
  int w = 0;
  // A cover of width 0 would divide by zero; such a page falls back to Scale like inner pages.
  if (s.onCover && s.pageWidth != 0) {
    w = Held(gfx::RoundHalfEven(static_cast<double>(s.screenWidth) / 2 / s.pageWidth * width));
  } else {
    w = ScaleBy(width, s.scale);
  }
  const int h = ScaleBy(height, s.scale);
  return gfx::Rect::FromSize(x, y, w, h);
}

}  // namespace book
