/*
 * Checks a growing list of rectangles that yields one region clipped to a given frame size. A list
 * without rectangles yields no region, while one holding only empty rectangles yields a region
 * without pixels.
 */
#include "transitions/ComplexRegion.h"

#include <gtest/gtest.h>

namespace transitions {
namespace {

// Inverted extremes, so the first rectangle's edges replace all four through plain minimum and
// maximum.
constexpr gfx::Rect kEmptyBounds{2147483647, 2147483647, -2147483647, -2147483647};

TEST(ComplexRegionTest, NothingAddedGivesNoRegion) {
  TComplexRegion rects;
  EXPECT_FALSE(rects.CreateRegion(10, 10).has_value());
  EXPECT_EQ(rects.Capacity(), 0);
  EXPECT_EQ(rects.Count(), 0);
  EXPECT_EQ(rects.Bounds(), kEmptyBounds);
}

TEST(ComplexRegionTest, StorageGrowsFiveHundredRectanglesAtATime) {
  TComplexRegion rects;
  rects.AddRect(0, 0, 1, 1);
  EXPECT_EQ(rects.Capacity(), 500);
  for (int i = 1; i < 500; ++i) rects.AddRect(i, 0, i + 1, 1);
  EXPECT_EQ(rects.Capacity(), 500);
  // The 501st rectangle no longer fits the first block, so capacity grows by another 500.
  rects.AddRect(0, 1, 1, 2);
  EXPECT_EQ(rects.Count(), 501);
  EXPECT_EQ(rects.Capacity(), 1000);
  EXPECT_EQ(rects.Rects()[500], (gfx::Rect{0, 1, 1, 2}));
  rects.Clear();
  EXPECT_EQ(rects.Capacity(), 0);
  EXPECT_EQ(rects.Bounds(), kEmptyBounds);
  EXPECT_FALSE(rects.CreateRegion(10, 10).has_value());
}

TEST(ComplexRegionTest, EmptyAndInvertedRectanglesWidenTheBoundsButAddNoPixels) {
  TComplexRegion rects;
  rects.AddRect(8, 9, 3, 2);
  rects.AddRect(-5, 4, -5, 40);
  // Corners are not swapped into order: left is min(8, -5), top min(9, 4), right max(3, -5) and
  // bottom max(2, 40).
  EXPECT_EQ(rects.Bounds(), (gfx::Rect{-5, 4, 3, 40}));
  const auto region = rects.CreateRegion(20, 20);
  ASSERT_TRUE(region.has_value());
  EXPECT_TRUE(region->IsEmpty());
}

TEST(ComplexRegionTest, RegionIsTheUnionClippedToTheFrameAndCanBeMadeTwice) {
  TComplexRegion rects;
  rects.AddRect(2, 2, 6, 5);
  rects.AddRect(4, 3, 30, 4);
  const auto first = rects.CreateRegion(10, 8);
  const auto second = rects.CreateRegion(10, 8);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(*first, *second);
  EXPECT_EQ(first->Area(), 4 * 3 + 4);  // the second rectangle adds columns 6 .. 9 of row 3
  // The right edge is 10, not 30, because the frame is 10 wide.
  EXPECT_EQ(first->Bounds(), (gfx::Rect{2, 2, 10, 5}));
}

}  // namespace
}  // namespace transitions
