// The Flash movie writer: bit fields, the file header and the tags a player reads.
#include <gtest/gtest.h>

#include "swf/BitWriter.h"
#include "swf/MovingShapes.h"
#include "swf/SwfWriter.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Reads little-endian, as SWF stores its integers. The top byte is made unsigned before the shift,
// since a value of 128 or more would reach the sign bit of an int. Callers must make sure that
// four bytes are there.
uint32_t U32(const Bytes& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t U16(const Bytes& b, size_t at) {
  return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

TEST(BitWriter, FieldsRunAcrossBytesMostSignificantBitFirst) {
  swf::BitWriter bits;
  bits.WriteUnsigned(0b101, 3);
  bits.WriteSigned(-2, 4);      // 1110
  bits.WriteUnsigned(0x3F, 6);  // 111111
  // The 13 bits 101 1110 111111 split after the eighth, and three zero bits fill the last byte.
  EXPECT_EQ(bits.Take(), (Bytes{0b10111101, 0b11111000}));

  swf::BitWriter aligned;
  aligned.WriteUnsigned(1, 1);
  aligned.Align();
  aligned.WriteUnsigned(0xAB, 8);
  EXPECT_EQ(aligned.Take(), (Bytes{0x80, 0xAB}));
}

TEST(BitWriter, SignedAndUnsignedWidths) {
  struct Case {
    int32_t value;
    int bits;
  };
  // Signed widths include the sign bit: 4000 needs 12 bits plus one, and -4096 still fits 13 where
  // 4096 needs 14.
  for (const Case& c : {Case{0, 1}, Case{-1, 1}, Case{1, 2}, Case{-2, 2}, Case{2, 3}, Case{4000, 13},
                        Case{-4096, 13}, Case{4096, 14}})
    EXPECT_EQ(swf::SignedBits({c.value}), c.bits) << c.value;
  // One width serves the whole list, so the widest value decides: -100 needs 8 bits.
  EXPECT_EQ(swf::SignedBits({3, -100, 7}), 8);
  EXPECT_EQ(swf::UnsignedBits({0}), 1);
  EXPECT_EQ(swf::UnsignedBits({255, 256}), 9);
}

TEST(SwfWriter, HeaderStageRateFramesAndTags) {
  const Bytes movie = swf::MakeMovingShapesMovie(swf::DemoMoviePlan());
  ASSERT_GT(movie.size(), 30u);
  EXPECT_EQ(Bytes(movie.begin(), movie.begin() + 3), (Bytes{'F', 'W', 'S'}));
  EXPECT_EQ(U32(movie, 4), movie.size()) << "the header holds the whole file's length";
  // The stage rectangle: 5 bits of width, then 0, 4000, 0, 3000 twips.
  swf::BitWriter stage;
  // 4000 needs 13 bits signed, so the rectangle takes 5 + 4 * 13 = 57 bits, padded to 8 bytes, and
  // the frame rate starts at byte 16.
  stage.WriteUnsigned(13, 5);
  for (int v : {0, 4000, 0, 3000}) stage.WriteSigned(v, 13);
  const Bytes rect = stage.Take();
  ASSERT_EQ(Bytes(movie.begin() + 8, movie.begin() + 8 + static_cast<long>(rect.size())), rect);
  size_t at = 8 + rect.size();
  EXPECT_EQ(U16(movie, at), 12 << 8) << "12 frames a second, 8.8 fixed point";
  EXPECT_EQ(U16(movie, at + 2), 24) << "frames";
  at += 4;

  // Walk the tags: the background first, then three shapes, 24 frames, the end.
  std::vector<int> codes;
  while (at + 2 <= movie.size()) {
    const uint16_t head = U16(movie, at);
    // A tag's head holds its code in the upper 10 bits and its length in the lower 6: 0x0243 is
    // code 9 with 3 bytes. A length of 0x3F means that the real one follows in 32 bits.
    size_t length = head & 0x3F;
    at += 2;
    if (length == 0x3F) {
      length = U32(movie, at);
      at += 4;
    }
    codes.push_back(head >> 6);
    if (codes.size() == 1) {
      EXPECT_EQ(Bytes(movie.begin() + static_cast<long>(at), movie.begin() + static_cast<long>(at) + 3),
                (Bytes{swf::kDemoBackground.r, swf::kDemoBackground.g, swf::kDemoBackground.b}));
    }
    at += length;
  }
  // A wrong length in any tag would throw the walk off, so landing exactly on the end checks them
  // together.
  EXPECT_EQ(at, movie.size()) << "the tags fill the file exactly";
  ASSERT_FALSE(codes.empty());
  EXPECT_EQ(codes.front(), 9);
  EXPECT_EQ(codes.back(), 0);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), 2), 3) << "shapes";
  EXPECT_EQ(std::count(codes.begin(), codes.end(), 1), 24) << "frames shown";
  EXPECT_EQ(std::count(codes.begin(), codes.end(), 26), 3 * 24) << "every shape placed once per frame";
}

TEST(SwfWriter, RefusesWhatAMovieCannotHold) {
  EXPECT_THROW(swf::SwfWriter(0, 10, 12), std::invalid_argument);
  EXPECT_THROW(swf::SwfWriter(10, 10, 0), std::invalid_argument);
  // This writer is valid and built outside the check, so the exception has to come from the
  // two-point outline.
  swf::SwfWriter writer(10, 10, 12);
  const swf::Point line[] = {{0, 0}, {5, 5}};
  EXPECT_THROW(writer.DefinePolygon(line, {}), std::invalid_argument);
}

}  // namespace
