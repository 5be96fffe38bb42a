#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace album {

class AlbumSource;

// A cursor over bytes: either bytes already in memory (a record, a settings item), or a stretch
// of an album source read on demand through a small window, so that bytes the reader skips are
// never read. Every read is checked against the end; a read past it raises AlbumError with the
// context and the byte offset (offsets are counted from the start plus `baseOffset`, e.g. a file
// offset).
class ByteReader {
 public:
  ByteReader(std::span<const uint8_t> bytes, std::string context, int64_t baseOffset = 0);
  // The `size` bytes of `source` from `offset` on; offsets in errors are file offsets. The source
  // must outlive the reader.
  ByteReader(const AlbumSource& source, int64_t offset, int64_t size, std::string context);

  size_t Position() const { return position_; }
  size_t Remaining() const { return size_ - position_; }
  bool AtEnd() const { return position_ == size_; }

  uint8_t PeekU8() const;  // the next byte, not consumed
  uint8_t ReadU8();
  int8_t ReadI8();
  int16_t ReadI16();
  uint16_t ReadU16();
  int32_t ReadI32();
  int64_t ReadI64();
  // The span stays valid until the next read when the reader reads from a source.
  std::span<const uint8_t> ReadSpan(size_t count);
  std::vector<uint8_t> ReadBytes(size_t count);
  // A length byte followed by that many bytes.
  std::string ReadShortString();
  // Moves past `count` bytes without reading them.
  void Skip(size_t count);
  // A reader of `count` bytes from `position` on, of the same kind (memory or source) and context.
  ByteReader Part(size_t position, size_t count, std::string context) const;

  // Raises AlbumError "<context> at byte offset <n>: <message>" at the current position.
  [[noreturn]] void Fail(std::string_view message) const;
  // "<context> at byte offset <n>" for the current position, or for an earlier `position`.
  std::string Where() const { return WhereAt(position_); }
  std::string WhereAt(size_t position) const;
  const std::string& Context() const { return context_; }
  // The offset that position 0 stands for in error texts.
  int64_t BaseOffset() const { return baseOffset_; }

 private:
  // Makes sure `count` bytes from the position are available, and returns the first of them.
  const uint8_t* Need(size_t count, std::string_view what) const;
  // The next 'count' bytes (at most 8) as an unsigned little-endian number.
  uint64_t ReadLittleEndian(size_t count, std::string_view what);

  std::span<const uint8_t> bytes_;  // all bytes in memory, or the window read from the source
  const AlbumSource* source_ = nullptr;
  size_t size_ = 0;
  std::string context_;
  int64_t baseOffset_;
  size_t position_ = 0;
  // Reading from a source: the window holds the bytes from windowStart_ on.
  mutable std::vector<uint8_t> window_;
  mutable size_t windowStart_ = 0;
};

}  // namespace album
