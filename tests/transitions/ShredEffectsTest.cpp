/*
 * Draws single frames of shred styles and checks where the new picture shows in them. RunsAlong
 * turns one row or column of a frame into runs, and the tests compare the ends of those runs with
 * the side the strips should grow from. Strip lengths come from the shared random generator, so a
 * test that needs repeatable draws sets the seed first, and the others check only what must hold
 * for whatever is drawn.
 */
#include <set>
#include <string>
#include <utility>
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
using testing::Sketch;

// The revealed pixels of one row (or column) as runs [first, end).
struct StripRun {
  int first;
  int end;
};

// Walks the line once and lengthens the last run while revealed pixels are adjacent, so runs come
// out in ascending order with a gap between them: pixels 3, 4 and 7 give [3, 5) and [7, 8). A line
// with nothing revealed gives an empty vector.
std::vector<StripRun> RunsAlong(const gfx::Bitmap& frame, bool alongRow, int index) {
  const int length = alongRow ? frame.Width() : frame.Height();
  std::vector<StripRun> runs;
  for (int i = 0; i < length; ++i) {
    const bool revealed = alongRow ? ShowsNewInPlace(frame, i, index) : ShowsNewInPlace(frame, index, i);
    if (!revealed) continue;
    if (!runs.empty() && runs.back().end == i) {
      ++runs.back().end;
    } else {
      runs.push_back({i, i + 1});
    }
  }
  return runs;
}

TEST(ShredEffectsTest, StripsFromTheRightHaveJitteredLengths) {
  // 400 x 300 at progress 50: strips of 2 rows, each revealed from the right edge over
  // 200 - 40 ... 200 + 39 columns.
  SetRandomSeed(4711);
  const gfx::Bitmap frame = RunFrame(ShredEffects(), 65, 400, 300, 50);
  ASSERT_GE(CountRevealed(frame), 0);
  std::set<int> lengths;
  for (int y = 0; y < 300; y += 2) {
    const std::vector<StripRun> runs = RunsAlong(frame, true, y);
    ASSERT_EQ(runs.size(), 1u) << "row " << y;
    EXPECT_EQ(runs[0].end, 400) << "row " << y;
    const int length = runs[0].end - runs[0].first;
    EXPECT_GE(length, 160) << "row " << y;
    EXPECT_LE(length, 239) << "row " << y;
    // Both rows of a strip share one length, so row y + 1 must match row y in every column; y is
    // at most 298, which keeps y + 1 inside the frame.
    for (int x = 0; x < 400; ++x) ASSERT_EQ(ShowsNewInPlace(frame, x, y + 1), ShowsNewInPlace(frame, x, y));
    lengths.insert(length);
  }
  // The 150 strips have 80 possible lengths; more than 20 different ones rules out one length
  // shared by the whole frame.
  EXPECT_GT(lengths.size(), 20u);
}

// The shape of every strip, per mode: from the far edge (1), from the near edge (2), out from the
// middle line (3) or in from both edges (4).
TEST(ShredEffectsTest, EachModeRevealsItsStripsFromItsOwnSide) {
  struct ModeCase {
    int style;
    bool rows;  // horizontal strips
    int mode;
  };
  const ModeCase cases[] = {{65, true, 1},  {66, true, 2},  {67, true, 3},  {68, true, 4},
                            {76, false, 1}, {77, false, 2}, {78, false, 3}, {79, false, 4}};
  for (const ModeCase& c : cases)
    for (const auto& [w, h] : {std::pair{41, 35}, std::pair{35, 41}, std::pair{400, 301}}) {
      const gfx::Bitmap frame = RunFrame(ShredEffects(), c.style, w, h, 40);
      ASSERT_GE(CountRevealed(frame), 0) << "style " << c.style;
      const int length = c.rows ? w : h;
      const int middle = length / 2;
      for (int i = 0; i < (c.rows ? h : w); ++i) {
        const std::vector<StripRun> runs = RunsAlong(frame, c.rows, i);
        if (runs.empty()) continue;
        const auto where = [&] { return "style " + std::to_string(c.style) + " strip " + std::to_string(i); };
        switch (c.mode) {
          case 1:
            ASSERT_TRUE(runs.size() == 1 && runs[0].end == length) << where();
            break;
          case 2:
            ASSERT_TRUE(runs.size() == 1 && runs[0].first == 0) << where();
            break;
          case 3:
            ASSERT_TRUE(runs.size() == 1 && runs[0].first <= middle && runs[0].end >= middle) << where();
            // The reach is equal on both sides of the middle line: for length 41 the middle is 20,
            // and a run [12, 28) reaches 8 pixels each way.
            ASSERT_EQ(middle - runs[0].first, runs[0].end - middle) << where();
            break;
          default:
            ASSERT_TRUE(runs.size() == 2 && runs[0].first == 0 && runs[1].end == length) << where();
            // Both ends are equally long: for length 41, runs [0, 8) and [33, 41) each measure 8.
            ASSERT_EQ(runs[0].end, length - runs[1].first) << where();
            break;
        }
      }
    }
}

TEST(ShredEffectsTest, LengthsComeFreshFromTheSharedGenerator) {
  SetRandomSeed(99);
  const gfx::Bitmap first = RunFrame(ShredEffects(), 76, 120, 90, 50);
  // Read before the second frame, whose own draws move the seed on; the replay at the end must
  // arrive at this same value.
  const uint32_t after = RandomSeed();
  EXPECT_NE(after, 99u);
  const gfx::Bitmap second = RunFrame(ShredEffects(), 76, 120, 90, 50);
  EXPECT_NE(first, second) << "the next frame draws new lengths";
  SetRandomSeed(99);
  EXPECT_EQ(RunFrame(ShredEffects(), 76, 120, 90, 50), first) << "the same seed draws the same lengths";
  EXPECT_EQ(RandomSeed(), after);
}

TEST(ShredEffectsTest, LateFramesHaveNoJitter) {
  // Once the extent reaches the frame every strip is revealed over its whole length.
  const gfx::Bitmap frame = RunFrame(ShredEffects(), 66, 41, 35, 99);
  EXPECT_EQ(CountRevealed(frame), 41 * 35) << Sketch(frame);
}

}  // namespace
}  // namespace transitions
