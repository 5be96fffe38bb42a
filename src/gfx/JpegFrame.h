#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

#include "gfx/Jpeg.h"

namespace gfx {

// The markers a walk over a JPEG's segments needs to tell apart.
constexpr uint8_t kJpegMarkerPrefix = 0xFF;
constexpr uint8_t kJpegStartOfImage = 0xD8;
constexpr uint8_t kJpegEndOfImage = 0xD9;
constexpr uint8_t kJpegStartOfScan = 0xDA;

constexpr bool IsJpegRestartMarker(uint8_t marker) {
  return marker >= 0xD0 && marker <= 0xD7;
}

// Markers without a length: TEM and the restart markers.
constexpr bool IsStandaloneJpegMarker(uint8_t marker) {
  return marker == 0x01 || IsJpegRestartMarker(marker);
}

// Fills `out` with the JPEG's bytes at `offset` (counted from its first byte); raises when they
// lie beyond its end.
using JpegBytes = std::function<void(size_t offset, std::span<uint8_t> out)>;

// Reads a JPEG's size from its frame header (the SOFn segment) by walking the marker segments in
// front of it, so that a caller holding the picture in a file reads a few hundred bytes instead
// of the whole picture. `length` is the JPEG's stored length. Raises JpegError when the data is
// not a JPEG, ends before the frame header, reaches the scan data without one, or gives a size
// that CheckJpegSize refuses.
JpegSize ReadJpegFrameSize(const JpegBytes& read, size_t length);

}  // namespace gfx
