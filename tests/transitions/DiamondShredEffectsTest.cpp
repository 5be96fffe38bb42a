#include <cmath>

#include <gtest/gtest.h>

#include "EffectFixture.h"
#include "RevealCheck.h"
#include "transitions/Families.h"

namespace transitions {
namespace {

using testing::CountRevealed;
using testing::RunFrame;
using testing::ShapeCase;

// Inside one of the diamonds of radius r about the grid centres s, 3s, 5s, ... (r <= s, so the
// nearest centre decides).
auto InDiamondGrid(int step, int r) {
  return testing::InShredGrid(step, [r](double dx, double dy) { return std::abs(dx) + std::abs(dy) < r; });
}

TEST(DiamondShredEffectsTest, DiamondsOnTheGrid) {
  const ShapeCase cases[] = {
      // 100 x 100: s = 11; at 50 r = s and the diamonds touch at their tips: a checkerboard.
      {164, 100, 100, 50, InDiamondGrid(11, 11)},
      {164, 100, 100, 20, InDiamondGrid(11, 4)},
      // 41 x 35: s = 4; at 30 r = MulDiv(4, 30, 50) = 2.
      {164, 41, 35, 30, InDiamondGrid(4, 2)},
  };
  testing::ExpectShapes(DiamondShredEffects(), cases);
}

TEST(DiamondShredEffectsTest, CoversThePictureAtTheEndAndNothingAtTheStart) {
  // 100 x 100, s = 11: r = MulDiv(11, 99, 50) = 22 reaches every corner of the 22 x 22 cells;
  // at 1, r = 0.
  EXPECT_EQ(CountRevealed(RunFrame(DiamondShredEffects(), 164, 100, 100, 99)), 100 * 100);
  EXPECT_EQ(CountRevealed(RunFrame(DiamondShredEffects(), 164, 100, 100, 1)), 0);
}

}  // namespace
}  // namespace transitions
