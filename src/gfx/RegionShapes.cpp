// Rectangle lists, ellipses and rounded rectangles as regions.
//
// A rectangle list is swept top to bottom rather than united pair by pair: the rectangles are
// ranked by their left edge once, a bit set holds the ranks of the rectangles that cover the
// current row, and only on rows where a rectangle starts or ends are the covering rectangles
// walked in rank order and merged into spans. Thousands of thin strips cost one sort, a few
// hundred bit-set walks and no intermediate regions.
//
// Curved shapes are sampled at pixel centres in doubled coordinates, so that centres and edges
// are integers: a pixel x has its centre at 2x + 1, a box [l, r) has its centre at l + r and
// its half-width r - l.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "gfx/Arith.h"
#include "gfx/Region.h"
#include "gfx/RegionBuilder.h"

namespace gfx {

namespace {

using Span = Region::Span;

int ClampToInt(int64_t v, int lo, int hi) {
  return static_cast<int>(std::clamp<int64_t>(v, lo, hi));
}

// For the ellipse inscribed in 'box' and the row whose doubled centre offset from the
// ellipse centre is dy (|dy| <= box height), the largest doubled x offset dx of a pixel centre
// that still lies inside: dx^2 / a^2 + dy^2 / b^2 <= 1 with a, b the box's width and height.
int64_t EllipseHalfWidth(int64_t a, int64_t b, int64_t dy) {
  using u128 = unsigned __int128;
  const u128 limit =
      static_cast<u128>(a) * static_cast<u128>(a) * (static_cast<u128>(b - dy) * static_cast<u128>(b + dy));
  const long double ratio = static_cast<long double>(dy) / static_cast<long double>(b);
  int64_t dx =
      static_cast<int64_t>(static_cast<long double>(a) * std::sqrt(std::max(0.0L, 1.0L - ratio * ratio)));
  auto fits = [&](int64_t x) {
    return static_cast<u128>(x) * static_cast<u128>(x) * static_cast<u128>(b) * static_cast<u128>(b) <= limit;
  };
  while (dx > 0 && !fits(dx)) --dx;
  while (fits(dx + 1)) ++dx;
  return dx;
}

// Pixels of row y whose doubled centre lies within halfWidth of the doubled centre.
Span RowAround(int64_t centre, int64_t halfWidth) {
  constexpr int kFar = 1 << 30;                          // far outside any frame, yet safe to subtract
  const int64_t left = FloorDiv(centre - halfWidth, 2);  // first x with 2x + 1 >= centre - halfWidth
  const int64_t right = FloorDiv(centre + halfWidth - 1, 2) + 1;
  return Span{ClampToInt(left, -kFar, kFar), ClampToInt(right, -kFar, kFar)};
}

void AddRow(RegionBuilder& builder, int y, Span span, int frameWidth) {
  span.left = std::max(span.left, 0);
  span.right = std::min(span.right, frameWidth);
  if (span.right > span.left) builder.AddBand(y, y + 1, std::span<const Span>(&span, 1));
}

// Appends the spans of the covering rectangles (given by rank, ranked by left edge).
void MergeCovering(const std::vector<uint64_t>& active, const std::vector<Rect>& byLeft,
                   std::vector<Span>& out) {
  out.clear();
  for (size_t word = 0; word < active.size(); ++word) {
    for (uint64_t bits = active[word]; bits != 0; bits &= bits - 1) {
      const Rect& r = byLeft[word * 64 + static_cast<size_t>(std::countr_zero(bits))];
      if (!out.empty() && r.left <= out.back().right) {
        out.back().right = std::max(out.back().right, r.right);
      } else {
        out.push_back(Span{r.left, r.right});
      }
    }
  }
}

// Working storage of the rectangle sweep, kept between calls so that effects that build a
// region every frame do not allocate and fault in fresh pages each time.
struct SweepScratch {
  std::vector<Rect> clipped;
  std::vector<Rect> byLeft;
  std::vector<int> firstAt;  // counting sort by left edge
  std::vector<int> startAt;  // per row: where its starting ranks begin in 'starting'
  std::vector<int> endAt;    // the same for the ending ranks
  std::vector<int> fill;
  std::vector<int> starting;  // ranks bucketed by top row
  std::vector<int> ending;    // ranks bucketed by bottom row
  std::vector<uint64_t> active;
  std::vector<Span> spans;
};

// Rectangles clipped to the frame have 0 <= left < frameWidth: a counting sort.
void SortByLeft(SweepScratch& s, int frameWidth) {
  s.firstAt.assign(static_cast<size_t>(frameWidth) + 1, 0);
  for (const Rect& r : s.clipped) ++s.firstAt[r.left + 1];
  for (int x = 1; x <= frameWidth; ++x) s.firstAt[x] += s.firstAt[x - 1];
  s.byLeft.resize(s.clipped.size());
  for (const Rect& r : s.clipped) s.byLeft[s.firstAt[r.left]++] = r;
}

// Buckets the ranks by row: bucket[at[y] .. at[y + 1]) holds the ranks whose edge(r) is y.
template <typename Edge>
void BucketByRow(SweepScratch& s, int frameHeight, std::vector<int>& at, std::vector<int>& bucket,
                 Edge edge) {
  at.assign(static_cast<size_t>(frameHeight) + 2, 0);
  for (const Rect& r : s.byLeft) ++at[edge(r) + 1];
  for (size_t y = 1; y < at.size(); ++y) at[y] += at[y - 1];
  s.fill.assign(at.begin(), at.end());
  bucket.resize(s.byLeft.size());
  for (size_t rank = 0; rank < s.byLeft.size(); ++rank)
    bucket[s.fill[edge(s.byLeft[rank])]++] = static_cast<int>(rank);
}

}  // namespace

Region Region::FromRects(int frameWidth, int frameHeight, std::span<const Rect> rects) {
  thread_local SweepScratch s;
  const Rect frame{0, 0, frameWidth, frameHeight};
  s.clipped.clear();
  for (const Rect& r : rects) {
    const Rect clipped = r.Intersected(frame);
    if (!clipped.IsEmpty()) s.clipped.push_back(clipped);
  }
  if (s.clipped.size() <= 1) {
    return s.clipped.empty() ? Region(frameWidth, frameHeight)
                             : FromRect(frameWidth, frameHeight, s.clipped[0]);
  }
  SortByLeft(s, frameWidth);
  BucketByRow(s, frameHeight, s.startAt, s.starting, [](const Rect& r) { return r.top; });
  BucketByRow(s, frameHeight, s.endAt, s.ending, [](const Rect& r) { return r.bottom; });

  RegionBuilder builder(frameWidth, frameHeight);
  s.active.assign((s.byLeft.size() + 63) / 64, 0);
  s.spans.clear();
  int bandTop = 0;
  for (int y = 0; y <= frameHeight; ++y) {
    const bool changes = s.startAt[y] != s.startAt[y + 1] || s.endAt[y] != s.endAt[y + 1];
    if (!changes) continue;
    builder.AddBand(bandTop, y, s.spans);
    for (int k = s.endAt[y]; k < s.endAt[y + 1]; ++k)
      s.active[s.ending[k] / 64] &= ~(uint64_t{1} << (s.ending[k] % 64));
    for (int k = s.startAt[y]; k < s.startAt[y + 1]; ++k)
      s.active[s.starting[k] / 64] |= uint64_t{1} << (s.starting[k] % 64);
    MergeCovering(s.active, s.byLeft, s.spans);
    bandTop = y;
  }
  return builder.Finish();
}

Region Region::Ellipse(int frameWidth, int frameHeight, const Rect& rect) {
  RegionBuilder builder(frameWidth, frameHeight);
  if (rect.IsEmpty()) return builder.Finish();
  const int64_t a = int64_t{rect.right} - rect.left;
  const int64_t b = int64_t{rect.bottom} - rect.top;
  const int64_t centreX = int64_t{rect.left} + rect.right;
  const int64_t centreY = int64_t{rect.top} + rect.bottom;
  const int yEnd = std::min(rect.bottom, frameHeight);
  for (int y = std::max(rect.top, 0); y < yEnd; ++y) {
    const int64_t dy = 2 * int64_t{y} + 1 - centreY;
    AddRow(builder, y, RowAround(centreX, EllipseHalfWidth(a, b, dy)), frameWidth);
  }
  return builder.Finish();
}

Region Region::RoundRect(int frameWidth, int frameHeight, const Rect& rect, int ew, int eh) {
  if (rect.IsEmpty()) return Region(frameWidth, frameHeight);
  ew = std::min(ew, rect.Width());
  eh = std::min(eh, rect.Height());
  if (ew < 2 || eh < 2) return FromRect(frameWidth, frameHeight, rect);

  // The corners are quarters of an ew x eh ellipse whose centres sit ew/2 and eh/2 inside the
  // corners; between the centres the edges are straight.
  RegionBuilder builder(frameWidth, frameHeight);
  const int64_t leftCentre = 2 * int64_t{rect.left} + ew;
  const int64_t rightCentre = 2 * int64_t{rect.right} - ew;
  const int64_t topCentre = 2 * int64_t{rect.top} + eh;
  const int64_t bottomCentre = 2 * int64_t{rect.bottom} - eh;
  const int yEnd = std::min(rect.bottom, frameHeight);
  for (int y = std::max(rect.top, 0); y < yEnd; ++y) {
    const int64_t centre = 2 * int64_t{y} + 1;
    int64_t dy = 0;
    if (centre < topCentre) dy = topCentre - centre;
    if (centre > bottomCentre) dy = centre - bottomCentre;
    if (dy == 0) {
      AddRow(builder, y, Span{rect.left, rect.right}, frameWidth);
      continue;
    }
    const int64_t halfWidth = EllipseHalfWidth(ew, eh, dy);
    AddRow(builder, y, Span{RowAround(leftCentre, halfWidth).left, RowAround(rightCentre, halfWidth).right},
           frameWidth);
  }
  return builder.Finish();
}

}  // namespace gfx
