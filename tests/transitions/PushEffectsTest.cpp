/*
 * Checks whole frames of the push styles against a formula for each style. A table pairs a style
 * number with a function that says which picture, and which pixel of it, a frame position must
 * show. The test renders a frame, derives the extents from the same size and progress, and
 * compares pixel by pixel.
 */
#include <functional>

#include <gtest/gtest.h>

#include "EffectFixture.h"
#include "transitions/Families.h"

namespace transitions {
namespace {

using namespace transitions::testing;

// Where a pushed frame's pixel (x, y) comes from, for a w x h picture with extents px, py.
using SourceOf = std::function<gfx::Pixel(int x, int y, int w, int h, int px, int py)>;

struct PushCase {
  int style;
  SourceOf source;
};

// The two pictures meet at the seam without overlap or gap. Style 128 on 41 columns with PX = 15:
// frame columns 0 and 14 show new columns 26 and 40, the new picture's right edge, and frame
// column 15 shows old column 0.
const PushCase kPushes[] = {
    {128, [](int x, int y, int w, int, int px,
             int) { return x < px ? Coded(kNewTag, x + w - px, y) : Coded(kOldTag, x - px, y); }},
    {129, [](int x, int y, int w, int, int px,
             int) { return x >= w - px ? Coded(kNewTag, x - (w - px), y) : Coded(kOldTag, x + px, y); }},
    {132, [](int x, int y, int, int h, int,
             int py) { return y < py ? Coded(kNewTag, x, y + h - py) : Coded(kOldTag, x, y - py); }},
    {133, [](int x, int y, int, int h, int,
             int py) { return y >= h - py ? Coded(kNewTag, x, y - (h - py)) : Coded(kOldTag, x, y + py); }},
};

TEST(PushEffects, OldPictureMovesOutAsTheNewOneEnters) {
  struct Size {
    int w, h, progress;
  };
  // 400 x 200 at 50 (PX = 200) and at 1 (PY = 2), odd sizes, and the last frame.
  for (const Size size :
       {Size{400, 200, 50}, Size{400, 200, 1}, Size{41, 35, 37}, Size{35, 41, 63}, Size{50, 50, 99}})
    for (const PushCase& c : kPushes) {
      SCOPED_TRACE(::testing::Message()
                   << "style " << c.style << " on " << size.w << "x" << size.h << " at " << size.progress);
      const gfx::Bitmap frame = RunFrame(PushEffects(), c.style, size.w, size.h, size.progress);
      const ProgressExtent e = ProgressExtents(size.w, size.h, size.progress);
      for (int y = 0; y < size.h; ++y)
        for (int x = 0; x < size.w; ++x)
          ASSERT_EQ(frame.At(x, y), c.source(x, y, size.w, size.h, e.px, e.py)) << "pixel " << x << "," << y;
    }
}

}  // namespace
}  // namespace transitions
