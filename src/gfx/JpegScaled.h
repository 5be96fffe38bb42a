#pragma once

#include <cstdint>
#include <span>

#include "gfx/Bitmap.h"

namespace gfx {

// Decodes the picture at the smallest of the decoder's own scales (1/8, 1/4, 3/8 ... 1) whose
// result is still at least `width` x `height`, or whole when no smaller scale is: a picture
// shown much smaller than it is stored is decoded several times faster. The picture's
// proportions are kept, so one side may come out larger than asked. Raises JpegError as
// DecodeJpeg does. (Defined beside DecodeJpeg, whose decoder it shares.)
Bitmap DecodeJpegAtLeast(std::span<const uint8_t> data, int width, int height);

}  // namespace gfx
