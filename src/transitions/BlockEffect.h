#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <span>
#include <stdexcept>
#include <utility>

#include "gfx/Bitmap.h"
#include "transitions/Band.h"
#include "transitions/Effect.h"

namespace transitions::blocks {

// Many effects draw each frame as a fixed handful of block copies and nearest-neighbour
// stretches whose rectangles are simple sums of the frame size and the progress extents. Such an
// effect is written as data - one table row of operations per style - and drawn by DrawBlocks.
//
// A Measure is a position or extent along one axis: a sum of small multiples of the frame's
// length N (W or H), the progress extent P (PX or PY), and the three halves the effects use,
// N div 2, P div 2 and (N - P) div 2 (each halved on its own, truncating). The axis is part of
// the type, so a row that puts a height where a width belongs does not compile.
template <Axis kAxis>
struct Measure {
  int constant = 0;
  int length = 0;
  int progress = 0;
  int halfLength = 0;
  int halfProgress = 0;
  int halfRest = 0;

  constexpr Measure() = default;
  constexpr Measure(int value) : constant(value) {}  // NOLINT: lets table rows write 0

  static constexpr Measure Length() { return Term(&Measure::length); }
  static constexpr Measure Progress() { return Term(&Measure::progress); }
  static constexpr Measure HalfLength() { return Term(&Measure::halfLength); }
  static constexpr Measure HalfProgress() { return Term(&Measure::halfProgress); }
  static constexpr Measure HalfRest() { return Term(&Measure::halfRest); }

  constexpr int Eval(int n, int p) const {
    return constant + length * n + progress * p + halfLength * (n / 2) + halfProgress * (p / 2) +
           halfRest * ((n - p) / 2);
  }

  friend constexpr Measure operator+(Measure a, Measure b) { return Measure::Sum(a, b, 1); }
  friend constexpr Measure operator-(Measure a, Measure b) { return Measure::Sum(a, b, -1); }
  friend constexpr Measure operator*(int k, Measure m) { return Measure::Sum(Measure{}, m, k); }
  friend constexpr bool operator==(const Measure&, const Measure&) = default;

 private:
  static constexpr Measure Term(int Measure::*field) {
    Measure m;
    m.*field = 1;
    return m;
  }
  static constexpr Measure Sum(Measure a, Measure b, int k) {
    a.constant += k * b.constant;
    a.length += k * b.length;
    a.progress += k * b.progress;
    a.halfLength += k * b.halfLength;
    a.halfProgress += k * b.halfProgress;
    a.halfRest += k * b.halfRest;
    return a;
  }
};

using XMeasure = Measure<Axis::kX>;
using YMeasure = Measure<Axis::kY>;

// The frame's size and progress extents, under the names the effects are described with.
namespace terms {
inline constexpr XMeasure W = XMeasure::Length();
inline constexpr XMeasure PX = XMeasure::Progress();
inline constexpr YMeasure H = YMeasure::Length();
inline constexpr YMeasure PY = YMeasure::Progress();

// "div 2" of W, PX, W - PX (or of H, PY, H - PY). Anything else has no exact half in this
// notation; asking for it stops the compilation of the table (reaching the end is no constant).
template <Axis kAxis>
consteval Measure<kAxis> Half(Measure<kAxis> m) {
  using M = Measure<kAxis>;
  if (m == M::Length()) return M::HalfLength();
  if (m == M::Progress()) return M::HalfProgress();
  if (m == M::Length() - M::Progress()) return M::HalfRest();
  __builtin_unreachable();  // no half of this measure
}
}  // namespace terms

struct BlockOp {
  enum class Kind : uint8_t {
    kNone,     // unused slot of a row
    kCopy,     // copy (dx, dy, dw, dh) from (sx, sy)
    kStretch,  // stretch (dx, dy, dw, dh) from (sx, sy, sw, sh)
    kOutside,  // copy everything outside the rectangle (dx, dy) - (dw, dh), read as left, top, right, bottom
  };
  Kind kind = Kind::kNone;
  XMeasure dx;
  YMeasure dy;
  XMeasure dw;
  YMeasure dh;
  XMeasure sx;
  YMeasure sy;
  XMeasure sw;
  YMeasure sh;
};

constexpr BlockOp Copy(XMeasure dx, YMeasure dy, XMeasure w, YMeasure h, XMeasure sx, YMeasure sy) {
  return BlockOp{BlockOp::Kind::kCopy, dx, dy, w, h, sx, sy, {}, {}};
}

constexpr BlockOp Stretch(XMeasure dx, YMeasure dy, XMeasure dw, YMeasure dh, XMeasure sx, YMeasure sy,
                          XMeasure sw, YMeasure sh) {
  return BlockOp{BlockOp::Kind::kStretch, dx, dy, dw, dh, sx, sy, sw, sh};
}

// The new picture everywhere except inside the rectangle, which keeps the old one.
constexpr BlockOp CopyOutside(XMeasure left, YMeasure top, XMeasure right, YMeasure bottom) {
  return BlockOp{BlockOp::Kind::kOutside, left, top, right, bottom, {}, {}, {}, {}};
}

inline constexpr size_t kMaxBlockOps = 4;

// One style: its number and up to four operations, drawn in order.
struct BlockEffect {
  int style;
  std::array<BlockOp, kMaxBlockOps> ops;
};

// Draws the operations into 'display' from 'image' for a w x h frame at extents px, py.
void DrawBlocks(std::span<const BlockOp> ops, gfx::Bitmap& display, const gfx::Bitmap& image, int w, int h,
                int px, int py);

// The effect procedure of row kIndex of a table of BlockEffects.
template <const auto& kTable, size_t kIndex>
void DrawTableRow(gfx::Bitmap& display, const gfx::Bitmap& image, int w, int h, int px, int py,
                  int /*progress*/) {
  DrawBlocks(kTable[kIndex].ops, display, image, w, h, px, py);
}

// The style list of a family written as a table of BlockEffects.
template <const auto& kTable>
constexpr auto StyleProcsOf() {
  return []<size_t... kIndex>(std::index_sequence<kIndex...>) {
    return std::array<StyleProc, sizeof...(kIndex)>{
        StyleProc{kTable[kIndex].style, &DrawTableRow<kTable, kIndex>}...};
  }
  (std::make_index_sequence<std::size(kTable)>());
}

}  // namespace transitions::blocks
