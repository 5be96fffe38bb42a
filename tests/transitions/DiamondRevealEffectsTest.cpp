#include <gtest/gtest.h>

#include "EffectFixture.h"
#include "RevealCheck.h"
#include "transitions/Families.h"

namespace transitions {
namespace {

using testing::InsideAny;
using testing::ShapeCase;

TEST(DiamondRevealEffectsTest, DiamondOutAndIn) {
  const auto outside41 = InsideAny({{{9, 17}, {20, 8}, {31, 17}, {20, 26}}});
  const ShapeCase cases[] = {
      // 400 x 200 at 30 (px 120, py 60).
      {165, 400, 200, 30, InsideAny({{{80, 100}, {200, 40}, {320, 100}, {200, 160}}})},
      // 400 x 200 at 50: the shrinking diamond is the inscribed one; the corners show the new picture.
      {166, 400, 200, 50,
       [inscribed = InsideAny({{{0, 100}, {200, 0}, {400, 100}, {200, 200}}})](double x, double y) {
         return !inscribed(x, y);
       }},
      // 41 x 35 at 70 (px 29, py 25, hw 20, hh 17): the diamond (px - hw, hh), (hw, py - hh), ...
      {166, 41, 35, 70, [outside41](double x, double y) { return !outside41(x, y); }},
  };
  testing::ExpectShapes(DiamondRevealEffects(), cases);
}

TEST(DiamondRevealEffectsTest, InIsTheExactComplementOfOutHalfway) {
  for (const auto& [w, h] : {std::pair{400, 200}, std::pair{42, 36}}) {
    const gfx::Bitmap out = testing::RunFrame(DiamondRevealEffects(), 165, w, h, 50);
    const gfx::Bitmap in = testing::RunFrame(DiamondRevealEffects(), 166, w, h, 50);
    int mismatches = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (testing::ShowsNewInPlace(in, x, y) == testing::ShowsNewInPlace(out, x, y)) ++mismatches;
    EXPECT_EQ(mismatches, 0) << w << "x" << h;
  }
}

TEST(DiamondRevealEffectsTest, EveryStyleDrawsOnlyItsOwnPixelsOnOddSizes) {
  testing::ExpectOnlyOwnPixels(DiamondRevealEffects());
}

}  // namespace
}  // namespace transitions
