#include <cstdint>
#include <utility>

#include <gtest/gtest.h>

#include "transitions/EffectFixture.h"
#include "transitions/Families.h"

namespace transitions {
namespace {

using testing::Coded;
using testing::kNewTag;
using testing::kOldTag;
using testing::RunFrame;
using testing::SourceX;
using testing::SourceY;
using testing::TagOf;

struct Block {
  int x, y, w, h;
};

struct ZoomCase {
  int progress;
  uint32_t tag;  // the picture the block comes from
  Block source;
  Block target;
};

// On 400 x 200 the central block of the old picture (up to half way) or of the new picture is
// blown up onto a block reaching 2x and 2y beyond every edge. Half way the block is blended, but
// the coded pictures carry the same coordinates in both, so only the fourth byte tells old from
// new; the blend leaves it alone.
constexpr ZoomCase kZoomCases[] = {
    {1, kOldTag, {7, 4, 386, 192}, {-14, -8, 428, 216}},
    {50, kOldTag, {196, 98, 8, 4}, {-392, -196, 1184, 592}},
    {60, kNewTag, {182, 91, 36, 18}, {-364, -182, 1128, 564}},
};

TEST(PixelateEffectTest, CentralBlockIsBlownUpOntoTheFrame) {
  for (const ZoomCase& c : kZoomCases) {
    const gfx::Bitmap frame = RunFrame(PixelateEffect(), 168, 400, 200, c.progress);
    int wrong = 0;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 400; ++x) {
        // Nearest neighbour: destination column i of the block shows source column i * sw / dw.
        const int sx = c.source.x + (x - c.target.x) * c.source.w / c.target.w;
        const int sy = c.source.y + (y - c.target.y) * c.source.h / c.target.h;
        if (frame.At(x, y) != Coded(c.tag, sx, sy) && ++wrong <= 3)
          ADD_FAILURE() << "progress " << c.progress << " (" << x << ", " << y << ") shows "
                        << SourceX(frame.At(x, y)) << ", " << SourceY(frame.At(x, y)) << " instead of " << sx
                        << ", " << sy;
      }
    EXPECT_EQ(wrong, 0) << "progress " << c.progress;
  }
}

TEST(PixelateEffectTest, HalfWayEverySourcePixelIsABlockOf148) {
  const gfx::Bitmap frame = RunFrame(PixelateEffect(), 168, 400, 200, 50);
  // The block's columns 198 .. 201 start at frame columns 0, 52, 200, 348; rows 99, 100 at 0, 100.
  EXPECT_EQ(SourceX(frame.At(51, 0)), 198);
  EXPECT_EQ(SourceX(frame.At(52, 0)), 199);
  EXPECT_EQ(SourceX(frame.At(199, 0)), 199);
  EXPECT_EQ(SourceX(frame.At(200, 0)), 200);
  EXPECT_EQ(SourceX(frame.At(348, 0)), 201);
  EXPECT_EQ(SourceY(frame.At(0, 99)), 99);
  EXPECT_EQ(SourceY(frame.At(0, 100)), 100);
}

TEST(PixelateEffectTest, BlocksCrossFadeOnlyFrom41To59) {
  constexpr gfx::Pixel kFrom = PixelBytes(0xAA, 0, 10, 200);
  constexpr gfx::Pixel kTo = PixelBytes(0x55, 255, 110, 0);
  const struct {
    int progress;
    gfx::Pixel expected;
  } cases[] = {
      {40, kFrom},
      {41, PixelBytes(0xAA, 12, 15, 189)},   // 5 %
      {50, PixelBytes(0xAA, 127, 60, 100)},  // 50 %
      {59, PixelBytes(0xAA, 242, 104, 10)},  // 95 %
      {60, kTo},
  };
  for (const auto& [w, h] : {std::pair{41, 35}, std::pair{400, 200}})
    for (const auto& c : cases) {
      gfx::Bitmap display(w, h, kFrom);
      const gfx::Bitmap image(w, h, kTo);
      const ProgressExtent e = ProgressExtents(w, h, c.progress);
      testing::FindProc(PixelateEffect(), 168)(display, image, w, h, e.px, e.py, c.progress);
      EXPECT_EQ(display, gfx::Bitmap(w, h, c.expected))
          << w << " x " << h << " at " << c.progress << std::hex << ": " << display.At(0, 0);
    }
}

TEST(PixelateEffectTest, TinyPicturesStayInside) {
  // A minimum block of 2 pixels could reach past the edge of a picture only a few pixels
  // across; every pixel must still come from inside one of the two pictures.
  const struct { int w, h; } sizes[] = {{1, 1}, {2, 2}, {3, 3}, {1, 5}, {400, 3}, {3, 400}, {41, 35}};
  for (const auto& size : sizes)
    for (int progress = 1; progress <= 99; ++progress) {
      const gfx::Bitmap frame = RunFrame(PixelateEffect(), 168, size.w, size.h, progress);
      for (int y = 0; y < size.h; ++y)
        for (int x = 0; x < size.w; ++x) {
          const gfx::Pixel p = frame.At(x, y);
          ASSERT_TRUE(TagOf(p) == kOldTag || TagOf(p) == kNewTag);
          ASSERT_LT(SourceX(p), size.w) << size.w << " x " << size.h << " at " << progress;
          ASSERT_LT(SourceY(p), size.h) << size.w << " x " << size.h << " at " << progress;
        }
    }
}

}  // namespace
}  // namespace transitions
