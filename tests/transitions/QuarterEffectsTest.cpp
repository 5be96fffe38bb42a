#include <gtest/gtest.h>

#include "BlockReference.h"
#include "EffectFixture.h"
#include "transitions/Families.h"

namespace transitions {
namespace {

using namespace testing;

// 41 x 35: quarters are 20 x 17. At progress 37 a = PX div 2 = 7, b = PY div 2 = 6; at
// progress 99 PX = 41, PY = 35, so a = 20, b = 17.
TEST(QuarterEffects, EveryStyleOnAnOddPicture) {
  const StyleBlocks atThirtySeven[] = {
      {55,
       {CopyBlock(0, 0, 7, 6, 0, 0), CopyBlock(0, 29, 7, 6, 0, 29), CopyBlock(34, 29, 7, 6, 34, 29),
        CopyBlock(34, 0, 7, 6, 34, 0)}},
      {56,
       {StretchBlock(0, 0, 7, 6, 0, 0, 20, 17), StretchBlock(0, 29, 7, 6, 0, 17, 20, 17),
        StretchBlock(34, 29, 7, 6, 20, 17, 20, 17), StretchBlock(34, 0, 7, 6, 20, 0, 20, 17)}},
      {57,
       {CopyBlock(-13, 0, 20, 17, 0, 0), CopyBlock(20, -11, 20, 17, 20, 0), CopyBlock(34, 17, 20, 17, 20, 17),
        CopyBlock(0, 29, 20, 17, 0, 17)}},
  };
  const StyleBlocks atNinetyNine[] = {
      {57,
       {CopyBlock(0, 0, 20, 17, 0, 0), CopyBlock(20, 0, 20, 17, 20, 0), CopyBlock(21, 17, 20, 17, 20, 17),
        CopyBlock(0, 18, 20, 17, 0, 17)}},
  };
  EXPECT_EQ(QuarterEffects().size(), 3u);
  ExpectBlockFrames(QuarterEffects(), 41, 35, 37, atThirtySeven);
  ExpectBlockFrames(QuarterEffects(), 41, 35, 99, atNinetyNine);
}

// The reveal and the expansion anchor their quarters at the frame's corners, so with an odd
// size the column and row in the middle keep the old picture until the final frame.
TEST(QuarterEffects, OddSizeLeavesAMiddleBandOld) {
  for (int style : {55, 56}) {
    SCOPED_TRACE(::testing::Message() << "style " << style);
    const gfx::Bitmap frame = RunFrame(QuarterEffects(), style, 41, 35, 99);
    for (int y = 0; y < 35; ++y)
      for (int x = 0; x < 41; ++x) {
        const bool middle = x == 20 || y == 17;
        ASSERT_EQ(TagOf(frame.At(x, y)), middle ? kOldTag : kNewTag) << x << "," << y << "\n"
                                                                     << Sketch(frame);
      }
  }
}

}  // namespace
}  // namespace transitions
