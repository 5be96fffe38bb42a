// Styles 60 to 64 and 71 to 75: the frame is cut into bars across (60-64) or down (71-75) the
// picture, and the new picture shows through every second bar first, then through the others.

#include <span>

#include "gfx/Blit.h"
#include "transitions/Families.h"
#include "transitions/RegionGenerators.h"

namespace transitions {

namespace {

// One of the two modes is 0, so the bars run along one axis only. The one-sided modes run over
// twice the extent (first one set of bars, then the other); the two-sided mode 3 grows both sets
// at once and takes the plain extent.
template <int kHMode, int kVMode>
void Bars(gfx::Bitmap& display, const gfx::Bitmap& image, int w, int h, int px, int py, int /*progress*/) {
  const int x = kHMode == 0 ? 0 : (kHMode == 3 ? px : 2 * px);
  const int y = kVMode == 0 ? 0 : (kVMode == 3 ? py : 2 * py);
  gfx::CopyThrough(display, image, CreateBarsRgn(x, y, w, h, kHMode, kVMode));
}

constexpr StyleProc kBarsEffects[] = {
    {60, &Bars<1, 0>}, {61, &Bars<2, 0>}, {62, &Bars<4, 0>}, {63, &Bars<5, 0>}, {64, &Bars<3, 0>},
    {71, &Bars<0, 1>}, {72, &Bars<0, 2>}, {73, &Bars<0, 4>}, {74, &Bars<0, 5>}, {75, &Bars<0, 3>},
};

}  // namespace

std::span<const StyleProc> BarsEffects() {
  return kBarsEffects;
}

}  // namespace transitions
