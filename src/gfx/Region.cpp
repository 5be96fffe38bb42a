// Regions as bands of spans
// =========================
//
// A region is stored as a list of horizontal bands, top to bottom. A band is a run of rows
// [top, bottom) whose rows all hold the same pixels, written as spans [left, right) sorted left
// to right. All spans live in one array; a band names its slice of it:
//
//     bands_:  [ 0, 3) spans 0..1   [ 3, 7) spans 1..3   [ 9,10) spans 3..4
//     spans_:  [2,5)  [1,4) [6,8)  [0,9)
//
//          0123456789
//     0-2    ###          <- band 0: one span
//     3-6   ###  ##       <- band 1: two spans
//     7-8                 <- no band: rows without pixels are simply absent
//     9    #########      <- band 2
//
// The form is canonical: no empty band, no empty span, spans of a band neither overlap nor
// touch, and two touching bands never hold equal spans (they would have been merged). So two
// regions are equal exactly when their arrays are equal, and a shape of many rows that share
// their spans (a bar, a strip, the middle of a rounded rectangle) costs one band.
//
// Every shape is clipped to its frame (0, 0, frameWidth, frameHeight) when it is built, so the
// copies that walk the spans never test against the bitmap again.
//
// The algebra walks the bands of both operands at once: the y boundaries of both lists cut the
// rows into intervals in which each operand holds one fixed span list (or none); each interval
// becomes one band of the result, made by a single left-to-right merge of the two span lists
// that tracks "inside a" and "inside b" and keeps the x ranges where the operation holds.

#include "gfx/Region.h"

#include <algorithm>
#include <climits>

#include "gfx/RegionBuilder.h"

