#include <functional>

#include <gtest/gtest.h>

#include "EffectFixture.h"
#include "transitions/Families.h"
#include "transitions/Random.h"

namespace transitions {
namespace {

using namespace transitions::testing;

gfx::Bitmap SpeckleFrame(int style, int w, int h, int progress) {
  return RunFrame(SpeckleEffects(), style, w, h, progress);
}

// On 400 x 300 at progress 50 (PX = 200, PY = 150) the front covers half the picture and the
// speckles run at most a tenth of the width (40) or height (30) ahead of it.
struct SpeckleCase {
  int style;
  std::function<bool(int, int)> inFront;
  std::function<bool(int, int)> outOfReach;
};

TEST(SpeckleEffects, SolidFrontWithSpecklesOnlyJustAheadOfIt) {
  const SpeckleCase cases[] = {
      {123, [](int x, int) { return x >= 200; }, [](int x, int) { return x < 160; }},
      {124, [](int x, int) { return x < 200; }, [](int x, int) { return x >= 240; }},
      {125, [](int, int y) { return y >= 150; }, [](int, int y) { return y < 120; }},
      {126, [](int, int y) { return y < 150; }, [](int, int y) { return y >= 180; }},
  };
  for (const SpeckleCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "style " << c.style);
    const gfx::Bitmap first = SpeckleFrame(c.style, 400, 300, 50);
    const gfx::Bitmap second = SpeckleFrame(c.style, 400, 300, 50);
    ASSERT_GE(CountRevealed(first), 0);
    int ahead = 0;
    for (int y = 0; y < 300; ++y)
      for (int x = 0; x < 400; ++x) {
        const bool isNew = ShowsNewInPlace(first, x, y);
        if (c.inFront(x, y)) {
          ASSERT_TRUE(isNew) << x << "," << y;
        } else if (isNew) {
          ASSERT_FALSE(c.outOfReach(x, y)) << x << "," << y;
          ++ahead;
        }
      }
    EXPECT_GT(ahead, 0) << "no speckles ahead of the front";
    // The front stays, the speckles are drawn afresh.
    EXPECT_NE(first, second);
  }
}

TEST(SpeckleEffects, DrawsOneValuePerPlaceAheadOfTheFrontAndNeverReseeds) {
  // Style 123 on 400 x 300: blocks of 2, rows every pixel, 20 places ahead: 300 x 20 draws.
  SetRandomSeed(777);
  SpeckleFrame(123, 400, 300, 50);
  const uint32_t after = RandomSeed();
  SetRandomSeed(777);
  for (int i = 0; i < 300 * 20; ++i) RandomInt(1);
  EXPECT_EQ(after, RandomSeed());
}

TEST(SpeckleEffects, OddSizesStayInPlace) {
  for (const auto& [w, h] : {std::pair{41, 35}, {35, 41}, {3, 1}})
    for (int style = 123; style <= 126; ++style)
      for (int progress : {1, 13, 50, 77, 99})
        ASSERT_GE(CountRevealed(SpeckleFrame(style, w, h, progress)), 0) << style << " " << w << "x" << h;
}

}  // namespace
}  // namespace transitions
