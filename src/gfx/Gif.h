#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

#include "gfx/Bitmap.h"

namespace gfx {

class GifError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr int64_t kMaxGifPixels = 100'000'000;

// The first frame of a GIF, drawn on its logical screen (the background colour around it).
// Throws GifError on corrupt data or a picture over kMaxGifPixels.
Bitmap DecodeGif(std::span<const uint8_t> data);

// An animated GIF that loops for ever: every frame shown for `delayCentiseconds`, each frame
// reduced to its own 256-colour palette. All frames must have the size of the first.
class GifAnimation {
 public:
  explicit GifAnimation(int delayCentiseconds) : delay_(delayCentiseconds) {}
  void AddFrame(const Bitmap& frame);
  // The whole file; throws GifError when there are no frames.
  std::vector<uint8_t> Encode() const;

 private:
  int delay_;
  std::vector<Bitmap> frames_;
};

}  // namespace gfx
