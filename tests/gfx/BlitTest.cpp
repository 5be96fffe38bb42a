/*
 * Checks the block drawing functions by giving each source pixel a value that encodes its own
 * position, then working out for each target pixel which source pixel it should show. Stretch and
 * Copy are tested against such formulas, including mirroring, clipping and regions. Move and
 * Squeeze, which work within one bitmap, are then compared with Copy and Stretch reading from an
 * untouched duplicate, so they rely on those two being right.
 */
#include "gfx/Blit.h"

#include <gtest/gtest.h>

#include <random>

namespace gfx {
namespace {

// Every pixel names its own position, so a result tells where each pixel came from.
Bitmap Numbered(int w, int h, Pixel base = 0) {
  // The column takes the low 12 bits and the row the next 12, so width and height must stay within
  // 4096 for XOf and YOf to read them back. Pixel (3, 2) becomes 0x2003.
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.Set(x, y, base + (static_cast<Pixel>(y) << 12) + static_cast<Pixel>(x));
  return b;
}
int XOf(Pixel p) {
  return static_cast<int>(p & 0xFFF);
}
int YOf(Pixel p) {
  return static_cast<int>((p >> 12) & 0xFFF);
}

// Marks pixels nobody has drawn. Its top byte is set, which Numbered does not produce with base 0,
// so it cannot be mistaken for a source pixel.
constexpr Pixel kOld = 0xFF000000u;

TEST(StretchTest, ShrinkingByTwoKeepsEverySecondColumn) {
  const Bitmap src = Numbered(400, 2);
  Bitmap dst(400, 2, kOld);
  Stretch(dst, 200, 0, 200, 2, src, 0, 0, 400, 2);
  for (int x = 0; x < 200; ++x) EXPECT_EQ(dst.At(x, 0), kOld);
  // Column 201 is the second of the block and shows source column 2.
  for (int x = 200; x < 400; ++x) EXPECT_EQ(XOf(dst.At(x, 1)), 2 * (x - 200));
}

TEST(StretchTest, SameSizeIsACopyAndEnlargingRepeatsEvenly) {
  const Bitmap src = Numbered(7, 5);
  Bitmap same(7, 5, kOld);
  Stretch(same, 0, 0, 7, 5, src, 0, 0, 7, 5);
  EXPECT_EQ(same, src);
  Bitmap big(21, 10, kOld);
  Stretch(big, 0, 0, 21, 10, src, 0, 0, 7, 5);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 21; ++x) {
      ASSERT_EQ(XOf(big.At(x, y)), x / 3);
      ASSERT_EQ(YOf(big.At(x, y)), y / 2);
    }
}

// With a negative extent the start column still shows source column 0 and the block runs left from
// it: dx 8 with dw -5 covers columns 8 down to 4. Rows work the same way upward.
TEST(StretchTest, NegativeExtentsMirrorAroundTheStartColumnAndRow) {
  // Odd sizes: 7 x 5 source onto a mirrored 5 x -3 block.
  const Bitmap src = Numbered(7, 5);
  struct Case {
    int dx, dy, dw, dh;
  };
  // The last case runs off the left and top edges, covering columns 3 to -5 and rows 2 to -8.
  const Case cases[] = {{8, 1, -5, 3}, {2, 7, 5, -3}, {8, 7, -5, -3}, {3, 2, -9, -11}};
  for (const Case& c : cases) {
    Bitmap dst(11, 9, kOld);
    Stretch(dst, c.dx, c.dy, c.dw, c.dh, src, 0, 0, 7, 5);
    const int aw = std::abs(c.dw), ah = std::abs(c.dh);
    for (int y = 0; y < 9; ++y)
      for (int x = 0; x < 11; ++x) {
        const int i = c.dw < 0 ? c.dx - x : x - c.dx;  // counted from the column showing source column 0
        const int j = c.dh < 0 ? c.dy - y : y - c.dy;
        if (i < 0 || i >= aw || j < 0 || j >= ah) {
          ASSERT_EQ(dst.At(x, y), kOld) << x << "," << y;
        } else {
          // Whole-number division picks the source column: for i = 4 and a width of 5, 4 * 7 / 5
          // gives 5.
          ASSERT_EQ(XOf(dst.At(x, y)), i * 7 / aw) << x << "," << y;
          ASSERT_EQ(YOf(dst.At(x, y)), j * 5 / ah) << x << "," << y;
        }
      }
  }
}

TEST(StretchTest, ClippingKeepsTheSamplingOfTheWholeBlock) {
  // Drawn into a small bitmap, the block shows exactly the part of the same block drawn into a
  // large one.
  const Bitmap src = Numbered(13, 11);
  Bitmap large(60, 60, kOld);
  Stretch(large, 20, 20, 31, -17, src, 1, 2, 11, 7);
  Bitmap small(15, 9, kOld);
  // The small bitmap is a window onto the large one at (25, 15), so the start moves by that much,
  // to (-5, 5). If the scale were worked out from the visible part alone, the sampled columns and
  // rows would shift.
  Stretch(small, 20 - 25, 20 - 15, 31, -17, src, 1, 2, 11, 7);
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 15; ++x) ASSERT_EQ(small.At(x, y), large.At(x + 25, y + 15));
}

