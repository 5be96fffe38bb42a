#pragma once

#include "gfx/Bitmap.h"
#include "gfx/Blit.h"
#include "gfx/Rect.h"

namespace transitions {

// The push styles split the frame in two: the new picture enters at one edge, its side that
// faces the old picture leading, and the old picture keeps the rest of the frame (shifted out of
// it, or squeezed into it).
enum class PushDirection { kRight, kLeft, kDown, kUp };

struct PushLayout {
  gfx::Rect oldPart;   // where the old picture ends up
  gfx::Point oldFrom;  // where that part of the old picture was before it was pushed
  gfx::Rect newPart;   // where the entering new picture goes
  gfx::Point newFrom;  // which part of the new picture enters
};

constexpr PushLayout LayoutPush(PushDirection direction, int w, int h, int px, int py) {
  switch (direction) {
    case PushDirection::kRight:
      return {{px, 0, w, h}, {0, 0}, {0, 0, px, h}, {w - px, 0}};
    case PushDirection::kLeft:
      return {{0, 0, w - px, h}, {px, 0}, {w - px, 0, w, h}, {0, 0}};
    case PushDirection::kDown:
      return {{0, py, w, h}, {0, 0}, {0, 0, w, py}, {0, h - py}};
    case PushDirection::kUp:
      return {{0, 0, w, h - py}, {0, py}, {0, h - py, w, h}, {0, 0}};
  }
  return {};
}

// The entering part of the new picture, drawn after the old picture has made room for it.
inline void CopyEnteringPicture(gfx::Bitmap& display, const gfx::Bitmap& image, const PushLayout& layout) {
  gfx::Copy(display, layout.newPart.left, layout.newPart.top, layout.newPart.Width(), layout.newPart.Height(),
            image, layout.newFrom.x, layout.newFrom.y);
}

}  // namespace transitions
