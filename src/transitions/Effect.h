#pragma once

#include "gfx/Arith.h"
#include "gfx/Bitmap.h"

namespace transitions {

// One frame of a transition, drawn by the effect procedure of a style.
//
// The composer calls it only for 1 <= progress <= 99. On entry 'display' holds a fresh copy of
// the old picture; 'image' is the new picture and must not be changed. Both are exactly w x h.
// px and py are the progress extents along x and y (see ProgressExtents). Procedures keep no
// state between frames; the only shared state they may touch is the generator in Random.h.
using EffectProc = void (*)(gfx::Bitmap& display, const gfx::Bitmap& image, int w, int h, int px, int py,
                            int progress);

// Binds a style number to its procedure; each effect family hands out a list of these.
struct StyleProc {
  int style;
  EffectProc proc;
};

// The extents px and py grow from the longer side and keep the picture's aspect; a square
// picture takes x first. So 0 <= px <= w and 0 <= py <= h.
struct ProgressExtent {
  int px;
  int py;
};
constexpr ProgressExtent ProgressExtents(int w, int h, int progress) {
  if (w >= h) {
    const int px = gfx::MulDiv(w, progress, 100);
    return {px, gfx::MulDiv(px, h, w)};
  }
  const int py = gfx::MulDiv(h, progress, 100);
  return {gfx::MulDiv(py, w, h), py};
}

}  // namespace transitions
