/*
 * Holds a compressed JPEG and fills in its size, whole bitmap and one scaled bitmap as they are
 * asked for. Each cache is marked valid only after its read succeeded. Unread pictures carry a
 * size or the reason it is unknown, and refuse access to data and pixels.
 */
#include "gfx/JpegPicture.h"

#include <utility>

namespace gfx {

// The count is taken from the member, not the moved-from parameter, so `compressed_` must stay
// declared before `storedBytes_`.
JpegPicture::JpegPicture(std::vector<uint8_t> compressed)
    : compressed_(std::move(compressed)), storedBytes_(compressed_.size()) {}

JpegPicture JpegPicture::Unread(size_t storedBytes, JpegSize size, std::string sizeError) {
  JpegPicture picture;
  picture.unread_ = true;
  picture.storedBytes_ = storedBytes;
  picture.sizeError_ = std::move(sizeError);
  picture.size_ = size;
  picture.sizeKnown_ = picture.sizeError_.empty();
  return picture;
}

bool JpegPicture::IsEmpty() const {
  return storedBytes_ == 0;
}

size_t JpegPicture::StoredBytes() const {
  return storedBytes_;
}

const std::vector<uint8_t>& JpegPicture::Compressed() const {
  if (unread_) throw JpegError("the picture's data was not read");
  return compressed_;
}

const JpegSize& JpegPicture::Size() const {
  if (unread_ && !sizeKnown_) throw JpegError(sizeError_);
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
  if (unread_) throw JpegError("the picture's data was not read");
  if (!decoded_ && !IsEmpty()) {
    pixels_ = DecodeJpeg(compressed_);
    size_ = JpegSize{pixels_.Width(), pixels_.Height()};
    sizeKnown_ = true;
    decoded_ = true;
  }
  return pixels_;
}

const Bitmap& JpegPicture::PixelsAtLeast(int width, int height) const {
  if (decoded_ || IsEmpty()) return Pixels();
  if (unread_) throw JpegError("the picture's data was not read");
  const JpegSize asked{width, height};
  // The emptiness test forces a decode when an earlier one failed after the old bitmap was
  // dropped. A new size replaces the bitmap behind references returned earlier.
  if (scaledFor_ != asked || scaled_.IsEmpty()) {
    scaled_ = Bitmap();  // the old one goes before the new one is made
    scaled_ = DecodeJpegAtLeast(compressed_, width, height);
    scaledFor_ = asked;
  }
  return scaled_;
}

}  // namespace gfx
