#pragma once

#include <optional>
#include <span>
#include <vector>

#include "gfx/Rect.h"
#include "gfx/Region.h"

namespace transitions {

// Collects rectangles, one after another, into a rectangle-list region. Effects add a few
// rectangles or thousands of thin strips per frame; the storage grows 500 rectangles at a time
// so that a frame reallocates only a few times.
class TComplexRegion {
 public:
  static constexpr int kGrowth = 500;

  TComplexRegion() { Clear(); }

  // Frees the storage and forgets every rectangle and the bounds.
  void Clear();

  // Appends one rectangle and widens the bounds. Empty and inverted rectangles are kept: they
  // widen the bounds but add no pixels.
  void AddRect(int left, int top, int right, int bottom);

  // The region of every rectangle added so far, clipped to a frameWidth x frameHeight frame;
  // nothing when no rectangle was ever added (since the last Clear). May be called repeatedly.
  std::optional<gfx::Region> CreateRegion(int frameWidth, int frameHeight) const;

  int Capacity() const { return capacity_; }
  int Count() const { return static_cast<int>(rects_.size()); }
  // The smallest left and top and the largest right and bottom of every rectangle added;
  // {2147483647, 2147483647, -2147483647, -2147483647} when there is none.
  gfx::Rect Bounds() const { return bounds_; }
  std::span<const gfx::Rect> Rects() const { return rects_; }

 private:
  std::vector<gfx::Rect> rects_;  // in the order added
  int capacity_ = 0;
  gfx::Rect bounds_;
};

}  // namespace transitions
