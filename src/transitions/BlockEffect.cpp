#include "transitions/BlockEffect.h"

#include <algorithm>

#include "gfx/Blit.h"

namespace transitions::blocks {
namespace {

// Everything outside the rectangle, as four bands: the full-width rows above and below it and
// the parts of its own rows left and right of it. Together they cover exactly the complement,
// also when the rectangle is empty or inverted, so no clip region is needed.
void CopyOutsideRect(gfx::Bitmap& display, const gfx::Bitmap& image, int w, int h, int left, int top,
                     int right, int bottom) {
  gfx::Copy(display, 0, 0, w, top, image, 0, 0);
  gfx::Copy(display, 0, bottom, w, h - bottom, image, 0, bottom);
  const int rows = std::max(bottom - top, 0);
  gfx::Copy(display, 0, top, left, rows, image, 0, top);
  gfx::Copy(display, right, top, w - right, rows, image, right, top);
}

}  // namespace

void DrawBlocks(std::span<const BlockOp> ops, gfx::Bitmap& display, const gfx::Bitmap& image, int w, int h,
                int px, int py) {
  for (const BlockOp& op : ops) {
    const int dx = op.dx.Eval(w, px);
    const int dy = op.dy.Eval(h, py);
    const int dw = op.dw.Eval(w, px);
    const int dh = op.dh.Eval(h, py);
    switch (op.kind) {
      case BlockOp::Kind::kNone:
        return;
      case BlockOp::Kind::kCopy:
        gfx::Copy(display, dx, dy, dw, dh, image, op.sx.Eval(w, px), op.sy.Eval(h, py));
        break;
      case BlockOp::Kind::kStretch:
        gfx::Stretch(display, dx, dy, dw, dh, image, op.sx.Eval(w, px), op.sy.Eval(h, py), op.sw.Eval(w, px),
                     op.sh.Eval(h, py));
        break;
      case BlockOp::Kind::kOutside:
        CopyOutsideRect(display, image, w, h, dx, dy, dw, dh);
        break;
    }
  }
}

}  // namespace transitions::blocks
