#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "gfx/Bitmap.h"

namespace gfx {

// The EXIF orientation of a JPEG picture: how its stored rows are to be turned to stand upright.
// 1 is upright; 2 to 8 are the mirrorings and quarter turns EXIF numbers so (6: turn a quarter
// clockwise, as a phone held upright stores its photos).
inline constexpr int kUpright = 1;

// The orientation tag of the first EXIF block among the first bytes of a JPEG file; kUpright when
// there is none or it cannot be read. Reads nothing outside `jpeg`.
int ReadExifOrientation(std::span<const uint8_t> jpeg);

// Sets the orientation tag of the JPEG's EXIF block in place; false when it has none.
bool SetExifOrientation(std::span<uint8_t> jpeg, int orientation);

// True for orientations 5 to 8, which swap the picture's width and height.
constexpr bool SwapsSides(int orientation) {
  return orientation >= 5 && orientation <= 8;
}

// The JPEG turned upright without decoding it (TurboJPEG's lossless transform), its EXIF block
// kept and told it is upright; nothing when the picture's size is not a whole number of JPEG
// blocks in the direction the transform needs, where a lossless turn would cut its edge.
std::optional<std::vector<uint8_t>> TurnJpegUpright(std::span<const uint8_t> jpeg, int orientation);

// The pixels turned upright.
Bitmap TurnUpright(const Bitmap& picture, int orientation);

}  // namespace gfx
