#pragma once

#include <algorithm>

#include "gfx/Rect.h"
#include "gfx/Region.h"

namespace transitions {

// The shred styles repeat one shape on a grid of centres at odd multiples of a step s: s, 3s,
// 5s, ... as long as centre - s < length, in each direction.
int GridCentreCount(int step, int length);
constexpr int GridCentre(int step, int index) {
  return step * (2 * index + 1);
}
// The step of the square shred grids (rectangles, circles, diamonds): a tenth of the shorter
// side, and at least one pixel.
constexpr int ShredStep(int w, int h) {
  return std::min(w, h) / 10 + 1;
}

// The union of copies of 'shape', one centred on every grid centre of a w x h frame. 'shape' is
// given in a frame of its own with its centre at 'centre'. Every row of the shape must be one
// run and all runs must share a column (true of circles and diamonds about their centre), so
// that the copies stacked on one centre column merge into the envelope of their runs. That lets
// the grid be built row by row in one pass instead of uniting the copies one after another.
gfx::Region ShapeGrid(int w, int h, int step, const gfx::Region& shape, gfx::Point centre);

// The same on a grid of rectangular cells: centres at odd multiples of stepX across and of stepY
// down, 'columns' by 'rows' of them (rows may run on below the frame).
struct GridLayout {
  int stepX;
  int stepY;
  int columns;
  int rows;
};
gfx::Region ShapeGrid(int w, int h, const GridLayout& grid, const gfx::Region& shape, gfx::Point centre);

}  // namespace transitions
