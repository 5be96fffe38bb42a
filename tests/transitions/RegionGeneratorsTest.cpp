/*
 * Holds the region generators to the pixels their extents and modes call for. Bars, sectors and
 * polygons are checked against cases worked by hand. The shred and speckle shapes depend on a
 * shared random seed, so their tests set it first, through SeedScope or SetRandomSeed. Several of
 * them also check the seed left behind, because the number of draws counts as part of the result.
 * Where a table would be too long, a transposed region or a replay of the draws serves as the
 * reference.
 */
#include "transitions/RegionGenerators.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <vector>

#include "transitions/Random.h"

namespace transitions {
namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

// The seed after the given number of draws of a linear congruential generator. The product is
// meant to wrap modulo 2^32, which unsigned arithmetic guarantees.
uint32_t Advanced(uint32_t seed, int draws) {
  for (int i = 0; i < draws; ++i) seed = seed * 134775813u + 1u;
  return seed;
}

// The region with x and y exchanged.
gfx::Region TransposedRegion(const gfx::Region& r) {
  std::vector<gfx::Rect> rects;
  for (const auto& band : r.Bands())
    for (const auto& span : r.SpansOf(band))
      rects.push_back(gfx::Rect{band.top, span.left, band.bottom, span.right});
  // Height comes first because the frame turns together with the rectangles.
  return gfx::Region::FromRects(r.FrameHeight(), r.FrameWidth(), rects);
}

TEST(BarsRgnTest, BarThicknessFollowsTheShorterSide) {
  struct Case {
    int w, h, bar;
  };
  // Each thickness equals the shorter side / 50 + 1 in whole numbers: 100 gives 3, 49 gives 1,
  // 1080 gives 22.
  const Case cases[] = {{200, 100, 3}, {49, 300, 1}, {1920, 1080, 22}};
  for (const Case& c : cases) {
    const gfx::Region r = CreateBarsRgn(2, 0, c.w, c.h, 2, 0);  // every second bar, two pixels long
    EXPECT_TRUE(r.Contains(1, 0));
    EXPECT_TRUE(r.Contains(1, c.bar - 1));
    EXPECT_FALSE(r.Contains(1, c.bar));
    EXPECT_FALSE(r.Contains(1, 2 * c.bar - 1));
    EXPECT_TRUE(r.Contains(1, 2 * c.bar));
    EXPECT_FALSE(r.Contains(2, 0));
  }
}

// What an extent has beyond the width goes to the odd bars: 260 on 200 columns leaves them 60.
// Mode 3 differs in growing both sets at once, from opposite sides.
TEST(BarsRgnTest, FirstHalfGrowsTheEvenBarsSecondHalfTheOddOnes) {
  // 200 x 100, bars 3 rows thick: rows 0-2 are bar 0, rows 3-5 bar 1.
  struct Case {
    int mode, x;
    int evenLeft, evenRight;  // columns of row 0 (bar 0)
    int oddLeft, oddRight;    // columns of row 3 (bar 1)
  };
  const Case cases[] = {
      {1, 50, 150, 200, 0, 0},    {2, 50, 0, 50, 0, 0},     {4, 50, 0, 50, 0, 0},
      {5, 50, 150, 200, 0, 0},    {3, 50, 150, 200, 0, 50}, {1, 260, 0, 200, 140, 200},
      {4, 260, 0, 200, 140, 200}, {2, 260, 0, 200, 0, 60},  {5, 260, 0, 200, 0, 60},
      {0, 50, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const gfx::Region r = CreateBarsRgn(c.x, 0, 200, 100, c.mode, 0);
    // These two only supply an expected area. An empty set has no bounds worth comparing, so the
    // area is checked on its own first.
    const gfx::Region even = gfx::Region::FromRect(200, 1, {c.evenLeft, 0, c.evenRight, 1});
    const gfx::Region odd = gfx::Region::FromRect(200, 1, {c.oddLeft, 0, c.oddRight, 1});
    const gfx::Region row0 = r.Intersected(gfx::Region::FromRect(200, 100, {0, 0, 200, 1}));
    const gfx::Region row3 = r.Intersected(gfx::Region::FromRect(200, 100, {0, 3, 200, 4}));
    EXPECT_EQ(row0.Area(), even.Area()) << c.mode << " " << c.x;
    EXPECT_EQ(row3.Area(), odd.Area()) << c.mode << " " << c.x;
    if (!even.IsEmpty()) {
      EXPECT_EQ(row0.Bounds(), (gfx::Rect{c.evenLeft, 0, c.evenRight, 1})) << c.mode;
    }
    if (!odd.IsEmpty()) {
      EXPECT_EQ(row3.Bounds(), (gfx::Rect{c.oddLeft, 3, c.oddRight, 4})) << c.mode;
    }
    // Every bar of a set looks the same: row 6 is like row 0 and row 9 like row 3.
    EXPECT_EQ(r.Contains(c.evenLeft, 6), r.Contains(c.evenLeft, 0));
    EXPECT_EQ(r.Contains(c.oddRight - 1, 9), r.Contains(c.oddRight - 1, 3));
  }
}

TEST(BarsRgnTest, VerticalBarsAreTheHorizontalOnesTransposed) {
  for (int mode = 0; mode <= 5; ++mode)
    for (int extent : {0, 7, 31, 45, 46, 70, 92}) {
      // Both calls have 37 as the shorter side, so the bars are equally thick. The extents go from
      // nothing, through 45 and 46 around the full length, to 92, twice that length.
      EXPECT_EQ(CreateBarsRgn(0, extent, 37, 46, 0, mode),
                TransposedRegion(CreateBarsRgn(extent, 0, 46, 37, mode, 0)))
          << mode << " " << extent;
    }
}

TEST(ShredRgnTest, FullExtentHasNoJitterButStillDrawsOncePerStrip) {
  // 300 x 201: strips of 2 rows; 201 mod 2 = 1 lengthens each strip by a row.
  SeedScope scope(1234);
  const gfx::Region r = CreateShredRgn(300, 0, 300, 201, 1, 0);
  EXPECT_EQ(r, gfx::Region::FromRect(300, 201, {0, 0, 300, 201}));
  // Strips start at rows 0, 2, ... 200, which makes 101 draws.
  EXPECT_EQ(RandomSeed(), Advanced(1234, 101));
  const gfx::Region beyond = CreateShredRgn(0, 350, 300, 201, 0, 2);  // Y past H: length Y, clipped
  EXPECT_EQ(beyond, gfx::Region::FromRect(300, 201, {0, 0, 300, 201}));
}

TEST(ShredRgnTest, StripLengthsStayWithinATenthAroundTheExtent) {
  SeedScope scope(99);
  const int w = 400, h = 300, x = 150;  // strips of 2, jitter 40
  for (int mode : {1, 2}) {
    const gfx::Region r = CreateShredRgn(x, 0, w, h, mode, 0);
    bool varied = false;
    int previous = -1;
    // One row per strip is enough: 300 is a multiple of 2, so no strip is lengthened into the
    // next.
    for (int y = 0; y < h; y += 2) {
      const gfx::Region row = r.Intersected(gfx::Region::FromRect(w, h, {0, y, w, y + 1}));
      const int length = static_cast<int>(row.Area());
      // The jitter is a tenth of the width, so lengths lie in 110 .. 189.
      EXPECT_GE(length, x - 40);
      EXPECT_LT(length, x + 40);
      EXPECT_EQ(row.Bounds().left == 0, mode == 2);
      // The first strip has no predecessor, which -1 marks. One pair of unequal neighbours is
      // enough to show that jitter is applied.
      varied |= previous >= 0 && previous != length;
      previous = length;
    }
    EXPECT_TRUE(varied);
  }
}

TEST(ShredRgnTest, MiddleModesSplitTheLengthAroundTheMiddleOrTheEdges) {
  SeedScope scope(5);
  const gfx::Region out = CreateShredRgn(400, 0, 400, 300, 3, 0);  // h = 200 on each side of 200
  EXPECT_EQ(out, gfx::Region::FromRect(400, 300, {0, 0, 400, 300}));
  const gfx::Region in = CreateShredRgn(101, 0, 400, 300, 4, 0);
  // Length 101 (with jitter, so only roughly): about 50 from each edge, nothing in the middle.
  EXPECT_TRUE(in.Contains(0, 10));
  EXPECT_TRUE(in.Contains(399, 10));
  // Even with 40 pixels of jitter the length stays near 140 at most, about 70 from each edge.
  EXPECT_FALSE(in.Contains(200, 10));
}

TEST(SpeckleRgnTest, BlocksFollowTheDrawsOnAThreeHundredWidePicture) {
  // W = 300: zone 30, blocks 2 x 2, one row of blocks every row, 15 blocks per row, the nearest
  // 11 with chance 2/i. Replaying the draws tells which blocks must be there.
  const int w = 300, h = 6, x = 100;
  SetRandomSeed(777);
  std::vector<std::vector<bool>> expected(h, std::vector<bool>(w, false));
  for (int y = 0; y < h; ++y) {
    for (int yy = y; yy < std::min(y + 2, h); ++yy)
      for (int c = w - x; c < w; ++c) expected[yy][c] = true;
    // Blocks are drawn from the far end towards the front, and the order matters because the range
    // of each draw depends on i. Block 15 covers columns 170 and 171, block 1 columns 198 and 199,
    // right beside the front at 200.
    for (int i = 15; i >= 1; --i) {
      const int r = RandomInt(i);
      // A far block needs a 0, a near one a 0 or 1. For i = 1 and 2 every possible draw passes, so
      // those two blocks are always there.
      if (r > (i <= 11 ? 1 : 0)) continue;
      for (int yy = y; yy < std::min(y + 2, h); ++yy)
        for (int c = w - x - 2 * i; c < w - x - 2 * i + 2; ++c) expected[yy][c] = true;
    }
  }
  // The state after 6 x 15 = 90 calls of RandomInt, which the generator must reach too.
  const uint32_t after = RandomSeed();
  SetRandomSeed(777);
  const gfx::Region r = CreateSpeckleRgn(x, 0, w, h, 1, 0);
  EXPECT_EQ(RandomSeed(), after);
  for (int y = 0; y < h; ++y)
    for (int c = 0; c < w; ++c) ASSERT_EQ(r.Contains(c, y), expected[y][c]) << c << "," << y;
}

TEST(SpeckleRgnTest, FrontAlonePastTheFullExtentAndVerticalFromTheTop) {
  SeedScope scope(3);
  EXPECT_EQ(CreateSpeckleRgn(300, 0, 300, 50, 2, 0), gfx::Region::FromRect(300, 50, {0, 0, 300, 50}));
  const gfx::Region top = CreateSpeckleRgn(0, 40, 60, 300, 0, 2);
  EXPECT_TRUE(top.Contains(10, 39));
  EXPECT_TRUE(top.Contains(10, 41));  // the nearest block is always there
  EXPECT_FALSE(top.Contains(10, 40 + 30));
}

// The speckle region as its rules state it: every front and block as a rectangle of a list.
gfx::Region SpeckleRectangles(int x, int y, int w, int h, int hMode, int vMode) {
  std::vector<gfx::Rect> rects;
  const auto pass = [&](int extent, int length, int depth, int mode, bool vertical) {
    // Once the front has reached the far side there is no zone, so n is 0 and nothing is drawn.
    const int z = extent < length ? length / 10 : 0;
    // The minimum of 2 keeps b / 2 above zero, without which the loop over the depth would not
    // advance. A length of 1920 gives z = 192, b = 9, n = 21 and t = 576 / 36 = 16.
    const int b = std::max(z / 20, 2);
    const int n = z / b;
    const int t = (3 * z) / (4 * b);
    const auto add = [&](int left, int top, int right, int bottom) {
      rects.push_back(vertical ? gfx::Rect{top, left, bottom, right} : gfx::Rect{left, top, right, bottom});
    };
    // Rows of blocks start half a block apart and so overlap: with b = 9 a new one begins every 4
    // pixels.
    for (int f = 0; f < depth; f += b / 2) {
      if (mode == 1) {
        add(length - extent, f, length, f + b);
      } else {
        add(0, f, extent, f + b);
      }
      for (int i = n; i >= 1; --i) {
        const int r = RandomInt(i);
        if (r > (i <= t ? 1 : 0)) continue;
        if (mode == 1) {
          add(length - extent - i * b, f, length - extent - i * b + b, f + b);
        } else {
          add(extent + i * b - b, f, extent + i * b, f + b);
        }
      }
    }
  };
  // Both passes draw from one sequence, so exchanging them would change the blocks.
  if (hMode != 0) pass(x, w, h, hMode, false);
  if (vMode != 0) pass(y, h, w, vMode, true);
  return gfx::Region::FromRects(w, h, rects);
}

TEST(SpeckleRgnTest, SameDrawsAndPixelsAsTheRectangleList) {
  struct Case {
    int w, h, x, y, hMode, vMode;
  };
  const Case cases[] = {
      {640, 480, 0, 0, 1, 0},      {640, 480, 320, 0, 1, 0},    {640, 480, 100, 0, 2, 0},
      {640, 480, 0, 240, 0, 1},    {640, 480, 0, 7, 0, 2},      {640, 480, 640, 480, 1, 0},
      {640, 480, 0, 480, 0, 2},    {1920, 1080, 900, 0, 1, 0},  {1920, 1080, 0, 500, 0, 1},
      {1921, 1079, 1500, 0, 2, 0}, {1921, 1079, 0, 1000, 0, 2}, {300, 6, 100, 0, 1, 0},
      {37, 251, 3, 99, 0, 1},      {251, 37, 99, 3, 2, 0},      {128, 64, 60, 30, 1, 2},
      {200, 150, 150, 20, 2, 1},   {1, 1, 0, 0, 1, 1},          {64, 64, 700, -5, 2, 3},
      {0, 30, 5, 5, 1, 0},         {30, 0, 5, 5, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.w << " x " << c.h << " at " << c.x << ", " << c.y << " modes "
                                      << c.hMode << ", " << c.vMode);
    SetRandomSeed(2024);
    const gfx::Region expected = SpeckleRectangles(c.x, c.y, c.w, c.h, c.hMode, c.vMode);
    // Equal pixels alone would not reveal a different number of draws for blocks that are dropped
    // or covered.
    const uint32_t after = RandomSeed();
    SetRandomSeed(2024);
    EXPECT_EQ(CreateSpeckleRgn(c.x, c.y, c.w, c.h, c.hMode, c.vMode), expected);
    EXPECT_EQ(RandomSeed(), after);
  }
}

TEST(SectorRgnTest, LastArcPointStopsOneStepShortOfTheEnd) {
  // Four steps of a quarter turn around (20, 20): the quadrant from the last point back to the
  // first (up to right, screen y down) is missing.
  const gfx::Region r = CreateSectorRgn(40, 40, 20, 20, 10, 0, 2 * kPi, 4);
  EXPECT_TRUE(r.Contains(22, 22));
  EXPECT_TRUE(r.Contains(17, 22));
  EXPECT_TRUE(r.Contains(17, 17));
  EXPECT_FALSE(r.Contains(22, 17));
  // One step gives a single arc point and zero steps none, too few to enclose an area.
  EXPECT_TRUE(CreateSectorRgn(40, 40, 20, 20, 10, 0, kPi, 1).IsEmpty());
  EXPECT_TRUE(CreateSectorRgn(40, 40, 20, 20, 10, 0, kPi, 0).IsEmpty());
}

TEST(PolygonRgnTest, FlatCoordinateListMakesThePolygon) {
  // The ninth number has no partner to form a point with and is ignored.
  const int square[] = {2, 3, 12, 3, 12, 9, 2, 9, 77};
  EXPECT_EQ(PolygonRgn(20, 20, square), gfx::Region::FromRect(20, 20, {2, 3, 12, 9}));
  const int two[] = {2, 3, 12, 3};
  EXPECT_TRUE(PolygonRgn(20, 20, two).IsEmpty());
}

}  // namespace
}  // namespace transitions
