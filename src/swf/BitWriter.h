#pragma once

#include <cstdint>
#include <vector>

namespace swf {

// Packs values into bytes the way Flash movies store their rectangles, matrices and shape
// records: most significant bit first, fields running across byte boundaries.
class BitWriter {
 public:
  void WriteUnsigned(uint32_t value, int bits);
  void WriteSigned(int32_t value, int bits);
  // Pads the last byte with zero bits, so that the next field starts on a byte.
  void Align();
  // Aligns and hands over the bytes written.
  std::vector<uint8_t> Take();

 private:
  std::vector<uint8_t> bytes_;
  int used_ = 8;  // bits used in the last byte; 8 means "start a new byte"
};

// The number of bits a signed field needs to hold every one of the values (at least 1).
int SignedBits(std::initializer_list<int32_t> values);
// The same for unsigned fields.
int UnsignedBits(std::initializer_list<uint32_t> values);

}  // namespace swf
