/*
 * Compares Region with slower reference answers worked out pixel by pixel. MaskOf spreads a
 * region's bands and spans into a grid of booleans, which the tests hold against rectangles,
 * winding numbers or the ellipse equation taken at pixel centres. Other tests compare regions with
 * ==, so regions built in different ways must end in the same form. The random tests use fixed
 * seeds, so that a failing shape comes again on the next run.
 */
#include "gfx/Region.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace gfx {
namespace {

// Pixel-by-pixel picture of a region, the reference the tests compare against.
using Mask = std::vector<std::vector<bool>>;

// Band and span ends are exclusive: a band from 3 to 5 fills rows 3 and 4. The grid has the
// frame's size and is indexed unchecked, so the bands must lie inside the frame.
Mask MaskOf(const Region& r) {
  Mask m(r.FrameHeight(), std::vector<bool>(r.FrameWidth(), false));
  for (const auto& band : r.Bands())
    for (int y = band.top; y < band.bottom; ++y)
      for (const auto& span : r.SpansOf(band))
        for (int x = span.left; x < span.right; ++x) m[y][x] = true;
  return m;
}

long long Count(const Mask& m) {
  long long n = 0;
  for (const auto& row : m)
    for (bool b : row) n += b ? 1 : 0;
  return n;
}

// Winding number of the pixel centre (x + 0.5, y + 0.5), computed the textbook way.
int WindingAt(std::span<const Point> pts, int x, int y) {
  const double px = x + 0.5;
  const double py = y + 0.5;
  int winding = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    const Point a = pts[i];
    const Point b = pts[(i + 1) % pts.size()];
    // The sign tells on which side of the edge the centre lies, and edges to the right of the
    // centre count. For a = (0, 0), b = (0, 10) and the centre (-1.5, 5.5), cross is 15 and the
    // winding goes up by one; the same edge drawn the other way takes one off. A centre exactly on
    // an edge gives 0 and does not count it, so a left edge is inside the shape and a right edge
    // outside.
    const double cross = (b.x - a.x) * (py - a.y) - (px - a.x) * (b.y - a.y);
    if (a.y <= py && b.y > py && cross > 0) ++winding;
    if (a.y > py && b.y <= py && cross < 0) --winding;
  }
  return winding;
}

Region RandomRegion(std::mt19937& rng, int w, int h) {
  // The range goes past the 40 x 37 frame on all sides, and ends may come before starts, so
  // clipping and inverted rectangles are covered too.
  std::uniform_int_distribution<int> coord(-5, 45);
  std::vector<Rect> rects;
  const int n = rng() % 12;
  for (int i = 0; i < n; ++i) rects.push_back(Rect{coord(rng), coord(rng), coord(rng), coord(rng)});
  Region r = Region::FromRects(w, h, rects);
  if (rng() % 2 == 0)
    r.Unite(Region::Ellipse(w, h, Rect{coord(rng), coord(rng), coord(rng) + 20, coord(rng) + 20}));
  return r;
}

TEST(RegionTest, FromRectsCoversExactlyTheRectanglesClippedToTheFrame) {
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> coord(-10, 50);
  for (int round = 0; round < 200; ++round) {
    const int w = 33, h = 29;
    std::vector<Rect> rects;
    const int n = 1 + rng() % 30;
    for (int i = 0; i < n; ++i) rects.push_back(Rect{coord(rng), coord(rng), coord(rng), coord(rng)});
    const Region r = Region::FromRects(w, h, rects);
    Mask expected(h, std::vector<bool>(w, false));
    Region pairwise(w, h);
    for (const Rect& rect : rects) {
      pairwise.Unite(Region::FromRect(w, h, rect));
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          if (rect.Contains(x, y)) expected[y][x] = true;
    }
    ASSERT_EQ(MaskOf(r), expected);
    ASSERT_EQ(r, pairwise);  // one canonical form however a region was made
    ASSERT_EQ(r.Area(), Count(expected));
    // Runs one pixel past the frame on each side, where Contains must be false; the range checks
    // come first so that expected is not indexed outside.
    for (int y = -1; y <= h; ++y)
      for (int x = -1; x <= w; ++x)
        ASSERT_EQ(r.Contains(x, y), y >= 0 && y < h && x >= 0 && x < w && expected[y][x]);
  }
}

TEST(RegionTest, EmptyAndInvertedRectanglesAddNothing) {
  // In order: no width, left beyond right, no size at all, and wholly outside the 30 x 30 frame.
  const Rect rects[] = {{5, 5, 5, 9}, {9, 2, 3, 8}, {0, 0, 0, 0}, {40, 40, 50, 50}};
  EXPECT_TRUE(Region::FromRects(30, 30, rects).IsEmpty());
  EXPECT_EQ(Region::FromRects(30, 30, rects).Bounds(), Rect{});
}

