#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "gfx/Bitmap.h"
#include "gfx/Jpeg.h"
#include "gfx/JpegScaled.h"

namespace gfx {

// A JPEG picture that stays compressed until it is first drawn. The header (size) is read on the
// first question about the size; the pixels are decoded on the first call of Pixels() and kept.
// Corrupt data raises JpegError; a picture over kMaxPicturePixels is refused the same way. An empty
// picture (no data) has size 0 x 0 and an empty bitmap; it raises nothing.
class JpegPicture {
 public:
  JpegPicture() = default;
  explicit JpegPicture(std::vector<uint8_t> compressed);
  // A picture whose data was left unread: only its stored length and the size in its frame header
  // are known (for describing albums without reading them whole). `sizeError` is the reason the
  // size is not known, raised as JpegError by Width() and Height(). Compressed() and Pixels()
  // raise JpegError: there is nothing to draw or to write.
  static JpegPicture Unread(size_t storedBytes, JpegSize size, std::string sizeError = {});

  bool IsEmpty() const;  // no data at all
  bool IsUnread() const { return unread_; }
  size_t StoredBytes() const;                      // length of the file as stored
  const std::vector<uint8_t>& Compressed() const;  // the file as stored
  int Width() const;                               // reads the header when needed
  int Height() const;
  const Bitmap& Pixels() const;  // decodes once, then returns the kept bitmap
  // The picture for drawing at `width` x `height`: decoded by the decoder's own scaling to no
  // less than that (DecodeJpegAtLeast), so that a picture shown far smaller than it is stored
  // costs the memory of what shows. Kept until another size is asked for; the whole picture when
  // that is decoded already. Raises as Pixels() does.
  const Bitmap& PixelsAtLeast(int width, int height) const;

 private:
  const JpegSize& Size() const;

  std::vector<uint8_t> compressed_;
  bool unread_ = false;
  size_t storedBytes_ = 0;
  std::string sizeError_;
  // Filled on demand; a failed read leaves them unset, so the next question raises again.
  mutable bool sizeKnown_ = false;
  mutable JpegSize size_;
  mutable bool decoded_ = false;
  mutable Bitmap pixels_;
  mutable JpegSize scaledFor_;  // the size asked of PixelsAtLeast for scaled_
  mutable Bitmap scaled_;
};

}  // namespace gfx
