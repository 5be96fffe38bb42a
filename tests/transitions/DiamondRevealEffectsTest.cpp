#include <gtest/gtest.h>

#include "EffectFixture.h"
#include "RevealCheck.h"
#include "transitions/Families.h"

namespace transitions {
namespace {

using testing::InsideAny;
using testing::Outside;
using testing::ShapeCase;

TEST(DiamondRevealEffectsTest, DiamondOutAndIn) {
  const auto diamond41 = InsideAny({{{9, 17}, {20, 8}, {31, 17}, {20, 26}}});
  const ShapeCase cases[] = {
      // 400 x 200 at 30 (px 120, py 60).
      {165, 400, 200, 30, InsideAny({{{80, 100}, {200, 40}, {320, 100}, {200, 160}}})},
      // 400 x 200 at 50: the shrinking diamond is the inscribed one; the corners show the new picture.
      {166, 400, 200, 50, Outside(InsideAny({{{0, 100}, {200, 0}, {400, 100}, {200, 200}}}))},
      // 41 x 35 at 70 (px 29, py 25, hw 20, hh 17): the diamond (px - hw, hh), (hw, py - hh), ...
      {166, 41, 35, 70, Outside(diamond41)},
  };
  testing::ExpectShapes(DiamondRevealEffects(), cases);
}

TEST(DiamondRevealEffectsTest, InIsTheExactComplementOfOutHalfway) {
  testing::ExpectComplementaryFrames(DiamondRevealEffects(), 165, 166, 50, {{400, 200}, {42, 36}});
}

}  // namespace
}  // namespace transitions
