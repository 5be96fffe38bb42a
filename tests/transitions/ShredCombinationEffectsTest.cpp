#include <array>

#include <gtest/gtest.h>

#include "EffectFixture.h"
#include "transitions/Families.h"
#include "transitions/Random.h"

namespace transitions {
namespace {

using namespace transitions::testing;

gfx::Bitmap ShredFrame(int style, int w, int h, int progress) {
  return RunFrame(ShredCombinationEffects(), style, w, h, progress);
}

struct Combination {
  int style;
  int hMode;  // row strips: 1 from the right, 2 from the left, 3 out from the middle, 4 in from the sides
  int vMode;  // column strips: the same from the bottom, top, middle, both edges
};
constexpr Combination kCombinations[] = {{100, 1, 1}, {101, 1, 2}, {102, 2, 1}, {103, 2, 2}, {104, 1, 3},
                                         {105, 2, 3}, {106, 3, 1}, {107, 3, 2}, {108, 3, 3}, {109, 4, 4}};

// On 400 x 300 at progress 30 (PX = 120, PY = 90) a row strip is 80 to 159 pixels long and a
// column strip 60 to 119, whatever the draws. For each mode: a place along the strip that every
// strip reaches and a place that none reaches (row strips: x on 400; column strips: y on 300).
constexpr std::array<int, 5> kRowReached{0, 390, 10, 200, 10};
constexpr std::array<int, 5> kRowUntouched{0, 10, 390, 10, 200};
constexpr std::array<int, 5> kColumnReached{0, 290, 10, 150, 10};
constexpr std::array<int, 5> kColumnUntouched{0, 10, 290, 10, 150};

TEST(ShredCombinationEffects, StripsGrowFromTheirEdgesWhateverTheDraws) {
  for (const Combination& c : kCombinations)
    for (int run = 0; run < 3; ++run) {
      SCOPED_TRACE(::testing::Message() << "style " << c.style << ", run " << run);
      const gfx::Bitmap frame = ShredFrame(c.style, 400, 300, 30);
      ASSERT_GE(CountRevealed(frame), 0);
      for (int y = 0; y < 300; y += 37) EXPECT_TRUE(ShowsNewInPlace(frame, kRowReached[c.hMode], y)) << y;
      for (int x = 0; x < 400; x += 37) EXPECT_TRUE(ShowsNewInPlace(frame, x, kColumnReached[c.vMode])) << x;
      EXPECT_FALSE(ShowsNewInPlace(frame, kRowUntouched[c.hMode], kColumnUntouched[c.vMode]));
    }
}

TEST(ShredCombinationEffects, FullExtentHasNoJitterAndCoversThePicture) {
  // 50 x 50 at 99 gives PX = W and PY = H: every strip has exactly the full length.
  for (const Combination& c : kCombinations)
    EXPECT_EQ(CountRevealed(ShredFrame(c.style, 50, 50, 99)), 2500) << c.style;
}

TEST(ShredCombinationEffects, EveryFrameDrawsAfreshAndAdvancesTheGenerator) {
  // 400 x 300 has strips of 2 pixels: 150 row strips and 200 column strips, one draw each.
  SetRandomSeed(12345);
  const gfx::Bitmap first = ShredFrame(100, 400, 300, 50);
  const uint32_t afterFirst = RandomSeed();
  const gfx::Bitmap second = ShredFrame(100, 400, 300, 50);
  EXPECT_NE(first, second);

  SetRandomSeed(12345);
  for (int i = 0; i < 350; ++i) RandomInt(1);
  EXPECT_EQ(afterFirst, RandomSeed());
}

TEST(ShredCombinationEffects, OddSizesStayInPlace) {
  for (const auto& [w, h] : {std::pair{41, 35}, {35, 41}, {401, 203}})
    for (const Combination& c : kCombinations)
      for (int progress : {1, 13, 50, 77, 99})
        ASSERT_GE(CountRevealed(ShredFrame(c.style, w, h, progress)), 0) << c.style << " " << w << "x" << h;
}

}  // namespace
}  // namespace transitions
