#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

#include "gfx/Bitmap.h"
#include "gfx/PictureLimits.h"

namespace gfx {

class GifError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The first frame of a GIF, drawn on its logical screen (the background colour around it).
// Throws GifError on corrupt data or a picture over kMaxPicturePixels.
Bitmap DecodeGif(std::span<const uint8_t> data);
// The same with the frame's transparent colour, and the screen around the frame, laid over
// `background`.
Bitmap DecodeGifOn(std::span<const uint8_t> data, Pixel background);

// An animated GIF that loops for ever, each frame reduced to its own 256-colour palette and
// shown for its own time. All frames must have the size of the first.
class GifAnimation {
 public:
  void AddFrame(const Bitmap& frame, int delayCentiseconds);
  // The whole file; throws GifError when there are no frames.
  std::vector<uint8_t> Encode() const;

 private:
  struct Frame {
    Bitmap pixels;
    int delay;
  };
  std::vector<Frame> frames_;
};

}  // namespace gfx
