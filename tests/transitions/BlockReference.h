#pragma once

// The frame a list of block copies should give, pixel by pixel, for effects that are a few copies
// and stretches from the new picture. Tests state the blocks with numbers worked out by hand for
// one size and progress and compare the whole frame, so a wrong sign, a wrong half or a stray
// write anywhere shows up.

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <span>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "EffectFixture.h"
#include "gfx/Bitmap.h"
#include "transitions/Effect.h"

namespace transitions::testing {

// stretch (dx, dy, dw, dh) from (sx, sy, sw, sh); a copy has the source size of its destination.
struct Block {
  int dx, dy, dw, dh;
  int sx, sy, sw, sh;
  bool isCopy = false;
};

constexpr Block StretchBlock(int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh) {
  return Block{dx, dy, dw, dh, sx, sy, sw, sh, false};
}
constexpr Block CopyBlock(int dx, int dy, int w, int h, int sx, int sy) {
  return Block{dx, dy, w, h, sx, sy, w, h, true};
}

// Destination column i (counted from the one that receives the first source column; a negative
// extent runs leftwards) shows source column sx + i * |sw| / |dw|. A copy leaves pixels whose
// source is outside the picture alone; a stretch takes the nearest edge pixel instead.
inline void DrawReference(gfx::Bitmap& frame, const gfx::Bitmap& image, const Block& b) {
  if (b.dw == 0 || b.dh == 0 || b.sw == 0 || b.sh == 0) return;
  const int cols = std::abs(b.dw);
  const int rows = std::abs(b.dh);
  for (int j = 0; j < rows; ++j) {
    const int y = b.dh > 0 ? b.dy + j : b.dy - j;
    if (y < 0 || y >= frame.Height()) continue;
    for (int i = 0; i < cols; ++i) {
      const int x = b.dw > 0 ? b.dx + i : b.dx - i;
      if (x < 0 || x >= frame.Width()) continue;
      int u = b.sx + i * std::abs(b.sw) / cols;
      int v = b.sy + j * std::abs(b.sh) / rows;
      const bool inside = u >= 0 && u < image.Width() && v >= 0 && v < image.Height();
      if (!inside && b.isCopy) continue;
      u = std::clamp(u, 0, image.Width() - 1);
      v = std::clamp(v, 0, image.Height() - 1);
      frame.Set(x, y, image.At(u, v));
    }
  }
}

// The old coded picture with the blocks drawn from the new coded picture, in order.
inline gfx::Bitmap ExpectedFrame(int w, int h, std::initializer_list<Block> blocks) {
  gfx::Bitmap frame = CodedPicture(w, h, kOldTag);
  const gfx::Bitmap image = CodedPicture(w, h, kNewTag);
  for (const Block& b : blocks) DrawReference(frame, image, b);
  return frame;
}

inline std::string Describe(gfx::Pixel p) {
  std::ostringstream out;
  out << (TagOf(p) == kNewTag   ? "new"
          : TagOf(p) == kOldTag ? "old"
                                : "?")
      << "(" << SourceX(p) << "," << SourceY(p) << ")";
  return out.str();
}

// Names the first differing pixel and how many differ.
inline ::testing::AssertionResult SameFrame(const gfx::Bitmap& actual, const gfx::Bitmap& expected) {
  if (actual.Width() != expected.Width() || actual.Height() != expected.Height())
    return ::testing::AssertionFailure() << "frame sizes differ";
  int differing = 0;
  std::ostringstream first;
  for (int y = 0; y < actual.Height(); ++y)
    for (int x = 0; x < actual.Width(); ++x)
      if (actual.At(x, y) != expected.At(x, y) && differing++ == 0)
        first << "at (" << x << "," << y << ") got " << Describe(actual.At(x, y)) << ", want "
              << Describe(expected.At(x, y));
  if (differing == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << differing << " pixels differ, first " << first.str() << "\n"
                                       << Sketch(actual);
}

// One frame of a style and the blocks from the new picture that should make it.
struct BlockCase {
  int style;
  int w, h, progress;
  std::initializer_list<Block> blocks;
};

// The same for tables whose frames all share one size and progress.
struct StyleBlocks {
  int style;
  std::initializer_list<Block> blocks;
};

inline void ExpectBlockFrame(std::span<const StyleProc> family, const BlockCase& c) {
  EXPECT_TRUE(SameFrame(RunFrame(family, c.style, c.w, c.h, c.progress), ExpectedFrame(c.w, c.h, c.blocks)))
      << CaseName(c.style, c.w, c.h, c.progress);
}

inline void ExpectBlockFrames(std::span<const StyleProc> family, std::span<const BlockCase> cases) {
  for (const BlockCase& c : cases) ExpectBlockFrame(family, c);
}

inline void ExpectBlockFrames(std::span<const StyleProc> family, int w, int h, int progress,
                              std::span<const StyleBlocks> cases) {
  for (const StyleBlocks& c : cases) ExpectBlockFrame(family, BlockCase{c.style, w, h, progress, c.blocks});
}

}  // namespace transitions::testing
