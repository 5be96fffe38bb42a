#include <array>

#include "gfx/Blit.h"
#include "gfx/Region.h"
#include "transitions/Families.h"
#include "transitions/RegionGenerators.h"

namespace transitions {
namespace {

// Row bars and column bars grow across the picture at once. With doubled extents the first half
// of the run fills every other bar and the second half the rest; with plain extents only the
// first phase is reached and the bars of the other direction complete the picture.
template <int HMode, int VMode>
void DoubledBars(gfx::Bitmap& display, const gfx::Bitmap& image, int w, int h, int px, int py, int) {
  gfx::CopyThrough(display, image, CreateBarsRgn(2 * px, 2 * py, w, h, HMode, VMode));
}

template <int HMode, int VMode>
void PlainBars(gfx::Bitmap& display, const gfx::Bitmap& image, int w, int h, int px, int py, int) {
  gfx::CopyThrough(display, image, CreateBarsRgn(px, py, w, h, HMode, VMode));
}

// Style 99: only where the bars grown from the bottom right meet those grown from the top left.
void CrissCrossFromBottomLeftTopRight(gfx::Bitmap& display, const gfx::Bitmap& image, int w, int h, int px,
                                      int py, int) {
  const gfx::Region fromBottomRight = CreateBarsRgn(2 * px, 2 * py, w, h, 1, 1);
  const gfx::Region fromTopLeft = CreateBarsRgn(2 * px, 2 * py, w, h, 2, 2);
  gfx::CopyThrough(display, image, fromBottomRight.Intersected(fromTopLeft));
}

constexpr std::array kCrissCrossProcs{
    StyleProc{86, &DoubledBars<1, 1>},  // from bottom right
    StyleProc{87, &DoubledBars<1, 2>},  // from top right
    StyleProc{88, &DoubledBars<2, 1>},  // from bottom left
    StyleProc{89, &DoubledBars<2, 2>},  // from top left
    StyleProc{90, &DoubledBars<4, 4>},  // bounce from top left
    StyleProc{91, &DoubledBars<4, 5>},  // bounce from bottom left
    StyleProc{92, &DoubledBars<5, 4>},  // bounce from top right
    StyleProc{93, &DoubledBars<5, 5>},  // bounce from bottom right
    StyleProc{94, &PlainBars<1, 3>},    // from right, top and bottom
    StyleProc{95, &PlainBars<2, 3>},    // from left, top and bottom
    StyleProc{96, &PlainBars<3, 1>},    // from left, right and bottom
    StyleProc{97, &PlainBars<3, 2>},    // from left, right and top
    StyleProc{98, &PlainBars<3, 3>},    // from top, left, right and bottom
    StyleProc{99, &CrissCrossFromBottomLeftTopRight},
};

}  // namespace

std::span<const StyleProc> CrissCrossEffects() {
  return kCrissCrossProcs;
}

}  // namespace transitions
