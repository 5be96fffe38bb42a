/*
 * Sizes the target to the client area, fills it with white and then stretches the skin pictures of
 * the current view over it. The fill has to come first, since a picture that is empty or has no
 * area to cover is skipped and leaves the white showing.
 */
#include "book/PageBackground.h"

#include <algorithm>

#include "gfx/Blit.h"

namespace book {

namespace {

void DrawSkin(gfx::Bitmap& target, const gfx::JpegPicture& picture, const gfx::Rect& area) {
  if (picture.IsEmpty() || area.Width() <= 0 || area.Height() <= 0) return;
  const gfx::Bitmap& pixels = picture.PixelsAtLeast(area.Width(), area.Height());
  if (pixels.IsEmpty()) return;
  gfx::Stretch(target, area.left, area.top, area.Width(), area.Height(), pixels, 0, 0, pixels.Width(),
               pixels.Height());
}

}  // namespace

void PaintPageBackground(gfx::Bitmap& target, const BookLayout& layout, const SkinPictures& skins) {
  const int cw = layout.clientWidth;
  const int h = layout.clientHeight;
  target.Resize(std::max(cw, 0), std::max(h, 0));
  target.Fill(gfx::MakePixel(255, 255, 255));
  switch (layout.view) {
    case View::FrontCover:
      DrawSkin(target, skins.cover, gfx::Rect{0, 0, cw, h});
      break;
    case View::BackCover:
      DrawSkin(target, skins.backCover, gfx::Rect{0, 0, cw, h});
      break;
    case View::Spread:
      DrawSkin(target, skins.leftPage, gfx::Rect{0, 0, cw / 2, h});
      // The odd pixel goes to the right page: at cw 801 the left spans 0 to 400, the right 400 to
      // 801.
      DrawSkin(target, skins.rightPage, gfx::Rect{cw / 2, 0, cw, h});
      break;
  }
}

}  // namespace book
