#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace bookview {

// How much of each pixel the characters of a label cover, 0 .. 255, row by row. The label's
// text effects (quality steps, spray, blur, shadow) are operations on this plane; the colours
// are applied only when it is composed onto the label.
struct Coverage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> values;

  Coverage() = default;
  Coverage(int w, int h)
      : width(w), height(h), values(static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) {}
  uint8_t* Row(int y) {
    return values.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
  }
  const uint8_t* Row(int y) const {
    return values.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
  }
  uint8_t At(int x, int y) const { return Row(y)[x]; }
};

// Rounds every value to one of `levels` evenly spaced steps (2: fully in or out).
void QuantizeCoverage(Coverage& coverage, int levels);

// Moves every pixel to a spot up to `radius` away in each direction, chosen by a fixed
// pseudo-random pattern of its position (the same label always looks the same).
Coverage SprayCoverage(const Coverage& coverage, int radius);

// Softens the plane with three box blurs of `radius` each way, close to a Gaussian blur;
// the cost does not grow with the radius.
void BlurCoverage(Coverage& coverage, int radius);

// A fixed pseudo-random number of a pixel position and a salt, spread over all 32 bits.
uint32_t PositionHash(int x, int y, uint32_t salt);

}  // namespace bookview
