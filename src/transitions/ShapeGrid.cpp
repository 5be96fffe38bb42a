// A grid of equal shapes in one pass.
//
// All copies are the same shape moved by whole pixels, so one profile serves them all: for
// every row of the shape, its run relative to the shape's centre. On a frame row y, the copies
// of grid row j cover the shape row y - cy(j); the copies that share a centre column all give
// runs around that column, and their union is the envelope [min left, max right), the same for
// every column. A frame row is therefore one envelope repeated at the column centres, merged
// where neighbours touch, and the region is written band by band without any algebra.

#include "transitions/ShapeGrid.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "gfx/RegionBuilder.h"

namespace transitions {

namespace {

using gfx::Region;
using Span = Region::Span;

constexpr Span kNoRun{INT_MAX, INT_MIN};

// The run of every row of the shape from its top row down, relative to the centre column.
std::vector<Span> RowRuns(const Region& shape, gfx::Point centre, int top) {
  std::vector<Span> runs(static_cast<size_t>(shape.Bounds().Height()), kNoRun);
  for (const Region::Band& band : shape.Bands()) {
    const auto spans = shape.SpansOf(band);
    const Span run{spans.front().left - centre.x, spans.back().right - centre.x};
    std::fill(runs.begin() + (band.top - top), runs.begin() + (band.bottom - top), run);
  }
  return runs;
}

// The envelope of the shape rows that the copies of every grid row lay over frame row y.
// Shape row k of the copy centred on cy lies on frame row cy + firstOffset + k.
Span EnvelopeAt(int y, int step, int gridRows, int firstOffset, const std::vector<Span>& runs) {
  const int rows = static_cast<int>(runs.size());
  Span envelope = kNoRun;
  // Start a grid row or two above the first one whose copy reaches down to y.
  int j = std::max(0, (y - firstOffset - rows) / (2 * step) - 1);
  for (; j < gridRows; ++j) {
    const int k = y - GridCentre(step, j) - firstOffset;
    if (k < 0) break;
    if (k >= rows) continue;
    envelope.left = std::min(envelope.left, runs[k].left);
    envelope.right = std::max(envelope.right, runs[k].right);
  }
  return envelope;
}

}  // namespace

int GridCentreCount(int step, int length) {
  if (step <= 0 || length <= 0) return 0;
  return (length + 2 * step - 1) / (2 * step);  // the centres s(2i + 1) with 2is < length
}

gfx::Region ShapeGrid(int w, int h, int step, const gfx::Region& shape, gfx::Point centre) {
  return ShapeGrid(w, h, GridLayout{step, step, GridCentreCount(step, w), GridCentreCount(step, h)}, shape,
                   centre);
}

gfx::Region ShapeGrid(int w, int h, const GridLayout& grid, const gfx::Region& shape, gfx::Point centre) {
  gfx::RegionBuilder builder(w, h);
  const int columns = grid.columns;
  const int gridRows = grid.rows;
  if (shape.IsEmpty() || columns <= 0 || gridRows <= 0) return builder.Finish();

  const int top = shape.Bounds().top;
  const std::vector<Span> runs = RowRuns(shape, centre, top);
  const int firstOffset = top - centre.y;
  std::vector<Span> spans;
  spans.reserve(static_cast<size_t>(columns));
  for (int y = 0; y < h; ++y) {
    const Span envelope = EnvelopeAt(y, grid.stepY, gridRows, firstOffset, runs);
    spans.clear();
    if (envelope.left < envelope.right) {
      for (int i = 0; i < columns; ++i) {
        const int cx = GridCentre(grid.stepX, i);
        const int left = std::max(cx + envelope.left, 0);
        const int right = std::min(cx + envelope.right, w);
        if (left >= w) break;
        if (right <= left) continue;
        if (!spans.empty() && left <= spans.back().right) {
          spans.back().right = right;
        } else {
          spans.push_back(Span{left, right});
        }
      }
    }
    builder.AddBand(y, y + 1, spans);
  }
  return builder.Finish();
}

}  // namespace transitions
