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

// The next draws of the generator, one per element, as masks: all ones where the new picture
// comes through at this progress.
void DrawMasks(std::span<uint32_t> masks, int progress) {
  for (uint32_t& mask : masks) mask = RandomInt(100) < progress ? ~0u : 0u;
}

// dst = src where the mask is set; written without branches so that the compiler can vectorise
// it (the masks are random, a branch would be mispredicted half of the time).
void CopyMasked(gfx::Pixel* dst, const gfx::Pixel* src, const uint32_t* masks, int w) {
  for (int x = 0; x < w; ++x) dst[x] = (src[x] & masks[x]) | (dst[x] & ~masks[x]);
}

// Pixels, rows from the bottom up, each row from left to right.
void Dissolve(gfx::Bitmap& display, const gfx::Bitmap& image, int w, int h, int /*px*/, int /*py*/,
              int progress) {
  const SeedScope seed(PatternSeed(w, h));
  std::vector<uint32_t> masks(static_cast<size_t>(w));
  for (int y = h - 1; y >= 0; --y) {
    DrawMasks(masks, progress);
    CopyMasked(display.Row(y), image.Row(y), masks.data(), w);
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
  std::vector<uint32_t> masks(static_cast<size_t>(w));
  {
    const SeedScope seed(PatternSeed(w, h));
    DrawMasks(masks, progress);
  }
  for (int y = 0; y < h; ++y) CopyMasked(display.Row(y), image.Row(y), masks.data(), w);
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
