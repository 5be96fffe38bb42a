#include "gfx/JpegPicture.h"

#include <utility>

namespace gfx {

JpegPicture::JpegPicture(std::vector<uint8_t> compressed) : compressed_(std::move(compressed)) {}

bool JpegPicture::IsEmpty() const {
  return compressed_.empty();
}

const std::vector<uint8_t>& JpegPicture::Compressed() const {
  return compressed_;
}

const JpegSize& JpegPicture::Size() const {
  if (!sizeKnown_ && !IsEmpty()) {
    size_ = ReadJpegSize(compressed_);
    sizeKnown_ = true;
  }
  return size_;
}

int JpegPicture::Width() const {
  return Size().width;
}

int JpegPicture::Height() const {
  return Size().height;
}

const Bitmap& JpegPicture::Pixels() const {
  if (!decoded_ && !IsEmpty()) {
    pixels_ = DecodeJpeg(compressed_);
    size_ = JpegSize{pixels_.Width(), pixels_.Height()};
    sizeKnown_ = true;
    decoded_ = true;
  }
  return pixels_;
}

}  // namespace gfx
