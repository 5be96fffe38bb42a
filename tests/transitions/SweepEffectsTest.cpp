#include <gtest/gtest.h>

#include "EffectFixture.h"
#include "RevealCheck.h"
#include "transitions/Families.h"

namespace transitions {
namespace {

using testing::CountRevealed;
using testing::InsideAny;
using testing::RunFrame;
using testing::ShapeCase;
using testing::ShowsNewInPlace;

TEST(SweepEffectsTest, AtProgressOneTheSectorHasNoArea) {
  // The centre and one arc point only.
  for (const int style : {143, 144}) {
    EXPECT_EQ(CountRevealed(RunFrame(SweepEffects(), style, 400, 200, 1)), 0) << style;
    EXPECT_EQ(CountRevealed(RunFrame(SweepEffects(), style, 41, 35, 1)), 0) << style;
  }
}

TEST(SweepEffectsTest, AtProgressTwoAThinWedgeBesideTheUpwardRadius) {
  // 400 x 200: r = Ceil(Hypot(200, 100)) = 224; the second arc point lies 3.6 degrees round from
  // straight up: 224 sin 3.6 = 14.07 and 224 cos 3.6 = 223.56 round to 14 and 224.
  const ShapeCase cases[] = {
      {143, 400, 200, 2, InsideAny({{{200, 100}, {200, -124}, {214, -124}}})},
      {144, 400, 200, 2, InsideAny({{{200, 100}, {200, -124}, {186, -124}}})},
  };
  testing::ExpectShapes(SweepEffects(), cases);
}

TEST(SweepEffectsTest, ClockwiseAndAnticlockwise) {
  // At 26 the sector has swept 25 steps of 3.6 degrees: a quarter, up to the right-hand (143) or
  // left-hand (144) horizontal radius. At 76 it has swept three quarters; at 99 all but a
  // 7.2-degree wedge on the far side of the upward radius.
  struct Probe {
    int style;
    int progress;
    int x;
    int y;
    bool revealed;
  };
  const Probe probes[] = {
      {143, 26, 300, 50, true},  {143, 26, 300, 150, false}, {143, 26, 100, 50, false},
      {144, 26, 100, 50, true},  {144, 26, 100, 150, false}, {144, 26, 300, 50, false},
      {143, 76, 100, 150, true}, {143, 76, 100, 50, false},  {144, 76, 300, 150, true},
      {144, 76, 300, 50, false}, {143, 99, 150, 20, true},   {143, 99, 197, 20, false},
      {144, 99, 250, 20, true},  {144, 99, 202, 20, false},
  };
  for (const Probe& p : probes) {
    const gfx::Bitmap frame = RunFrame(SweepEffects(), p.style, 400, 200, p.progress);
    EXPECT_EQ(ShowsNewInPlace(frame, p.x, p.y), p.revealed)
        << "style " << p.style << " at " << p.progress << ", pixel (" << p.x << ", " << p.y << ")";
  }
}

}  // namespace
}  // namespace transitions