namespace gfx {

namespace {

using Span = Region::Span;
using Band = Region::Band;

// Appends to 'out' the x ranges where keep(insideA, insideB) holds.
template <typename Keep>
void MergeSpans(std::span<const Span> a, std::span<const Span> b, Keep keep, std::vector<Span>& out) {
  size_t i = 0;
  size_t j = 0;
  bool inA = false;
  bool inB = false;
  bool inside = false;
  int start = 0;
  for (;;) {
    const int xa = i < a.size() ? (inA ? a[i].right : a[i].left) : INT_MAX;
    const int xb = j < b.size() ? (inB ? b[j].right : b[j].left) : INT_MAX;
    const int x = std::min(xa, xb);
    if (x == INT_MAX) break;
    if (xa == x) {
      if (inA) ++i;
      inA = !inA;
    }
    if (xb == x) {
      if (inB) ++j;
      inB = !inB;
    }
    const bool now = keep(inA, inB);
    if (now == inside) continue;
    if (now) {
      start = x;
    } else {
      out.push_back(Span{start, x});
    }
    inside = now;
  }
}

template <typename Keep>
Region Combine(const Region& a, const Region& b, Keep keep) {
  RegionBuilder builder(std::max(a.FrameWidth(), b.FrameWidth()), std::max(a.FrameHeight(), b.FrameHeight()));
  const auto bandsA = a.Bands();
  const auto bandsB = b.Bands();
  size_t ia = 0;
  size_t ib = 0;
  std::vector<Span> merged;
  int y = INT_MIN;
  for (;;) {
    while (ia < bandsA.size() && bandsA[ia].bottom <= y) ++ia;
    while (ib < bandsB.size() && bandsB[ib].bottom <= y) ++ib;
    const int topA = ia < bandsA.size() ? bandsA[ia].top : INT_MAX;
    const int topB = ib < bandsB.size() ? bandsB[ib].top : INT_MAX;
    if (topA == INT_MAX && topB == INT_MAX) break;
    y = std::max(y, std::min(topA, topB));
    const bool inA = topA <= y;
    const bool inB = topB <= y;
    const int endA = inA ? bandsA[ia].bottom : topA;
    const int endB = inB ? bandsB[ib].bottom : topB;
    const int next = std::min(endA, endB);
    merged.clear();
    MergeSpans(inA ? a.SpansOf(bandsA[ia]) : std::span<const Span>(),
               inB ? b.SpansOf(bandsB[ib]) : std::span<const Span>(), keep, merged);
    builder.AddBand(y, next, merged);
    y = next;
  }
  return builder.Finish();
}

}  // namespace

Region::Region(int frameWidth, int frameHeight)
    : frameWidth_(std::max(frameWidth, 0)), frameHeight_(std::max(frameHeight, 0)) {}

Region Region::FromRect(int frameWidth, int frameHeight, const Rect& rect) {
  RegionBuilder builder(frameWidth, frameHeight);
  const Rect clipped = rect.Intersected(Rect{0, 0, frameWidth, frameHeight});
  if (!clipped.IsEmpty()) {
    const Span span{clipped.left, clipped.right};
    builder.AddBand(clipped.top, clipped.bottom, std::span<const Span>(&span, 1));
  }
  return builder.Finish();
}

bool Region::Contains(int x, int y) const {
  const auto band = std::upper_bound(bands_.begin(), bands_.end(), y,
                                     [](int value, const Band& b) { return value < b.bottom; });
  if (band == bands_.end() || y < band->top) return false;
  const auto spans = SpansOf(*band);
  const auto span = std::upper_bound(spans.begin(), spans.end(), x,
                                     [](int value, const Span& s) { return value < s.right; });
  return span != spans.end() && x >= span->left;
}

Rect Region::Bounds() const {
  if (bands_.empty()) return Rect{};
  Rect bounds{INT_MAX, bands_.front().top, INT_MIN, bands_.back().bottom};
  for (const Band& band : bands_) {
    bounds.left = std::min(bounds.left, spans_[band.firstSpan].left);
    bounds.right = std::max(bounds.right, spans_[band.endSpan - 1].right);
  }
  return bounds;
}

long long Region::Area() const {
  long long area = 0;
  for (const Band& band : bands_) {
    long long rowArea = 0;
    for (const Span& span : SpansOf(band)) rowArea += span.right - span.left;
    area += rowArea * (band.bottom - band.top);
  }
  return area;
}

Region Region::United(const Region& other) const {
  return Combine(*this, other, [](bool a, bool b) { return a || b; });
}

Region Region::Intersected(const Region& other) const {
  return Combine(*this, other, [](bool a, bool b) { return a && b; });
}

Region Region::SymmetricDifference(const Region& other) const {
  return Combine(*this, other, [](bool a, bool b) { return a != b; });
}

Region Region::Subtracted(const Region& other) const {
  return Combine(*this, other, [](bool a, bool b) { return a && !b; });
}

Region Region::WithoutRect(const Rect& rect) const {
  Region cut = Subtracted(FromRect(frameWidth_, frameHeight_, rect));
  cut.frameWidth_ = frameWidth_;
  cut.frameHeight_ = frameHeight_;
  return cut;
}

void Region::Unite(const Region& other) {
  *this = United(other);
}

Region Region::UnionOf(std::span<const Region> regions) {
  if (regions.empty()) return Region();
  if (regions.size() == 1) return regions.front();
  // Merging neighbours level by level keeps both operands of every merge about the same size, so
  // each level costs about the total size of the pieces instead of the size of a growing sum.
  std::vector<Region> level;
  level.reserve((regions.size() + 1) / 2);
  for (size_t i = 0; i < regions.size(); i += 2) {
    level.push_back(i + 1 < regions.size() ? regions[i].United(regions[i + 1]) : regions[i]);
  }
  while (level.size() > 1) {
    size_t kept = 0;
    for (size_t i = 0; i < level.size(); i += 2) {
      level[kept++] = i + 1 < level.size() ? level[i].United(level[i + 1]) : std::move(level[i]);
    }
    level.resize(kept);
  }
  return std::move(level.front());
}

bool operator==(const Region& a, const Region& b) {
  if (a.frameWidth_ != b.frameWidth_ || a.frameHeight_ != b.frameHeight_) return false;
  if (a.bands_.size() != b.bands_.size() || a.spans_ != b.spans_) return false;
  for (size_t i = 0; i < a.bands_.size(); ++i) {
    const Band& x = a.bands_[i];
    const Band& y = b.bands_[i];
    if (x.top != y.top || x.bottom != y.bottom || x.firstSpan != y.firstSpan || x.endSpan != y.endSpan)
      return false;
  }
  return true;
}

}  // namespace gfx
