/*
 * Checks style 127, which uncovers the new picture in square cells at random. The cell side is 2s
 * with s = min(W, H) div 50 + 1, and the draws start from the seed (W + H) * s. Tests replay that
 * sequence, one draw per cell down the columns from the left, and expect a cell to be new when its
 * draw is below the progress. Others check that cells change as a whole, stay once shown, and
 * leave the caller's seed alone.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "EffectFixture.h"
#include "transitions/Families.h"
#include "transitions/Random.h"

namespace transitions {
namespace {

using namespace transitions::testing;

gfx::Bitmap RandomSquareFrame(int w, int h, int progress) {
  return RunFrame(RandomSquareEffects(), 127, w, h, progress);
}

// Cells that reach past the right or bottom edge are judged by their visible part. False means
// that at least one pixel is not new, not that the whole cell is old.
bool CellShowsNew(const gfx::Bitmap& frame, int left, int top, int size) {
  for (int y = top; y < std::min(top + size, frame.Height()); ++y)
    for (int x = left; x < std::min(left + size, frame.Width()); ++x)
      if (!ShowsNewInPlace(frame, x, y)) return false;
  return true;
}

TEST(RandomSquareEffects, CellsAppearInTheOrderOfTheDrawsFromTheSizeSeed) {
  // 400 x 300: cells of 14 x 14 (s = 7), seed (400 + 300) * 7 = 4900, whose first five draws go
  // to the top five cells of the left column.
  {
    // The block ends the scope before any frame is rendered, so this check of the generator stays
    // apart from the check of the effect.
    const SeedScope seed(4900);
    for (int expected : {76, 40, 37, 87, 6}) EXPECT_EQ(RandomInt(100), expected);
  }
  // One more than the draws above, since a cell shows when its draw is less than the progress: a
  // draw of 76 is still hidden at 76 and shown at 77.
  const int firstShown[] = {77, 41, 38, 88, 7};
  for (int cell = 0; cell < 5; ++cell) {
    const int top = cell * 14;
    EXPECT_FALSE(ShowsNewInPlace(RandomSquareFrame(400, 300, firstShown[cell] - 1), 7, top + 7))
        << "cell " << cell;
    EXPECT_TRUE(CellShowsNew(RandomSquareFrame(400, 300, firstShown[cell]), 0, top, 14)) << "cell " << cell;
  }
}

TEST(RandomSquareEffects, EveryCellTakesItsDrawColumnByColumn) {
  // 400 x 300: 29 columns of 22 cells of 14 x 14, the bottom ones (rows 294 to 307) cut off.
  // 389 x 297: cells of 12 x 12 (seed 686 * 6) whose last column starts at 384 and is cut off
  // after 5 pixels.
  for (const auto& [w, h] : {std::pair{400, 300}, {389, 297}})
    for (int progress : {30, 99}) {
      // Rendered before the seed is set below, so that the replay starts at the first draw.
      const gfx::Bitmap frame = RandomSquareFrame(w, h, progress);
      const int s = std::min(w, h) / 50 + 1;
      const SeedScope seed((w + h) * s);
      // Columns must be the outer loop and cut-off cells must take a draw too; otherwise later
      // cells would be compared with the wrong draws.
      for (int left = 0; left < w; left += 2 * s)
        for (int top = 0; top < h; top += 2 * s) {
          const bool shown = RandomInt(100) < progress;
          ASSERT_EQ(CellShowsNew(frame, left, top, 2 * s), shown) << left << "," << top << " at " << progress;
          // A hidden cell passes the check above with a single old pixel, so its first pixel is
          // checked as well.
          ASSERT_EQ(ShowsNewInPlace(frame, left, top), shown) << left << "," << top << " at " << progress;
        }
    }
}

TEST(RandomSquareEffects, SameSquaresInEveryRunAndTheSeedIsPutBack) {
  SetRandomSeed(1);
  const gfx::Bitmap first = RandomSquareFrame(400, 300, 50);
  EXPECT_EQ(RandomSeed(), 1u);
  SetRandomSeed(0xDEADBEEF);
  const gfx::Bitmap second = RandomSquareFrame(400, 300, 50);
  EXPECT_EQ(RandomSeed(), 0xDEADBEEFu);
  EXPECT_EQ(first, second);
}

TEST(RandomSquareEffects, WholeCellsTileThePictureIncludingTheCutOffEdges) {
  // The bottom row of cells (rows 294 to 307) reaches past the picture and is cut off.
  const gfx::Bitmap frame = RandomSquareFrame(400, 300, 50);
  ASSERT_GE(CountRevealed(frame), 0);
  int shown = 0;
  for (int top = 0; top < 300; top += 14)
    for (int left = 0; left < 400; left += 14) {
      // The top left pixel stands for the cell; the rest of the cell must agree with it.
      const bool isNew = ShowsNewInPlace(frame, left, top);
      if (isNew) ++shown;
      for (int y = top; y < std::min(top + 14, 300); ++y)
        for (int x = left; x < std::min(left + 14, 400); ++x)
          ASSERT_EQ(ShowsNewInPlace(frame, x, y), isNew) << x << "," << y;
    }
  // Of 638 cells about 319 are expected at progress 50; the bounds, 159 and 478, only rule out a
  // badly skewed choice.
  EXPECT_GT(shown, 29 * 22 / 4);
  EXPECT_LT(shown, 29 * 22 * 3 / 4);
}

TEST(RandomSquareEffects, SquaresStayOnceShownOnOddSizes) {
  for (const auto& [w, h] : {std::pair{41, 35}, {35, 41}, {101, 53}}) {
    gfx::Bitmap previous = RandomSquareFrame(w, h, 1);
    for (int progress = 2; progress <= 99; ++progress) {
      const gfx::Bitmap frame = RandomSquareFrame(w, h, progress);
      ASSERT_GE(CountRevealed(frame), 0);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          ASSERT_TRUE(!ShowsNewInPlace(previous, x, y) || ShowsNewInPlace(frame, x, y)) << progress;
      // Comparing neighbouring frames is enough: a pixel that never turns back from one step to
      // the next stays new up to 99.
      previous = frame;
    }
  }
}

}  // namespace
}  // namespace transitions
