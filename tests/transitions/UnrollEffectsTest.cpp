#include <gtest/gtest.h>

#include "BlockReference.h"
#include "EffectFixture.h"
#include "transitions/Families.h"
#include "transitions/Shading.h"

namespace transitions {
namespace {

using namespace testing;

constexpr uint8_t kRollShade = 48;

struct UnrollCase {
  int style;
  int w, h, progress;
  std::initializer_list<Block> blocks;
  int shadeStart, shadeCount;  // columns for styles 14 and 15, rows for 31 and 32
};

// The roll is a mirrored strip drawn with a negative extent, then shaded; the expected frame is
// built from the blocks and shaded with the same ramp.
TEST(UnrollEffects, Frames) {
  const UnrollCase cases[] = {
      // 400 x 300 at progress 50: S = 40; the columns 200 .. 239 show the columns 279 down to
      // 240; the columns 240 .. 399 keep the old picture.
      {14,
       400,
       300,
       50,
       {StretchBlock(239, 0, -40, 300, 240, 0, 40, 300), CopyBlock(0, 0, 200, 300, 0, 0)},
       200,
       40},
      // X = 200: the columns 160 .. 199 show the columns 158 down to 119.
      {15,
       400,
       300,
       50,
       {StretchBlock(199, 0, -40, 300, 119, 0, 40, 300), CopyBlock(200, 0, 200, 300, 200, 0)},
       160,
       40},
      // At progress 2 (PX = 8) the roll is as wide as what is unrolled: S = 8.
      {14, 400, 300, 2, {StretchBlock(15, 0, -8, 300, 16, 0, 8, 300), CopyBlock(0, 0, 8, 300, 0, 0)}, 8, 8},
      // At progress 99 (PX = 396) four columns are left: S = 2.
      {14,
       400,
       300,
       99,
       {StretchBlock(397, 0, -2, 300, 398, 0, 2, 300), CopyBlock(0, 0, 396, 300, 0, 0)},
       396,
       2},
      // Same for the right roll: X = 4 is even, so the strip would start at column -1; the
      // frame's column 3 repeats the picture's first column instead of reading outside it.
      {15, 400, 300, 99, {StretchBlock(3, 0, -2, 300, -1, 0, 2, 300), CopyBlock(4, 0, 396, 300, 4, 0)}, 2, 2},
      // 41 x 35 at progress 37: PY = 13, S = 3, 22 rows left.
      {31, 41, 35, 37, {StretchBlock(0, 15, 41, -3, 0, 16, 41, 3), CopyBlock(0, 0, 41, 13, 0, 0)}, 13, 3},
      {32, 41, 35, 37, {StretchBlock(0, 21, 41, -3, 0, 15, 41, 3), CopyBlock(0, 22, 41, 13, 0, 22)}, 19, 3},
      // Near the end the roll is half of what is left: at progress 85 PY = 30, five rows left,
      // S = 2; at progress 95 PY = 33, two rows left, S = 1 and the strip would start at row -1.
      {32, 41, 35, 85, {StretchBlock(0, 4, 41, -2, 0, 0, 41, 2), CopyBlock(0, 5, 41, 30, 0, 5)}, 3, 2},
      {32, 41, 35, 95, {StretchBlock(0, 1, 41, -1, 0, -1, 41, 1), CopyBlock(0, 2, 41, 33, 0, 2)}, 1, 1},
      // A picture narrower than 10 pixels has no roll: only the unrolled part is copied.
      {14, 9, 7, 50, {CopyBlock(0, 0, 5, 7, 0, 0)}, 5, 0},
      {15, 9, 7, 50, {CopyBlock(4, 0, 5, 7, 4, 0)}, 4, 0},
  };
  for (const UnrollCase& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "style " << c.style << " " << c.w << "x" << c.h << " at " << c.progress);
    gfx::Bitmap expected = ExpectedFrame(c.w, c.h, c.blocks);
    if (c.style == 14 || c.style == 15)
      ShadeColumns(expected, kRollShade, c.shadeStart, c.shadeCount);
    else
      ShadeRows(expected, kRollShade, c.shadeStart, c.shadeCount);
    EXPECT_TRUE(SameFrame(RunFrame(UnrollEffects(), c.style, c.w, c.h, c.progress), expected));
  }
}

// On a flat grey picture the roll's shading is visible directly: darkest at its edges.
TEST(UnrollEffects, RollIsShadedFromItsEdges) {
  constexpr gfx::Pixel kGrey = 0x02808080;
  const gfx::Bitmap image(400, 300, kGrey);
  for (int style : {14, 31}) {
    gfx::Bitmap display(400, 300, 0x01000000);
    const ProgressExtent e = ProgressExtents(400, 300, 50);
    FindProc(UnrollEffects(), style)(display, image, 400, 300, e.px, e.py, 50);
    // Style 14 rolls columns 200 .. 239, style 31 rows 150 .. 179 (S = 30).
    const int first = style == 14 ? 200 : 150;
    const int last = style == 14 ? 239 : 179;
    auto at = [&](int i) { return style == 14 ? display.At(i, 7) : display.At(7, i); };
    EXPECT_EQ(at(first - 1), kGrey);
    EXPECT_EQ(at(last + 1), 0x01000000u);
    for (int edge : {first, last}) {
      EXPECT_EQ(TagOf(at(edge)), kNewTag);
      EXPECT_LE(gfx::BlueOf(at(edge)), 0x80 - 40) << "style " << style << " at " << edge;
    }
    EXPECT_GE(gfx::BlueOf(at((first + last) / 2)), 0x80 - 12);
  }
}

}  // namespace
}  // namespace transitions
