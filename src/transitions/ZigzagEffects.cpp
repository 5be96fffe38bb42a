// Styles 162 and 163: a band along a zigzag through the middle of the picture thickens until it
// covers it. The zigzag turns every tenth of the picture and ends after eleven steps, so a
// picture whose length is not a multiple of ten keeps a last strip of the old picture.

#include <array>

#include "gfx/Blit.h"
#include "transitions/Families.h"

namespace transitions {

namespace {

constexpr int kTurns = 12;  // points per edge of the band

// 'across' is the direction the band is thick in (y for the horizontal zigzag).
template <bool vertical>
void Zigzag(gfx::Bitmap& display, const gfx::Bitmap& image, int w, int h, int px, int py, int progress) {
  const int along = vertical ? h : w;
  const int across = vertical ? w : h;
  const int middle = across / 2;
  const int amplitude = across / 10;
  const int step = along / 10;
  const int half = gfx::MulDiv(amplitude, progress, 100) + (vertical ? px : py) / 2;
  const auto place = [](int a, int c) { return vertical ? gfx::Point{c, a} : gfx::Point{a, c}; };

  std::array<gfx::Point, 2 * kTurns> band;
  for (int k = 0; k < kTurns; ++k) {
    const int peak = k % 2 == 0 ? amplitude : -amplitude;
    band[k] = place(k * step, middle + peak - half);                   // near edge, forwards
    band[2 * kTurns - 1 - k] = place(k * step, middle + peak + half);  // far edge, backwards
  }
  gfx::CopyThrough(display, image, gfx::Region::Polygon(w, h, band));
}

constexpr StyleProc kZigzagStyles[] = {
    {162, Zigzag<false>},
    {163, Zigzag<true>},
};

}  // namespace

std::span<const StyleProc> ZigzagEffects() {
  return kZigzagStyles;
}

}  // namespace transitions
