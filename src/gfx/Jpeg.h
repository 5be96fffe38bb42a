#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

#include "gfx/Bitmap.h"
#include "gfx/PictureLimits.h"

namespace gfx {

// Raised for every JPEG that cannot be read: corrupt or truncated data, an unsupported kind of
// JPEG, or a picture larger than kMaxPicturePixels.
class JpegError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct JpegSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const JpegSize&, const JpegSize&) = default;
};

// Raises JpegError for a size without pixels or one over kMaxPicturePixels.
void CheckJpegSize(JpegSize size);

// Reads only the header. Throws JpegError when the header is unreadable or the size is refused.
JpegSize ReadJpegSize(std::span<const uint8_t> data);

// Decodes the whole picture into a bitmap (B G R X rows). Warnings of the decoder, such as a
// file that ends early, count as errors: half a picture is not shown as if it were whole.
Bitmap DecodeJpeg(std::span<const uint8_t> data);

// Compresses a bitmap as a baseline JPEG with 4:2:0 chroma; quality is 1 (smallest) to 100.
std::vector<uint8_t> EncodeJpeg(const Bitmap& bitmap, int quality);

}  // namespace gfx