TEST(RegionTest, AlgebraIdentitiesHold) {
  std::mt19937 rng(11);
  for (int round = 0; round < 300; ++round) {
    const Region a = RandomRegion(rng, 40, 37);
    const Region b = RandomRegion(rng, 40, 37);
    const Region both = a.Intersected(b);
    const Region either = a.United(b);
    EXPECT_EQ(either.Area() + both.Area(), a.Area() + b.Area());
    EXPECT_EQ(a.SymmetricDifference(b), either.Subtracted(both));
    EXPECT_EQ(a.SymmetricDifference(a).Area(), 0);
    EXPECT_EQ(a.Subtracted(b).United(both), a);
    EXPECT_EQ(a.United(b), b.United(a));
    // The identities could still hold if several operations were wrong in step, so the results are
    // checked against the masks too.
    const Mask ma = MaskOf(a), mb = MaskOf(b), mi = MaskOf(both), mx = MaskOf(a.SymmetricDifference(b));
    for (int y = 0; y < 37; ++y)
      for (int x = 0; x < 40; ++x) {
        ASSERT_EQ(mi[y][x], ma[y][x] && mb[y][x]);
        ASSERT_EQ(mx[y][x], ma[y][x] != mb[y][x]);
      }
  }
}

TEST(RegionTest, UnionOfManyEqualsUnitingOneByOne) {
  std::mt19937 rng(5);
  for (size_t count : {0u, 1u, 2u, 3u, 7u, 16u, 33u}) {
    std::vector<Region> pieces;
    // Starts as the default region and takes its frame from the first piece; for a count of 0 it
    // must equal the union of nothing.
    Region sequential;
    for (size_t i = 0; i < count; ++i) {
      pieces.push_back(RandomRegion(rng, 40, 37));
      sequential.Unite(pieces.back());
    }
    EXPECT_EQ(Region::UnionOf(pieces), sequential) << count;
  }
}

TEST(RegionTest, WithoutRectCutsExactlyTheRectangle) {
  const Region full = Region::FromRect(20, 10, Rect{0, 0, 20, 10});
  // The bottom of 100 is clipped at 10, so columns 5 to 7 are cut from rows 2 to 9: 3 * 8 = 24
  // pixels.
  const Region cut = full.WithoutRect(Rect{5, 2, 8, 100});
  EXPECT_EQ(cut.Area(), 200 - 3 * 8);
  EXPECT_FALSE(cut.Contains(5, 2));
  EXPECT_TRUE(cut.Contains(4, 2));
  EXPECT_TRUE(cut.Contains(5, 1));
  EXPECT_EQ(cut.FrameWidth(), 20);
  EXPECT_EQ(cut.Bounds(), (Rect{0, 0, 20, 10}));
}

TEST(RegionTest, BoundsAndTouchingPiecesMergeIntoOneShape) {
  // The first two touch at x = 6 and the third continues them at y = 8. Touching spans have to
  // join, and then bands with equal spans, to leave one band.
  const Rect pieces[] = {{2, 3, 6, 8}, {6, 3, 9, 8}, {2, 8, 9, 12}};
  const Region r = Region::FromRects(50, 50, pieces);
  EXPECT_EQ(r, Region::FromRect(50, 50, Rect{2, 3, 9, 12}));
  EXPECT_EQ(r.Bands().size(), 1u);
  EXPECT_EQ(r.Bounds(), (Rect{2, 3, 9, 12}));
}

TEST(RegionTest, UnionWithDefaultRegionTakesTheLargerFrame) {
  Region acc;
  acc.Unite(Region::FromRect(30, 20, Rect{1, 1, 4, 4}));
  EXPECT_EQ(acc.FrameWidth(), 30);
  EXPECT_EQ(acc.FrameHeight(), 20);
  EXPECT_EQ(acc.Area(), 9);
}

TEST(RegionTest, SelfIntersectingStarFillsItsCentreUnderNonZeroWinding) {
  // A pentagram drawn in one stroke: the centre pentagon has winding number 2.
  const Point star[] = {{50, 5}, {76, 86}, {7, 36}, {93, 36}, {24, 86}};
  const Region r = Region::Polygon(100, 100, star);
  // Even-odd filling would leave the centre empty.
  EXPECT_TRUE(r.Contains(50, 50));
  EXPECT_EQ(WindingAt(star, 50, 50), 2);
  const Mask m = MaskOf(r);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) ASSERT_EQ(m[y][x], WindingAt(star, x, y) != 0) << x << "," << y;
}

TEST(RegionTest, PolygonsMatchTheWindingRuleAndClipToTheFrame) {
  std::mt19937 rng(3);
  std::uniform_int_distribution<int> coord(-20, 60);
  for (int round = 0; round < 200; ++round) {
    std::vector<Point> pts(3 + rng() % 6);
    for (Point& p : pts) p = Point{coord(rng), coord(rng)};
    const Region r = Region::Polygon(41, 37, pts);
    const Mask m = MaskOf(r);
    for (int y = 0; y < 37; ++y)
      for (int x = 0; x < 41; ++x)
        ASSERT_EQ(m[y][x], WindingAt(pts, x, y) != 0) << round << ":" << x << "," << y;
  }
}

