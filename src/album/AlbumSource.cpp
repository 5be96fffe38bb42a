/*
 * Serves album bytes from an open file or from a buffer, chosen by whether Impl holds a
 * descriptor. ReadBytes and ReadInt32 go through ReadAt, which checks the range against the size
 * taken at opening, counts the bytes and then copies or reads them. The WillRead calls only pass
 * hints to the system and never change what a read returns.
 */
#include "album/AlbumSource.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "album/AlbumError.h"

namespace album {

struct AlbumSource::Impl {
  int fd = -1;  // a file, or -1 for bytes in memory
  std::vector<uint8_t> bytes;
  int64_t size = 0;
  int64_t bytesRead = 0;

  ~Impl() {
    // Also runs when FromFile throws after opening, so the descriptor does not leak.
    if (fd >= 0) close(fd);
  }
};

AlbumSource::AlbumSource(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// The moves and the destructor are defined here because unique_ptr needs the complete Impl to
// destroy it.
AlbumSource::AlbumSource(AlbumSource&&) noexcept = default;
AlbumSource& AlbumSource::operator=(AlbumSource&&) noexcept = default;
AlbumSource::~AlbumSource() = default;

AlbumSource AlbumSource::FromFile(const std::filesystem::path& path) {
  auto impl = std::make_unique<Impl>();
  impl->fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (impl->fd < 0) throw AlbumError("cannot open " + path.string() + ": " + std::strerror(errno));
  struct stat info {};
  if (fstat(impl->fd, &info) != 0 || !S_ISREG(info.st_mode))
    throw AlbumError(path.string() + " is not a regular file");
  impl->size = info.st_size;
  return AlbumSource(std::move(impl));
}

AlbumSource AlbumSource::FromBytes(std::vector<uint8_t> bytes) {
  auto impl = std::make_unique<Impl>();
  // The size is taken before the move, which would leave `bytes` empty.
  impl->size = static_cast<int64_t>(bytes.size());
  impl->bytes = std::move(bytes);
  return AlbumSource(std::move(impl));
}

int64_t AlbumSource::Size() const {
  return impl_->size;
}

void AlbumSource::WillRead(int64_t offset, int64_t size) const {
  if (impl_->fd < 0) return;
  offset = std::clamp<int64_t>(offset, 0, impl_->size);
  // A hint is trimmed, not refused: offset 90 and size 50 in a file of 100 bytes become 10 bytes.
  size = std::clamp<int64_t>(size, 0, impl_->size - offset);
  // A length of zero means "to the end of the file" to posix_fadvise, so an empty range must not
  // reach it.
  if (size > 0) posix_fadvise(impl_->fd, offset, size, POSIX_FADV_WILLNEED);
}

void AlbumSource::WillReadScattered() const {
  if (impl_->fd >= 0) posix_fadvise(impl_->fd, 0, 0, POSIX_FADV_RANDOM);
}

int64_t AlbumSource::BytesRead() const {
  return impl_->bytesRead;
}

namespace {

bool InRange(int64_t offset, int64_t size, int64_t limit) {
  // Comparing with limit - offset avoids the overflow that offset + size could cause. With limit
  // 100, offset 90 and size 20 fail because 20 > 10, while offset 100 with size 0 passes.
  return offset >= 0 && size >= 0 && offset <= limit && size <= limit - offset;
}

}  // namespace

void CheckRange(int64_t offset, int64_t size, int64_t limit, const std::string& what) {
  if (!InRange(offset, size, limit)) {
    throw AlbumError(what + ": bytes " + std::to_string(offset) + " .. " + std::to_string(offset + size) +
                     " lie outside 0 .. " + std::to_string(limit));
  }
}

void AlbumSource::ReadAt(int64_t offset, std::span<uint8_t> out, const std::string& what) const {
  const auto size = static_cast<int64_t>(out.size());
  // The message is made only for a read that fails: reading is frequent, failing is not.
  if (!InRange(offset, size, impl_->size))
    CheckRange(offset, size, impl_->size, what + " (file of " + std::to_string(impl_->size) + " bytes)");
  // Counted before the bytes arrive, so a read that fails later is included.
  impl_->bytesRead += size;
  if (impl_->fd < 0) {
    if (size > 0) std::memcpy(out.data(), impl_->bytes.data() + offset, out.size());
    return;
  }
  size_t done = 0;
  while (done < out.size()) {
    const ssize_t got =
        pread(impl_->fd, out.data() + done, out.size() - done, offset + static_cast<int64_t>(done));
    if (got < 0 && errno == EINTR) continue;
    // pread may return fewer bytes than asked, so the loop goes on from `done`. Zero means the
    // file now ends earlier than it did at opening, and is an error too.
    if (got <= 0) {
      throw AlbumError(what + ": read failed at byte offset " +
                       std::to_string(offset + static_cast<int64_t>(done)));
    }
    done += static_cast<size_t>(got);
  }
}

std::vector<uint8_t> AlbumSource::ReadBytes(int64_t offset, int64_t size, const std::string& what) const {
  // The message is made only for a read that fails: reading is frequent, failing is not.
  if (!InRange(offset, size, impl_->size))
    CheckRange(offset, size, impl_->size, what + " (file of " + std::to_string(impl_->size) + " bytes)");
  // Allocated only after the range check, so a negative or huge size raises AlbumError instead of
  // asking for that much memory.
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  ReadAt(offset, bytes, what);
  return bytes;
}

int32_t AlbumSource::ReadInt32(int64_t offset, const std::string& what) const {
  uint8_t b[4];
  ReadAt(offset, b, what);
  return static_cast<int32_t>(static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
                              (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24));
}

}  // namespace album
