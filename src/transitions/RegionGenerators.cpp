#include "transitions/RegionGenerators.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "gfx/Arith.h"
#include "transitions/ComplexRegion.h"
#include "transitions/Random.h"

namespace transitions {

namespace {

gfx::Region Finish(const TComplexRegion& rects, int w, int h) {
  return rects.CreateRegion(w, h).value_or(gfx::Region(w, h));
}

// The passes are written for horizontal bars and strips; a vertical pass runs the same code
// with x and y exchanged. (The order of the rectangles changes no pixel.)
struct Adder {
  TComplexRegion& rects;
  bool swapped;
  void operator()(int left, int top, int right, int bottom) const {
    if (swapped) {
      rects.AddRect(top, left, bottom, right);
    } else {
      rects.AddRect(left, top, right, bottom);
    }
  }
};

// Horizontal bars: 'extent' across a picture 'length' wide, bars stacked over 'depth' rows.
void AddBars(const Adder& add, int extent, int length, int depth, int bar, int mode) {
  const bool secondHalf = extent > length;
  for (int f = secondHalf ? bar : 0; f < depth + bar; f += 2 * bar) {
    if (secondHalf) {
      if (mode == 1 || mode == 4) add(2 * length - extent, f, length, f + bar);
      if (mode == 2 || mode == 5) add(0, f, extent - length, f + bar);
      add(0, f - bar, length, f);
    } else if (mode == 1 || mode == 5) {
      add(length - extent, f, length, f + bar);
    } else if (mode == 2 || mode == 4) {
      add(0, f, extent, f + bar);
    } else if (mode == 3) {
      add(0, f + bar, extent, f + 2 * bar);
      add(length - extent, f, length, f + bar);
    }
  }
}

// Horizontal strips: random lengths around 'extent' across 'length', strips over 'depth' rows.
void AddShreds(const Adder& add, int extent, int length, int depth, int strip, int remainder, int mode) {
  const int jitter = extent < length ? length / 10 : 0;
  const int half = length / 2;
  for (int f = 0; f < depth; f += strip) {
    const int l = RandomInt(2 * jitter) - jitter + extent;
    const int end = f + strip + remainder;
    if (mode == 1) {
      add(length - l, f, length, end);
    } else if (mode == 2) {
      add(0, f, l, end);
    } else if (mode == 3) {
      add(half - l / 2, f, half, end);
      add(half, f, half + l / 2, end);
    } else {
      add(length - l / 2, f, length, end);
      add(0, f, l / 2, end);
    }
  }
}

// Horizontal speckle rows: the front 'extent' wide and blocks ahead of it.
void AddSpeckles(const Adder& add, int extent, int length, int depth, int mode) {
  const int zone = extent < length ? length / 10 : 0;
  const int block = std::max(zone / 20, 2);
  const int rowStep = block / 2;
  const int blocks = zone / block;
  const int likely = (3 * zone) / (4 * block);  // blocks this close appear with chance 2/i
  for (int f = 0; f < depth; f += rowStep) {
    if (mode == 1) {
      add(length - extent, f, length, f + block);
    } else {
      add(0, f, extent, f + block);
    }
    for (int i = blocks; i >= 1; --i) {
      const int r = RandomInt(i);
      if (r > (i <= likely ? 1 : 0)) continue;
      if (mode == 1) {
        add(length - extent - i * block, f, length - extent - i * block + block, f + block);
      } else {
        add(extent + i * block - block, f, extent + i * block, f + block);
      }
    }
  }
}

}  // namespace

gfx::Region CreateBarsRgn(int x, int y, int w, int h, int hMode, int vMode) {
  const int bar = std::min(w, h) / 50 + 1;
  TComplexRegion rects;
  AddBars(Adder{rects, false}, x, w, h, bar, hMode);
  AddBars(Adder{rects, true}, y, h, w, bar, vMode);
  return Finish(rects, w, h);
}

gfx::Region CreateShredRgn(int x, int y, int w, int h, int hMode, int vMode) {
  const int strip = std::min(w, h) / 200 + 1;
  TComplexRegion rects;
  if (hMode != 0) AddShreds(Adder{rects, false}, x, w, h, strip, h % strip, hMode);
  if (vMode != 0) AddShreds(Adder{rects, true}, y, h, w, strip, w % strip, vMode);
  return Finish(rects, w, h);
}

gfx::Region CreateSpeckleRgn(int x, int y, int w, int h, int hMode, int vMode) {
  TComplexRegion rects;
  if (hMode != 0) AddSpeckles(Adder{rects, false}, x, w, h, hMode);
  if (vMode != 0) AddSpeckles(Adder{rects, true}, y, h, w, vMode);
  return Finish(rects, w, h);
}

gfx::Region CreateSectorRgn(int frameWidth, int frameHeight, int cx, int cy, int r, long double startAngle,
                            long double endAngle, int n) {
  if (n <= 0) return gfx::Region(frameWidth, frameHeight);
  std::vector<gfx::Point> points;
  points.reserve(static_cast<size_t>(n) + 1);
  points.push_back(gfx::Point{cx, cy});
  const long double step = (endAngle - startAngle) / n;
  long double a = startAngle;
  for (int k = 1; k <= n; ++k) {
    points.push_back(
        gfx::Point{cx + gfx::RoundHalfEven(r * std::cos(a)), cy + gfx::RoundHalfEven(r * std::sin(a))});
    a += step;
  }
  return gfx::Region::Polygon(frameWidth, frameHeight, points);
}

gfx::Region PolygonRgn(int frameWidth, int frameHeight, std::span<const int> coords) {
  std::vector<gfx::Point> points(coords.size() / 2);
  for (size_t i = 0; i < points.size(); ++i) points[i] = gfx::Point{coords[2 * i], coords[2 * i + 1]};
  return gfx::Region::Polygon(frameWidth, frameHeight, points);
}

}  // namespace transitions
