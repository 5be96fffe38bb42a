#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace album {

// The bytes an album is read from: a file on disk or a buffer in memory (tests, fuzzing).
// Every read is checked against the size: a read that would leave the source raises
// AlbumError naming `what` and the offending range; nothing outside is ever touched.
class AlbumSource {
 public:
  // Opens a file for reading; raises AlbumError when it cannot be opened.
  static AlbumSource FromFile(const std::filesystem::path& path);
  // Takes a copy of the bytes.
  static AlbumSource FromBytes(std::vector<uint8_t> bytes);

  AlbumSource(AlbumSource&&) noexcept;
  AlbumSource& operator=(AlbumSource&&) noexcept;
  ~AlbumSource();

  // Size in bytes, fixed when the source was opened.
  int64_t Size() const;

  // Fills `out` with the bytes at `offset`; `what` names the data for the error text.
  void ReadAt(int64_t offset, std::span<uint8_t> out, const std::string& what) const;
  // Returns `size` bytes at `offset`.
  std::vector<uint8_t> ReadBytes(int64_t offset, int64_t size, const std::string& what) const;
  // Reads a little-endian signed 32-bit value at `offset`.
  int32_t ReadInt32(int64_t offset, const std::string& what) const;

  // Says that the bytes at `offset` will be read soon and the rest of the file little: the
  // system may fetch those stretches of a file together, in the background, and read no more
  // around them. Reading still goes through ReadAt. Does nothing for bytes in memory.
  void WillRead(int64_t offset, int64_t size) const;
  void WillReadScattered() const;

  // How many bytes were read so far: readers that skip what they do not need show it here.
  int64_t BytesRead() const;

 private:
  struct Impl;
  explicit AlbumSource(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// Raises AlbumError unless [offset, offset + size) lies inside [0, limit); `what` names the data
// and where it is expected ("block 3, record 2").
void CheckRange(int64_t offset, int64_t size, int64_t limit, const std::string& what);

}  // namespace album
