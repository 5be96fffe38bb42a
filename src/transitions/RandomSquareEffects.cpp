#include <algorithm>
#include <array>
#include <cstdint>

#include "gfx/Blit.h"
#include "transitions/ComplexRegion.h"
#include "transitions/Families.h"
#include "transitions/Random.h"

namespace transitions {
namespace {

// Style 127: the picture is tiled from its top-left corner with cells of 2s x 2s pixels, and
// every cell draws a value below 100. A cell shows the new picture once the progress exceeds its
// value. The generator is reseeded from the picture size on every frame, so every cell draws the
// same value in every frame of the run (a square, once shown, stays), and the seed is put back
// afterwards so that other effects' randomness is left as it was.
void RandomSquaresAppear(gfx::Bitmap& display, const gfx::Bitmap& image, int w, int h, int, int,
                         int progress) {
  const int s = std::min(w, h) / 50 + 1;
  TComplexRegion squares;
  {
    const SeedScope seed(static_cast<uint32_t>(static_cast<int64_t>(w + h) * s));
    for (int x = s; x - s < w; x += 2 * s)
      for (int y = s; y - s < h; y += 2 * s)
        if (RandomInt(100) < progress) squares.AddRect(x - s, y - s, x + s, y + s);
  }
  if (const auto region = squares.CreateRegion(w, h)) gfx::CopyThrough(display, image, *region);
}

constexpr std::array kRandomSquareProcs{StyleProc{127, &RandomSquaresAppear}};

}  // namespace

std::span<const StyleProc> RandomSquareEffects() {
  return kRandomSquareProcs;
}

}  // namespace transitions