TEST(StretchTest, EmptySourceDrawsNothingAndReadsStayInside) {
  const Bitmap src = Numbered(9, 7);
  Bitmap dst(9, 7, kOld);
  // An extent of 0 in the source or the target draws nothing, so dst is still untouched after all
  // three calls.
  Stretch(dst, 0, 0, 9, 7, src, 0, 0, 0, 7);
  Stretch(dst, 0, 0, 9, 7, src, 0, 0, 9, 0);
  Stretch(dst, 0, 0, 0, 7, src, 0, 0, 9, 7);
  EXPECT_EQ(dst, Bitmap(9, 7, kOld));
  // A source block reaching past the picture reads its edge pixels instead.
  Stretch(dst, 0, 0, 9, 7, src, 5, -3, 9, 7);
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 9; ++x) {
      // Target column 4 asks for source column 9 and gets 8, the last one; rows 0 to 2 ask for
      // rows above the picture and get row 0.
      ASSERT_EQ(XOf(dst.At(x, y)), std::min(5 + x, 8));
      ASSERT_EQ(YOf(dst.At(x, y)), std::max(y - 3, 0));
    }
}

TEST(StretchTest, ClipRegionLimitsTheWrites) {
  const Bitmap src = Numbered(10, 8);
  const Point tri[] = {{0, 0}, {17, 3}, {4, 13}};
  const Region clip = Region::Polygon(17, 13, tri);
  Bitmap full(17, 13, kOld), clipped(17, 13, kOld);
  // The same mirrored stretch is drawn with and without the clip, so inside the triangle both must
  // agree.
  Stretch(full, 16, 0, -17, 13, src, 0, 0, 10, 8);
  Stretch(clipped, 16, 0, -17, 13, src, 0, 0, 10, 8, &clip);
  for (int y = 0; y < 13; ++y)
    for (int x = 0; x < 17; ++x) ASSERT_EQ(clipped.At(x, y), clip.Contains(x, y) ? full.At(x, y) : kOld);
}

TEST(CopyTest, CopiesTheBlockClippedOnBothSides) {
  const Bitmap src = Numbered(10, 8);
  Bitmap dst(12, 9, kOld);
  Copy(dst, -2, 3, 8, 10, src, 4, -1);  // source rows below 0 and destination columns below 0 drop
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 12; ++x) {
      // Undoes the offsets of the call: sx = x + 6 and sy = y - 4, so target (0, 4) shows source
      // (6, 0). Unlike Stretch, Copy leaves the target alone where the source has no pixel.
      const int sx = x + 2 + 4, sy = y - 3 - 1;
      const bool inside = x < 6 && y >= 3 && y < 13 && sx < 10 && sy >= 0 && sy < 8;
      ASSERT_EQ(dst.At(x, y), inside ? src.At(sx, sy) : kOld) << x << "," << y;
    }
}

