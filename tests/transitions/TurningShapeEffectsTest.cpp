#include <gtest/gtest.h>

#include "EffectFixture.h"
#include "RevealCheck.h"
#include "transitions/Families.h"

namespace transitions {
namespace {

using testing::ExpectRevealedExactly;
using testing::InsideAny;
using testing::RunFrame;
using testing::ShapeCase;

TEST(TurningShapeEffectsTest, RectanglesAfterAQuarterTurn) {
  // 400 x 200 at 25: px 100, py 50. The 100 x 50 rectangle about the centre, turned a quarter
  // about the centre, stands 50 wide and 100 high.
  ExpectRevealedExactly(
      RunFrame(TurningShapeEffects(), 149, 400, 200, 25),
      [](int x, int y) { return x >= 175 && x < 225 && y >= 50 && y < 150; }, "style 149");
  // The spiral turns it about (px, py) = (100, 50) instead: its corner (150, 75) goes to (75, 100).
  ExpectRevealedExactly(
      RunFrame(TurningShapeEffects(), 151, 400, 200, 25),
      [](int x, int y) { return x >= 25 && x < 75 && y >= 100 && y < 200; }, "style 151");
}

TEST(TurningShapeEffectsTest, StarAfterAQuarterTurn) {
  // 400 x 200 at 25: tips 200 and 100 from the centre on the axes, inner corners at the corners of
  // the 100 x 50 rectangle; a quarter turn clockwise takes the top tip (200, 0) to (300, 100).
  const ShapeCase cases[] = {
      {150, 400, 200, 25,
       InsideAny({{{200, -100},
                   {225, 50},
                   {300, 100},
                   {225, 150},
                   {200, 300},
                   {175, 150},
                   {100, 100},
                   {175, 50}}})},
  };
  testing::ExpectShapes(TurningShapeEffects(), cases);
}

TEST(TurningShapeEffectsTest, SpiralPassesThroughTheCentreHalfway) {
  // At 50 on even sides the pivot (px, py) is the centre, so the spiral is the turning rectangle.
  for (const auto& [w, h] : {std::pair{400, 200}, std::pair{42, 36}, std::pair{36, 42}}) {
    EXPECT_EQ(RunFrame(TurningShapeEffects(), 151, w, h, 50), RunFrame(TurningShapeEffects(), 149, w, h, 50))
        << w << "x" << h;
  }
}

}  // namespace
}  // namespace transitions
