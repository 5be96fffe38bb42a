#include <gtest/gtest.h>

#include "EffectFixture.h"
#include "gfx/Blit.h"
#include "transitions/Families.h"

namespace transitions {
namespace {

using namespace transitions::testing;

TEST(PushSqueezeEffects, HalfWayRightKeepsEverySecondColumnOfTheOldPicture) {
  // 400 x 200 at 50: PX = 200.
  const gfx::Bitmap frame = RunFrame(PushSqueezeEffects(), 130, 400, 200, 50);
  for (int y = 0; y < 200; y += 7) {
    for (int x = 0; x < 200; ++x) ASSERT_EQ(frame.At(x, y), Coded(kNewTag, x + 200, y)) << x << "," << y;
    const int firstKept = SourceX(frame.At(200, y));
    ASSERT_LE(firstKept, 1);
    for (int x = 200; x < 400; ++x)
      ASSERT_EQ(frame.At(x, y), Coded(kOldTag, firstKept + 2 * (x - 200), y)) << x << "," << y;
  }
}

// The old picture is squeezed into the part of the frame the new picture leaves, as a stretch of
// the untouched old picture would draw it; the squeeze works inside the frame it reads from.
struct SqueezeCase {
  int style;
  bool horizontal;
  bool newAtStart;  // the new picture enters at the left or top edge
};
constexpr SqueezeCase kSqueezes[] = {
    {130, true, true}, {131, true, false}, {134, false, true}, {135, false, false}};

gfx::Bitmap Expected(const SqueezeCase& c, int w, int h, int px, int py) {
  const gfx::Bitmap old = CodedPicture(w, h, kOldTag);
  const gfx::Bitmap image = CodedPicture(w, h, kNewTag);
  gfx::Bitmap frame = old;
  if (c.horizontal) {
    const int oldLeft = c.newAtStart ? px : 0;
    const int newLeft = c.newAtStart ? 0 : w - px;
    gfx::Stretch(frame, oldLeft, 0, w - px, h, old, 0, 0, w, h);
    gfx::Copy(frame, newLeft, 0, px, h, image, c.newAtStart ? w - px : 0, 0);
  } else {
    const int oldTop = c.newAtStart ? py : 0;
    const int newTop = c.newAtStart ? 0 : h - py;
    gfx::Stretch(frame, 0, oldTop, w, h - py, old, 0, 0, w, h);
    gfx::Copy(frame, 0, newTop, w, py, image, 0, c.newAtStart ? h - py : 0);
  }
  return frame;
}

TEST(PushSqueezeEffects, SqueezeReadsTheWholeOldPictureFirst) {
  for (const auto& [w, h] : {std::pair{41, 35}, {35, 41}, {400, 200}, {1, 1}})
    for (const SqueezeCase& c : kSqueezes)
      for (int progress : {1, 13, 50, 77, 99}) {
        const ProgressExtent e = ProgressExtents(w, h, progress);
        EXPECT_EQ(RunFrame(PushSqueezeEffects(), c.style, w, h, progress), Expected(c, w, h, e.px, e.py))
            << "style " << c.style << " on " << w << "x" << h << " at " << progress;
      }
}

}  // namespace
}  // namespace transitions
