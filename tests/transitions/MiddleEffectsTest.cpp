#include <gtest/gtest.h>

#include "BlockReference.h"
#include "EffectFixture.h"
#include "transitions/Families.h"

namespace transitions {
namespace {

using namespace testing;

// 40 x 34 at progress 37: PX = 15, PY = 13. With an even size and an odd extent,
// (W - PX) div 2 = 12 differs from W div 2 - PX div 2 = 13 (and 10 from 11 vertically), so a
// half taken of the wrong quantity shows. PX div 2 = 7, PY div 2 = 6, W div 2 = 20, H div 2 = 17.
TEST(MiddleEffects, EveryTableStyleWithAnOddExtent) {
  const StyleBlocks cases[] = {
      {9, {StretchBlock(-25, 0, 90, 34, 12, 0, 15, 34)}},
      {10, {StretchBlock(12, 0, 15, 34, 0, 0, 40, 34)}},
      {11, {CopyBlock(12, 0, 15, 34, 12, 0)}},
      {12, {CopyBlock(0, 0, 7, 34, 0, 0), CopyBlock(33, 0, 7, 34, 33, 0)}},
      {13, {StretchBlock(0, 0, 7, 34, 0, 0, 20, 34), StretchBlock(33, 0, 7, 34, 20, 0, 20, 34)}},
      {26, {StretchBlock(0, -21, 40, 76, 0, 10, 40, 13)}},
      {27, {StretchBlock(0, 10, 40, 13, 0, 0, 40, 34)}},
      {28, {CopyBlock(0, 10, 40, 13, 0, 10)}},
      {29, {CopyBlock(0, 0, 40, 6, 0, 0), CopyBlock(0, 28, 40, 6, 0, 28)}},
      {30, {StretchBlock(0, 0, 40, 6, 0, 0, 40, 17), StretchBlock(0, 28, 40, 6, 0, 17, 40, 17)}},
      {51, {StretchBlock(-25, -21, 90, 76, 12, 10, 15, 13)}},
      {52, {StretchBlock(12, 10, 15, 13, 0, 0, 40, 34)}},
      {53, {CopyBlock(12, 10, 15, 13, 12, 10)}},
      // Everything but the rectangle (7, 6) - (33, 28).
      {54,
       {CopyBlock(0, 0, 40, 6, 0, 0), CopyBlock(0, 28, 40, 6, 0, 28), CopyBlock(0, 6, 7, 22, 0, 6),
        CopyBlock(33, 6, 7, 22, 33, 6)}},
  };
  EXPECT_EQ(MiddleEffects().size(), std::size(cases));
  ExpectBlockFrames(MiddleEffects(), 40, 34, 37, cases);
}

// 41 x 35 at progress 37: PX = 15, PY = 13; the two-sided styles halve the odd width and
// height, so the source halves meet at column 20 and row 17.
TEST(MiddleEffects, TwoSidedStylesOnAnOddPicture) {
  const StyleBlocks cases[] = {
      {13, {StretchBlock(0, 0, 7, 35, 0, 0, 20, 35), StretchBlock(34, 0, 7, 35, 20, 0, 20, 35)}},
      {30, {StretchBlock(0, 0, 41, 6, 0, 0, 41, 17), StretchBlock(0, 29, 41, 6, 0, 17, 41, 17)}},
      {51, {StretchBlock(-26, -22, 93, 79, 13, 11, 15, 13)}},
  };
  ExpectBlockFrames(MiddleEffects(), 41, 35, 37, cases);
}

TEST(MiddleEffects, ExpandInToMiddleMagnifiesTheCentreFourfold) {
  // 400 x 300 at progress 50: the new picture's columns 100 .. 299 are scaled by 4 onto the
  // frame's columns -200 .. 599, so the frame shows columns 150 .. 249, each four times.
  const gfx::Bitmap frame = RunFrame(MiddleEffects(), 9, 400, 300, 50);
  for (int x = 0; x < 400; ++x) ASSERT_EQ(frame.At(x, 123), Coded(kNewTag, 150 + x / 4, 123)) << x;
}

TEST(MiddleEffects, RevealInToCentreLeavesTheInnerRectangleOld) {
  // 400 x 300 at progress 50: a border 100 columns wide and 75 rows high shows the new picture.
  const gfx::Bitmap frame = RunFrame(MiddleEffects(), 54, 400, 300, 50);
  EXPECT_EQ(CountRevealed(frame), 400 * 300 - 200 * 150);
  const gfx::Rect inner{100, 75, 300, 225};
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 400; ++x)
      ASSERT_EQ(ShowsNewInPlace(frame, x, y), !inner.Contains(x, y)) << x << "," << y;
}

TEST(MiddleEffects, RevealInToCentreClosesCompletely) {
  // 40 x 30 at progress 99: PX = 40, PY = 30, the cut rectangle is empty and the whole new
  // picture shows; on 41 x 31 one column and one row stay.
  EXPECT_EQ(CountRevealed(RunFrame(MiddleEffects(), 54, 40, 30, 99)), 40 * 30);
  const gfx::Bitmap odd = RunFrame(MiddleEffects(), 54, 41, 31, 99);
  EXPECT_EQ(CountRevealed(odd), 41 * 31 - 1);
  EXPECT_FALSE(ShowsNewInPlace(odd, 20, 15));
}

}  // namespace
}  // namespace transitions
