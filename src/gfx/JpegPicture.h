#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "gfx/Bitmap.h"
#include "gfx/Jpeg.h"

namespace gfx {

// A JPEG picture that stays compressed until it is first drawn. The header (size) is read on the
// first question about the size; the pixels are decoded on the first call of Pixels() and kept.
// Corrupt data raises JpegError; a picture over kMaxJpegPixels is refused the same way. An empty
// picture (no data) has size 0 x 0 and an empty bitmap; it raises nothing.
class JpegPicture {
 public:
  JpegPicture() = default;
  explicit JpegPicture(std::vector<uint8_t> compressed);

  bool IsEmpty() const;                            // no data at all
  const std::vector<uint8_t>& Compressed() const;  // the file as stored
  int Width() const;                               // reads the header when needed
  int Height() const;
  const Bitmap& Pixels() const;  // decodes once, then returns the kept bitmap

 private:
  const JpegSize& Size() const;

  std::vector<uint8_t> compressed_;
  // Filled on demand; a failed read leaves them unset, so the next question raises again.
  mutable bool sizeKnown_ = false;
  mutable JpegSize size_;
  mutable bool decoded_ = false;
  mutable Bitmap pixels_;
};

}  // namespace gfx
