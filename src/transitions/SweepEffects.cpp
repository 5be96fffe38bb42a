// Styles 143 and 144: a circular sector from the upward radius sweeps round the centre, clockwise
// or anticlockwise, 3.6 degrees a percent. Its radius reaches the corners.

#include <cmath>

#include "gfx/Blit.h"
#include "transitions/Families.h"
#include "transitions/RegionGenerators.h"
#include "transitions/Rotation.h"

namespace transitions {

namespace {

// turn is +1 for clockwise on the screen (y points down), -1 for anticlockwise.
template <int turn>
void Sweep(gfx::Bitmap& display, const gfx::Bitmap& image, int w, int h, int /*px*/, int /*py*/,
           int progress) {
  const int hw = w / 2;
  const int hh = h / 2;
  const int r =
      static_cast<int>(std::ceil(std::hypot(static_cast<long double>(hw), static_cast<long double>(hh))));
  const long double start = -kPi / 2;
  const long double end = start + turn * (progress * kPi / 50);
  gfx::CopyThrough(display, image, CreateSectorRgn(w, h, hw, hh, r, start, end, progress));
}

constexpr StyleProc kSweepStyles[] = {
    {143, Sweep<1>},
    {144, Sweep<-1>},
};

}  // namespace

std::span<const StyleProc> SweepEffects() {
  return kSweepStyles;
}

}  // namespace transitions
