#include <functional>

#include <gtest/gtest.h>

#include "EffectFixture.h"
#include "RevealCheck.h"
#include "transitions/Families.h"

namespace transitions {
namespace {

using testing::CaseName;
using testing::CountRevealed;
using testing::ExpectRevealedExactly;
using testing::RunFrame;

struct RectanglesCase {
  int style;
  int w;
  int h;
  int progress;
  std::function<bool(int x, int y)> revealed;
};

// 400 x 200 at 50: b = 10, a = 5, stripes 10 thick centred on 20, 50, ... 170 (the one on -10 is
// off the picture and the next, on 200, is not made).
bool InStripe(int v) {
  return v >= 15 && v < 175 && (v - 15) % 30 < 10;
}

TEST(AppearingRectangleEffectsTest, StripesAndSlats) {
  const RectanglesCase cases[] = {
      {145, 400, 200, 50, [](int x, int y) { return InStripe(y) || x < 100 || (x >= 200 && x < 300); }},
      {146, 400, 200, 50, [](int x, int y) { return InStripe(y) || (x >= 100 && x < 200) || x >= 300; }},
      {147, 200, 400, 50, [](int x, int y) { return InStripe(x) || y < 100 || (y >= 200 && y < 300); }},
      {148, 200, 400, 50, [](int x, int y) { return InStripe(x) || (y >= 100 && y < 200) || y >= 300; }},
      // 41 x 35 at 60: b = 1, a = 1, stripes on rows m - 1 and m for m = 2, 5, ... 32 (none for 35);
      // slats of period 25 and width 15.
      {145, 41, 35, 60, [](int x, int y) { return (y % 3 != 0 && y < 33) || x < 15 || (x >= 25 && x < 40); }},
  };
  for (const RectanglesCase& c : cases) {
    ExpectRevealedExactly(RunFrame(AppearingRectangleEffects(), c.style, c.w, c.h, c.progress), c.revealed,
                          CaseName(c.style, c.w, c.h, c.progress));
  }
}

TEST(AppearingRectangleEffectsTest, NothingWhenTheStripeSizeIsZero) {
  // b = H div 20 (145, 146) or W div 20 (147, 148) is 0 below 20 pixels.
  for (const auto& [style, w, h] : {std::tuple{145, 400, 19}, std::tuple{146, 400, 19},
                                    std::tuple{147, 19, 400}, std::tuple{148, 19, 400}}) {
    for (const int progress : {1, 50, 99}) {
      EXPECT_EQ(CountRevealed(RunFrame(AppearingRectangleEffects(), style, w, h, progress)), 0)
          << CaseName(style, w, h, progress);
    }
  }
}

}  // namespace
}  // namespace transitions
