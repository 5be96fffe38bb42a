#pragma once

// Checks of reveal frames against the continuous shapes they are cut from. Which pixels on a
// slanted or curved edge belong to a shape is the rasteriser's business, so a pixel is held to
// a side only when its centre and its four corners all lie on that side; pixels an edge passes
// through may show either picture.

#include <cmath>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "EffectFixture.h"
#include "gfx/Bitmap.h"
#include "gfx/Rect.h"
#include "transitions/Effect.h"

namespace transitions::testing {

// Winding number of the closed polygon around the point (x, y), which must not lie on an edge
// for the answer to mean anything (callers treat such points as undecided anyway).
inline int WindingNumber(std::span<const gfx::Point> polygon, double x, double y) {
  int winding = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const gfx::Point a = polygon[i];
    const gfx::Point b = polygon[(i + 1) % polygon.size()];
    const double side = (b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y);
    if (a.y <= y && b.y > y && side > 0) ++winding;
    if (b.y <= y && a.y > y && side < 0) --winding;
  }
  return winding;
}

inline bool InsidePolygon(std::span<const gfx::Point> polygon, double x, double y) {
  return WindingNumber(polygon, x, y) != 0;
}

using Polygon = std::vector<gfx::Point>;

// Inside at least one of the polygons, each filled on its own.
inline auto InsideAny(std::vector<Polygon> polygons) {
  return [polygons = std::move(polygons)](double x, double y) {
    for (const Polygon& polygon : polygons)
      if (InsidePolygon(polygon, x, y)) return true;
    return false;
  };
}

// Where 'inside' does not hold.
template <typename Inside>
auto Outside(Inside inside) {
  return [inside = std::move(inside)](double x, double y) { return !inside(x, y); };
}

// Inside the shape repeated about every centre of a shred grid (s, 3s, 5s, ... both ways), for
// shapes that stay within their 2s x 2s cells so that the nearest centre decides. 'shape' takes
// the offset from that centre.
template <typename Shape>
auto InShredGrid(int step, Shape shape) {
  return [step, shape = std::move(shape)](double x, double y) {
    const auto offset = [step](double v) { return v - (std::floor(v / (2 * step)) * 2 * step + step); };
    return shape(offset(x), offset(y));
  };
}

// Every pixel of the reveal frame must be the old or the new picture's own pixel, and the new
// one wherever 'inside' holds for the whole pixel, the old one wherever it holds nowhere.
template <typename Inside>
void ExpectRevealedShape(const gfx::Bitmap& frame, Inside inside, const std::string& what) {
  int wrong = 0;
  for (int y = 0; y < frame.Height(); ++y) {
    for (int x = 0; x < frame.Width(); ++x) {
      const gfx::Pixel p = frame.At(x, y);
      const bool isNew = p == Coded(kNewTag, x, y);
      if (!isNew && p != Coded(kOldTag, x, y)) {
        ADD_FAILURE() << what << ": pixel (" << x << ", " << y << ") came from elsewhere";
        return;
      }
      const bool centre = inside(x + 0.5, y + 0.5);
      const bool decided = inside(x, y) == centre && inside(x + 1.0, y) == centre &&
                           inside(x, y + 1.0) == centre && inside(x + 1.0, y + 1.0) == centre;
      if (decided && isNew != centre && ++wrong <= 5) {
        ADD_FAILURE() << what << ": pixel (" << x << ", " << y << ") shows the " << (isNew ? "new" : "old")
                      << " picture";
      }
    }
  }
  EXPECT_EQ(wrong, 0) << what;
}

// Every pixel must be the new picture's own pixel exactly where 'revealed' holds and the old
// picture's own pixel elsewhere (for shapes with straight, pixel-aligned edges).
template <typename Revealed>
void ExpectRevealedExactly(const gfx::Bitmap& frame, Revealed revealed, const std::string& what) {
  int wrong = 0;
  for (int y = 0; y < frame.Height(); ++y) {
    for (int x = 0; x < frame.Width(); ++x) {
      const bool expectNew = revealed(x, y);
      if (frame.At(x, y) != Coded(expectNew ? kNewTag : kOldTag, x, y) && ++wrong <= 5) {
        ADD_FAILURE() << what << ": pixel (" << x << ", " << y << ") should show the "
                      << (expectNew ? "new" : "old") << " picture";
      }
    }
  }
  EXPECT_EQ(wrong, 0) << what;
}

// One frame of a style and the continuous shape its new picture must fill.
struct ShapeCase {
  int style;
  int w;
  int h;
  int progress;
  std::function<bool(double x, double y)> inside;
};

inline void ExpectShapes(std::span<const StyleProc> family, std::span<const ShapeCase> cases) {
  for (const ShapeCase& c : cases) {
    ExpectRevealedShape(RunFrame(family, c.style, c.w, c.h, c.progress), c.inside,
                        CaseName(c.style, c.w, c.h, c.progress));
  }
}

// Two styles that mirror each other: at 'progress', on each size, every pixel one of them shows
// of the new picture the other shows of the old one.
inline void ExpectComplementaryFrames(std::span<const StyleProc> family, int style, int otherStyle,
                                      int progress, std::initializer_list<std::pair<int, int>> sizes) {
  for (const auto& [w, h] : sizes) {
    const gfx::Bitmap frame = RunFrame(family, style, w, h, progress);
    const gfx::Bitmap other = RunFrame(family, otherStyle, w, h, progress);
    int mismatches = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (ShowsNewInPlace(frame, x, y) == ShowsNewInPlace(other, x, y)) ++mismatches;
    EXPECT_EQ(mismatches, 0) << w << "x" << h;
  }
}

// Runs every style of the family on odd, tiny and lopsided sizes and checks that each frame holds
// only the old and the new picture's own pixels (and, under the sanitizers, that nothing reads or
// writes outside the bitmaps).
inline void ExpectOnlyOwnPixels(std::span<const StyleProc> family) {
  const std::pair<int, int> sizes[] = {{41, 35}, {35, 41}, {1, 1}, {2, 3}, {3, 200}, {200, 3}};
  for (const StyleProc& entry : family) {
    for (const auto& [w, h] : sizes) {
      for (const int progress : {1, 2, 33, 50, 67, 99}) {
        EXPECT_GE(CountRevealed(RunFrame(family, entry.style, w, h, progress)), 0)
            << CaseName(entry.style, w, h, progress);
      }
    }
  }
}

}  // namespace transitions::testing
