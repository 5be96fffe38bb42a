/*
 * Finds a JPEG's size by stepping from marker to marker until the frame header, fetching bytes
 * through a callback. A small cursor keeps the position and checks each read against the stored
 * length; segments of no interest are jumped over without being fetched.
 */
#include "gfx/JpegFrame.h"

#include <string>

namespace gfx {

namespace {

// SOF0 .. SOF15 carry the frame header; C4 (Huffman tables), C8 (reserved) and CC (arithmetic
// conditioning) share the range but are tables.
bool IsFrameHeader(uint8_t marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

class Walker {
 public:
  Walker(const JpegBytes& read, size_t length) : read_(read), length_(length) {}

  uint8_t Byte() {
    uint8_t b[1];
    Read(b);
    return b[0];
  }

  uint16_t BigEndian16() {
    uint8_t b[2];
    Read(b);
    return static_cast<uint16_t>((b[0] << 8) | b[1]);
  }

  // May move beyond the end; the next read notices it.
  void Skip(size_t count) { position_ += count; }
  size_t Position() const { return position_; }

 private:
  void Read(std::span<uint8_t> out) {
    // The position is compared first, because after a long skip `length_ - position_` would wrap
    // to a huge number.
    if (position_ > length_ || out.size() > length_ - position_)
      throw JpegError("JPEG frame header: the data ends at byte " + std::to_string(length_) +
                      " before a frame header");
    read_(position_, out);
    position_ += out.size();
  }

  const JpegBytes& read_;
  size_t length_;
  size_t position_ = 0;
};

}  // namespace

JpegSize ReadJpegFrameSize(const JpegBytes& read, size_t length) {
  Walker in(read, length);
  if (in.Byte() != kJpegMarkerPrefix || in.Byte() != kJpegStartOfImage) throw JpegError("not a JPEG file");
  for (;;) {
    if (in.Byte() != kJpegMarkerPrefix)
      throw JpegError("JPEG frame header: no marker at byte " + std::to_string(in.Position() - 1));
    uint8_t marker = in.Byte();
    while (marker == kJpegMarkerPrefix) marker = in.Byte();  // fill bytes
    if (IsStandaloneJpegMarker(marker) || marker == kJpegStartOfImage) continue;
    if (marker == kJpegStartOfScan || marker == kJpegEndOfImage)
      throw JpegError("JPEG frame header: none before the scan data");
    const uint16_t segment = in.BigEndian16();
    if (segment < 2) throw JpegError("JPEG frame header: a segment of length " + std::to_string(segment));
    if (IsFrameHeader(marker)) {
      in.Byte();  // sample precision
      JpegSize size;
      // Height comes before width in the frame header: 0B B8 0F A0 is 3000 high and 4000 wide.
      size.height = in.BigEndian16();
      size.width = in.BigEndian16();
      CheckJpegSize(size);
      return size;
    }
    // The length includes its own two bytes, which have been read already.
    in.Skip(segment - 2u);
  }
}

}  // namespace gfx
