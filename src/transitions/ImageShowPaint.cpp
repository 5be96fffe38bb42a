// Layout and painting of TImageShow: where the frame goes in the client area, the background
// around it (and under it, when the old picture of a run is made from the background), and the
// border.

#include <algorithm>

#include "gfx/Arith.h"
#include "gfx/Blit.h"
#include "transitions/ImageShow.h"

namespace transitions {

namespace {

void FillRect(gfx::Bitmap& canvas, gfx::Rect rect, gfx::Pixel pixel) {
  rect = rect.Intersected(canvas.Bounds());
  if (rect.IsEmpty()) return;
  for (int y = rect.top; y < rect.bottom; ++y)
    std::fill(canvas.Row(y) + rect.left, canvas.Row(y) + rect.right, pixel);
}

gfx::Rect Grown(const gfx::Rect& r, int by) {
  return gfx::Rect{r.left - by, r.top - by, r.right + by, r.bottom + by};
}

}  // namespace

gfx::Rect TImageShow::PictureRectFor(int width, int height) const {
  const int cw = width_ - 2 * frameWidth_;
  const int ch = height_ - 2 * frameWidth_;
  int w = width;
  int h = height;
  if (proportional_ && w > 0 && h > 0 && (stretch_ || cw < w || ch < h)) {
    // The side that limits the scale decides: the picture is fitted to the other one.
    if (static_cast<double>(ch) / h > static_cast<double>(cw) / w) {
      h = gfx::MulDiv(h, cw, w);
      w = cw;
    } else {
      w = gfx::MulDiv(w, ch, h);
      h = ch;
    }
  } else if (stretch_) {
    w = cw;
    h = ch;
  }
  const gfx::Rect rect{0, 0, w, h};
  if (center_) return rect.Translated(frameWidth_ + (cw - w) / 2, frameWidth_ + (ch - h) / 2);
  return rect.Translated(frameWidth_, frameWidth_);
}

void TImageShow::UpdatePictureRect() {
  pictureRect_ = PictureRectFor(shownWidth_, shownHeight_);
  if (backgroundAsOld_ && oldBitmap_) RenderBackgroundAsOld();
}

void TImageShow::RenderBackgroundAsOld() {
  if (!oldBitmap_) return;
  // The old picture is the piece of background the picture will cover, scaled to the picture.
  const gfx::Rect area = pictureRect_;
  gfx::Bitmap scratch;
  gfx::Bitmap& piece = keepWork_ ? backgroundPiece_ : scratch;
  piece.Clear();  // all zero, also when the memory held an earlier piece
  piece.Resize(std::max(area.Width(), 0), std::max(area.Height(), 0));
  PaintBackground(piece, ClientRect(), gfx::Point{-area.left, -area.top});
  gfx::Stretch(*oldBitmap_, 0, 0, sourceRect_.Width(), sourceRect_.Height(), piece, 0, 0, piece.Width(),
               piece.Height());
  if (ManualRunOpen()) ComposeFrame();
}

void TImageShow::PaintBackground(gfx::Bitmap& canvas, const gfx::Rect& rect, gfx::Point origin) {
  const gfx::Rect onCanvas = rect.Translated(origin.x, origin.y);
  if (onCanvas.Intersected(canvas.Bounds()).IsEmpty()) return;
  const gfx::Pixel color = gfx::PixelFromColor(color_);
  const TBackgroundMode mode = bgPicture_.IsEmpty() ? bmNone : bgMode_;
  switch (mode) {
    case bmNone:
      FillRect(canvas, onCanvas, color);
      break;
    case bmTiled:
      PaintTiles(canvas, rect, origin);
      break;
    case bmStretched:
      gfx::Stretch(canvas, onCanvas.left, onCanvas.top, onCanvas.Width(), onCanvas.Height(), bgPicture_, 0, 0,
                   bgPicture_.Width(), bgPicture_.Height());
      break;
    case bmCentered: {
      // Centred on the rectangle's size but placed from the canvas origin, not from the
      // rectangle's corner; the colour fills the rest of the rectangle.
      FillRect(canvas, onCanvas, color);
      const int left = (rect.Width() - bgPicture_.Width()) / 2;
      const int top = (rect.Height() - bgPicture_.Height()) / 2;
      gfx::Copy(canvas, left + origin.x, top + origin.y, bgPicture_.Width(), bgPicture_.Height(), bgPicture_,
                0, 0);
      break;
    }
  }
}

void TImageShow::PaintTiles(gfx::Bitmap& canvas, const gfx::Rect& rect, gfx::Point origin) const {
  // Tiles lie on a grid anchored at the rectangle's top-left corner; only those that meet the
  // visible part of the rectangle are drawn, each clipped to it.
  const int tw = bgPicture_.Width();
  const int th = bgPicture_.Height();
  const gfx::Rect visible = rect.Translated(origin.x, origin.y).Intersected(canvas.Bounds());
  const int gridLeft = rect.left + origin.x;
  const int gridTop = rect.top + origin.y;
  const int firstColumn = (visible.left - gridLeft) / tw;
  const int firstRow = (visible.top - gridTop) / th;
  for (int ty = gridTop + firstRow * th; ty < visible.bottom; ty += th) {
    for (int tx = gridLeft + firstColumn * tw; tx < visible.right; tx += tw) {
      const gfx::Rect tile = gfx::Rect::FromSize(tx, ty, tw, th).Intersected(visible);
      if (tile.IsEmpty()) continue;
      gfx::Copy(canvas, tile.left, tile.top, tile.Width(), tile.Height(), bgPicture_, tile.left - tx,
                tile.top - ty);
    }
  }
}

void TImageShow::PaintControl(gfx::Bitmap& canvas) {
  // The background goes first and the picture and border over it: the same pixels as painting
  // the background with the bordered picture area cut out, without a clip region.
  PaintBackground(canvas, ClientRect());
  if (display_.IsEmpty()) return;
  gfx::Stretch(canvas, pictureRect_.left, pictureRect_.top, pictureRect_.Width(), pictureRect_.Height(),
               display_, sourceRect_.left, sourceRect_.top, sourceRect_.Width(), sourceRect_.Height());
  PaintBorder(canvas);
}

void TImageShow::PaintBorder(gfx::Bitmap& canvas) const {
  if (frameWidth_ <= 0) return;
  // A pen of the border's width drawn inside the grown rectangle: four bands around the picture.
  const gfx::Rect r = Grown(pictureRect_, frameWidth_);
  const gfx::Pixel pen = gfx::PixelFromColor(frameColor_);
  const int fw = frameWidth_;
  FillRect(canvas, gfx::Rect{r.left, r.top, r.right, r.top + fw}, pen);
  FillRect(canvas, gfx::Rect{r.left, r.bottom - fw, r.right, r.bottom}, pen);
  FillRect(canvas, gfx::Rect{r.left, r.top + fw, r.left + fw, r.bottom - fw}, pen);
  FillRect(canvas, gfx::Rect{r.right - fw, r.top + fw, r.right, r.bottom - fw}, pen);
}

void TImageShow::Paint(gfx::Bitmap& canvas, const gfx::Rect& area) {
  if (painting_) return;
  painting_ = true;
  try {
    const gfx::Rect inside = area.Intersected(pictureRect_);
    if (!display_.IsEmpty() && inside == area && !area.IsEmpty()) {
      gfx::Stretch(canvas, pictureRect_.left, pictureRect_.top, pictureRect_.Width(), pictureRect_.Height(),
                   display_, 0, 0, display_.Width(), display_.Height());
    } else {
      PaintControl(canvas);
    }
  } catch (...) {
    painting_ = false;
    throw;
  }
  painting_ = false;
}

}  // namespace transitions