TEST(RegionTest, PolygonsSharingAnEdgeNeitherOverlapNorLeaveAGap) {
  // The diagonal passes exactly through the centre (18.5, 11.5) of pixel (18, 11), which must go
  // to one of the triangles, not to both or neither.
  const Point upper[] = {{0, 0}, {37, 0}, {37, 23}};
  const Point lower[] = {{0, 0}, {37, 23}, {0, 23}};
  const Region a = Region::Polygon(37, 23, upper);
  const Region b = Region::Polygon(37, 23, lower);
  EXPECT_TRUE(a.Intersected(b).IsEmpty());
  EXPECT_EQ(a.United(b), Region::FromRect(37, 23, Rect{0, 0, 37, 23}));
}

TEST(RegionTest, DegeneratePolygonsAreEmpty) {
  const Point two[] = {{0, 0}, {10, 10}};
  // Runs out and back along a line through pixel centres such as (3.5, 3.5), and still must cover
  // nothing.
  const Point line[] = {{0, 0}, {10, 10}, {20, 20}, {5, 5}};
  const Point flat[] = {{0, 5}, {30, 5}, {12, 5}};
  EXPECT_TRUE(Region::Polygon(30, 30, two).IsEmpty());
  EXPECT_TRUE(Region::Polygon(30, 30, line).IsEmpty());
  EXPECT_TRUE(Region::Polygon(30, 30, flat).IsEmpty());
}

TEST(RegionTest, FarAwayPolygonPointsStillClipCorrectly) {
  // A huge triangle whose edges pass through the frame.
  const Point pts[] = {{-2000000000, -10}, {2000000000, -10}, {0, 2000000000}};
  // In the frame's rows the slanted edges are nearly 2,000,000,000 pixels away to either side, so
  // the whole frame is inside. The top edge is 4,000,000,000 long, more than a 32-bit int holds.
  const Region r = Region::Polygon(40, 30, pts);
  EXPECT_EQ(r, Region::FromRect(40, 30, Rect{0, 0, 40, 30}));
}

TEST(RegionTest, EllipseIsInscribedSymmetricAndSampledAtCentres) {
  const Rect boxes[] = {{3, 4, 30, 21}, {0, 0, 1, 1}, {5, 5, 7, 7}, {-10, -4, 25, 16}, {2, 2, 40, 3}};
  for (const Rect& box : boxes) {
    const Region r = Region::Ellipse(40, 30, box);
    const Mask m = MaskOf(r);
    const long long a = box.Width(), b = box.Height();
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x) {
        // Twice the distance from the box centre, which keeps the sum in whole numbers; using the
        // full width and height below matches that doubling. In the box {5, 5, 7, 7} pixel (5, 5)
        // has dx = dy = -1, and 4 + 4 <= 16 puts it inside.
        const long long dx = 2LL * x + 1 - box.left - box.right;
        const long long dy = 2LL * y + 1 - box.top - box.bottom;
        ASSERT_EQ(m[y][x], dx * dx * b * b + dy * dy * a * a <= a * a * b * b) << x << "," << y;
      }
  }
  EXPECT_TRUE(Region::Ellipse(40, 30, Rect{5, 5, 5, 20}).IsEmpty());
}

TEST(RegionTest, RoundRectCornersAreQuarterEllipses) {
  const Rect box{4, 3, 31, 22};
  // Below 2 the corners vanish.
  EXPECT_EQ(Region::RoundRect(40, 30, box, 1, 10), Region::FromRect(40, 30, box));
  EXPECT_EQ(Region::RoundRect(40, 30, box, 10, 0), Region::FromRect(40, 30, box));
  // Corner ellipses as large as the rectangle make the inscribed ellipse.
  EXPECT_EQ(Region::RoundRect(40, 30, box, 500, 500), Region::Ellipse(40, 30, box));
  // A moderate rounding: the corners are cut symmetrically, the edge middles stay.
  const Region r = Region::RoundRect(40, 30, box, 10, 8);
  EXPECT_FALSE(r.Contains(4, 3));
  EXPECT_FALSE(r.Contains(30, 21));
  EXPECT_TRUE(r.Contains(17, 3));
  EXPECT_TRUE(r.Contains(4, 12));
  EXPECT_LT(r.Area(), 27LL * 19);
  const Mask m = MaskOf(r);
  for (int y = box.top; y < box.bottom; ++y)
    for (int x = box.left; x < box.right; ++x) {
      // Right and bottom are exclusive, hence the - 1: with left 4 and right 31, column 4 mirrors
      // column 30.
      ASSERT_EQ(m[y][x], m[y][box.left + box.right - 1 - x]);
      ASSERT_EQ(m[y][x], m[box.top + box.bottom - 1 - y][x]);
    }
  // The corner is the quarter of the 10 x 8 ellipse placed in the corner.
  const Mask corner = MaskOf(Region::Ellipse(40, 30, Rect{4, 3, 14, 11}));
  // Compares just the 5 x 4 pixels of the corner's quarter; past them the rounded rectangle goes
  // straight on while the ellipse turns back.
  for (int y = 3; y < 7; ++y)
    for (int x = 4; x < 9; ++x) ASSERT_EQ(m[y][x], corner[y][x]) << x << "," << y;
}

}  // namespace
}  // namespace gfx
