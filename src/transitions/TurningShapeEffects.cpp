// Styles 149 to 151: a rectangle of the progress extents, or a four-pointed star around it,
// turns one full turn clockwise over the transition. The spiral turns the centred rectangle
// about the point (px, py), which travels from the top-left corner to the bottom-right one, so
// the rectangle winds in to the centre halfway through and out again.

#include <array>
#include <span>

#include "gfx/Blit.h"
#include "transitions/Families.h"
#include "transitions/Rotation.h"

namespace transitions {

namespace {

enum class Shape { kRectangle, kStar };
enum class Pivot { kCentre, kProgressPoint };

template <Shape shape, Pivot pivot>
void TurningShape(gfx::Bitmap& display, const gfx::Bitmap& image, int w, int h, int px, int py,
                  int progress) {
  const int hw = w / 2;
  const int hh = h / 2;
  const int hx = px / 2;
  const int hy = py / 2;
  std::array<gfx::Point, 8> buffer;
  std::span<gfx::Point> points;
  if constexpr (shape == Shape::kRectangle) {
    buffer = {gfx::Point{hw - hx, hh - hy}, {hw + hx, hh - hy}, {hw + hx, hh + hy}, {hw - hx, hh + hy}};
    points = std::span(buffer).first(4);
  } else {
    buffer = {gfx::Point{hw - 2 * px, hh}, {hw - hx, hh - hy}, {hw, hh - 2 * py}, {hw + hx, hh - hy},
              {hw + 2 * px, hh},           {hw + hx, hh + hy}, {hw, hh + 2 * py}, {hw - hx, hh + hy}};
    points = buffer;
  }
  const gfx::Point about = pivot == Pivot::kCentre ? gfx::Point{hw, hh} : gfx::Point{px, py};
  RotatePoints(points, about.x, about.y, progress * kPi / 50);
  gfx::CopyThrough(display, image, gfx::Region::Polygon(w, h, points));
}

constexpr StyleProc kTurningShapeStyles[] = {
    {149, TurningShape<Shape::kRectangle, Pivot::kCentre>},
    {150, TurningShape<Shape::kStar, Pivot::kCentre>},
    {151, TurningShape<Shape::kRectangle, Pivot::kProgressPoint>},
};

}  // namespace

std::span<const StyleProc> TurningShapeEffects() {
  return kTurningShapeStyles;
}

}  // namespace transitions
