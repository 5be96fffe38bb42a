#include <gtest/gtest.h>

#include "EffectFixture.h"
#include "RevealCheck.h"
#include "transitions/Families.h"

namespace transitions {
namespace {

using testing::CountRevealed;
using testing::RunFrame;
using testing::ShapeCase;

// Inside one of the circles of radius r about the grid centres s, 3s, 5s, ... (the nearest centre
// is enough while the circles do not reach past their cells).
auto InCircleGrid(int step, int r) {
  return testing::InShredGrid(step, [r](double dx, double dy) { return dx * dx + dy * dy < double(r) * r; });
}

TEST(CircularShredEffectsTest, SeparateCirclesOnTheGrid) {
  const ShapeCase cases[] = {
      // 100 x 100: s = 11; at 50 r = MulDiv(33, 50, 200) = 8.
      {152, 100, 100, 50, InCircleGrid(11, 8)},
      // 41 x 35: s = 4; at 60 r = MulDiv(12, 60, 200) = 4, the circles just touch their cell walls.
      {152, 41, 35, 60, InCircleGrid(4, 4)},
      // 300 x 20: s = 3; at 40 r = MulDiv(9, 40, 200) = 2.
      {152, 300, 20, 40, InCircleGrid(3, 2)},
  };
  testing::ExpectShapes(CircularShredEffects(), cases);
}

TEST(CircularShredEffectsTest, OverlappingCirclesCoverThePictureAtTheEnd) {
  // 100 x 100, s = 11, at 99: r = MulDiv(33, 99, 200) = 16, beyond the cell's half-diagonal 15.6.
  EXPECT_EQ(CountRevealed(RunFrame(CircularShredEffects(), 152, 100, 100, 99)), 100 * 100);
}

}  // namespace
}  // namespace transitions
