/*
 * Packs bit fields into bytes_, opening a byte only when a bit needs it, and computes the field
 * widths that callers write ahead of their values.
 */
#include "swf/BitWriter.h"

namespace swf {

// Writing 5 in 3 bits to a fresh writer gives the byte 10100000.
void BitWriter::WriteUnsigned(uint32_t value, int bits) {
  for (int bit = bits - 1; bit >= 0; --bit) {
    if (used_ == 8) {
      bytes_.push_back(0);
      used_ = 0;
    }
    if ((value >> bit) & 1u) bytes_.back() |= static_cast<uint8_t>(0x80u >> used_);
    ++used_;
  }
}

void BitWriter::WriteSigned(int32_t value, int bits) {
  // Cuts off the sign extension above the field; 32 bits is handled apart because shifting by 32
  // is undefined.
  WriteUnsigned(static_cast<uint32_t>(value) & (bits >= 32 ? 0xFFFFFFFFu : ((1u << bits) - 1)), bits);
}

void BitWriter::Align() {
  used_ = 8;
}

std::vector<uint8_t> BitWriter::Take() {
  Align();
  return std::move(bytes_);
}

int SignedBits(std::initializer_list<int32_t> values) {
  int bits = 1;
  for (int32_t v : values) {
    int needed = 1;  // the sign bit
    // ~v makes the negative range reach one further: -4 becomes 3 and needs 3 bits, while 4 needs
    // 4.
    for (uint32_t magnitude = static_cast<uint32_t>(v < 0 ? ~v : v); magnitude != 0; magnitude >>= 1)
      ++needed;
    if (needed > bits) bits = needed;
  }
  return bits;
}

int UnsignedBits(std::initializer_list<uint32_t> values) {
  int bits = 1;
  for (uint32_t v : values) {
    int needed = 0;
    for (uint32_t rest = v; rest != 0; rest >>= 1) ++needed;
    if (needed > bits) bits = needed;
  }
  return bits;
}

}  // namespace swf