TEST(CopyTest, CopyThroughAndClippedCopyWriteOnlyInsideTheRegion) {
  const Bitmap src = Numbered(31, 23);
  const Rect rects[] = {{1, 1, 5, 20}, {3, 4, 30, 6}, {20, 10, 40, 30}};
  // Overlapping rectangles, one of them reaching past the 31 x 23 frame, joined with an ellipse
  // give rows with several separate runs.
  const Region region = Region::FromRects(31, 23, rects).United(Region::Ellipse(31, 23, Rect{8, 8, 25, 22}));
  Bitmap through(31, 23, kOld);
  CopyThrough(through, src, region);
  Bitmap clipped(31, 23, kOld);
  Copy(clipped, 0, 0, 31, 23, src, 0, 0, &region);
  for (int y = 0; y < 23; ++y)
    for (int x = 0; x < 31; ++x) ASSERT_EQ(through.At(x, y), region.Contains(x, y) ? src.At(x, y) : kOld);
  EXPECT_EQ(clipped, through);
  // A region made for a larger frame is cut to the bitmaps.
  Bitmap smaller(20, 15, kOld);
  CopyThrough(smaller, src, region);
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 20; ++x) ASSERT_EQ(smaller.At(x, y), region.Contains(x, y) ? src.At(x, y) : kOld);
}

// The cases shift right, left, down, up and diagonally, since a copy in place overwrites pixels it
// has yet to read if it runs in the wrong direction. The last one also reaches past the edges.
TEST(MoveTest, OverlappingMovesReadTheWholeBlockFirst) {
  struct Case {
    int dx, dy, w, h, sx, sy;
  };
  const Case cases[] = {{3, 0, 8, 7, 0, 0},  {0, 0, 8, 7, 3, 0}, {0, 2, 11, 5, 0, 0},
                        {0, 0, 11, 5, 0, 2}, {1, 1, 9, 6, 2, 0}, {-3, -2, 20, 20, 1, 1}};
  for (const Case& c : cases) {
    const Bitmap before = Numbered(11, 7);
    Bitmap moved = before;
    Move(moved, c.dx, c.dy, c.w, c.h, c.sx, c.sy);
    Bitmap expected = before;
    // Reads from the untouched duplicate, so overlap cannot affect the expected result.
    Copy(expected, c.dx, c.dy, c.w, c.h, before, c.sx, c.sy);
    ASSERT_EQ(moved, expected) << c.dx << "," << c.dy;
  }
}

TEST(SqueezeTest, EqualsAStretchOfTheOldPicture) {
  struct Case {
    int dx, dy, dw, dh;
  };
  // The push-and-squeeze blocks on odd sizes (rows gathered in place from the left or from the
  // right), rows whose columns cross (a mirror, a squeeze into the middle), then shapes that need
  // the snapshot.
  const Case cases[] = {{5, 0, 12, 13},     {0, 0, 12, 13},   {0, 4, 17, 9},    {0, 0, 17, 9},
                        {0, 0, 17, 13},     {0, 0, 1, 1},     {16, 0, -17, 13}, {2, 0, 13, 13},
                        {16, 12, -17, -13}, {-5, -5, 30, 30}, {3, 3, 0, 5}};
  for (const Case& c : cases) {
    const Bitmap before = Numbered(17, 13);
    Bitmap squeezed = before;
    Squeeze(squeezed, c.dx, c.dy, c.dw, c.dh);
    Bitmap expected = before;
    // The source block is the whole old picture of 17 x 13, which Squeeze takes for granted and is
    // therefore not told.
    Stretch(expected, c.dx, c.dy, c.dw, c.dh, before, 0, 0, 17, 13);
    ASSERT_EQ(squeezed, expected) << c.dx << "," << c.dy << "," << c.dw << "," << c.dh;
  }
}

}  // namespace
}  // namespace gfx
