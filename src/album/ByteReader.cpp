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

uint16_t ByteReader::ReadU16() {
  Need(2, "a 16-bit value");
  const uint16_t v = static_cast<uint16_t>(bytes_[position_] | (bytes_[position_ + 1] << 8));
  position_ += 2;
  return v;
}

int16_t ByteReader::ReadI16() {
  return static_cast<int16_t>(ReadU16());
}

int32_t ByteReader::ReadI32() {
  Need(4, "a 32-bit value");
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | bytes_[position_ + static_cast<size_t>(i)];
  position_ += 4;
  return static_cast<int32_t>(v);
}

int64_t ByteReader::ReadI64() {
  Need(8, "a 64-bit value");
  uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | bytes_[position_ + static_cast<size_t>(i)];
  position_ += 8;
  return static_cast<int64_t>(v);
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
