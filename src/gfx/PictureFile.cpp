/*
 * Loads a picture file into a bitmap, choosing the decoder by the leading bytes and not by the
 * file's extension. The file is read whole into memory; BMP and PPM/PGM are then opened again by
 * path, as their loader requires. A background matters only to PNG and GIF. Decoder errors are
 * rethrown as std::runtime_error with the path in front, so callers cannot tell the formats' error
 * types apart.
 */
#include "gfx/PictureFile.h"

#include <turbojpeg.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "gfx/Gif.h"
#include "gfx/Jpeg.h"
#include "gfx/Png.h"

namespace gfx {
namespace {

bool StartsWith(const std::vector<uint8_t>& bytes, std::string_view text) {
  return bytes.size() >= text.size() && std::memcmp(bytes.data(), text.data(), text.size()) == 0;
}

// BMP and PPM/PGM through TurboJPEG's own loader, which reads them from a file.
Bitmap LoadWithTurboJpeg(const std::filesystem::path& path) {
  int width = 0, height = 0, format = TJPF_BGRX;
  // An alignment of 1 asks for rows without padding, which lets the pixels be copied in one block.
  std::unique_ptr<unsigned char, decltype(&tjFree)> pixels(
      tjLoadImage(path.c_str(), &width, 1, &height, &format, 0), &tjFree);
  if (!pixels) throw std::runtime_error(tjGetErrorStr2(nullptr));
  if (int64_t{width} * height > kMaxPicturePixels) throw std::runtime_error("the picture is too large");
  Bitmap bitmap(width, height);
  std::memcpy(bitmap.Data(), pixels.get(), bitmap.ByteSize());
  // Sets the top byte of every pixel, which the loader's X channel does not define as opaque.
  for (size_t i = 0; i < static_cast<size_t>(width) * height; ++i) bitmap.Data()[i] |= 0xFF000000u;
  return bitmap;
}

// The picture of the file; a PNG's alpha and a GIF's transparent colour are laid over `background`,
// or dropped without one.
Bitmap ReadAnyPicture(const std::filesystem::path& path, std::optional<Pixel> background) {
  std::ifstream file(path, std::ios::binary);
  // Thrown outside the try block, as the message names the path already.
  if (!file) throw std::runtime_error("cannot read " + path.string());
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  try {
    if (StartsWith(bytes, "\xFF\xD8\xFF")) return DecodeJpeg(bytes);
    if (StartsWith(bytes, "\x89PNG")) return background ? DecodePngOn(bytes, *background) : DecodePng(bytes);
    // Four characters match both GIF87a and GIF89a.
    if (StartsWith(bytes, "GIF8")) return background ? DecodeGifOn(bytes, *background) : DecodeGif(bytes);
    if (StartsWith(bytes, "BM") || StartsWith(bytes, "P5") || StartsWith(bytes, "P6"))
      return LoadWithTurboJpeg(path);
  } catch (const std::exception& e) {
    throw std::runtime_error(path.string() + ": " + e.what());
  }
  throw std::runtime_error(path.string() + ": not a JPEG, PNG, GIF, BMP or PPM picture");
}

}  // namespace

Bitmap ReadPictureFile(const std::filesystem::path& path) {
  return ReadAnyPicture(path, std::nullopt);
}

Bitmap ReadPictureFile(const std::filesystem::path& path, Pixel background) {
  return ReadAnyPicture(path, background);
}

}  // namespace gfx
