#include <gtest/gtest.h>

#include "RevealCheck.h"
#include "transitions/Families.h"

namespace transitions {
namespace {

using testing::InsideAny;
using testing::ShapeCase;

TEST(BowTieEffectsTest, TwoWedgesFromOppositeEdges) {
  const ShapeCase cases[] = {
      // 400 x 200 at 50: the horizontal tie's points meet at the centre, leaving the old picture
      // in the top and bottom triangles; the vertical tie's wedges reach the far edges and overlap.
      {157, 400, 200, 50, InsideAny({{{0, 0}, {200, 100}, {0, 200}}, {{400, 0}, {200, 100}, {400, 200}}})},
      {158, 400, 200, 50, InsideAny({{{0, 0}, {200, 200}, {400, 0}}, {{0, 200}, {200, 0}, {400, 200}}})},
      // 41 x 35 at 30: px 12, py 10, middle (20, 17).
      {157, 41, 35, 30, InsideAny({{{0, 7}, {12, 17}, {0, 27}}, {{41, 7}, {29, 17}, {41, 27}}})},
      {158, 41, 35, 30, InsideAny({{{8, 0}, {20, 20}, {32, 0}}, {{8, 35}, {20, 15}, {32, 35}}})},
  };
  testing::ExpectShapes(BowTieEffects(), cases);
}

}  // namespace
}  // namespace transitions
