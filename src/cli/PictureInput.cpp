#include "cli/PictureInput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "album/MediaKind.h"
#include "gfx/PictureFile.h"

namespace cli {
namespace {

// Reads at most `limit` bytes from the start of the file.
std::vector<uint8_t> ReadFile(const std::filesystem::path& path, size_t limit) {
  std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) throw std::runtime_error("cannot read " + path.string() + ": " + std::strerror(errno));
  std::vector<uint8_t> bytes;
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  bytes.resize(error ? 1 << 20 : std::min<size_t>(limit, size));
  size_t done = 0;
  while (done < limit) {
    if (done == bytes.size()) bytes.resize(std::min(limit, bytes.size() * 2));
    const size_t n = std::fread(bytes.data() + done, 1, bytes.size() - done, file.get());
    done += n;
    if (n == 0) break;
  }
  if (std::ferror(file.get())) throw std::runtime_error("cannot read " + path.string());
  bytes.resize(done);
  return bytes;
}

}  // namespace

std::vector<uint8_t> ReadWholeFile(const std::filesystem::path& path) {
  return ReadFile(path, SIZE_MAX);
}

std::vector<uint8_t> JpegFromPictureFile(const std::filesystem::path& path) {
  std::vector<uint8_t> bytes = ReadWholeFile(path);
  if (album::DetectMedia(bytes) != album::MediaKind::Jpeg)
    return gfx::EncodeJpeg(gfx::ReadPictureFile(path), kPackJpegQuality);
  try {
    gfx::ReadJpegSize(bytes);
  } catch (const std::exception& e) {
    throw std::runtime_error(path.string() + ": " + e.what());
  }
  return bytes;
}

gfx::JpegSize PictureFileSize(const std::filesystem::path& path) {
  // The frame header of a JPEG comes after its other headers, which hold at most a thumbnail of
  // up to 64 KiB; anything else is read whole.
  constexpr size_t kHeaderBytes = 80 * 1024;
  const std::vector<uint8_t> start = ReadFile(path, kHeaderBytes);
  if (album::DetectMedia(start) == album::MediaKind::Jpeg) {
    try {
      return gfx::ReadJpegSize(start);
    } catch (const std::exception&) {
      try {
        return gfx::ReadJpegSize(ReadWholeFile(path));
      } catch (const std::exception& e) {
        throw std::runtime_error(path.string() + ": " + e.what());
      }
    }
  }
  const gfx::Bitmap picture = gfx::ReadPictureFile(path);
  return {picture.Width(), picture.Height()};
}

}  // namespace cli
