#pragma once

#include <cstdint>

#include "gfx/Bitmap.h"

namespace webbook {

// The frames of one transition from an old picture to a new one, composed as the picture control
// composes them: the old picture, the style's effect at the progress, the new picture at 100.
// The web page runs this in WebAssembly; the native build runs the same code in the tests.
//
// Pixels cross the edge as R G B A bytes, the order of a browser's canvas. Everything the engine
// is given is checked here, so that nothing below it can fail.
class TransitionFrames {
 public:
  static constexpr int kMaxSide = 8192;

  // False (and nothing changes) unless 1 <= width, height <= kMaxSide.
  bool Open(int width, int height);
  int Width() const { return display_.Width(); }
  int Height() const { return display_.Height(); }

  // Buffers of Width() x Height() x 4 bytes, R G B A, that the caller fills with the pictures
  // before TakePictures, and reads the frame from after Draw.
  uint8_t* OldPixels() { return oldRgba_.data(); }
  uint8_t* NewPixels() { return newRgba_.data(); }
  const uint8_t* FramePixels() const { return frameRgba_.data(); }
  size_t BufferSize() const { return frameRgba_.size(); }

  // Takes the pictures from OldPixels and NewPixels.
  void TakePictures();

  // Composes the frame of `style` (1 .. 171) at `progress` (0 .. 100), the random effects drawing
  // from `seed`, into FramePixels. False for a style or a progress out of range.
  bool Draw(int style, int progress, uint32_t seed);

  // The frame as the engine holds it (B G R X), and a 64-bit FNV-1a hash of its bytes.
  const gfx::Bitmap& Frame() const { return display_; }
  uint64_t FrameHash() const;

 private:
  gfx::Bitmap old_, new_, display_;
  std::vector<uint8_t> oldRgba_, newRgba_, frameRgba_;
};

// R G B A bytes to the engine's pixels and back (the fourth byte of a frame becomes opaque).
void RgbaToBitmap(const uint8_t* rgba, gfx::Bitmap& bitmap);
void BitmapToRgba(const gfx::Bitmap& bitmap, uint8_t* rgba);

}  // namespace webbook
