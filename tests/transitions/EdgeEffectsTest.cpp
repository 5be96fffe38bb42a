#include <gtest/gtest.h>

#include "BlockReference.h"
#include "EffectFixture.h"
#include "transitions/Families.h"

namespace transitions {
namespace {

using namespace testing;

// 41 x 35 at progress 37: PX = 15, PY = 13, so W - PX = 26, H - PY = 22, 2W - PX = 67,
// 2H - PY = 57. Odd sizes and odd extents everywhere.
TEST(EdgeEffects, EveryStyleOnAnOddPicture) {
  const StyleBlocks cases[] = {
      {1, {StretchBlock(26, 0, 15, 35, 0, 0, 41, 35)}},
      {2, {StretchBlock(0, 0, 15, 35, 0, 0, 41, 35)}},
      {3, {CopyBlock(26, 0, 41, 35, 0, 0)}},
      {4, {CopyBlock(-26, 0, 41, 35, 0, 0)}},
      {5, {CopyBlock(0, 0, 15, 35, 0, 0)}},
      {6, {CopyBlock(26, 0, 15, 35, 26, 0)}},
      {7, {StretchBlock(0, 0, 67, 35, 0, 0, 15, 35)}},
      {8, {StretchBlock(-26, 0, 67, 35, 26, 0, 15, 35)}},
      {18, {StretchBlock(0, 22, 41, 13, 0, 0, 41, 35)}},
      {19, {StretchBlock(0, 0, 41, 13, 0, 0, 41, 35)}},
      {20, {CopyBlock(0, 22, 41, 35, 0, 0)}},
      {21, {CopyBlock(0, -22, 41, 35, 0, 0)}},
      {22, {CopyBlock(0, 0, 41, 13, 0, 0)}},
      {23, {CopyBlock(0, 22, 41, 13, 0, 22)}},
      {24, {StretchBlock(0, 0, 41, 57, 0, 0, 41, 13)}},
      {25, {StretchBlock(0, -22, 41, 57, 0, 22, 41, 13)}},
      {35, {StretchBlock(26, 22, 15, 13, 0, 0, 41, 35)}},
      {36, {StretchBlock(26, 0, 15, 13, 0, 0, 41, 35)}},
      {37, {StretchBlock(0, 0, 15, 13, 0, 0, 41, 35)}},
      {38, {StretchBlock(0, 22, 15, 13, 0, 0, 41, 35)}},
      {39, {CopyBlock(26, 22, 41, 35, 0, 0)}},
      {40, {CopyBlock(26, -22, 41, 35, 0, 0)}},
      {41, {CopyBlock(-26, -22, 41, 35, 0, 0)}},
      {42, {CopyBlock(-26, 22, 41, 35, 0, 0)}},
      {43, {CopyBlock(0, 0, 15, 13, 0, 0)}},
      {44, {CopyBlock(0, 22, 15, 13, 0, 22)}},
      {45, {CopyBlock(26, 22, 15, 13, 26, 22)}},
      {46, {CopyBlock(26, 0, 15, 13, 26, 0)}},
      {47, {StretchBlock(0, 0, 67, 57, 0, 0, 15, 13)}},
      {48, {StretchBlock(0, -22, 67, 57, 0, 22, 15, 13)}},
      {49, {StretchBlock(-26, -22, 67, 57, 26, 22, 15, 13)}},
      {50, {StretchBlock(-26, 0, 67, 57, 26, 0, 15, 13)}},
  };
  EXPECT_EQ(EdgeEffects().size(), std::size(cases));
  ExpectBlockFrames(EdgeEffects(), 41, 35, 37, cases);
}

// A portrait picture takes its extents from the height: 35 x 41 at progress 37 gives PY = 15,
// PX = 13.
TEST(EdgeEffects, PortraitPictureUsesBothExtents) {
  EXPECT_TRUE(SameFrame(RunFrame(EdgeEffects(), 49, 35, 41, 37),
                        ExpectedFrame(35, 41, {StretchBlock(-22, -26, 57, 67, 22, 26, 13, 15)})));
  EXPECT_TRUE(SameFrame(RunFrame(EdgeEffects(), 41, 35, 41, 37),
                        ExpectedFrame(35, 41, {CopyBlock(-22, -26, 35, 41, 0, 0)})));
}

TEST(EdgeEffects, SlidesOn400By300AtHalfway) {
  // Style 3: the new picture's columns 0 .. 199 land in the frame's columns 200 .. 399.
  const gfx::Bitmap fromRight = RunFrame(EdgeEffects(), 3, 400, 300, 50);
  // Style 4: the frame's columns 0 .. 199 show the new picture's columns 200 .. 399.
  const gfx::Bitmap fromLeft = RunFrame(EdgeEffects(), 4, 400, 300, 50);
  for (int y : {0, 149, 299})
    for (int x = 0; x < 400; ++x) {
      ASSERT_EQ(fromRight.At(x, y), x < 200 ? Coded(kOldTag, x, y) : Coded(kNewTag, x - 200, y))
          << x << "," << y;
      ASSERT_EQ(fromLeft.At(x, y), x < 200 ? Coded(kNewTag, x + 200, y) : Coded(kOldTag, x, y))
          << x << "," << y;
    }
}

TEST(EdgeEffects, ExpandFromRightSqueezesTheWholePictureIntoTheStrip) {
  // At progress 25 on 400 x 300 (PX = 100) the whole picture, a quarter of its width, fills the
  // right 100 columns: its first and last columns sit at the strip's edges.
  const gfx::Bitmap frame = RunFrame(EdgeEffects(), 1, 400, 300, 25);
  EXPECT_EQ(frame.At(299, 10), Coded(kOldTag, 299, 10));
  EXPECT_EQ(frame.At(300, 10), Coded(kNewTag, 0, 10));
  EXPECT_EQ(frame.At(399, 299), Coded(kNewTag, 396, 299));
  EXPECT_EQ(frame.At(350, 0), Coded(kNewTag, 200, 0));
}

}  // namespace
}  // namespace transitions
