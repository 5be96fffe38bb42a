// Styles 169 to 171: the new picture replaces the old one pixel by pixel, row by row or column by
// column in a random order. Each frame seeds the shared generator with W + H and walks the
// picture in a fixed order, so every pixel (row, column) draws the same value on every frame of
// the run and turns new at the first frame whose progress exceeds it. The caller's seed is put
// back afterwards.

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
void CopyWhereDrawn(gfx::Pixel* dst, const gfx::Pixel* src, const int* draws, int progress, int w) {
  for (int x = 0; x < w; ++x) {
    const uint32_t mask = 0u - static_cast<uint32_t>(draws[x] < progress);
    dst[x] = (src[x] & mask) | (dst[x] & ~mask);
  }
}

// Pixels, rows from the bottom up, each row from left to right.
void Dissolve(gfx::Bitmap& display, const gfx::Bitmap& image, int w, int h, int /*px*/, int /*py*/,
              int progress) {
  const SeedScope seed(PatternSeed(w, h));
  std::vector<int> draws(static_cast<size_t>(w));
  for (int y = h - 1; y >= 0; --y) {
    RandomInts(draws, 100);
    CopyWhereDrawn(display.Row(y), image.Row(y), draws.data(), progress, w);
  }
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
  std::vector<int> draws(static_cast<size_t>(w));
  {
    const SeedScope seed(PatternSeed(w, h));
    RandomInts(draws, 100);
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
