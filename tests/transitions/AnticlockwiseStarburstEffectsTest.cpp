#include <gtest/gtest.h>

#include "RevealCheck.h"
#include "transitions/Families.h"

namespace transitions {
namespace {

using testing::InsideAny;
using testing::ShapeCase;

TEST(AnticlockwiseStarburstEffectsTest, RaysFromTheCentreGrowAlongTheEdgesFromTheCorners) {
  const ShapeCase cases[] = {
      // 400 x 200 at 30 (px 120, py 60): down the left edge, along the bottom, up the right edge,
      // back along the top.
      {161, 400, 200, 30,
       InsideAny({{{200, 100}, {0, 0}, {0, 60}},
                  {{200, 100}, {0, 200}, {120, 200}},
                  {{200, 100}, {400, 200}, {400, 140}},
                  {{200, 100}, {400, 0}, {280, 0}}})},
      // 41 x 35 at 70: px 29, py 25, centre (20, 17).
      {161, 41, 35, 70,
       InsideAny({{{20, 17}, {0, 0}, {0, 25}},
                  {{20, 17}, {0, 35}, {29, 35}},
                  {{20, 17}, {41, 35}, {41, 10}},
                  {{20, 17}, {41, 0}, {12, 0}}})},
  };
  testing::ExpectShapes(AnticlockwiseStarburstEffects(), cases);
}

}  // namespace
}  // namespace transitions
