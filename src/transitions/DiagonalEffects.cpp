// Styles 110 to 117: the new picture shows through one or more triangles that grow with the
// progress - diagonal reveals from a corner, two sweeps hinged at opposite corners, a starburst
// from the centre, and a grid of small triangles that widen until they close up.

#include <array>
#include <span>

#include "gfx/Arith.h"
#include "gfx/Blit.h"
#include "gfx/Region.h"
#include "transitions/Families.h"
#include "transitions/RevealShapes.h"
#include "transitions/ShapeGrid.h"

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

// Style 117: one small triangle per cell of a grid, base at the top and apex pointing down.
// The cells' half-sizes are a tenth of the picture plus one; half way through a triangle is as
// wide and as high as its cell, later it overlaps its neighbours. The grid's rows run one
// half-size further than its columns.
gfx::Region TriangleGrid(int w, int h, int progress) {
  const int halfX = w / 10 + 1;
  const int halfY = h / 10 + 1;
  const int dx = gfx::MulDiv(halfX, progress, 50);
  const int dy = gfx::MulDiv(halfY, progress, 50);
  const Triangle cell{{{0, 0}, {dx, 2 * dy}, {2 * dx, 0}}};  // centred on (dx, dy)
  const GridLayout grid{halfX, halfY, GridCentreCount(halfX, w), GridCentreCount(halfY, h + halfY)};
  return ShapeGrid(w, h, grid, gfx::Region::Polygon(2 * dx, 2 * dy, cell), Point{dx, dy});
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
