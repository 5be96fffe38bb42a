#include "transitions/Shading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "gfx/Arith.h"

namespace transitions {
namespace {

constexpr gfx::Pixel Grey(int v, uint8_t fourth = 0x5A) {
  return (static_cast<gfx::Pixel>(fourth) << 24) | (static_cast<gfx::Pixel>(v) << 16) |
         (static_cast<gfx::Pixel>(v) << 8) | static_cast<gfx::Pixel>(v);
}

// The offset that was added to each column of row 0 (or each row of column 0).
std::vector<int> ColumnOffsets(const gfx::Bitmap& b, int base) {
  std::vector<int> out;
  for (int x = 0; x < b.Width(); ++x) out.push_back(gfx::BlueOf(b.At(x, 0)) - base);
  return out;
}
std::vector<int> RowOffsets(const gfx::Bitmap& b, int base) {
  std::vector<int> out;
  for (int y = 0; y < b.Height(); ++y) out.push_back(gfx::BlueOf(b.At(0, y)) - base);
  return out;
}

TEST(ShadingTest, ColumnRampForAShortBand) {
  gfx::Bitmap b(14, 3, Grey(200));
  ShadeColumns(b, 48, 2, 10);
  EXPECT_EQ(ColumnOffsets(b, 200),
            (std::vector<int>{0, 0, -48, -39, -30, -21, -12, -3, -12, -21, -30, -39, 0, 0}));
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 14; ++x) {
      const gfx::Pixel p = b.At(x, y);
      ASSERT_EQ(p >> 24, 0x5Au);
      ASSERT_EQ(gfx::RedOf(p), gfx::BlueOf(p));
      ASSERT_EQ(gfx::GreenOf(p), gfx::BlueOf(p));
      ASSERT_EQ(gfx::BlueOf(p), gfx::BlueOf(b.At(x, 0)));
    }
}

TEST(ShadingTest, RowRampRunsFromTheBandsBottomRowUpwards) {
  gfx::Bitmap b(3, 13, Grey(200));
  ShadeRows(b, 48, 1, 10);
  // Rows 1 .. 10, listed top to bottom; the bottom row gets -48 and the turn is at the fifth.
  EXPECT_EQ(RowOffsets(b, 200),
            (std::vector<int>{0, -57, -48, -39, -30, -21, -12, -21, -30, -39, -48, 0, 0}));
}

TEST(ShadingTest, ColumnRampForAWideBandRisesEverySecondColumn) {
  gfx::Bitmap b(200, 1, Grey(100));
  ShadeColumns(b, 48, 0, 200);
  const std::vector<int> r = ColumnOffsets(b, 100);
  // r[i - 1] is the offset of index i.
  struct Case {
    int index, offset;
  };
  const Case cases[] = {{1, -48}, {2, -48}, {3, -47}, {4, -47},  {98, 0},    {99, 1},
                        {100, 1}, {101, 0}, {102, 0}, {103, -1}, {199, -49}, {200, -49}};
  for (const Case& c : cases) EXPECT_EQ(r[c.index - 1], c.offset) << c.index;
}

TEST(ShadingTest, ChannelsClampAndTrivialBandsChangeNothing) {
  gfx::Bitmap dark(12, 1, Grey(20));
  ShadeColumns(dark, 48, 0, 10);
  EXPECT_EQ(gfx::BlueOf(dark.At(0, 0)), 0);  // 20 - 48
  gfx::Bitmap bright(200, 1, Grey(255));
  ShadeColumns(bright, 48, 0, 200);
  EXPECT_EQ(gfx::BlueOf(bright.At(98, 0)), 255);  // + 1 stays 255

  const gfx::Bitmap original(6, 6, Grey(90));
  gfx::Bitmap b = original;
  ShadeColumns(b, 48, 0, 1);
  ShadeColumns(b, 0, 0, 6);
  ShadeRows(b, 48, 0, 1);
  ShadeRows(b, 0, 0, 6);
  EXPECT_EQ(b, original);
}

TEST(ShadingTest, BandsReachingPastTheBitmapKeepTheirRamp) {
  gfx::Bitmap b(5, 5, Grey(200));
  ShadeColumns(b, 48, -3, 10);  // indices 4 .. 8 are visible
  EXPECT_EQ(ColumnOffsets(b, 200), (std::vector<int>{-21, -12, -3, -12, -21}));
  gfx::Bitmap c(5, 5, Grey(200));
  ShadeRows(c, 48, -3, 10);  // rows -3 .. 6; row y is step 7 - y counted from the bottom
  EXPECT_EQ(RowOffsets(c, 200), (std::vector<int>{-30, -21, -12, -21, -30}));
}

TEST(ShadingTest, BlendRectMovesTowardsTheSourceWithFloorDivision) {
  gfx::Bitmap dst(4, 3, gfx::MakePixel(10, 200, 77));
  dst.Set(3, 2, 0x12000000u | (dst.At(3, 2) & 0x00FFFFFFu));
  const gfx::Bitmap src(4, 3, gfx::MakePixel(255, 3, 77));
  struct Case {
    int percent;
    int red, green;
  };
  // a = MulDiv(256, percent, 100); d + floor((s - d) * a / 256).
  const Case cases[] = {{50, 132, 101}, {0, 10, 200},  {100, 255, 3},
                        {1, 12, 197},   {150, 255, 3}, {-20, 10, 200}};
  for (const Case& c : cases) {
    gfx::Bitmap b = dst;
    BlendRect(b, src, c.percent, 1, 1, 10, 10);
    EXPECT_EQ(b.At(0, 0), dst.At(0, 0));
    EXPECT_EQ(b.At(1, 0), dst.At(1, 0));
    EXPECT_EQ(gfx::RedOf(b.At(2, 2)), c.red) << c.percent;
    EXPECT_EQ(gfx::GreenOf(b.At(2, 2)), c.green) << c.percent;
    EXPECT_EQ(gfx::BlueOf(b.At(2, 2)), 77);
    EXPECT_EQ(b.At(3, 2) >> 24, 0x12u);
  }
}

// BlendRect works on groups of pixels with a per-pixel tail; every pair of byte values, on an odd
// width and an offset rectangle, must come out as the plain formula says.
TEST(ShadingTest, BlendRectMatchesTheFormulaForEveryPairOfBytes) {
  constexpr int kWidth = 263;  // not a multiple of the group, so the tail runs too
  constexpr int kHeight = 256;
  gfx::Bitmap dst(kWidth, kHeight);
  gfx::Bitmap src(kWidth, kHeight);
  // Column x - 3 and row y give every (d, s) pair in blue, and shuffled pairs in green and red.
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const int d = (x - 3) & 0xFF;
      dst.Set(x, y,
              (static_cast<gfx::Pixel>(x * 7 + y) << 24) | gfx::MakePixel(255 - d, (d * 5 + y) & 0xFF, d));
      src.Set(x, y, (static_cast<gfx::Pixel>(y) << 24) | gfx::MakePixel(y, 255 - y, y));
    }
  for (int percent : {1, 33, 50, 77, 99}) {
    const int a = gfx::MulDiv(256, percent, 100);
    gfx::Bitmap b = dst;
    BlendRect(b, src, percent, 3, 0, 259, kHeight);
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const gfx::Pixel dp = dst.At(x, y);
        gfx::Pixel expected = dp;
        if (x >= 3 && x < 3 + 259) {
          auto channel = [&](int shift) {
            const int dc = static_cast<int>((dp >> shift) & 0xFF);
            const int sc = static_cast<int>((src.At(x, y) >> shift) & 0xFF);
            const int blended = dc + static_cast<int>(std::floor((sc - dc) * a / 256.0));
            return static_cast<gfx::Pixel>(blended) << shift;
          };
          expected = (dp & 0xFF000000u) | channel(16) | channel(8) | channel(0);
        }
        ASSERT_EQ(b.At(x, y), expected) << "percent " << percent << " at " << x << ", " << y;
      }
  }
}

}  // namespace
}  // namespace transitions
