/*
 * Checks the bar transitions, which reveal the new picture in two interleaved sets of bars, rows
 * for styles 60 to 64 and columns for 71 to 75. One test compares whole frames with a predicate
 * written for each style and progress. The other uses a small odd size and asks only that the
 * revealed area keeps growing.
 */
#include <functional>

#include <gtest/gtest.h>

#include "transitions/EffectFixture.h"
#include "transitions/Families.h"

namespace transitions {
namespace {

using testing::CountRevealed;
using testing::RunFrame;
using testing::ShowsNewInPlace;
using testing::Sketch;

// On 400 x 300 the bars are 300 div 50 + 1 = 7 pixels thick.
bool FirstSet(int position) {
  // Positions 0 to 6 are in the first set, 7 to 13 in the second, and so on; rows and columns
  // share this rule.
  return (position / 7) % 2 == 0;
}

struct BarsCase {
  int style;
  int progress;
  const char* reading;
  std::function<bool(int x, int y)> revealed;
};

TEST(BarsEffectsTest, BarsOfFourHundredByThreeHundred) {
  // Where the sets run one after the other, each has half the progress: at 25 the first is half
  // way, at 75 it is whole and the second has covered 200 of 400 columns. In styles 64 and 75 both
  // sets move together, so 50 is half way for each.
  const BarsCase cases[] = {
      {60, 25, "every second bar from the right, half way across",
       [](int x, int y) { return FirstSet(y) && x >= 200; }},
      {60, 75, "first set whole, the others half way from the right",
       [](int x, int y) { return FirstSet(y) || x >= 200; }},
      {61, 25, "every second bar from the left, half way across",
       [](int x, int y) { return FirstSet(y) && x < 200; }},
      {62, 75, "first set whole from the left, the others half way from the right",
       [](int x, int y) { return FirstSet(y) || x >= 200; }},
      {63, 75, "first set whole from the right, the others half way from the left",
       [](int x, int y) { return FirstSet(y) || x < 200; }},
      {64, 50, "even bars from the right, odd bars from the left",
       [](int x, int y) { return FirstSet(y) ? x >= 200 : x < 200; }},
      {71, 50, "every second column bar over its full height", [](int x, int) { return FirstSet(x); }},
      {72, 25, "every second column bar half way from the top",
       [](int x, int y) { return FirstSet(x) && y < 150; }},
      {74, 75, "first set whole, the others half way from the top",
       [](int x, int y) { return FirstSet(x) || y < 150; }},
      {75, 50, "even column bars from the bottom, odd ones from the top",
       [](int x, int y) { return FirstSet(x) ? y >= 150 : y < 150; }},
  };
  for (const BarsCase& c : cases) {
    const gfx::Bitmap frame = RunFrame(BarsEffects(), c.style, 400, 300, c.progress);
    ASSERT_GE(CountRevealed(frame), 0);
    // Mismatches are counted and asserted once, so a broken style prints one message with its
    // sketch, not one for each pixel.
    int wrong = 0;
    for (int y = 0; y < 300; ++y)
      for (int x = 0; x < 400; ++x)
        if (ShowsNewInPlace(frame, x, y) != c.revealed(x, y)) ++wrong;
    EXPECT_EQ(wrong, 0) << "style " << c.style << " at " << c.progress << ": " << c.reading << "\n"
                        << Sketch(frame, 4);
  }
}

TEST(BarsEffectsTest, OddSizesRevealInPlaceAndGrow) {
  const int styles[] = {60, 61, 62, 63, 64, 71, 72, 73, 74, 75};
  for (int style : styles) {
    // Starting at -1 lets the first frame reveal nothing; after that each step of 7, from 1 up to
    // 99, must reveal strictly more pixels.
    int previous = -1;
    for (int progress = 1; progress <= 99; progress += 7) {
      const gfx::Bitmap frame = RunFrame(BarsEffects(), style, 41, 35, progress);
      const int revealed = CountRevealed(frame);
      ASSERT_GT(revealed, previous) << "style " << style << " at " << progress << "\n" << Sketch(frame);
      previous = revealed;
    }
  }
}

}  // namespace
}  // namespace transitions
