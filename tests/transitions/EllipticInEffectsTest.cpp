#include <gtest/gtest.h>

#include "EffectFixture.h"
#include "transitions/Families.h"

namespace transitions {
namespace {

using namespace transitions::testing;

gfx::Bitmap EllipticInFrame(int w, int h, int progress) {
  return RunFrame(EllipticInEffects(), 85, w, h, progress);
}

TEST(EllipticInEffects, HalfWayOnASquareShowsOnlyTheFourCorners) {
  // At 50 on 200 x 200 the rounded rectangle spans the whole picture with 180 x 180 corners.
  const gfx::Bitmap frame = EllipticInFrame(200, 200, 50);
  for (const auto& [x, y] : {std::pair{0, 0}, {199, 0}, {0, 199}, {199, 199}, {5, 5}, {194, 194}})
    EXPECT_TRUE(ShowsNewInPlace(frame, x, y)) << x << "," << y;
  for (const auto& [x, y] : {std::pair{100, 100}, {100, 0}, {0, 100}, {199, 100}, {100, 199}, {40, 40}})
    EXPECT_FALSE(ShowsNewInPlace(frame, x, y)) << x << "," << y;
  // Four corners outside quarter circles of radius 90: 4 * 90 * 90 * (1 - pi / 4), about 6955.
  const int revealed = CountRevealed(frame);
  EXPECT_GT(revealed, 6600);
  EXPECT_LT(revealed, 7300);
}

TEST(EllipticInEffects, StartsWithTheOldPictureAndEndsWithASmallIsland) {
  EXPECT_EQ(CountRevealed(EllipticInFrame(200, 200, 1)), 0);
  // At 99 the island is the 4 x 4 rectangle around the centre, less its rounded corners.
  const gfx::Bitmap last = EllipticInFrame(200, 200, 99);
  const int kept = 200 * 200 - CountRevealed(last);
  EXPECT_GT(kept, 0);
  EXPECT_LE(kept, 16);
  EXPECT_FALSE(ShowsNewInPlace(last, 99, 99));
}

TEST(EllipticInEffects, TheNewPictureOnlyClosesInOnOddSizes) {
  for (const auto& [w, h] : {std::pair{41, 35}, {35, 41}, {1, 1}, {3, 200}}) {
    int previous = 0;
    for (int progress = 1; progress <= 99; ++progress) {
      const int revealed = CountRevealed(EllipticInFrame(w, h, progress));
      ASSERT_GE(revealed, previous) << w << "x" << h << " at " << progress;
      previous = revealed;
    }
  }
}

}  // namespace
}  // namespace transitions
