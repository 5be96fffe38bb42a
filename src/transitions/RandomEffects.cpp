// Styles 169 to 171: the new picture replaces the old one pixel by pixel, row by row or column by
// column in a random order. Each frame seeds the shared generator with W + H and walks the
// picture in a fixed order, so every pixel (row, column) draws the same value on every frame of
// the run and turns new at the first frame whose progress exceeds it (dissolve keeps the values
// of the last picture size rather than drawing them again). The caller's seed is put back
// afterwards.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "transitions/Families.h"
#include "transitions/Random.h"

namespace transitions {

namespace {

uint32_t PatternSeed(int w, int h) {
  return static_cast<uint32_t>(w + h);
}

// dst = src wherever the draw lets the new picture through at this progress. Written without
// branches so that the compiler can vectorise it; a branch on random draws would be mispredicted
// half of the time.
void CopyWhereDrawn(gfx::Pixel* dst, const gfx::Pixel* src, const uint8_t* draws, int progress, int w) {
  for (int x = 0; x < w; ++x) {
    const uint32_t mask = 0u - static_cast<uint32_t>(draws[x] < progress);
    dst[x] = (src[x] & mask) | (dst[x] & ~mask);
  }
}

// The next w * count draws of RandomInt(100), stored one byte each.
void DrawBytes(uint8_t* out, size_t count) {
  thread_local std::vector<int> batch;
  batch.resize(count);
  RandomInts(batch, 100);
  std::copy(batch.begin(), batch.end(), out);
}

// The draws of every pixel of a w x h picture, row y at y * w. A run draws the same pattern on
// every frame, and two million draws cost several times the rest of a full-HD frame, so the
// pattern of the last size is kept: the same bytes, drawn once per run instead of once per frame.
const std::vector<uint8_t>& DissolvePattern(int w, int h) {
  thread_local std::vector<uint8_t> pattern;
  thread_local int patternW = -1;
  thread_local int patternH = -1;
  if (w != patternW || h != patternH) {
    patternW = patternH = -1;  // stays invalid if drawing fails half way
    pattern.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    const SeedScope seed(PatternSeed(w, h));
    for (int y = h - 1; y >= 0; --y)
      DrawBytes(pattern.data() + static_cast<size_t>(y) * w, static_cast<size_t>(w));
    patternW = w;
    patternH = h;
  }
  return pattern;
}

// Pixels, rows from the bottom up, each row from left to right.
void Dissolve(gfx::Bitmap& display, const gfx::Bitmap& image, int w, int h, int /*px*/, int /*py*/,
              int progress) {
  const std::vector<uint8_t>& pattern = DissolvePattern(w, h);
  for (int y = 0; y < h; ++y)
    CopyWhereDrawn(display.Row(y), image.Row(y), pattern.data() + static_cast<size_t>(y) * w, progress, w);
}

// Whole rows, from the bottom up.
void RandomRows(gfx::Bitmap& display, const gfx::Bitmap& image, int w, int h, int /*px*/, int /*py*/,
                int progress) {
  const SeedScope seed(PatternSeed(w, h));
  for (int y = h - 1; y >= 0; --y)
    if (RandomInt(100) < progress)
      std::memcpy(display.Row(y), image.Row(y), static_cast<size_t>(w) * sizeof(gfx::Pixel));
}

// Whole columns, from left to right: the draws pick the columns, then every row copies them.
void RandomColumns(gfx::Bitmap& display, const gfx::Bitmap& image, int w, int h, int /*px*/, int /*py*/,
                   int progress) {
  std::vector<uint8_t> draws(static_cast<size_t>(w));
  {
    const SeedScope seed(PatternSeed(w, h));
    DrawBytes(draws.data(), draws.size());
  }
  for (int y = 0; y < h; ++y) CopyWhereDrawn(display.Row(y), image.Row(y), draws.data(), progress, w);
}

constexpr StyleProc kRandomEffects[] = {
    {169, &Dissolve},
    {170, &RandomRows},
    {171, &RandomColumns},
};

}  // namespace

std::span<const StyleProc> RandomEffects() {
  return kRandomEffects;
}

}  // namespace transitions
