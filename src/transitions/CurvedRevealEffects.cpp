// Styles 58, 59, 69, 70 and 80 to 84: the new picture shows through a rounded rectangle that
// reaches far beyond the frame on the side the reveal starts from, so that only its rounded end
// or corner sweeps across the picture. Style 84 grows an almost-ellipse out of the centre.

#include <span>

#include "gfx/Blit.h"
#include "gfx/Region.h"
#include "transitions/Families.h"

namespace transitions {

namespace {

struct RoundedShape {
  gfx::Rect rect;
  int ellipseWidth;
  int ellipseHeight;
};

using ShapeFn = RoundedShape (*)(int w, int h, int px, int py);

template <ShapeFn kShape>
void CurvedReveal(gfx::Bitmap& display, const gfx::Bitmap& image, int w, int h, int px, int py,
                  int /*progress*/) {
  const RoundedShape s = kShape(w, h, px, py);
  gfx::CopyThrough(display, image, gfx::Region::RoundRect(w, h, s.rect, s.ellipseWidth, s.ellipseHeight));
}

// The side reveals: the rounded end is one half-ellipse across the full height (or width), its
// tip at 2 PX (2 PY) from the starting edge.
RoundedShape FromLeft(int w, int h, int px, int /*py*/) {
  return {{-2 * w, 0, 2 * px, h + 1}, 2 * w, 2 * w};
}
RoundedShape FromRight(int w, int h, int px, int /*py*/) {
  return {{w - 2 * px, 0, 3 * w, h + 1}, 2 * w, 2 * w};
}
RoundedShape FromTop(int w, int h, int /*px*/, int py) {
  return {{0, -2 * h, w + 1, 2 * py}, 2 * h, 2 * h};
}
RoundedShape FromBottom(int w, int h, int /*px*/, int py) {
  return {{0, h - 2 * py, w + 1, 3 * h}, 2 * h, 2 * h};
}

// The corner reveals: a whole ellipse grows out of the corner until it becomes a rectangle with
// one rounded corner inside the frame.
RoundedShape FromTopLeft(int w, int h, int px, int py) {
  return {{-w, -h, (3 * px) / 2, (3 * py) / 2}, 2 * w, 2 * h};
}
RoundedShape FromTopRight(int w, int h, int px, int py) {
  return {{w - (3 * px) / 2, -h, 2 * w, (3 * py) / 2}, 2 * w, 2 * h};
}
RoundedShape FromBottomLeft(int w, int h, int px, int py) {
  return {{-w, h - (3 * py) / 2, (3 * px) / 2, 2 * h}, 2 * w, 2 * h};
}
RoundedShape FromBottomRight(int w, int h, int px, int py) {
  return {{w - (3 * px) / 2, h - (3 * py) / 2, 2 * w, 2 * h}, 2 * w, 2 * h};
}

// Half-sizes PX and PY about the centre, corners rounded with 0.9 of them: nearly an ellipse.
RoundedShape OutFromCentre(int w, int h, int px, int py) {
  return {{w / 2 - px, h / 2 - py, w / 2 + px, h / 2 + py}, (9 * px) / 5, (9 * py) / 5};
}

constexpr StyleProc kCurvedRevealEffects[] = {
    {58, &CurvedReveal<&FromLeft>},       {59, &CurvedReveal<&FromRight>},
    {69, &CurvedReveal<&FromTop>},        {70, &CurvedReveal<&FromBottom>},
    {80, &CurvedReveal<&FromTopLeft>},    {81, &CurvedReveal<&FromTopRight>},
    {82, &CurvedReveal<&FromBottomLeft>}, {83, &CurvedReveal<&FromBottomRight>},
    {84, &CurvedReveal<&OutFromCentre>},
};

}  // namespace

std::span<const StyleProc> CurvedRevealEffects() {
  return kCurvedRevealEffects;
}

}  // namespace transitions
