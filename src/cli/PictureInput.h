#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <vector>

#include <optional>

#include "gfx/ExifOrientation.h"
#include "gfx/Jpeg.h"
#include "gfx/JpegPicture.h"

namespace cli {

// Quality of the JPEG pictures made from pictures of other kinds.
inline constexpr int kPackJpegQuality = 90;
// Quality of a JPEG photo turned upright by decoding and encoding it again.
inline constexpr int kUprightJpegQuality = 95;

// The picture file as album pictures are stored, JPEG: a JPEG file is kept byte for byte (its
// header must be readable), PNG, GIF, BMP and PPM pictures are encoded with TurboJPEG.
// Throws std::runtime_error naming the file.
std::vector<uint8_t> JpegFromPictureFile(const std::filesystem::path& path,
                                         std::optional<gfx::Pixel> background = std::nullopt);

// What was found in the header of a JPEG file: its length, the picture's size as it stands upright,
// and how its EXIF block says to turn it upright.
struct KnownJpeg {
  uintmax_t fileSize = 0;
  gfx::JpegSize size;
  int orientation = gfx::kUpright;
  std::optional<bool> turnedLosslessly;  // once the picture was turned upright for the album
};
// What `ebk pack` learnt of a folder's pictures: the JPEG files whose headers were read already,
// so that each header is read once, and the colour of the pages, on which pictures with
// transparent parts are laid (without it, their transparency is dropped).
struct KnownPictures {
  std::map<std::filesystem::path, KnownJpeg> jpegs;
  std::optional<gfx::Pixel> pageColour;
};

// The picture as JpegFromPictureFile gives it, but a JPEG file is not read whole: only its
// header is (it must be readable), and the picture is unread (gfx::JpegPicture::Unread) with the
// file's length, for the album writer to copy the file's bytes when it writes the album. A file
// in `known` is not read again; one whose EXIF orientation is not upright is turned upright
// (gfx::TurnJpegUpright, or decoded, turned and encoded again at kUprightJpegQuality), which
// its entry records. Pictures
// of other kinds are laid on known->pageColour.
gfx::JpegPicture PackedPicture(const std::filesystem::path& path, KnownPictures* known = nullptr);

// The size of the picture in a file as it stands upright, reading as little of it as it can; a
// JPEG file is added to `known` when given.
gfx::JpegSize PictureFileSize(const std::filesystem::path& path, KnownPictures* known = nullptr);

// The whole file; throws std::runtime_error naming it.
std::vector<uint8_t> ReadWholeFile(const std::filesystem::path& path);

}  // namespace cli
