#include "album/ByteReader.h"

#include <cstring>

#include "album/AlbumError.h"

namespace album {

ByteReader::ByteReader(std::span<const uint8_t> bytes, std::string context, int64_t baseOffset)
    : bytes_(bytes), context_(std::move(context)), baseOffset_(baseOffset) {}

std::string ByteReader::WhereAt(size_t position) const {
  return context_ + " at byte offset " + std::to_string(baseOffset_ + static_cast<int64_t>(position));
}

void ByteReader::Fail(std::string_view message) const {
  throw AlbumError(Where(), std::string(message));
}

void ByteReader::Need(size_t count, std::string_view what) const {
  if (count > Remaining()) {
    Fail("data ends early (" + std::string(what) + " needs " + std::to_string(count) + " bytes, " +
         std::to_string(Remaining()) + " left)");
  }
}

uint8_t ByteReader::PeekU8() const {
  Need(1, "a byte");
  return bytes_[position_];
}

uint8_t ByteReader::ReadU8() {
  Need(1, "a byte");
  return bytes_[position_++];
}

int8_t ByteReader::ReadI8() {
  return static_cast<int8_t>(ReadU8());
}

uint64_t ByteReader::ReadLittleEndian(size_t count, std::string_view what) {
  Need(count, what);
  uint64_t v = 0;
  for (size_t i = count; i-- > 0;) v = (v << 8) | bytes_[position_ + i];
  position_ += count;
  return v;
}

uint16_t ByteReader::ReadU16() {
  return static_cast<uint16_t>(ReadLittleEndian(2, "a 16-bit value"));
}

int16_t ByteReader::ReadI16() {
  return static_cast<int16_t>(ReadU16());
}

int32_t ByteReader::ReadI32() {
  return static_cast<int32_t>(static_cast<uint32_t>(ReadLittleEndian(4, "a 32-bit value")));
}

int64_t ByteReader::ReadI64() {
  return static_cast<int64_t>(ReadLittleEndian(8, "a 64-bit value"));
}

std::span<const uint8_t> ByteReader::ReadSpan(size_t count) {
  Need(count, "the data");
  auto span = bytes_.subspan(position_, count);
  position_ += count;
  return span;
}

std::vector<uint8_t> ByteReader::ReadBytes(size_t count) {
  auto span = ReadSpan(count);
  return {span.begin(), span.end()};
}

std::string ByteReader::ReadShortString() {
  const size_t length = ReadU8();
  auto span = ReadSpan(length);
  return {reinterpret_cast<const char*>(span.data()), span.size()};
}

void ByteReader::Skip(size_t count) {
  ReadSpan(count);
}

}  // namespace album
