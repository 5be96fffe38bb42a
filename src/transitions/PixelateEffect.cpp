// Style 168: the old picture is zoomed into about its centre until a handful of its pixels fill
// the frame as large blocks, the blocks cross-fade to the new picture while the zoom is
// strongest, and the new picture is zoomed back out to its own size.

#include <algorithm>
#include <span>

#include "gfx/Arith.h"
#include "gfx/Blit.h"
#include "transitions/Families.h"
#include "transitions/Shading.h"

namespace transitions {

namespace {

// The central block (x, y, sw, sh) that is blown up to the frame. A side raised to its minimum of
// 2 pixels on a picture only a few pixels across could reach past the picture's edge; the block
// is then moved back inside (and never made wider than the picture).
gfx::Rect CentralBlock(int x, int y, int w, int h) {
  const int sw = std::min(std::max(w - 2 * x, 2), w);
  const int sh = std::min(std::max(h - 2 * y, 2), h);
  const int left = std::clamp(x, 0, w - sw);
  const int top = std::clamp(y, 0, h - sh);
  return gfx::Rect::FromSize(left, top, sw, sh);
}

void Pixelate(gfx::Bitmap& display, const gfx::Bitmap& image, int w, int h, int px, int py, int progress) {
  // Up to half way the old picture is zoomed in, then the new one out; the zoom factor (in
  // percent of the remaining extent) peaks at progress 50 and 51.
  const bool zoomingIn = progress <= 50;
  const int ex = zoomingIn ? px : w - px;
  const int ey = zoomingIn ? py : h - py;
  const int factor =
      zoomingIn ? 180 - gfx::MulDiv(progress, 82, 50) : 180 + gfx::MulDiv(progress - 100, 82, 50);
  const int x = gfx::MulDiv(ex, factor, 100);
  const int y = gfx::MulDiv(ey, factor, 100);
  const gfx::Rect block = CentralBlock(x, y, w, h);

  // Around the middle the block of the old picture fades towards the new one by 5 % per step,
  // from 5 % at progress 41 to 95 % at 59.
  const bool blending = progress >= 41 && progress <= 59;
  if (blending)
    BlendRect(display, image, 5 * progress - 200, block.left, block.top, block.Width(), block.Height());

  // The block covers the frame and reaches 2x and 2y beyond every edge.
  const int dx = -2 * x;
  const int dy = -2 * y;
  const int dw = w + 4 * x;
  const int dh = h + 4 * y;
  if (zoomingIn || blending) {
    // The frame is its own source: take the block out before it is overwritten.
    gfx::Bitmap source(block.Width(), block.Height());
    gfx::Copy(source, 0, 0, block.Width(), block.Height(), display, block.left, block.top);
    gfx::Stretch(display, dx, dy, dw, dh, source, 0, 0, block.Width(), block.Height());
  } else {
    gfx::Stretch(display, dx, dy, dw, dh, image, block.left, block.top, block.Width(), block.Height());
  }
}

constexpr StyleProc kPixelateEffect[] = {
    {168, &Pixelate},
};

}  // namespace

std::span<const StyleProc> PixelateEffect() {
  return kPixelateEffect;
}

}  // namespace transitions
