// Styles 110 to 117: the new picture shows through one or more triangles that grow with the
// progress - diagonal reveals from a corner, two sweeps hinged at opposite corners, a starburst
// from the centre, and a grid of small triangles that widen until they close up.

#include <array>
#include <span>
#include <vector>

#include "gfx/Arith.h"
#include "gfx/Blit.h"
#include "gfx/Region.h"
#include "gfx/RegionBuilder.h"
#include "transitions/Families.h"
#include "transitions/RevealShapes.h"

namespace transitions {

namespace {

using gfx::Point;

void RevealTriangles(gfx::Bitmap& display, const gfx::Bitmap& image, int w, int h,
                     std::span<const Triangle> triangles) {
  gfx::CopyThrough(display, image, UnionOfTriangles(w, h, triangles));
}

// A right triangle with its right angle at one corner of the frame and legs of 2 PX and 2 PY:
// its long side passes through the two neighbouring corners half way through the transition.
template <bool kFromRight, bool kFromBottom>
void RevealDiagonal(gfx::Bitmap& display, const gfx::Bitmap& image, int w, int h, int px, int py,
                    int /*progress*/) {
  const int cornerX = kFromRight ? w : 0;
  const int cornerY = kFromBottom ? h : 0;
  const int legX = kFromRight ? -2 * px : 2 * px;
  const int legY = kFromBottom ? -2 * py : 2 * py;
  const Triangle triangle{{{cornerX, cornerY}, {cornerX + legX, cornerY}, {cornerX, cornerY + legY}}};
  RevealTriangles(display, image, w, h, {&triangle, 1});
}

// Two triangles hinged at the top-left and bottom-right corners; their free edges start along
// the left and right edges and turn anticlockwise towards the diagonal between the hinges.
void SweepAnticlockwise(gfx::Bitmap& display, const gfx::Bitmap& image, int w, int h, int px, int /*py*/,
                        int /*progress*/) {
  const std::array<Triangle, 2> triangles{{
      {{{0, h}, {0, 0}, {px, h}}},
      {{{w, h}, {w, 0}, {w - px, 0}}},
  }};
  RevealTriangles(display, image, w, h, triangles);
}

// The same hinges, the free edges starting along the top and bottom edges and turning clockwise.
void SweepClockwise(gfx::Bitmap& display, const gfx::Bitmap& image, int w, int h, int /*px*/, int py,
                    int /*progress*/) {
  const std::array<Triangle, 2> triangles{{
      {{{w, 0}, {0, 0}, {w, py}}},
      {{{w, h}, {0, h}, {0, h - py}}},
  }};
  RevealTriangles(display, image, w, h, triangles);
}

// Four triangles with a common apex in the middle, each growing along one side from a corner, so
// that the four rays from the centre turn clockwise.
void Starburst(gfx::Bitmap& display, const gfx::Bitmap& image, int w, int h, int px, int py,
               int /*progress*/) {
  const Point apex{w / 2, h / 2};
  const std::array<Triangle, 4> triangles{{
      {{apex, {0, 0}, {px, 0}}},
      {{apex, {0, h}, {0, h - py}}},
      {{apex, {w, h}, {w - px, h}}},
      {{apex, {w, 0}, {w, py}}},
  }};
  RevealTriangles(display, image, w, h, triangles);
}

// Style 117 unites one small triangle per cell of a grid, about 30 of them. All of them are the
// same triangle moved by whole pixels, and the scan conversion gives a moved polygon exactly the
// moved pixels, so the triangle is converted once and the union is assembled row by row from
// its moved spans: one pass over the frame's rows instead of 30 region unions.
using Span = gfx::Region::Span;

gfx::Region TriangleGrid(int w, int h, int progress) {
  // Cell half-sizes, and the triangle's half-width and half-height at this progress: at 50 a
  // triangle fills its cell, later it overlaps its neighbours.
  const int halfX = w / 10 + 1;
  const int halfY = h / 10 + 1;
  const int dx = gfx::MulDiv(halfX, progress, 50);
  const int dy = gfx::MulDiv(halfY, progress, 50);

  // The triangle of the cell centred on (dx, dy): base at the top, apex pointing down.
  const gfx::Region cell =
      gfx::Region::Polygon(2 * dx, 2 * dy, Triangle{{{0, 0}, {dx, 2 * dy}, {2 * dx, 0}}});
  gfx::RegionBuilder builder(w, h);
  if (cell.IsEmpty()) return builder.Finish();
  std::vector<std::span<const Span>> cellRows(2 * dy);
  for (const gfx::Region::Band& band : cell.Bands())
    for (int r = band.top; r < band.bottom; ++r) cellRows[r] = cell.SpansOf(band);

  // Centres: odd multiples of the half-sizes; the rows run one half-size further than the columns.
  std::vector<int> centresX;
  std::vector<int> centresY;
  for (int x = halfX; x - halfX < w; x += 2 * halfX) centresX.push_back(x);
  for (int y = halfY; y - halfY < h + halfY; y += 2 * halfY) centresY.push_back(y);

  std::vector<Span> spans;
  for (int y = 0; y < h; ++y) {
    spans.clear();
    for (int centreY : centresY) {
      const int r = y - (centreY - dy);
      if (r < 0 || r >= 2 * dy) continue;
      for (int centreX : centresX)
        for (const Span& s : cellRows[r]) spans.push_back({s.left + centreX - dx, s.right + centreX - dx});
    }
    builder.AddUnsortedBand(y, y + 1, spans);
  }
  return builder.Finish();
}

void TriangularShred(gfx::Bitmap& display, const gfx::Bitmap& image, int w, int h, int /*px*/, int /*py*/,
                     int progress) {
  gfx::CopyThrough(display, image, TriangleGrid(w, h, progress));
}

constexpr StyleProc kDiagonalEffects[] = {
    {110, &RevealDiagonal<false, false>},
    {111, &RevealDiagonal<true, false>},
    {112, &RevealDiagonal<false, true>},
    {113, &RevealDiagonal<true, true>},
    {114, &SweepAnticlockwise},
    {115, &SweepClockwise},
    {116, &Starburst},
    {117, &TriangularShred},
};

}  // namespace

std::span<const StyleProc> DiagonalEffects() {
  return kDiagonalEffects;
}

}  // namespace transitions
