#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <vector>

#include "gfx/Jpeg.h"
#include "gfx/JpegPicture.h"

namespace cli {

// Quality of the JPEG pictures made from pictures of other kinds.
inline constexpr int kPackJpegQuality = 90;

// The picture file as album pictures are stored, JPEG: a JPEG file is kept byte for byte (its
// header must be readable), PNG, GIF, BMP and PPM pictures are encoded with TurboJPEG.
// Throws std::runtime_error naming the file.
std::vector<uint8_t> JpegFromPictureFile(const std::filesystem::path& path);

// What was found in the header of a JPEG file: its length and the picture's size.
struct KnownJpeg {
  uintmax_t fileSize = 0;
  gfx::JpegSize size;
};
// The JPEG files whose headers were read already, so that `ebk pack` reads each header once.
using KnownJpegs = std::map<std::filesystem::path, KnownJpeg>;

// The picture as JpegFromPictureFile gives it, but a JPEG file is not read whole: only its
// header is (it must be readable), and the picture is unread (gfx::JpegPicture::Unread) with the
// file's length, for the album writer to copy the file's bytes when it writes the album. A file
// in `known` is not read again.
gfx::JpegPicture PackedPicture(const std::filesystem::path& path, const KnownJpegs* known = nullptr);

// The size of the picture in a file, reading as little of it as it can; a JPEG file is added
// to `known` when given.
gfx::JpegSize PictureFileSize(const std::filesystem::path& path, KnownJpegs* known = nullptr);

// The whole file; throws std::runtime_error naming it.
std::vector<uint8_t> ReadWholeFile(const std::filesystem::path& path);

}  // namespace cli
