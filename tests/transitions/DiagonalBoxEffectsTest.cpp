#include <gtest/gtest.h>

#include "RevealCheck.h"
#include "transitions/Families.h"

namespace transitions {
namespace {

using testing::InsideAny;
using testing::Polygon;
using testing::ShapeCase;

// The ring between two diamonds.
auto Ring(Polygon outer, Polygon inner) {
  return [inOuter = InsideAny({std::move(outer)}), inInner = InsideAny({std::move(inner)})](
             double x, double y) { return inOuter(x, y) && !inInner(x, y); };
}

TEST(DiagonalBoxEffectsTest, RingBetweenAGrowingAndAShrinkingDiamond) {
  const ShapeCase cases[] = {
      // 400 x 200 at 1 (px 4, py 2): only a thin outline of the inscribed diamond.
      {167, 400, 200, 1,
       Ring({{-2, 100}, {200, -1}, {402, 100}, {200, 201}}, {{2, 100}, {200, 1}, {398, 100}, {200, 199}})},
      {167, 400, 200, 50,
       Ring({{-100, 100}, {200, -50}, {500, 100}, {200, 250}},
            {{100, 100}, {200, 50}, {300, 100}, {200, 150}})},
      // 41 x 35 at 60: px 25, py 21, halves 12 and 10, hw 20, hh 17 (2 hw = 40, not 41).
      {167, 41, 35, 60,
       Ring({{-12, 17}, {20, -10}, {52, 17}, {20, 44}}, {{12, 17}, {20, 10}, {28, 17}, {20, 24}})},
  };
  testing::ExpectShapes(DiagonalBoxEffects(), cases);
}

}  // namespace
}  // namespace transitions
