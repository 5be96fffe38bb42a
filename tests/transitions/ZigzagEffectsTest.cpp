#include <gtest/gtest.h>

#include "EffectFixture.h"
#include "RevealCheck.h"
#include "transitions/Families.h"

namespace transitions {
namespace {

using testing::CountRevealed;
using testing::InsideAny;
using testing::Polygon;
using testing::RunFrame;
using testing::ShapeCase;

// 400 x 200 at 50: t = 20, step 40, d = 10 + 50 = 60, so the upper edge runs through the heights
// 60 and 20 and the lower one through 180 and 140, from x = 0 to 440.
Polygon HorizontalBand() {
  Polygon band;
  for (int k = 0; k < 12; ++k) band.push_back({k * 40, k % 2 == 0 ? 60 : 20});
  for (int k = 11; k >= 0; --k) band.push_back({k * 40, k % 2 == 0 ? 180 : 140});
  return band;
}

Polygon Transposed(Polygon polygon) {
  for (gfx::Point& p : polygon) p = {p.y, p.x};
  return polygon;
}

TEST(ZigzagEffectsTest, BandAlongTheZigzag) {
  const ShapeCase cases[] = {
      {162, 400, 200, 50, InsideAny({HorizontalBand()})},
      {163, 200, 400, 50, InsideAny({Transposed(HorizontalBand())})},
  };
  testing::ExpectShapes(ZigzagEffects(), cases);
}

TEST(ZigzagEffectsTest, TheBandEndsAfterElevenSteps) {
  // 89 wide: step 8, the band ends at x = 88, so column 88 keeps the old picture to the end.
  const gfx::Bitmap frame = RunFrame(ZigzagEffects(), 162, 89, 60, 99);
  EXPECT_GT(CountRevealed(frame), 88 * 50);
  for (int y = 0; y < 60; ++y) EXPECT_FALSE(testing::ShowsNewInPlace(frame, 88, y)) << "row " << y;
  // The same for the vertical zigzag on a picture 89 high.
  const gfx::Bitmap vertical = RunFrame(ZigzagEffects(), 163, 60, 89, 99);
  for (int x = 0; x < 60; ++x) EXPECT_FALSE(testing::ShowsNewInPlace(vertical, x, 88)) << "column " << x;
}

TEST(ZigzagEffectsTest, NothingWhenTheStepIsZero) {
  // Below 10 pixels along the band the step is 0 and the band has no area.
  for (const int progress : {1, 50, 99}) {
    EXPECT_EQ(CountRevealed(RunFrame(ZigzagEffects(), 162, 9, 40, progress)), 0);
    EXPECT_EQ(CountRevealed(RunFrame(ZigzagEffects(), 163, 40, 9, progress)), 0);
  }
}

}  // namespace
}  // namespace transitions
