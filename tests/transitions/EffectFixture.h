#pragma once

// Shared helpers for the effect tests: pictures whose pixels name their source, and a runner
// that calls a style's procedure the way the frame composer does.

#include <cstdint>
#include <span>
#include <string>

#include <gtest/gtest.h>

#include "gfx/Bitmap.h"
#include "transitions/Effect.h"

namespace transitions::testing {

// A coded pixel carries the picture it came from in the fourth byte and its source column and
// row in the lower 24 bits (12 bits each), so a test can tell which source pixel landed where.
// Copies move all four bytes, so the code survives every block transfer.
constexpr uint32_t kOldTag = 0x01;
constexpr uint32_t kNewTag = 0x02;

constexpr gfx::Pixel Coded(uint32_t tag, int x, int y) {
  return (tag << 24) | (static_cast<uint32_t>(y & 0xFFF) << 12) | static_cast<uint32_t>(x & 0xFFF);
}
constexpr uint32_t TagOf(gfx::Pixel p) {
  return p >> 24;
}
constexpr int SourceX(gfx::Pixel p) {
  return static_cast<int>(p & 0xFFF);
}
constexpr int SourceY(gfx::Pixel p) {
  return static_cast<int>((p >> 12) & 0xFFF);
}

// A pixel given byte by byte, the fourth (unused) byte first: 0xXXRRGGBB.
constexpr gfx::Pixel PixelBytes(uint8_t x, uint8_t r, uint8_t g, uint8_t b) {
  return (static_cast<gfx::Pixel>(x) << 24) | (static_cast<gfx::Pixel>(r) << 16) |
         (static_cast<gfx::Pixel>(g) << 8) | b;
}

inline gfx::Bitmap CodedPicture(int w, int h, uint32_t tag) {
  gfx::Bitmap bitmap(w, h);
  for (int y = 0; y < h; ++y) {
    gfx::Pixel* row = bitmap.Row(y);
    for (int x = 0; x < w; ++x) row[x] = Coded(tag, x, y);
  }
  return bitmap;
}

inline EffectProc FindProc(std::span<const StyleProc> family, int style) {
  for (const StyleProc& entry : family)
    if (entry.style == style) return entry.proc;
  return nullptr;
}

// "style 152 on 41x35 at 60": names a frame in failure messages.
inline std::string CaseName(int style, int w, int h, int progress) {
  return "style " + std::to_string(style) + " on " + std::to_string(w) + "x" + std::to_string(h) + " at " +
         std::to_string(progress);
}

// One frame of 'style' from the old coded picture to the new coded picture, both w x h.
inline gfx::Bitmap RunFrame(std::span<const StyleProc> family, int style, int w, int h, int progress) {
  const EffectProc proc = FindProc(family, style);
  EXPECT_NE(proc, nullptr) << "style " << style << " missing from its family";
  gfx::Bitmap display = CodedPicture(w, h, kOldTag);
  const gfx::Bitmap image = CodedPicture(w, h, kNewTag);
  if (proc == nullptr) return display;
  const ProgressExtent e = ProgressExtents(w, h, progress);
  proc(display, image, w, h, e.px, e.py, progress);
  return display;
}

// True when the pixel shows the new picture at its own place (a reveal copies, never moves).
inline bool ShowsNewInPlace(const gfx::Bitmap& frame, int x, int y) {
  return frame.At(x, y) == Coded(kNewTag, x, y);
}

// Every pixel of a reveal frame is either the old or the new picture's pixel at the same place;
// returns the number of new pixels, or -1 when some pixel came from elsewhere.
inline int CountRevealed(const gfx::Bitmap& frame) {
  int count = 0;
  for (int y = 0; y < frame.Height(); ++y)
    for (int x = 0; x < frame.Width(); ++x) {
      const gfx::Pixel p = frame.At(x, y);
      if (p == Coded(kNewTag, x, y))
        ++count;
      else if (p != Coded(kOldTag, x, y))
        return -1;
    }
  return count;
}

// A picture of the frame for failure messages: '#' new, '.' old, '?' anything else.
inline std::string Sketch(const gfx::Bitmap& frame, int step = 1) {
  std::string out;
  for (int y = 0; y < frame.Height(); y += step) {
    for (int x = 0; x < frame.Width(); x += step) {
      const uint32_t tag = TagOf(frame.At(x, y));
      out += tag == kNewTag ? '#' : tag == kOldTag ? '.' : '?';
    }
    out += '\n';
  }
  return out;
}

}  // namespace transitions::testing
