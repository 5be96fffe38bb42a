/*
 * Encodes synthetic pictures in memory and checks what comes back through the free decoding
 * functions and through JpegPicture, which holds the compressed bytes and decodes on request.
 * Decoded pixels may differ by up to 12 per colour channel, since JPEG loses detail. Broken input
 * is made mostly from good encodings, by cutting bytes off or overwriting the size in the frame
 * header, and has to end in JpegError.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "gfx/Jpeg.h"
#include "gfx/JpegPicture.h"
#include "gfx/JpegScaled.h"

namespace {

using gfx::Bitmap;
using gfx::MakePixel;

// Smooth colours, so the 4:2:0 compression stays close to the original everywhere.
Bitmap SmoothPicture(int width, int height) {
  // At the sizes whose pixels are compared, up to 41 wide and 39 high, the channels stay within a
  // byte: 40 + 5 * 40 = 240 and 60 + 4 * 38 = 212 are the highest of the first two.
  Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) bitmap.Set(x, y, MakePixel(40 + 5 * x, 60 + 4 * y, 200 - 2 * x - 2 * y));
  return bitmap;
}

// The loops run over the size of a, so b has to be at least as large.
int LargestDifference(const Bitmap& a, const Bitmap& b) {
  int largest = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) {
      const gfx::Pixel p = a.At(x, y), q = b.At(x, y);
      for (const int channel : {0, 8, 16})
        largest = std::max(largest, std::abs(int((p >> channel) & 0xFF) - int((q >> channel) & 0xFF)));
    }
  return largest;
}

// The offset of the height field of the frame header (SOF0: FF C0, length, precision, height, width).
size_t FrameSizeOffset(const std::vector<uint8_t>& jpeg) {
  // The bound keeps the four size bytes at i + 5 to i + 8 inside the data. Marker, length and
  // precision take the five bytes before them.
  for (size_t i = 0; i + 8 < jpeg.size(); ++i)
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) return i + 5;
  ADD_FAILURE() << "no SOF0 marker";
  return 0;
}

// Overwrites the size in place, high byte first: 20000 is 0x4E20 and becomes 4E 20. The scan data
// still holds the picture of the old size.
void ForgeSize(std::vector<uint8_t>& jpeg, int width, int height) {
  const size_t at = FrameSizeOffset(jpeg);
  jpeg[at] = static_cast<uint8_t>(height >> 8);
  jpeg[at + 1] = static_cast<uint8_t>(height);
  jpeg[at + 2] = static_cast<uint8_t>(width >> 8);
  jpeg[at + 3] = static_cast<uint8_t>(width);
}

TEST(Jpeg, RoundTripOfOddSizesStaysClose) {
  // Sizes that are no multiple of the 16 x 16 blocks of 4:2:0 leave partly filled blocks at the
  // right and bottom edges; 1 x 1 is the extreme.
  for (const auto& [width, height] : {std::pair{35, 39}, std::pair{41, 35}, std::pair{1, 1}}) {
    const Bitmap original = SmoothPicture(width, height);
    const std::vector<uint8_t> jpeg = gfx::EncodeJpeg(original, 95);
    EXPECT_EQ(gfx::ReadJpegSize(jpeg), (gfx::JpegSize{width, height}));
    const Bitmap decoded = gfx::DecodeJpeg(jpeg);
    // Fatal checks, because LargestDifference would read outside a smaller decoded bitmap.
    ASSERT_EQ(decoded.Width(), width);
    ASSERT_EQ(decoded.Height(), height);
    EXPECT_LE(LargestDifference(original, decoded), 12) << width << " x " << height;
  }
}

TEST(Jpeg, CorruptDataThrows) {
  const std::vector<uint8_t> good = gfx::EncodeJpeg(SmoothPicture(35, 39), 90);
  std::vector<uint8_t> noEnd(good.begin(), good.end() - 2);  // no end-of-image marker
  std::vector<uint8_t> half(good.begin(), good.begin() + good.size() / 2);
  std::vector<uint8_t> headerOnly(good.begin(), good.begin() + 20);
  std::vector<uint8_t> garbage(500);
  for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<uint8_t>(i * 37 + 11);
  std::vector<uint8_t> garbageAfterStart = garbage;
  // With the start-of-image marker in front, the garbage gets past a check of the first two bytes.
  garbageAfterStart[0] = 0xFF;
  garbageAfterStart[1] = 0xD8;
  const std::vector<std::vector<uint8_t>> cases{{}, noEnd, half, headerOnly, garbage, garbageAfterStart};
  for (size_t i = 0; i < cases.size(); ++i)
    EXPECT_THROW(gfx::DecodeJpeg(cases[i]), gfx::JpegError) << "case " << i;
}

TEST(Jpeg, RefusesPicturesOverTheLimitBeforeDecoding) {
  std::vector<uint8_t> jpeg = gfx::EncodeJpeg(SmoothPicture(35, 39), 90);
  ForgeSize(jpeg, 20000, 20000);  // 400 megapixels
  EXPECT_THROW(gfx::ReadJpegSize(jpeg), gfx::JpegError);
  EXPECT_THROW(gfx::DecodeJpeg(jpeg), gfx::JpegError);
  EXPECT_THROW(gfx::JpegPicture(jpeg).Width(), gfx::JpegError);

  ForgeSize(jpeg, 10000, 10000);  // exactly at the limit: the header is accepted
  // The size alone is read here: decoding would ask for 100 million pixels from scan data made for
  // 35 x 39.
  EXPECT_EQ(gfx::ReadJpegSize(jpeg), (gfx::JpegSize{10000, 10000}));
  ForgeSize(jpeg, 10001, 10000);
  EXPECT_THROW(gfx::ReadJpegSize(jpeg), gfx::JpegError);
}

// The decoder's scales run in eighths: the smallest that still covers the asked size is taken.
TEST(Jpeg, DecodesAtTheSmallestScaleThatCoversTheAskedSize) {
  Bitmap gradient(800, 600);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x)
      gradient.Set(x, y,
                   MakePixel(static_cast<uint8_t>(x * 255 / 800), static_cast<uint8_t>(y * 255 / 600), 128));
  const std::vector<uint8_t> jpeg = gfx::EncodeJpeg(gradient, 90);
  struct Case {
    int askWidth, askHeight, width, height;
  };
  // At 800 x 600 one eighth is 100 x 75. Asking for 101 x 10 needs two eighths for the width; 10 x
  // 151 needs three, because two give a height of 150. A request beyond the full size gets the
  // full size, and 0 x 0 gets the smallest scale.
  for (const Case& c : {Case{100, 75, 100, 75}, Case{101, 10, 200, 150}, Case{10, 151, 300, 225},
                        Case{799, 1, 800, 600}, Case{1600, 1200, 800, 600}, Case{0, 0, 100, 75}}) {
    const Bitmap decoded = gfx::DecodeJpegAtLeast(jpeg, c.askWidth, c.askHeight);
    EXPECT_EQ(decoded.Width(), c.width) << c.askWidth << " x " << c.askHeight;
    EXPECT_EQ(decoded.Height(), c.height) << c.askWidth << " x " << c.askHeight;
  }
  // A scaled decode shows the same picture, only smaller.
  const Bitmap quarter = gfx::DecodeJpegAtLeast(jpeg, 200, 150);
  const Bitmap whole = gfx::DecodeJpeg(jpeg);
  for (const auto& [x, y] : {std::pair{10, 10}, std::pair{100, 70}, std::pair{190, 140}}) {
    // A pixel of the quarter picture stands for the 4 x 4 block starting at (4x, 4y); adding 2
    // takes a whole-size pixel near its middle.
    const gfx::Pixel p = quarter.At(x, y), q = whole.At(4 * x + 2, 4 * y + 2);
    for (const int channel : {0, 8, 16})
      EXPECT_NEAR(int((p >> channel) & 0xFF), int((q >> channel) & 0xFF), 12) << x << ", " << y;
  }
  EXPECT_THROW(gfx::DecodeJpegAtLeast(std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + 300), 10, 10),
               gfx::JpegError);
}

TEST(JpegPicture, GivesItsSizeWithoutDecoding) {
  const std::vector<uint8_t> good = gfx::EncodeJpeg(SmoothPicture(35, 39), 90);
  // Header intact, scan data cut: the size is known, the pixels are not.
  const gfx::JpegPicture picture(std::vector<uint8_t>(good.begin(), good.begin() + good.size() - 200));
  EXPECT_FALSE(picture.IsEmpty());
  EXPECT_EQ(picture.Width(), 35);
  EXPECT_EQ(picture.Height(), 39);
  EXPECT_THROW(picture.Pixels(), gfx::JpegError);
  EXPECT_THROW(picture.Pixels(), gfx::JpegError);  // a failed decode is not remembered as a success
}

TEST(JpegPicture, DecodesOnceAndKeepsThePixels) {
  const Bitmap original = SmoothPicture(35, 39);
  const gfx::JpegPicture picture(gfx::EncodeJpeg(original, 95));
  const Bitmap& first = picture.Pixels();
  EXPECT_EQ(&first, &picture.Pixels());
  EXPECT_LE(LargestDifference(original, first), 12);
  EXPECT_EQ(picture.Compressed(), gfx::EncodeJpeg(original, 95));
}

TEST(JpegPicture, PicturesForDrawingAreDecodedForTheirDrawnSize) {
  const gfx::JpegPicture picture(gfx::EncodeJpeg(SmoothPicture(800, 600), 90));
  // One eighth, 100 x 75, is too small for 150 x 100, so two eighths are decoded. The reference is
  // not used after the larger request below, which decodes again.
  const Bitmap& small = picture.PixelsAtLeast(150, 100);
  EXPECT_EQ(small.Width(), 200);
  EXPECT_EQ(small.Height(), 150);
  EXPECT_EQ(&small, &picture.PixelsAtLeast(150, 100)) << "kept for the same size";
  EXPECT_EQ(picture.PixelsAtLeast(300, 200).Width(), 300) << "decoded again for a larger one";
  EXPECT_EQ(picture.Pixels().Width(), 800);
  // Has to follow the call of Pixels(): before it the same request gave 200 x 150.
  EXPECT_EQ(picture.PixelsAtLeast(150, 100).Width(), 800) << "once whole, the whole picture serves";

  const std::vector<uint8_t> good = gfx::EncodeJpeg(SmoothPicture(64, 64), 90);
  const gfx::JpegPicture cut(std::vector<uint8_t>(good.begin(), good.begin() + good.size() - 100));
  EXPECT_THROW(cut.PixelsAtLeast(8, 8), gfx::JpegError);
  EXPECT_TRUE(gfx::JpegPicture().PixelsAtLeast(8, 8).IsEmpty());
}

TEST(JpegPicture, EmptyPictureHasNoSizeAndNoPixels) {
  const gfx::JpegPicture picture;
  EXPECT_TRUE(picture.IsEmpty());
  EXPECT_EQ(picture.Width(), 0);
  EXPECT_EQ(picture.Height(), 0);
  EXPECT_TRUE(picture.Pixels().IsEmpty());
}

}  // namespace
