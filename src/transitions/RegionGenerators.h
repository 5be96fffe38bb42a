#pragma once

#include <span>

#include "gfx/Region.h"

namespace transitions {

// Clip regions shared by several effect families. The bars, shred and speckle generators build
// for the w x h picture, which is also the frame; the sector and polygon take the frame
// explicitly. Each returns the region (possibly empty: nothing to draw).

// Interleaved bars Min(w, h) div 50 + 1 thick. x and y are the progress extents; the one-sided
// modes (1, 2, 4, 5) expect them doubled (0 .. 2w, 0 .. 2h), mode 3 takes them plain, mode 0
// adds nothing in the first half. hMode steers the horizontal bars, vMode the vertical ones.
gfx::Region CreateBarsRgn(int x, int y, int w, int h, int hMode, int vMode);

// Thin strips (Min(w, h) div 200 + 1) each revealed to its own random length around the
// extent, up to a tenth of the picture more or less while the extent is below the size. One
// RandomInt draw per strip, horizontal strips first.
gfx::Region CreateShredRgn(int x, int y, int w, int h, int hMode, int vMode);

// A solid front of the extent with random blocks ahead of it, densest next to the front.
gfx::Region CreateSpeckleRgn(int x, int y, int w, int h, int hMode, int vMode);

// The polygon of the centre and n arc points of radius r, from startAngle in steps of
// (endAngle - startAngle) / n (the last point one step short of endAngle).
gfx::Region CreateSectorRgn(int frameWidth, int frameHeight, int cx, int cy, int r, long double startAngle,
                            long double endAngle, int n);

// The polygon of the points x0, y0, x1, y1, ... (an odd last value is ignored).
gfx::Region PolygonRgn(int frameWidth, int frameHeight, std::span<const int> coords);

}  // namespace transitions
