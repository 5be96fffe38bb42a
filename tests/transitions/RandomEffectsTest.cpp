/*
 * Checks three styles whose frames depend on pseudo-random draws: a dissolve by pixels (169), by
 * rows (170) and by columns (171). The tests replay the draws from the seed W + H and expect a
 * pixel, row or column to show the new picture exactly when its draw is below the progress. This
 * works because a frame starts from that seed again, so the order of the draws decides which place
 * gets which value. The caller's seed has to survive the run.
 */
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "transitions/EffectFixture.h"
#include "transitions/Families.h"
#include "transitions/Random.h"

namespace transitions {
namespace {

using testing::CountRevealed;
using testing::RunFrame;
using testing::ShowsNewInPlace;

TEST(RandomEffectsTest, DissolveDrawsFromSeedSevenHundredBottomRowFirst) {
  // W + H = 700 for both sizes: the first draws, 96, 79, 93, 44 and 38, belong to the five
  // leftmost pixels of the bottom row, which turn new from progress 97, 80, 94, 45 and 39.
  const int turnsNewAt[] = {97, 80, 94, 45, 39};
  for (const auto& [w, h] : {std::pair{400, 300}, std::pair{300, 400}})
    for (int x = 0; x < 5; ++x) {
      EXPECT_FALSE(ShowsNewInPlace(RunFrame(RandomEffects(), 169, w, h, turnsNewAt[x] - 1), x, h - 1))
          << w << " x " << h << " pixel " << x;
      EXPECT_TRUE(ShowsNewInPlace(RunFrame(RandomEffects(), 169, w, h, turnsNewAt[x]), x, h - 1))
          << w << " x " << h << " pixel " << x;
    }
}

// The draws of a run in visiting order, from the seed W + H.
std::vector<int> Draws(int w, int h, int count) {
  // The scope puts the previous seed back on return, and the draws are copied out by then, so
  // frames rendered later cannot disturb them.
  const SeedScope seed(static_cast<uint32_t>(w + h));
  std::vector<int> draws(count);
  for (int& v : draws) v = RandomInt(100);
  return draws;
}

TEST(RandomEffectsTest, DissolvedPixelsStayNewOnceTurned) {
  const std::vector<int> draws = Draws(41, 35, 41 * 35);
  for (int progress : {1, 30, 64, 99}) {
    const gfx::Bitmap frame = RunFrame(RandomEffects(), 169, 41, 35, progress);
    ASSERT_GE(CountRevealed(frame), 0);
    for (int i = 0; i < 41 * 35; ++i) {
      const int x = i % 41;
      // Draws run left to right and from the bottom row up: i = 0 is (0, 34), i = 41 is (0, 33)
      // and the last, i = 1434, is (40, 0).
      const int y = 34 - i / 41;
      ASSERT_EQ(ShowsNewInPlace(frame, x, y), draws[i] < progress) << x << ", " << y << " at " << progress;
    }
  }
}

TEST(RandomEffectsTest, RandomBarsMoveWholeRowsAndColumns) {
  for (int progress : {1, 50, 93}) {
    const std::vector<int> rowDraws = Draws(41, 35, 35);
    const gfx::Bitmap rows = RunFrame(RandomEffects(), 170, 41, 35, progress);
    for (int k = 0; k < 35; ++k)
      for (int x = 0; x < 41; ++x)
        ASSERT_EQ(ShowsNewInPlace(rows, x, 34 - k), rowDraws[k] < progress)
            << "row " << 34 - k << " at " << progress;

    // The seed is 76 here as well, so these draws begin with the same 35 values as rowDraws; they
    // are dealt out from the left edge instead of from the bottom.
    const std::vector<int> columnDraws = Draws(41, 35, 41);
    const gfx::Bitmap columns = RunFrame(RandomEffects(), 171, 41, 35, progress);
    for (int x = 0; x < 41; ++x)
      for (int y = 0; y < 35; ++y)
        ASSERT_EQ(ShowsNewInPlace(columns, x, y), columnDraws[x] < progress)
            << "column " << x << " at " << progress;
  }
}

TEST(RandomEffectsTest, FirstFrameOfRandomRowsChangesAboutOneRowInAHundred) {
  const gfx::Bitmap frame = RunFrame(RandomEffects(), 170, 400, 300, 1);
  // The division rounds down, so the next check is what proves that whole rows changed.
  const int rows = CountRevealed(frame) / 400;
  EXPECT_EQ(rows * 400, CountRevealed(frame));
  // At progress 1 a row needs a draw of 0, which gives about 3 of 300 rows on average; 9 leaves
  // room for the fixed sequence to differ from that.
  EXPECT_LE(rows, 9);
}

TEST(RandomEffectsTest, CallersSeedIsPutBack) {
  for (int style : {169, 170, 171}) {
    SetRandomSeed(0xC0FFEEu);
    RunFrame(RandomEffects(), style, 41, 35, 50);
    EXPECT_EQ(RandomSeed(), 0xC0FFEEu) << "style " << style;
  }
}

}  // namespace
}  // namespace transitions
