#pragma once

#include <span>
#include <vector>

#include "gfx/Rect.h"

namespace gfx {

// A set of pixels inside a frame of a given size (the bitmap the region will clip).
// Every shape is clipped to the frame when it is made, so the algebra and the copies never
// look outside it. The layout (bands of rows that share the same sorted spans) is explained at
// the top of Region.cpp.
class Region {
 public:
  // A run of pixels left <= x < right within every row of its band.
  struct Span {
    int left = 0;
    int right = 0;
    friend bool operator==(const Span&, const Span&) = default;
  };
  // Rows top <= y < bottom, all holding the spans [firstSpan, endSpan) of the span list.
  struct Band {
    int top = 0;
    int bottom = 0;
    int firstSpan = 0;
    int endSpan = 0;
  };

  Region() = default;                       // empty, zero-sized frame
  Region(int frameWidth, int frameHeight);  // empty region in that frame

  static Region FromRect(int frameWidth, int frameHeight, const Rect& rect);
  // The pixels of every non-empty rectangle; empty and inverted rectangles add nothing.
  static Region FromRects(int frameWidth, int frameHeight, std::span<const Rect> rects);
  // Corner ellipse ew x eh is limited to the rectangle; below 2 the shape is the plain rectangle.
  static Region RoundRect(int frameWidth, int frameHeight, const Rect& rect, int ew, int eh);
  // Pixels whose centre lies inside (or on) the ellipse inscribed in the rectangle.
  static Region Ellipse(int frameWidth, int frameHeight, const Rect& rect);
  // Closed polygon, non-zero winding, sampled at pixel centres. Fewer than three points or no
  // area gives an empty region. A centre exactly on a left edge is inside, on a right edge
  // outside, so polygons that share an edge neither overlap nor leave a gap.
  static Region Polygon(int frameWidth, int frameHeight, std::span<const Point> points);

  int FrameWidth() const { return frameWidth_; }
  int FrameHeight() const { return frameHeight_; }
  bool IsEmpty() const { return bands_.empty(); }
  bool Contains(int x, int y) const;
  Rect Bounds() const;     // smallest rectangle holding every pixel; empty rect when empty
  long long Area() const;  // number of pixels

  // The algebra. The result's frame is the larger of the two frames in each direction, so an
  // empty default Region can start an accumulation.
  Region United(const Region& other) const;
  Region Intersected(const Region& other) const;
  Region SymmetricDifference(const Region& other) const;
  Region Subtracted(const Region& other) const;
  Region WithoutRect(const Rect& rect) const;  // cut a rectangle out

  // Adds other's pixels. Each call walks the whole of this region: to join many shapes, collect
  // them and call UnionOf, which merges them pairwise (a few hundred polygons cost about as much
  // as rasterising them).
  void Unite(const Region& other);
  static Region UnionOf(std::span<const Region> regions);

  // Read access for the drawing routines: bands top to bottom, spans left to right, no two
  // spans of a band touching, no two touching bands with equal spans.
  std::span<const Band> Bands() const { return bands_; }
  std::span<const Span> SpansOf(const Band& band) const {
    return std::span<const Span>(spans_).subspan(band.firstSpan, band.endSpan - band.firstSpan);
  }

  // Same frame and same pixels.
  friend bool operator==(const Region&, const Region&);

 private:
  friend class RegionBuilder;

  int frameWidth_ = 0;
  int frameHeight_ = 0;
  std::vector<Band> bands_;
  std::vector<Span> spans_;
};

}  // namespace gfx
