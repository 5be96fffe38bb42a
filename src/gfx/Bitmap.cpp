/*
 * Sizes and fills the pixel store, with width, height and vector length changed together in
 * Resize.
 */
#include "gfx/Bitmap.h"

#include <algorithm>
#include <stdexcept>

#include "gfx/Fault.h"

namespace gfx {

Bitmap::Bitmap(int width, int height, Pixel fill) {
  Resize(width, height, fill);
}

void Bitmap::Resize(int width, int height, Pixel fill) {
  if (width < 0 || height < 0) Raise<std::invalid_argument>("Bitmap size must not be negative");
  // An unchanged size keeps the old pixels and ignores fill; Fill overwrites them regardless.
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), fill);
}

void Bitmap::Fill(Pixel fill) {
  std::fill(pixels_.begin(), pixels_.end(), fill);
}

}  // namespace gfx
