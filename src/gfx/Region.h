#pragma once

#include <span>
#include <vector>

#include "gfx/Rect.h"

namespace gfx {

// A set of pixels inside a frame of a given size (the bitmap the region will clip).
// Every shape is clipped to the frame when it is made, so the algebra and the copies never
// look outside it.
//
// (Interface fixed now; the implementation and its layout note come with the region work.)
class Region {
 public:
  Region() = default;                      // empty, zero-sized frame
  Region(int frameWidth, int frameHeight);  // empty region in that frame

  static Region FromRect(int frameWidth, int frameHeight, const Rect& rect);
  static Region FromRects(int frameWidth, int frameHeight, std::span<const Rect> rects);
  // Corner ellipse ew x eh is limited to the rectangle; below 2 the shape is the plain rectangle.
  static Region RoundRect(int frameWidth, int frameHeight, const Rect& rect, int ew, int eh);
  // Pixels inside the ellipse inscribed in the rectangle.
  static Region Ellipse(int frameWidth, int frameHeight, const Rect& rect);
  // Closed polygon, non-zero winding, sampled at pixel centres. Fewer than three points or no
  // area gives an empty region.
  static Region Polygon(int frameWidth, int frameHeight, std::span<const Point> points);

  int FrameWidth() const;
  int FrameHeight() const;
  bool IsEmpty() const;
  bool Contains(int x, int y) const;
  Rect Bounds() const;  // smallest rectangle holding every pixel; empty rect when empty

  Region United(const Region& other) const;
  Region Intersected(const Region& other) const;
  Region SymmetricDifference(const Region& other) const;
  Region WithoutRect(const Rect& rect) const;  // cut a rectangle out

  void Unite(const Region& other);

  friend bool operator==(const Region&, const Region&);
};

}  // namespace gfx
