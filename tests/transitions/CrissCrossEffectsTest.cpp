#include <functional>

#include <gtest/gtest.h>

#include "EffectFixture.h"
#include "transitions/Families.h"

namespace transitions {
namespace {

using namespace transitions::testing;

gfx::Bitmap CrissCrossFrame(int style, int w, int h, int progress) {
  return RunFrame(CrissCrossEffects(), style, w, h, progress);
}

// Compares a frame with the expected set of new pixels, naming the first mismatch.
void ExpectRevealed(const gfx::Bitmap& frame, const std::function<bool(int, int)>& isNew) {
  ASSERT_GE(CountRevealed(frame), 0) << "a pixel was not taken from its own place";
  for (int y = 0; y < frame.Height(); ++y)
    for (int x = 0; x < frame.Width(); ++x)
      ASSERT_EQ(ShowsNewInPlace(frame, x, y), isNew(x, y)) << "pixel " << x << "," << y;
}

// On 400 x 200 the bars are 5 pixels thick; bar 0 is at the top (rows) or left (columns).
constexpr int kBar = 5;
bool EvenRowBar(int y) {
  return (y / kBar) % 2 == 0;
}
bool EvenColumnBar(int x) {
  return (x / kBar) % 2 == 0;
}

struct HandCase {
  int style;
  int progress;
  std::function<bool(int, int)> isNew;
};

TEST(CrissCrossEffects, CasesWorkedOutByHandOn400x200) {
  const HandCase cases[] = {
      // 2 PX = 408 and 2 PY = 204: even bars full, odd row bars 8 pixels from the right, odd
      // column bars 4 pixels from the bottom.
      {86, 51, [](int x, int y) { return EvenRowBar(y) || EvenColumnBar(x) || x >= 392 || y >= 196; }},
      // Only even row bars grow (from the right, to 396), but every column bar reaches 198:
      // even ones from the bottom, odd ones from the top.
      {94, 99,
       [](int x, int y) { return (EvenRowBar(y) && x >= 4) || (EvenColumnBar(x) ? y >= 2 : y < 198); }},
      // The right-grown and left-grown row bars only touch at the middle, so only the squares
      // where even bars cross remain, in the top-right and bottom-left quarters.
      {99, 25,
       [](int x, int y) {
         return EvenRowBar(y) && EvenColumnBar(x) && ((x >= 200 && y < 100) || (x < 200 && y >= 100));
       }},
      // Bounce: at 75 the odd row bars come back from the right (2 PX - W = 200) and the odd
      // column bars from the bottom (2 PY - H = 100).
      {90, 75, [](int x, int y) { return EvenRowBar(y) || EvenColumnBar(x) || x >= 200 || y >= 100; }},
      // Bounce, first half: even row bars from the left and even column bars from the bottom.
      {91, 25, [](int x, int y) { return (EvenRowBar(y) && x < 200) || (EvenColumnBar(x) && y >= 100); }},
  };
  for (const HandCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "style " << c.style << " at " << c.progress);
    ExpectRevealed(CrissCrossFrame(c.style, 400, 200, c.progress), c.isNew);
  }
}

TEST(CrissCrossEffects, BarsOfZeroLengthLeaveTheOldPicture) {
  // 40 x 40 at progress 1 gives PX = PY = 0.
  for (int style = 86; style <= 99; ++style)
    EXPECT_EQ(CountRevealed(CrissCrossFrame(style, 40, 40, 1)), 0) << style;
}

TEST(CrissCrossEffects, BarsOnlyGrowAndStayInPlaceOnOddSizes) {
  for (const auto& [w, h] : {std::pair{41, 35}, {35, 41}, {151, 103}})
    for (int style = 86; style <= 99; ++style) {
      int previous = 0;
      for (int progress = 1; progress <= 99; progress += 2) {
        const int revealed = CountRevealed(CrissCrossFrame(style, w, h, progress));
        ASSERT_GE(revealed, previous) << "style " << style << " on " << w << "x" << h << " at " << progress;
        previous = revealed;
      }
    }
}

TEST(CrissCrossEffects, DoubledStylesAreCompleteAtTheEnd) {
  // 50 x 50 at 99 gives PX = PY = 50, so both halves of every doubled style are done.
  for (int style = 86; style <= 93; ++style)
    EXPECT_EQ(CountRevealed(CrissCrossFrame(style, 50, 50, 99)), 2500) << style;
}

}  // namespace
}  // namespace transitions
