#include <functional>

#include <gtest/gtest.h>

#include "EffectFixture.h"
#include "RevealCheck.h"
#include "transitions/Families.h"

namespace transitions {
namespace {

using testing::CountRevealed;
using testing::ExpectRevealedExactly;
using testing::RunFrame;

struct BlindCase {
  int style;
  int w;
  int h;
  int progress;
  std::function<bool(int x, int y)> revealed;
};

// Blind cells of step s around the centres s, 3s, 5s, ...: open within a of the centre.
bool InOpenCell(int v, int step, int a) {
  const int centre = (v / (2 * step)) * 2 * step + step;
  return v >= centre - a && v < centre + a;
}

TEST(BlindEffectsTest, SlatsOpenWhereTheyShould) {
  const BlindCase cases[] = {
      // 400 wide: s = 11, a = MulDiv(11, 50, 100) = 6, 12-column slats centred at 11, 33, 55, ...
      {136, 400, 300, 50, [](int x, int) { return InOpenCell(x, 11, 6); }},
      {137, 300, 400, 50, [](int, int y) { return InOpenCell(y, 11, 6); }},
      // Odd sizes: s = 2 across 41 columns, a = MulDiv(2, 37, 100) = 1.
      {136, 41, 35, 37, [](int x, int) { return InOpenCell(x, 2, 1); }},
      // Period px = 200, a = 100.
      {138, 400, 200, 50, [](int x, int) { return x < 100 || (x >= 200 && x < 300); }},
      {139, 400, 200, 50, [](int x, int) { return (x >= 100 && x < 200) || x >= 300; }},
      {140, 200, 400, 50, [](int, int y) { return y < 100 || (y >= 200 && y < 300); }},
      {141, 200, 400, 50, [](int, int y) { return (y >= 100 && y < 200) || y >= 300; }},
      // 41 x 35 at 60: px = 25, a = 15: slats [0, 15) and [25, 40); from the right [26, 41) and [1, 16).
      {138, 41, 35, 60, [](int x, int) { return x < 15 || (x >= 25 && x < 40); }},
      {139, 41, 35, 60, [](int x, int) { return (x >= 1 && x < 16) || x >= 26; }},
      // Progress 1: px = 4, a = 0, nothing opens.
      {138, 400, 200, 1, [](int, int) { return false; }},
      // Squares of half-side a = MulDiv(4, 80, 100) = 3 about the centres 4, 12, 20, ... (s = 35 div 10 + 1).
      {142, 41, 35, 80, [](int x, int y) { return InOpenCell(x, 4, 3) && InOpenCell(y, 4, 3); }},
      // 100 x 100, s = 11, a = 11 at 99: every cell is full.
      {142, 100, 100, 99, [](int, int) { return true; }},
  };
  for (const BlindCase& c : cases) {
    const gfx::Bitmap frame = RunFrame(BlindEffects(), c.style, c.w, c.h, c.progress);
    ExpectRevealedExactly(frame, c.revealed, testing::CaseName(c.style, c.w, c.h, c.progress));
  }
}

}  // namespace
}  // namespace transitions
