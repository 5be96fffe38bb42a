#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace bookview {

// How much of each pixel the characters of a label cover, 0 .. 255, row by row. The label's
// text effects (quality steps, spray, blur, shadow) are operations on this plane; the colours
// are applied only when it is composed onto the label.
//
// A plane may cover only part of the label: `left` and `top` say where its first pixel lies on the
// label, so that effects that depend on a pixel's position (spray) do the same to it however much
// of the label is drawn.
struct Coverage {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  std::vector<uint8_t> values;

  Coverage() = default;
  Coverage(int w, int h, int x = 0, int y = 0)
      : width(w),
        height(h),
        left(x),
        top(y),
        values(static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) {}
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
// pseudo-random pattern of its position on the label (the same label always looks the same, and
// a part of it drawn alone looks as it does in the whole). What lies past the plane's edges counts
// as empty.
Coverage SprayCoverage(const Coverage& coverage, int radius);

// The blur softens the plane with three box blurs of its radius each way, close to a Gaussian
// blur; what lies past the plane's edges counts as empty. A large blur is worked out on blocks of
// BlurScale(radius) pixels a side, on a grid fixed to the label, and blended back to pixels: a blur
// a few pixels wide leaves nothing a block could lose, and the cost falls with the square of the
// scale.

// The side of the blocks a blur of `radius` is worked out on (1: on pixels).
int BlurScale(int radius);

// How far from a pixel the blur of `radius` takes from: a part of a plane blurred alone is exact
// that far inside its edges.
int BlurReach(int radius);

// The part (left, top, width, height, label coordinates) of the plane blurred by `radius`, cut to
// the plane: the same pixels as that part of the plane blurred whole, at the cost of the part
// where the blur works on blocks.
Coverage BlurredPart(const Coverage& coverage, int radius, int left, int top, int width, int height);

// Sprays the plane (SprayCoverage) and blurs it (BlurCoverage). Under a blur worked out on blocks
// the blocks are sprayed, by the spray's radius in blocks: the blur leaves nothing of the spray's
// pixel-sized grain, and the spray costs a block, not each of its pixels.
void SprayAndBlurCoverage(Coverage& coverage, int sprayRadius, int blurRadius);
// How far from a pixel the two take from together.
int SprayAndBlurReach(int sprayRadius, int blurRadius);

// The same for a plane drawn straight onto blocks of BlurScale(blurRadius) pixels, `blocks`
// (positions in blocks: a block's label position divided by the scale), where a wide blur leaves
// nothing a drawing on pixels would add: sprays and blurs the blocks and blends them back into the
// pixels of `coverage`.
void SprayAndBlurBlocks(Coverage& blocks, int sprayRadius, int blurRadius, Coverage& coverage);

// Fixed pseudo-random numbers of the pixel positions (x + i, y) for each i of `hashes` and a salt,
// spread over all 32 bits.
void PositionHashes(int x, int y, uint32_t salt, std::vector<uint32_t>& hashes);

}  // namespace bookview
