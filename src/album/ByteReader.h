#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace album {

// A cursor over bytes already in memory (a record, a settings item). Every read is checked
// against the end; a read past it raises AlbumError with the context and the byte offset
// (offsets are counted from the start of the span plus `baseOffset`, e.g. a file offset).
class ByteReader {
 public:
  ByteReader(std::span<const uint8_t> bytes, std::string context, int64_t baseOffset = 0);

  size_t Position() const { return position_; }
  size_t Remaining() const { return bytes_.size() - position_; }
  bool AtEnd() const { return position_ == bytes_.size(); }

  uint8_t PeekU8() const;  // the next byte, not consumed
  uint8_t ReadU8();
  int8_t ReadI8();
  int16_t ReadI16();
  uint16_t ReadU16();
  int32_t ReadI32();
  int64_t ReadI64();
  std::span<const uint8_t> ReadSpan(size_t count);
  std::vector<uint8_t> ReadBytes(size_t count);
  // A length byte followed by that many bytes.
  std::string ReadShortString();
  void Skip(size_t count);

  // Raises AlbumError "<context> at byte offset <n>: <message>" at the current position.
  [[noreturn]] void Fail(std::string_view message) const;
  // "<context> at byte offset <n>" for the current position, or for an earlier `position`.
  std::string Where() const { return WhereAt(position_); }
  std::string WhereAt(size_t position) const;
  const std::string& Context() const { return context_; }
  // The offset that position 0 stands for in error texts.
  int64_t BaseOffset() const { return baseOffset_; }

 private:
  void Need(size_t count, std::string_view what) const;
  // The next 'count' bytes (at most 8) as an unsigned little-endian number.
  uint64_t ReadLittleEndian(size_t count, std::string_view what);

  std::span<const uint8_t> bytes_;
  std::string context_;
  int64_t baseOffset_;
  size_t position_ = 0;
};

}  // namespace album
