// Polygon scan conversion, non-zero winding, sampled at pixel centres.
//
// Each non-horizontal edge is oriented downwards and remembers whether it really went up or
// down (its winding direction). Row y samples the line through the pixel centres, y + 0.5; an
// edge from (tx, ty) to (bx, by) crosses it when ty <= y < by, at
//     x = tx + (y + 0.5 - ty) * (bx - tx) / (by - ty).
// The first pixel whose centre lies at or right of the crossing is ceil(x - 0.5) = ceil(N / D)
// with
//     N = (2 tx - 1) (by - ty) + (2 y + 1 - 2 ty) (bx - tx),   D = 2 (by - ty) > 0,
// all integers. From one row to the next N grows by 2 (bx - tx), so each edge keeps the
// quotient and remainder of N / D and steps them without a division (a Bresenham walk).
// The crossings of a row, sorted by x, are walked while summing the directions; wherever the
// sum is not zero the pixels from one crossing up to the next are inside. A centre exactly on
// an edge counts as right of it, so neighbouring polygons that share an edge never overlap.
//
// Coordinates normally fit comfortably in 64-bit products; points further out than 2^29
// switch the same walk to 128-bit integers.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "gfx/Arith.h"
#include "gfx/Region.h"
#include "gfx/RegionBuilder.h"

namespace gfx {

namespace {

using Span = Region::Span;

template <typename Int>
struct Edge {
  int firstRow = 0;  // first row of the frame the edge crosses
  int endRow = 0;    // one past the last
  int direction = 0;
  Int quotient = 0;   // floor(N / D) for the current row
  Int remainder = 0;  // N - quotient * D, in [0, D)
  Int divisor = 0;
  Int quotientStep = 0;
  Int remainderStep = 0;

  // The first pixel at or right of the crossing on the current row.
  Int FirstPixel() const { return quotient + (remainder != 0 ? 1 : 0); }
  void NextRow() {
    quotient += quotientStep;
    remainder += remainderStep;
    if (remainder >= divisor) {
      remainder -= divisor;
      ++quotient;
    }
  }
};

template <typename Int>
Edge<Int> MakeEdge(Point top, Point bottom, int direction, int firstRow, int endRow) {
  Edge<Int> e;
  e.firstRow = firstRow;
  e.endRow = endRow;
  e.direction = direction;
  const Int dx = Int{bottom.x} - top.x;
  const Int dy = Int{bottom.y} - top.y;
  e.divisor = 2 * dy;
  const Int n = (2 * Int{top.x} - 1) * dy + (2 * Int{firstRow} + 1 - 2 * Int{top.y}) * dx;
  e.quotient = FloorDiv(n, e.divisor);
  e.remainder = n - e.quotient * e.divisor;
  e.quotientStep = FloorDiv(2 * dx, e.divisor);
  e.remainderStep = 2 * dx - e.quotientStep * e.divisor;
  return e;
}

struct Crossing {
  int x;
  int direction;
};

template <typename Int>
Region ScanPolygon(int frameWidth, int frameHeight, std::span<const Point> points) {
  std::vector<Edge<Int>> edges;
  edges.reserve(points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    Point from = points[i];
    Point to = points[(i + 1) % points.size()];
    if (from.y == to.y) continue;  // a horizontal edge crosses no row centre
    const int direction = from.y < to.y ? 1 : -1;
    if (direction < 0) std::swap(from, to);
    const int firstRow = std::max(from.y, 0);
    const int endRow = std::min(to.y, frameHeight);
    if (firstRow >= endRow) continue;
    edges.push_back(MakeEdge<Int>(from, to, direction, firstRow, endRow));
  }
  std::sort(edges.begin(), edges.end(), [](const auto& a, const auto& b) { return a.firstRow < b.firstRow; });

  RegionBuilder builder(frameWidth, frameHeight);
  std::vector<Edge<Int>*> active;
  std::vector<Crossing> crossings;
  std::vector<Span> spans;
  size_t nextEdge = 0;
  const int firstRow = edges.empty() ? frameHeight : edges.front().firstRow;
  for (int y = firstRow; y < frameHeight && (nextEdge < edges.size() || !active.empty()); ++y) {
    std::erase_if(active, [y](const Edge<Int>* e) { return e->endRow <= y; });
    while (nextEdge < edges.size() && edges[nextEdge].firstRow == y) active.push_back(&edges[nextEdge++]);

    crossings.clear();
    for (Edge<Int>* e : active) {
      const Int x = std::clamp<Int>(e->FirstPixel(), 0, frameWidth);
      crossings.push_back(Crossing{static_cast<int>(x), e->direction});
      e->NextRow();
    }
    std::sort(crossings.begin(), crossings.end(),
              [](const Crossing& a, const Crossing& b) { return a.x < b.x; });

    spans.clear();
    int winding = 0;
    int start = 0;
    for (const Crossing& c : crossings) {
      const int before = winding;
      winding += c.direction;
      if (before == 0 && winding != 0) start = c.x;
      if (before != 0 && winding == 0 && c.x > start) {
        if (!spans.empty() && spans.back().right == start) {
          spans.back().right = c.x;
        } else {
          spans.push_back(Span{start, c.x});
        }
      }
    }
    builder.AddBand(y, y + 1, spans);
  }
  return builder.Finish();
}

}  // namespace

Region Region::Polygon(int frameWidth, int frameHeight, std::span<const Point> points) {
  if (points.size() < 3 || frameWidth <= 0 || frameHeight <= 0) return Region(frameWidth, frameHeight);
  constexpr int kSmall = 1 << 29;
  const bool small = std::ranges::all_of(points, [](const Point& p) {
    return std::abs(int64_t{p.x}) < kSmall && std::abs(int64_t{p.y}) < kSmall;
  });
  return small ? ScanPolygon<int64_t>(frameWidth, frameHeight, points)
               : ScanPolygon<__int128>(frameWidth, frameHeight, points);
}

}  // namespace gfx
