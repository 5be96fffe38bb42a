#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "gfx/Rect.h"

namespace gfx {

// One pixel in memory is the bytes blue, green, red and an unused fourth byte; read as a
// little-endian 32-bit value that is 0xXXRRGGBB (the layout of QImage::Format_RGB32).
using Pixel = uint32_t;

constexpr Pixel MakePixel(uint8_t red, uint8_t green, uint8_t blue) {
  return 0xFF000000u | (static_cast<Pixel>(red) << 16) | (static_cast<Pixel>(green) << 8) | blue;
}
constexpr uint8_t BlueOf(Pixel p) {
  return static_cast<uint8_t>(p);
}
constexpr uint8_t GreenOf(Pixel p) {
  return static_cast<uint8_t>(p >> 8);
}
constexpr uint8_t RedOf(Pixel p) {
  return static_cast<uint8_t>(p >> 16);
}

// A 32-bit bitmap, rows top to bottom, no padding between rows.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = 0);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool IsEmpty() const { return width_ <= 0 || height_ <= 0; }
  Rect Bounds() const { return Rect{0, 0, width_, height_}; }

  // Callers keep 0 <= y < Height().
  Pixel* Row(int y) { return pixels_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_); }
  const Pixel* Row(int y) const {
    return pixels_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_);
  }
  Pixel* Data() { return pixels_.data(); }
  const Pixel* Data() const { return pixels_.data(); }
  size_t ByteSize() const { return pixels_.size() * sizeof(Pixel); }

  Pixel At(int x, int y) const { return Row(y)[x]; }
  void Set(int x, int y, Pixel p) { Row(y)[x] = p; }

  // Changes the size; the content is undefined afterwards except that every pixel is 'fill'
  // when the size really changed.
  void Resize(int width, int height, Pixel fill = 0);
  void Fill(Pixel fill);
  void Clear() { Resize(0, 0); }

  friend bool operator==(const Bitmap&, const Bitmap&) = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

}  // namespace gfx
