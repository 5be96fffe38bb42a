/*
 * Checks how stored colour numbers become pixels, both plain ones and those that stand for system
 * colours.
 */
#include <gtest/gtest.h>

#include "gfx/Color.h"

namespace gfx {
namespace {

// -16777206 is 0xFF00000A, a system colour; the unknown index 200 gives black.
TEST(ColorTest, StoredColoursKeepRedInTheLowByte) {
  EXPECT_EQ(PixelFromColor(0x000000FF), MakePixel(255, 0, 0));
  EXPECT_EQ(PixelFromColor(0x00336699), MakePixel(0x99, 0x66, 0x33));
  EXPECT_EQ(PixelFromColor(kColorWindow), MakePixel(255, 255, 255));
  EXPECT_EQ(PixelFromColor(-16777206), PixelFromColor(kColorActiveBorder));
  EXPECT_EQ(PixelFromColor(SystemColor(200)), MakePixel(0, 0, 0));
}

}  // namespace
}  // namespace gfx
