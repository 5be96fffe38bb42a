#include <gtest/gtest.h>

#include "BlockReference.h"
#include "EffectFixture.h"
#include "transitions/Families.h"

namespace transitions {
namespace {

using namespace testing;

TEST(BuildUpEffects, Frames) {
  const BlockCase cases[] = {
      // 400 x 300 at progress 50: the picture's columns 200 .. 239 are stretched five times
      // over the columns 200 .. 399.
      {16, 400, 300, 50, {CopyBlock(0, 0, 200, 300, 0, 0), StretchBlock(200, 0, 200, 300, 200, 0, 40, 300)}},
      // The mirror image: columns 160 .. 199 over the columns 0 .. 199.
      {17,
       400,
       300,
       50,
       {CopyBlock(200, 0, 200, 300, 200, 0), StretchBlock(0, 0, 200, 300, 160, 0, 40, 300)}},
      // 41 x 35 at progress 37: PY = 13, H div 10 = 3; 22 rows left to build.
      {33, 41, 35, 37, {CopyBlock(0, 0, 41, 13, 0, 0), StretchBlock(0, 13, 41, 22, 0, 13, 41, 3)}},
      {34, 41, 35, 37, {CopyBlock(0, 22, 41, 13, 0, 22), StretchBlock(0, 0, 41, 22, 0, 19, 41, 3)}},
      // Near the end the slice is what is left: 41 x 35 at progress 95 gives PX = 39, two columns.
      {16, 41, 35, 95, {CopyBlock(0, 0, 39, 35, 0, 0), StretchBlock(39, 0, 2, 35, 39, 0, 2, 35)}},
      {17, 41, 35, 95, {CopyBlock(2, 0, 39, 35, 2, 0), StretchBlock(0, 0, 2, 35, 0, 0, 2, 35)}},
      // A picture narrower than 10 pixels has no slice: the rest keeps the old picture.
      {16, 9, 7, 50, {CopyBlock(0, 0, 5, 7, 0, 0)}},
      {17, 9, 7, 50, {CopyBlock(4, 0, 5, 7, 4, 0)}},
  };
  ExpectBlockFrames(BuildUpEffects(), cases);
}

}  // namespace
}  // namespace transitions
