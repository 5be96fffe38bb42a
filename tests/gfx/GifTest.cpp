#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "gfx/Gif.h"

namespace gfx {
namespace {

// A GIF of 2 x 1 pixels on a screen of 3 x 1: a red pixel, then one of colour 1 (green) marked
// transparent, and the screen's third pixel outside the frame.
const std::vector<uint8_t> kTransparentGif = {
    'G',  'I',  'F',  '8',  '9',  'a', 3, 0, 1, 0, 0x80, 0, 0,  // screen 3 x 1, a table of 2 colours
    0xFF, 0,    0,    0,    0xFF, 0,                            // red, green
    0x21, 0xF9, 4,    1,    0,    0,   1, 0,                    // colour 1 is transparent
    0x2C, 0,    0,    0,    0,    2,   0, 1, 0, 0,              // a frame of 2 x 1 at (0, 0)
    2,    2,    0x44, 0x0A, 0,                                  // its pixels: colours 0 and 1
    0x3B};

TEST(GifTest, TheTransparentColourAndTheScreenAroundTheFrameLieOverTheBackground) {
  const Pixel page = MakePixel(250, 240, 220);
  const Bitmap on = DecodeGifOn(kTransparentGif, page);
  ASSERT_EQ(on.Width(), 3);
  EXPECT_EQ(on.At(0, 0), MakePixel(255, 0, 0));
  EXPECT_EQ(on.At(1, 0), page) << "the transparent colour shows the page";
  EXPECT_EQ(on.At(2, 0), page) << "so does the screen beyond the frame";
  // Without a background, the colours stand as stored.
  const Bitmap plain = DecodeGif(kTransparentGif);
  EXPECT_EQ(plain.At(1, 0), MakePixel(0, 255, 0));
}

}  // namespace
}  // namespace gfx
