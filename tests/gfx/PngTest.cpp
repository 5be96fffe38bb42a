/*
 * Checks that a bitmap comes back from PNG pixel for pixel, the format being lossless, and that an
 * empty bitmap, bytes that are no PNG and a file cut in half each end in PngError.
 */
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "gfx/Png.h"

namespace gfx {
namespace {

TEST(PngTest, RoundTripKeepsEveryColourOnOddSizes) {
  for (const auto& [w, h] : {std::pair{1, 1}, std::pair{35, 39}, std::pair{41, 3}}) {
    Bitmap bitmap(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) bitmap.Set(x, y, MakePixel(x * 7, y * 5, (x + y) * 3));
    const std::vector<uint8_t> bytes = EncodePng(bitmap);
    // Stops before bytes[1] is read from too short a result; the PNG signature alone is 8 bytes.
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(bytes[1], 'P');
    EXPECT_EQ(DecodePng(bytes), bitmap) << w << "x" << h;
  }
}

TEST(PngTest, BadInputIsRefused) {
  EXPECT_THROW(EncodePng(Bitmap{}), PngError);
  const std::vector<uint8_t> garbage = {1, 2, 3, 4, 5};
  EXPECT_THROW(DecodePng(garbage), PngError);
  std::vector<uint8_t> truncated = EncodePng(Bitmap(20, 20, MakePixel(1, 2, 3)));
  truncated.resize(truncated.size() / 2);
  EXPECT_THROW(DecodePng(truncated), PngError);
}

}  // namespace
}  // namespace gfx
