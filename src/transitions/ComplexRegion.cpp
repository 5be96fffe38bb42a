/*
 * Gathers rectangles and their running bounds; clipping to a frame waits until CreateRegion, which
 * leaves the list untouched.
 */
#include "transitions/ComplexRegion.h"

#include <algorithm>

namespace transitions {

namespace {

// Inverted extremes let the first rectangle set all four sides through min and max.
constexpr gfx::Rect kEmptyBounds{2147483647, 2147483647, -2147483647, -2147483647};

}  // namespace

void TComplexRegion::Clear() {
  // Swapping with a temporary frees the memory; clear() would keep it.
  std::vector<gfx::Rect>().swap(rects_);
  capacity_ = 0;
  bounds_ = kEmptyBounds;
}

void TComplexRegion::AddRect(int left, int top, int right, int bottom) {
  if (Count() == capacity_) {
    // The 501st rectangle raises this from 500 to 1000.
    capacity_ += kGrowth;
    rects_.reserve(static_cast<size_t>(capacity_));
  }
  rects_.push_back(gfx::Rect{left, top, right, bottom});
  bounds_.left = std::min(bounds_.left, left);
  bounds_.top = std::min(bounds_.top, top);
  bounds_.right = std::max(bounds_.right, right);
  bounds_.bottom = std::max(bounds_.bottom, bottom);
}

std::optional<gfx::Region> TComplexRegion::CreateRegion(int frameWidth, int frameHeight) const {
  if (rects_.empty()) return std::nullopt;
  return gfx::Region::FromRects(frameWidth, frameHeight, rects_);
}

}  // namespace transitions
