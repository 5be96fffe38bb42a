#include <array>

#include "gfx/Blit.h"
#include "transitions/Families.h"
#include "transitions/RegionGenerators.h"

namespace transitions {
namespace {

// A solid front with random blocks of the new picture running ahead of it. The blocks are drawn
// afresh on every frame, so they sparkle as the front advances.
template <int HMode, int VMode>
void SpeckleAppear(gfx::Bitmap& display, const gfx::Bitmap& image, int w, int h, int px, int py, int) {
  gfx::CopyThrough(display, image, CreateSpeckleRgn(px, py, w, h, HMode, VMode));
}

constexpr std::array kSpeckleProcs{
    StyleProc{123, &SpeckleAppear<1, 0>},  // from right
    StyleProc{124, &SpeckleAppear<2, 0>},  // from left
    StyleProc{125, &SpeckleAppear<0, 1>},  // from bottom
    StyleProc{126, &SpeckleAppear<0, 2>},  // from top
};

}  // namespace

std::span<const StyleProc> SpeckleEffects() {
  return kSpeckleProcs;
}

}  // namespace transitions
