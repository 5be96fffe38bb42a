#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <vector>

#include "gfx/Bitmap.h"
#include "gfx/PictureLimits.h"

namespace gfx {

class PngError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An 8-bit RGB PNG of the bitmap (the unused fourth byte is not stored).
std::vector<uint8_t> EncodePng(const Bitmap& bitmap);
// Writes EncodePng's bytes to a file; throws PngError when the file cannot be written.
void WritePng(const std::filesystem::path& path, const Bitmap& bitmap);

// Reads any PNG libpng understands into B G R X pixels (the fourth byte 0xFF); alpha is dropped.
// Throws PngError on corrupt data or a picture over kMaxPicturePixels.
Bitmap DecodePng(std::span<const uint8_t> data);
// The same with the picture's transparent and translucent parts laid over `background`.
Bitmap DecodePngOn(std::span<const uint8_t> data, Pixel background);
Bitmap ReadPng(const std::filesystem::path& path);

}  // namespace gfx
