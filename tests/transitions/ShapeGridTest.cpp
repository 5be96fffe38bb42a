/*
 * Checks the grid of reveal shapes: how many centres belong to a side, and that repeating one
 * ready-made shape at all of them gives the same pixels as uniting shapes built one at a time in
 * the full frame. The slow union is the reference.
 */
#include <gtest/gtest.h>

#include "gfx/Arith.h"
#include "gfx/Region.h"
#include "transitions/RevealShapes.h"
#include "transitions/ShapeGrid.h"

namespace transitions {
namespace {

TEST(ShapeGridTest, CentresAtOddMultiplesOfTheStepWhileTheCellStartsInside) {
  // Cells are two steps wide: the fifth starts at 99 - 11 = 88, the next would start at 110,
  // outside.
  EXPECT_EQ(GridCentreCount(11, 100), 5);  // 11, 33, 55, 77, 99
  EXPECT_EQ(GridCentreCount(4, 41), 6);    // ... 36, 44 (44 - 4 = 40 < 41)
  EXPECT_EQ(GridCentreCount(4, 40), 5);
  EXPECT_EQ(GridCentreCount(1, 1), 1);
  EXPECT_EQ(GridCentreCount(3, 0), 0);
}

// The grid drawn in one pass must be exactly the union of the shapes made one by one in the frame.
TEST(ShapeGridTest, EqualsTheUnionOfTheShapesMadeOneByOne) {
  const std::pair<int, int> sizes[] = {{100, 100}, {41, 35}, {35, 41}, {300, 13}, {13, 300}, {1, 1}, {2, 5}};
  for (const auto& [w, h] : sizes) {
    const int step = std::min(w, h) / 10 + 1;
    for (const int progress : {1, 10, 37, 50, 75, 99}) {
      // Circles outgrow their cells past about 67 percent and diamonds past 50, so overlaps are
      // covered too. With step 11, both radii are 0 at 1 percent.
      const int circleRadius = gfx::MulDiv(3 * step, progress, 200);
      const int diamondRadius = gfx::MulDiv(step, progress, 50);
      gfx::Region circles(w, h);
      gfx::Region diamonds(w, h);
      for (int i = 0; i < GridCentreCount(step, w); ++i) {
        for (int j = 0; j < GridCentreCount(step, h); ++j) {
          const int x = GridCentre(step, i);
          const int y = GridCentre(step, j);
          const int r = circleRadius;
          circles.Unite(gfx::Region::Ellipse(w, h, gfx::Rect{x - r, y - r, x + r, y + r}));
          diamonds.Unite(gfx::Region::Polygon(w, h, Diamond(x, y, diamondRadius, diamondRadius)));
        }
      }
      const int r = circleRadius;
      const int d = diamondRadius;
      // The shape is made once in a box of its own, and its point (r, r) lands on each centre.
      EXPECT_EQ(
          ShapeGrid(w, h, step, gfx::Region::Ellipse(2 * r, 2 * r, gfx::Rect{0, 0, 2 * r, 2 * r}), {r, r}),
          circles)
          << "circles " << w << "x" << h << " at " << progress;
      EXPECT_EQ(ShapeGrid(w, h, step, gfx::Region::Polygon(2 * d, 2 * d, Diamond(d, d, d, d)), {d, d}),
                diamonds)
          << "diamonds " << w << "x" << h << " at " << progress;
    }
  }
}

}  // namespace
}  // namespace transitions
