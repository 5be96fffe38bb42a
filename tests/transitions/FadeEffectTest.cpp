#include <cstdint>

#include <gtest/gtest.h>

#include "transitions/EffectFixture.h"
#include "transitions/Families.h"

namespace transitions {
namespace {

struct FadeCase {
  int progress;
  gfx::Pixel from;
  gfx::Pixel to;
  gfx::Pixel expected;  // the fourth byte always stays that of the old picture
};

// Each byte moves by floor((new - old) * a / 256) with a = MulDiv(256, progress, 100): a rise
// rounds down towards no change, a fall rounds down to at least one step.
constexpr FadeCase kFadeCases[] = {
    {50, PixelBytes(0x11, 100, 255, 0), PixelBytes(0x22, 185, 0, 255), PixelBytes(0x11, 142, 127, 127)},
    {1, PixelBytes(0x11, 100, 255, 0), PixelBytes(0x22, 185, 0, 255), PixelBytes(0x11, 100, 252, 2)},
    {1, PixelBytes(0x00, 10, 10, 10), PixelBytes(0xFF, 96, 11, 9), PixelBytes(0x00, 11, 10, 9)},
    {99, PixelBytes(0x7F, 0, 255, 30), PixelBytes(0x01, 255, 0, 30), PixelBytes(0x7F, 252, 2, 30)},
    {25, PixelBytes(0x00, 200, 40, 1), PixelBytes(0x00, 0, 240, 254), PixelBytes(0x00, 150, 90, 64)},
};

TEST(FadeEffectTest, EveryPixelMovesTowardsTheNewPicture) {
  for (const FadeCase& c : kFadeCases) {
    gfx::Bitmap display(41, 35, c.from);
    const gfx::Bitmap image(41, 35, c.to);
    const ProgressExtent e = ProgressExtents(41, 35, c.progress);
    testing::FindProc(FadeEffect(), 118)(display, image, 41, 35, e.px, e.py, c.progress);
    EXPECT_EQ(display, gfx::Bitmap(41, 35, c.expected))
        << "progress " << c.progress << std::hex << ": " << display.At(0, 0) << " at the first pixel";
  }
}

TEST(FadeEffectTest, PixelsBlendWithTheirOwnCounterpart) {
  gfx::Bitmap display(7, 5);
  gfx::Bitmap image(7, 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) {
      display.Set(x, y, PixelBytes(0, 0, 0, 0));
      image.Set(x, y, PixelBytes(0, static_cast<uint8_t>(2 * x), static_cast<uint8_t>(2 * y), 200));
    }
  testing::FindProc(FadeEffect(), 118)(display, image, 7, 5, 4, 3, 50);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) EXPECT_EQ(display.At(x, y), PixelBytes(0, x, y, 100)) << x << ", " << y;
}

}  // namespace
}  // namespace transitions
