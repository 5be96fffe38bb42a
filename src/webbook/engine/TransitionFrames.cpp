/*
 * Draws single frames of a transition between two pictures, taking and giving RGBA bytes while the
 * effects work on bitmaps. Open sizes the buffers and comes first; the caller then fills the old
 * and new pixels, TakePictures converts them, and Draw composes a frame and exports it. Below 100
 * percent, Draw starts again from the old picture, not from the last frame.
 */
#include "webbook/engine/TransitionFrames.h"

#include "transitions/Random.h"
#include "transitions/StyleTable.h"

namespace webbook {

bool TransitionFrames::Open(int width, int height) {
  // Checked before anything is resized, so a refused size leaves the earlier buffers as they were.
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) return false;
  old_.Resize(width, height);
  new_.Resize(width, height);
  display_.Resize(width, height);
  const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  oldRgba_.assign(bytes, 0);
  newRgba_.assign(bytes, 0);
  frameRgba_.assign(bytes, 0);
  return true;
}

void TransitionFrames::TakePictures() {
  RgbaToBitmap(oldRgba_.data(), old_);
  RgbaToBitmap(newRgba_.data(), new_);
}

bool TransitionFrames::Draw(int style, int progress, uint32_t seed) {
  const transitions::EffectProc proc = transitions::StyleProcedure(style);
  if (proc == nullptr || progress < 0 || progress > 100 || display_.IsEmpty()) return false;
  // Both ends bypass the effect: 100 is an exact copy of the new picture and 0 of the old one.
  if (progress == 100) {
    display_ = new_;
  } else {
    display_ = old_;
    if (progress > 0) {
      const transitions::SeedScope scope(seed);
      const int w = display_.Width();
      const int h = display_.Height();
      const transitions::ProgressExtent extent = transitions::ProgressExtents(w, h, progress);
      proc(display_, new_, w, h, extent.px, extent.py, progress);
    }
  }
  BitmapToRgba(display_, frameRgba_.data());
  return true;
}

uint64_t TransitionFrames::FrameHash() const {
  // 64-bit FNV-1a over the bitmap's own bytes, not the exported RGBA; the unsigned product wraps,
  // as the hash expects.
  uint64_t hash = 14695981039346656037ull;
  const auto* bytes = reinterpret_cast<const uint8_t*>(display_.Data());
  for (size_t i = 0; i < display_.ByteSize(); ++i) {
    hash ^= bytes[i];
    hash *= 1099511628211ull;
  }
  return hash;
}

void RgbaToBitmap(const uint8_t* rgba, gfx::Bitmap& bitmap) {
  gfx::Pixel* out = bitmap.Data();
  const size_t count = static_cast<size_t>(bitmap.Width()) * static_cast<size_t>(bitmap.Height());
  // The fourth input byte, alpha, is dropped; the way back writes 255, so frames come out opaque.
  for (size_t i = 0; i < count; ++i, rgba += 4) out[i] = gfx::MakePixel(rgba[0], rgba[1], rgba[2]);
}

void BitmapToRgba(const gfx::Bitmap& bitmap, uint8_t* rgba) {
  const gfx::Pixel* in = bitmap.Data();
  const size_t count = static_cast<size_t>(bitmap.Width()) * static_cast<size_t>(bitmap.Height());
  for (size_t i = 0; i < count; ++i, rgba += 4) {
    rgba[0] = gfx::RedOf(in[i]);
    rgba[1] = gfx::GreenOf(in[i]);
    rgba[2] = gfx::BlueOf(in[i]);
    rgba[3] = 255;
  }
}

}  // namespace webbook
