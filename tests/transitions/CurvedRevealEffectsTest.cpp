#include <gtest/gtest.h>

#include "transitions/EffectFixture.h"
#include "transitions/Families.h"

namespace transitions {
namespace {

using testing::CountRevealed;
using testing::RunFrame;
using testing::ShowsNewInPlace;
using testing::Sketch;

struct Pixel {
  int x;
  int y;
};

struct CurvedCase {
  int style;
  int progress;
  Pixel newPixels[3];
  Pixel oldPixels[4];
};

// On 400 x 300 at progress 10 (PX = 40, PY = 30) the side reveals are a lens whose tip, half way
// along the starting edge, reaches 2 PX (2 PY) into the picture, while the corners of that edge
// are still untouched. Later the corner reveals fill their own corner first, and half way the
// elliptic reveal leaves only the four corners of the frame.
constexpr CurvedCase kCurvedCases[] = {
    {58, 10, {{0, 150}, {79, 150}, {79, 149}}, {{80, 150}, {0, 0}, {0, 299}, {399, 150}}},
    {59, 10, {{399, 150}, {320, 150}, {320, 149}}, {{319, 150}, {399, 0}, {399, 299}, {0, 150}}},
    {69, 10, {{200, 0}, {200, 59}, {199, 59}}, {{200, 60}, {0, 0}, {399, 0}, {200, 299}}},
    {70, 10, {{200, 299}, {200, 240}, {199, 240}}, {{200, 239}, {0, 299}, {399, 299}, {200, 0}}},
    {80, 40, {{0, 0}, {100, 0}, {0, 80}}, {{399, 299}, {399, 0}, {0, 299}, {250, 200}}},
    {81, 40, {{399, 0}, {300, 0}, {399, 80}}, {{0, 299}, {0, 0}, {399, 299}, {150, 200}}},
    {82, 40, {{0, 299}, {100, 299}, {0, 220}}, {{399, 0}, {0, 0}, {399, 299}, {250, 100}}},
    {83, 40, {{399, 299}, {300, 299}, {399, 220}}, {{0, 0}, {399, 0}, {0, 299}, {150, 100}}},
    {84, 50, {{200, 150}, {200, 0}, {0, 150}}, {{0, 0}, {399, 0}, {0, 299}, {399, 299}}},
};

TEST(CurvedRevealEffectsTest, RoundedShapesGrowFromTheirStartingSide) {
  for (const CurvedCase& c : kCurvedCases) {
    const gfx::Bitmap frame = RunFrame(CurvedRevealEffects(), c.style, 400, 300, c.progress);
    ASSERT_GE(CountRevealed(frame), 0) << "style " << c.style;
    for (const Pixel& p : c.newPixels)
      EXPECT_TRUE(ShowsNewInPlace(frame, p.x, p.y))
          << "style " << c.style << " (" << p.x << ", " << p.y << ")";
    for (const Pixel& p : c.oldPixels)
      EXPECT_FALSE(ShowsNewInPlace(frame, p.x, p.y))
          << "style " << c.style << " (" << p.x << ", " << p.y << ")";
  }
}

TEST(CurvedRevealEffectsTest, LensFromLeftTouchesNoCornerRow) {
  // Style 58 at progress 10: nothing of the top and bottom rows yet.
  const gfx::Bitmap frame = RunFrame(CurvedRevealEffects(), 58, 400, 300, 10);
  for (int x = 0; x < 400; ++x) {
    EXPECT_FALSE(ShowsNewInPlace(frame, x, 0)) << x;
    EXPECT_FALSE(ShowsNewInPlace(frame, x, 299)) << x;
  }
}

TEST(CurvedRevealEffectsTest, OddSizesRevealInPlaceAndGrow) {
  const int styles[] = {58, 59, 69, 70, 80, 81, 82, 83, 84};
  for (int style : styles) {
    int previous = -1;
    for (int progress = 1; progress <= 99; progress += 7) {
      const gfx::Bitmap frame = RunFrame(CurvedRevealEffects(), style, 41, 35, progress);
      const int revealed = CountRevealed(frame);
      ASSERT_GE(revealed, previous) << "style " << style << " at " << progress << "\n" << Sketch(frame);
      previous = revealed;
    }
    EXPECT_GT(previous, 41 * 35 / 2) << "style " << style;
  }
}

}  // namespace
}  // namespace transitions
