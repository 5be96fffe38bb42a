#include "cli/PictureInput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "album/MediaKind.h"
#include "gfx/PictureFile.h"

namespace cli {
namespace {

// Reads at most `limit` bytes from the start of the file; `fileSize`, when given, receives the
// length of the file (what fstat says; 0 for something else than a regular file).
std::vector<uint8_t> ReadFile(const std::filesystem::path& path, size_t limit,
                              uintmax_t* fileSize = nullptr) {
  struct File {
    int fd;
    ~File() {
      if (fd >= 0) close(fd);
    }
  } const file{open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  const int fd = file.fd;
  if (fd < 0) throw std::runtime_error("cannot read " + path.string() + ": " + std::strerror(errno));
  struct stat info {};
  const bool regular = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  if (fileSize != nullptr) *fileSize = regular ? static_cast<uintmax_t>(info.st_size) : 0;
  // The length fstat gives is read at once; a file that grows meanwhile is read on to its end.
  std::vector<uint8_t> bytes(regular ? std::min<size_t>(limit, static_cast<size_t>(info.st_size))
                                     : std::min<size_t>(limit, 1 << 20));
  size_t done = 0;
  while (done < limit) {
    if (done == bytes.size()) {
      uint8_t probe;
      const ssize_t n = read(fd, &probe, 1);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) throw std::runtime_error("cannot read " + path.string() + ": " + std::strerror(errno));
      if (n == 0) break;
      bytes.resize(std::min(limit, std::max<size_t>(bytes.size() * 2, 4096)));
      bytes[done++] = probe;
      continue;
    }
    const ssize_t n = read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw std::runtime_error("cannot read " + path.string() + ": " + std::strerror(errno));
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  bytes.resize(done);
  return bytes;
}

}  // namespace

std::vector<uint8_t> ReadWholeFile(const std::filesystem::path& path) {
  return ReadFile(path, SIZE_MAX);
}

std::vector<uint8_t> JpegFromPictureFile(const std::filesystem::path& path,
                                         std::optional<gfx::Pixel> background) {
  std::vector<uint8_t> bytes = ReadWholeFile(path);
  if (album::DetectMedia(bytes) != album::MediaKind::Jpeg)
    return gfx::EncodeJpeg(background ? gfx::ReadPictureFile(path, *background) : gfx::ReadPictureFile(path),
                           kPackJpegQuality);
  try {
    gfx::ReadJpegSize(bytes);
  } catch (const std::exception& e) {
    throw std::runtime_error(path.string() + ": " + e.what());
  }
  return bytes;
}

namespace {

// The size in the header of a JPEG file whose first bytes are `start`. The frame header of a JPEG
// comes after its other headers, which hold at most a thumbnail of up to 64 KiB: the start is
// tried, then the first 80 KiB, then the whole file.
gfx::JpegSize JpegFileSize(const std::filesystem::path& path, const std::vector<uint8_t>& start) {
  constexpr size_t kHeaderBytes = 80 * 1024;
  try {
    return gfx::ReadJpegSize(start);
  } catch (const std::exception&) {
  }
  try {
    if (start.size() < kHeaderBytes) return gfx::ReadJpegSize(ReadFile(path, kHeaderBytes));
  } catch (const std::exception&) {
  }
  try {
    return gfx::ReadJpegSize(ReadWholeFile(path));
  } catch (const std::exception& e) {
    throw std::runtime_error(path.string() + ": " + e.what());
  }
}

// Most JPEG headers (tables and frame header, no thumbnail) take a few hundred bytes.
constexpr size_t kStartBytes = 16 * 1024;

// The JPEG file turned upright: losslessly where its blocks allow, else decoded and encoded again.
std::vector<uint8_t> UprightJpeg(const std::filesystem::path& path, KnownJpeg& jpeg) {
  const std::vector<uint8_t> bytes = ReadWholeFile(path);
  const int orientation = jpeg.orientation;
  std::optional<std::vector<uint8_t>> turned = gfx::TurnJpegUpright(bytes, orientation);
  jpeg.turnedLosslessly = turned.has_value();
  if (turned) return *std::move(turned);
  try {
    return gfx::EncodeJpeg(gfx::TurnUpright(gfx::DecodeJpeg(bytes), orientation), kUprightJpegQuality);
  } catch (const std::exception& e) {
    throw std::runtime_error(path.string() + ": " + e.what());
  }
}

}  // namespace

gfx::JpegPicture PackedPicture(const std::filesystem::path& path, KnownPictures* known) {
  if (known != nullptr) {
    if (const auto found = known->jpegs.find(path); found != known->jpegs.end()) {
      if (found->second.orientation != gfx::kUpright)
        return gfx::JpegPicture(UprightJpeg(path, found->second));
      return gfx::JpegPicture::Unread(found->second.fileSize, found->second.size);
    }
  }
  uintmax_t fileSize = 0;
  const std::vector<uint8_t> start = ReadFile(path, kStartBytes, &fileSize);
  if (fileSize == 0 || album::DetectMedia(start) != album::MediaKind::Jpeg)
    return gfx::JpegPicture(JpegFromPictureFile(path, known != nullptr ? known->pageColour : std::nullopt));
  return gfx::JpegPicture::Unread(fileSize, JpegFileSize(path, start));
}

gfx::JpegSize PictureFileSize(const std::filesystem::path& path, KnownPictures* known) {
  uintmax_t fileSize = 0;
  const std::vector<uint8_t> start = ReadFile(path, kStartBytes, &fileSize);
  if (album::DetectMedia(start) == album::MediaKind::Jpeg) {
    gfx::JpegSize size = JpegFileSize(path, start);
    const int orientation = gfx::ReadExifOrientation(start);
    if (gfx::SwapsSides(orientation)) std::swap(size.width, size.height);
    if (known != nullptr && fileSize > 0)
      known->jpegs[path] = KnownJpeg{fileSize, size, orientation, std::nullopt};
    return size;
  }
  const gfx::Bitmap picture = gfx::ReadPictureFile(path);
  return {picture.Width(), picture.Height()};
}

}  // namespace cli
