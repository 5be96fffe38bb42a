#include "transitions/RegionGenerators.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "gfx/Arith.h"
#include "gfx/RegionBuilder.h"
#include "transitions/ComplexRegion.h"
#include "transitions/Random.h"

namespace transitions {

namespace {

gfx::Region Finish(const TComplexRegion& rects, int w, int h) {
  return rects.CreateRegion(w, h).value_or(gfx::Region(w, h));
}

// The passes are written for horizontal bars and strips; a vertical pass runs the same code
// with x and y exchanged. (The order of the rectangles changes no pixel.)
struct Adder {
  TComplexRegion& rects;
  bool swapped;
  void operator()(int left, int top, int right, int bottom) const {
    if (swapped) {
      rects.AddRect(top, left, bottom, right);
    } else {
      rects.AddRect(left, top, right, bottom);
    }
  }
};

// Horizontal bars: 'extent' across a picture 'length' wide, bars stacked over 'depth' rows.
void AddBars(const Adder& add, int extent, int length, int depth, int bar, int mode) {
  const bool secondHalf = extent > length;
  for (int f = secondHalf ? bar : 0; f < depth + bar; f += 2 * bar) {
    if (secondHalf) {
      if (mode == 1 || mode == 4) add(2 * length - extent, f, length, f + bar);
      if (mode == 2 || mode == 5) add(0, f, extent - length, f + bar);
      add(0, f - bar, length, f);
    } else if (mode == 1 || mode == 5) {
      add(length - extent, f, length, f + bar);
    } else if (mode == 2 || mode == 4) {
      add(0, f, extent, f + bar);
    } else if (mode == 3) {
      add(0, f + bar, extent, f + 2 * bar);
      add(length - extent, f, length, f + bar);
    }
  }
}

// Horizontal strips: random lengths around 'extent' across 'length', strips over 'depth' rows.
void AddShreds(const Adder& add, int extent, int length, int depth, int strip, int remainder, int mode) {
  const int jitter = extent < length ? length / 10 : 0;
  const int half = length / 2;
  for (int f = 0; f < depth; f += strip) {
    const int l = RandomInt(2 * jitter) - jitter + extent;
    const int end = f + strip + remainder;
    if (mode == 1) {
      add(length - l, f, length, end);
    } else if (mode == 2) {
      add(0, f, l, end);
    } else if (mode == 3) {
      add(half - l / 2, f, half, end);
      add(half, f, half + l / 2, end);
    } else {
      add(length - l / 2, f, length, end);
      add(0, f, l / 2, end);
    }
  }
}

// Speckles. Along a speckle row the front comes first, then the blocks, drawn from the farthest
// place (N) to the nearest, one draw per place whether a block is placed or not.
struct SpeckleLayout {
  int block;   // B, the block's side
  int step;    // between one speckle row and the next: half a block
  int places;  // N
  int likely;  // T: places up to T get a block with chance 2/i, those beyond with 1/i
};

SpeckleLayout LayoutSpeckles(int extent, int length) {
  const int zone = extent < length ? length / 10 : 0;
  const int block = std::max(zone / 20, 2);
  return SpeckleLayout{block, block / 2, zone / block, (3 * zone) / (4 * block)};
}

// The draws of 'rows' speckle rows at once: for each row N values, for the places N down to 1.
void DrawSpeckleRows(const SpeckleLayout& layout, int rows, std::vector<int>& draws) {
  thread_local std::vector<int> ranges;
  const size_t count = static_cast<size_t>(std::max(rows, 0)) * static_cast<size_t>(layout.places);
  ranges.resize(count);
  for (size_t k = 0; k < count; k += static_cast<size_t>(layout.places))
    for (int j = 0; j < layout.places; ++j) ranges[k + static_cast<size_t>(j)] = layout.places - j;
  draws.resize(count);
  RandomInts(draws, ranges);
}

// Whether place i gets its block, given its draw.
bool Placed(const SpeckleLayout& layout, int i, int draw) {
  return draw <= (i <= layout.likely ? 1 : 0);
}

// The front and block i of a speckle row, as an interval along the row.
gfx::Region::Span SpeckleFront(int extent, int length, int mode) {
  return mode == 1 ? gfx::Region::Span{length - extent, length} : gfx::Region::Span{0, extent};
}

gfx::Region::Span SpeckleBlock(int extent, int length, int mode, int block, int i) {
  const int first = mode == 1 ? length - extent - i * block : extent + i * block - block;
  return gfx::Region::Span{first, first + block};
}

// Rows of pixels as bits, 64 to a word, for joining the intervals of overlapping speckle rows.
int WordsFor(int width) {
  return (std::max(width, 0) + 63) / 64;
}

// Sets the pixels of the interval that lie within the row's width.
void SetBits(uint64_t* row, int width, gfx::Region::Span span) {
  const int end = std::min(span.right, width);
  for (int x = std::max(span.left, 0); x < end;) {
    const int bit = x % 64;
    const int count = std::min(64 - bit, end - x);
    row[x / 64] |= (count == 64 ? ~uint64_t{0} : (uint64_t{1} << count) - 1) << bit;
    x += count;
  }
}

// The runs of set pixels, left to right.
void RunsOf(const uint64_t* row, int width, std::vector<gfx::Region::Span>& spans) {
  spans.clear();
  int runStart = -1;
  for (int i = 0; i < WordsFor(width); ++i) {
    const uint64_t word = row[i];
    for (int at = 0; at < 64;) {
      // The bits from 'at' on that end the run, or start one.
      const uint64_t change = (runStart >= 0 ? ~word : word) >> at;
      if (change == 0) break;
      at += std::countr_zero(change);
      if (runStart >= 0) {
        spans.push_back(gfx::Region::Span{runStart, i * 64 + at});
        runStart = -1;
      } else {
        runStart = i * 64 + at;
      }
    }
  }
  if (runStart >= 0) spans.push_back(gfx::Region::Span{runStart, width});
}

// The horizontal pass: the speckle row at f covers the pixel rows f .. f + B - 1, and its
// neighbours (half a block apart) overlap it, so a pixel row joins the speckle rows over it.
gfx::Region HorizontalSpeckles(int x, int w, int h, int mode) {
  const SpeckleLayout layout = LayoutSpeckles(x, w);
  const int words = WordsFor(w);
  const int speckleRows = h > 0 ? (h + layout.step - 1) / layout.step : 0;
  thread_local std::vector<uint64_t> bits, joined;
  thread_local std::vector<int> draws;
  thread_local std::vector<gfx::Region::Span> spans;
  DrawSpeckleRows(layout, speckleRows, draws);
  bits.assign(static_cast<size_t>(speckleRows) * static_cast<size_t>(words), 0);
  for (int k = 0; k < speckleRows; ++k) {
    uint64_t* row = bits.data() + static_cast<size_t>(k) * static_cast<size_t>(words);
    SetBits(row, w, SpeckleFront(x, w, mode));
    const int* drawn = draws.data() + static_cast<size_t>(k) * static_cast<size_t>(layout.places);
    for (int j = 0; j < layout.places; ++j) {
      const int i = layout.places - j;
      if (Placed(layout, i, drawn[j])) SetBits(row, w, SpeckleBlock(x, w, mode, layout.block, i));
    }
  }
  gfx::RegionBuilder builder(w, h);
  joined.resize(static_cast<size_t>(words));
  for (int y = 0; y < h; ++y) {
    // Speckle rows k with k * step <= y < k * step + B.
    const int first = y < layout.block ? 0 : (y - layout.block) / layout.step + 1;
    const int last = std::min(y / layout.step, speckleRows - 1);
    std::fill(joined.begin(), joined.end(), 0);
    for (int k = first; k <= last; ++k) {
      const uint64_t* row = bits.data() + static_cast<size_t>(k) * static_cast<size_t>(words);
      for (int i = 0; i < words; ++i) joined[static_cast<size_t>(i)] |= row[i];
    }
    RunsOf(joined.data(), w, spans);
    builder.AddBand(y, y + 1, spans);
  }
  return builder.Finish();
}

// The vertical pass: the speckle column at f covers the pixel columns f .. f + B - 1. Its front
// and its block at place i span the same rows in every column, so the region is one band of
// rows for the front and one for each place, holding the columns whose block is placed.
gfx::Region VerticalSpeckles(int y, int w, int h, int mode) {
  const SpeckleLayout layout = LayoutSpeckles(y, h);
  thread_local std::vector<int> draws;
  const int columns = w > 0 ? (w + layout.step - 1) / layout.step : 0;
  DrawSpeckleRows(layout, columns, draws);
  const int lastColumn = columns > 0 ? (columns - 1) * layout.step : 0;
  gfx::RegionBuilder builder(w, h);
  std::vector<gfx::Region::Span> spans;
  // The band of place i: the columns whose block is placed there, left to right.
  const auto band = [&](int i) {
    spans.clear();
    const size_t j = static_cast<size_t>(layout.places - i);
    for (int k = 0; k < columns; ++k) {
      if (!Placed(layout, i, draws[static_cast<size_t>(k) * static_cast<size_t>(layout.places) + j]))
        continue;
      const int f = k * layout.step;
      if (!spans.empty() && f <= spans.back().right) {
        spans.back().right = f + layout.block;
      } else {
        spans.push_back(gfx::Region::Span{f, f + layout.block});
      }
    }
    const gfx::Region::Span rows = SpeckleBlock(y, h, mode, layout.block, i);
    builder.AddUnsortedBand(rows.left, rows.right, spans);
  };
  const auto front = [&] {
    spans.assign(1, gfx::Region::Span{0, lastColumn + layout.block});
    const gfx::Region::Span rows = SpeckleFront(y, h, mode);
    if (w > 0) builder.AddUnsortedBand(rows.left, rows.right, spans);
  };
  // Bands from the top down: the places and then the front from the bottom (mode 1), the front
  // and then the places from the top otherwise.
  if (mode != 1) front();
  for (int k = 1; k <= layout.places; ++k) {
    const int i = mode == 1 ? layout.places + 1 - k : k;
    band(i);
  }
  if (mode == 1) front();
  return builder.Finish();
}

}  // namespace

gfx::Region CreateBarsRgn(int x, int y, int w, int h, int hMode, int vMode) {
  const int bar = std::min(w, h) / 50 + 1;
  TComplexRegion rects;
  AddBars(Adder{rects, false}, x, w, h, bar, hMode);
  AddBars(Adder{rects, true}, y, h, w, bar, vMode);
  return Finish(rects, w, h);
}

gfx::Region CreateShredRgn(int x, int y, int w, int h, int hMode, int vMode) {
  const int strip = std::min(w, h) / 200 + 1;
  TComplexRegion rects;
  if (hMode != 0) AddShreds(Adder{rects, false}, x, w, h, strip, h % strip, hMode);
  if (vMode != 0) AddShreds(Adder{rects, true}, y, h, w, strip, w % strip, vMode);
  return Finish(rects, w, h);
}

// The speckles are no rectangle list: the thousands of small blocks of a frame would cost more to
// sort into a region than the frame costs to draw. Their rows are joined directly (same draws,
// same pixels).
gfx::Region CreateSpeckleRgn(int x, int y, int w, int h, int hMode, int vMode) {
  if (hMode == 0 && vMode == 0) return gfx::Region(w, h);
  if (vMode == 0) return HorizontalSpeckles(x, w, h, hMode);
  if (hMode == 0) return VerticalSpeckles(y, w, h, vMode);
  const gfx::Region horizontal = HorizontalSpeckles(x, w, h, hMode);  // its draws come first
  return horizontal.United(VerticalSpeckles(y, w, h, vMode));
}

gfx::Region CreateSectorRgn(int frameWidth, int frameHeight, int cx, int cy, int r, long double startAngle,
                            long double endAngle, int n) {
  if (n <= 0) return gfx::Region(frameWidth, frameHeight);
  std::vector<gfx::Point> points;
  points.reserve(static_cast<size_t>(n) + 1);
  points.push_back(gfx::Point{cx, cy});
  const long double step = (endAngle - startAngle) / n;
  long double a = startAngle;
  for (int k = 1; k <= n; ++k) {
    points.push_back(
        gfx::Point{cx + gfx::RoundHalfEven(r * std::cos(a)), cy + gfx::RoundHalfEven(r * std::sin(a))});
    a += step;
  }
  return gfx::Region::Polygon(frameWidth, frameHeight, points);
}

gfx::Region PolygonRgn(int frameWidth, int frameHeight, std::span<const int> coords) {
  std::vector<gfx::Point> points(coords.size() / 2);
  for (size_t i = 0; i < points.size(); ++i) points[i] = gfx::Point{coords[2 * i], coords[2 * i + 1]};
  return gfx::Region::Polygon(frameWidth, frameHeight, points);
}

}  // namespace transitions
