/*
 * Decodes little-endian numbers, strings and spans at a cursor, with the same decoding code for
 * bytes in memory and bytes from a source. Reads go through Need, which checks the remaining
 * length, loads the window if required and returns a pointer. The position moves only after Need
 * has succeeded, so a failed read reports the offset where the value began.
 */
#include "album/ByteReader.h"

#include <algorithm>
#include <cstring>

#include "album/AlbumError.h"
#include "album/AlbumSource.h"

namespace album {

namespace {

// A reader over a source fetches at least this much at a time: the properties of an object
// record around a picture fit in one or two windows.
constexpr size_t kWindowSize = 4096;

}  // namespace

ByteReader::ByteReader(std::span<const uint8_t> bytes, std::string context, int64_t baseOffset)
    : bytes_(bytes), size_(bytes.size()), context_(std::move(context)), baseOffset_(baseOffset) {}

ByteReader::ByteReader(const AlbumSource& source, int64_t offset, int64_t size, std::string context)
    : source_(&source), context_(std::move(context)), baseOffset_(offset) {
  // Must come before the cast below, which would turn a negative size into a huge count.
  CheckRange(offset, size, source.Size(), context_);
  size_ = static_cast<size_t>(size);
}

std::string ByteReader::WhereAt(size_t position) const {
  return context_ + " at byte offset " + std::to_string(baseOffset_ + static_cast<int64_t>(position));
}

void ByteReader::Fail(std::string_view message) const {
  throw AlbumError(Where(), std::string(message));
}

const uint8_t* ByteReader::Need(size_t count, std::string_view what) const {
  if (count > Remaining()) {
    Fail("data ends early (" + std::string(what) + " needs " + std::to_string(count) + " bytes, " +
         std::to_string(Remaining()) + " left)");
  }
  // Bytes in memory need no window; the pointer goes straight into the caller's data.
  if (source_ == nullptr) return bytes_.data() + position_;
  // The whole request must lie in the window. With bytes 0 to 4095 loaded, 8 bytes at position
  // 4090 end at 4098, so the window is loaded again from 4090.
  const bool inWindow = position_ >= windowStart_ && position_ + count <= windowStart_ + window_.size();
  if (!inWindow) {
    // At least a full window, more for a larger request, but never past the end of this reader's
    // range. Resizing may move the buffer, which is why earlier spans become invalid.
    window_.resize(std::min(std::max(count, kWindowSize), Remaining()));
    windowStart_ = position_;
    source_->ReadAt(baseOffset_ + static_cast<int64_t>(position_), window_, context_);
  }
  return window_.data() + (position_ - windowStart_);
}

uint8_t ByteReader::PeekU8() const {
  return *Need(1, "a byte");
}

uint8_t ByteReader::ReadU8() {
  const uint8_t byte = *Need(1, "a byte");
  ++position_;
  return byte;
}

int8_t ByteReader::ReadI8() {
  return static_cast<int8_t>(ReadU8());
}

uint64_t ByteReader::ReadLittleEndian(size_t count, std::string_view what) {
  const uint8_t* bytes = Need(count, what);
  uint64_t v = 0;
  // Goes from the last byte to the first: 34 12 gives 0x12, then 0x1234.
  for (size_t i = count; i-- > 0;) v = (v << 8) | bytes[i];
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
  const uint8_t* bytes = Need(count, "the data");
  position_ += count;
  return {bytes, count};
}

std::vector<uint8_t> ByteReader::ReadBytes(size_t count) {
  auto span = ReadSpan(count);
  return {span.begin(), span.end()};
}

std::string ByteReader::ReadShortString() {
  const size_t length = ReadU8();
  // The length byte is already consumed here, so an error for a text that is cut off names the
  // offset just after it.
  auto span = ReadSpan(length);
  return {reinterpret_cast<const char*>(span.data()), span.size()};
}

void ByteReader::Skip(size_t count) {
  if (count > Remaining()) {
    Fail("data ends early (skipping " + std::to_string(count) + " bytes, " + std::to_string(Remaining()) +
         " left)");
  }
  position_ += count;
}

ByteReader ByteReader::Part(size_t position, size_t count, std::string context) const {
  // Testing position first keeps size_ - position from wrapping, and the subtraction avoids the
  // overflow that position + count could have. The position counts from the start of this reader,
  // not from its cursor.
  if (position > size_ || count > size_ - position)
    Fail("a part of " + std::to_string(count) + " bytes at " + std::to_string(position) + " lies outside");
  const int64_t offset = baseOffset_ + static_cast<int64_t>(position);
  if (source_ != nullptr)
    return ByteReader(*source_, offset, static_cast<int64_t>(count), std::move(context));
  // Shares the bytes without copying them, so they must outlive the part as well.
  return ByteReader(bytes_.subspan(position, count), std::move(context), offset);
}

}  // namespace album
