#include <gtest/gtest.h>

#include "RevealCheck.h"
#include "transitions/Families.h"

namespace transitions {
namespace {

using testing::InsideAny;
using testing::ShapeCase;

TEST(VRevealEffectsTest, WedgesGrowFromTheMiddleOfTheirEdge) {
  const ShapeCase cases[] = {
      // 400 x 200 at 50 (px 200, py 100): the point just reaches the opposite edge.
      {153, 400, 200, 50, InsideAny({{{0, 0}, {400, 100}, {0, 200}}})},
      {154, 400, 200, 50, InsideAny({{{400, 0}, {0, 100}, {400, 200}}})},
      {155, 200, 400, 50, InsideAny({{{0, 0}, {100, 400}, {200, 0}}})},
      {156, 200, 400, 50, InsideAny({{{0, 400}, {100, 0}, {200, 400}}})},
      // 41 x 35 at 30: px 12, py 10, middle (20, 17).
      {153, 41, 35, 30, InsideAny({{{0, 7}, {24, 17}, {0, 27}}})},
      {154, 41, 35, 30, InsideAny({{{41, 7}, {17, 17}, {41, 27}}})},
      {155, 41, 35, 30, InsideAny({{{8, 0}, {20, 20}, {32, 0}}})},
      {156, 41, 35, 30, InsideAny({{{8, 35}, {20, 15}, {32, 35}}})},
  };
  testing::ExpectShapes(VRevealEffects(), cases);
}

}  // namespace
}  // namespace transitions
