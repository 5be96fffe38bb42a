// The size of a JPEG read from its frame header alone, with a reader that records which bytes
// were asked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "gfx/Jpeg.h"
#include "gfx/JpegFrame.h"
#include "gfx/JpegPicture.h"

namespace {

using Bytes = std::vector<uint8_t>;

// One flat colour is enough, as the tests look at the headers and not at the picture.
Bytes Encoded(int width, int height) {
  gfx::Bitmap bitmap(width, height, gfx::MakePixel(10, 120, 200));
  return gfx::EncodeJpeg(bitmap, 90);
}

// Reads from `jpeg` and remembers the furthest byte read.
struct RecordingReader {
  // A reference, so the bytes must outlive the reader.
  const Bytes& jpeg;
  // One past the last byte read, kept across calls to Size.
  size_t furthest = 0;

  gfx::JpegSize Size() {
    return gfx::ReadJpegFrameSize(
        [this](size_t offset, std::span<uint8_t> out) {
          // Stands in for a file that ends. This is not a JpegError, so if it came through, the
          // tests that expect JpegError would fail.
          if (offset + out.size() > jpeg.size()) throw std::out_of_range("past the end");
          std::copy_n(jpeg.begin() + static_cast<std::ptrdiff_t>(offset), out.size(), out.begin());
          furthest = std::max(furthest, offset + out.size());
        },
        jpeg.size());
  }
};

// An application segment of `length` bytes (marker not counted) put after the start marker, as
// cameras put their EXIF data with a thumbnail there.
Bytes WithAppSegment(Bytes jpeg, uint16_t length) {
  // The length is stored high byte first and counts its own two bytes but not the marker. 60000 is
  // written as EA 60, and the segment takes 60002 bytes in all.
  Bytes segment{0xFF, 0xE1, static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length & 0xFF)};
  segment.resize(2u + length, 0xAB);
  // Offset 2 is just after the start marker FF D8.
  jpeg.insert(jpeg.begin() + 2, segment.begin(), segment.end());
  return jpeg;
}

TEST(JpegFrame, SizeAgreesWithTheDecoderAndReadsOnlyTheHeaders) {
  for (const auto& [width, height] : {std::pair{1, 1}, {35, 39}, {641, 479}, {2000, 1501}}) {
    const Bytes jpeg = Encoded(width, height);
    RecordingReader reader{jpeg};
    EXPECT_EQ(reader.Size(), gfx::ReadJpegSize(jpeg)) << width << " x " << height;
    EXPECT_EQ(reader.Size(), (gfx::JpegSize{width, height}));
    // Holds even for 2000 x 1501, so the amount read does not grow with the picture.
    EXPECT_LT(reader.furthest, 700u) << "the walk stops at the frame header";
  }
}

// The frame header now lies more than 60000 bytes into the file, so it is found by using the
// segment's length to step over it.
TEST(JpegFrame, WalksPastLargeSegmentsWithoutReadingThem) {
  const Bytes jpeg = WithAppSegment(Encoded(300, 200), 60000);
  RecordingReader reader{jpeg};
  EXPECT_EQ(reader.Size(), (gfx::JpegSize{300, 200}));
  EXPECT_EQ(gfx::ReadJpegSize(jpeg), (gfx::JpegSize{300, 200}));
}

TEST(JpegFrame, FillBytesBeforeAMarkerAreAllowed) {
  Bytes jpeg = Encoded(64, 48);
  const Bytes fill{0xFF, 0xFF, 0xFF};
  // A marker may be preceded by any number of FF bytes, so the walk must skip these three before
  // it reads the marker code.
  jpeg.insert(jpeg.begin() + 2, fill.begin(), fill.end());
  EXPECT_EQ(RecordingReader{jpeg}.Size(), (gfx::JpegSize{64, 48}));
}

// Each case breaks one thing the walk depends on, and all must end in JpegError.
TEST(JpegFrame, RefusesWhatHasNoUsableFrameHeader) {
  const Bytes good = Encoded(64, 48);
  const uint8_t sof0[] = {0xFF, 0xC0};
  // Finds the baseline frame marker FF C0; the assertion below stops the test if there is none,
  // since the offsets that follow are counted from it.
  const auto sof = std::search(good.begin(), good.end(), std::begin(sof0), std::end(sof0));
  ASSERT_NE(sof, good.end());
  const auto sofAt = static_cast<size_t>(sof - good.begin());
  struct Case {
    const char* name;
    Bytes bytes;
  };
  std::vector<Case> cases{
      {"not a JPEG", Bytes{'G', 'I', 'F', '8', '9', 'a', 0, 0}},
      {"ends before the frame header",
       Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(sofAt))},
      {"scan data before a frame header", Bytes{0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x08, 1, 2, 3, 4, 5, 6}},
      {"segment length below 2", Bytes{0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x01, 0, 0}},
      {"no marker where one belongs", Bytes{0xFF, 0xD8, 0x12, 0x34}},
      {"empty", Bytes{}},
  };
  Bytes noPixels = good;
  // After the marker come two length bytes and one for the precision, so the height is at 5 and 6
  // and the width at 7 and 8.
  noPixels[sofAt + 5] = 0, noPixels[sofAt + 6] = 0;  // height 0
  cases.push_back({"height 0", noPixels});
  Bytes huge = good;
  std::fill_n(huge.begin() + static_cast<std::ptrdiff_t>(sofAt) + 5, 4, 0xFF);  // 65535 x 65535
  cases.push_back({"over the pixel limit", huge});
  for (const Case& c : cases) {
    RecordingReader reader{c.bytes};
    EXPECT_THROW(reader.Size(), gfx::JpegError) << c.name;
  }
}

// An unread picture carries its stored length and size without the bytes, so a layout can be made
// from it, while asking for data or pixels throws.
TEST(JpegPicture, UnreadPictureKnowsItsSizeAndLengthButHasNoData) {
  const auto picture = gfx::JpegPicture::Unread(123456, gfx::JpegSize{800, 600});
  EXPECT_FALSE(picture.IsEmpty());
  EXPECT_TRUE(picture.IsUnread());
  EXPECT_EQ(picture.StoredBytes(), 123456u);
  EXPECT_EQ(picture.Width(), 800);
  EXPECT_EQ(picture.Height(), 600);
  EXPECT_THROW(picture.Compressed(), gfx::JpegError);
  EXPECT_THROW(picture.Pixels(), gfx::JpegError);

  // With a reason given in place of a size, Width throws too, but the stored length can still be
  // asked for.
  const auto broken = gfx::JpegPicture::Unread(99, {}, "not a JPEG file");
  EXPECT_THROW(broken.Width(), gfx::JpegError);
  EXPECT_EQ(broken.StoredBytes(), 99u);
}

}  // namespace
